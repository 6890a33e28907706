#pragma once
// The build list of scenes and single-scene loading. A load asked for during a
// frame happens at the end of that frame: every object not kept across loads is
// destroyed, then the new scene's builder runs.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

using SceneBuilder = std::function<void(World&)>;

class SceneManager {
 public:
  explicit SceneManager(World& world) : world_(world) {}

  // Appends to the build list; the build index is the position in it.
  void AddScene(std::string name, SceneBuilder builder);
  int SceneCount() const { return static_cast<int>(scenes_.size()); }
  bool CanLoad(std::string_view name) const { return IndexOf(name) >= 0; }
  int IndexOf(std::string_view name) const;
  const std::string& NameAt(int buildIndex) const;

  // Deferred to the end of the frame. Unknown names and indexes are logged and ignored.
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  // Loads right away (start-up, tests and tools).
  void LoadSceneNow(std::string_view name);
  void LoadSceneNow(int buildIndex);

  const std::string& ActiveSceneName() const { return activeName_; }
  int ActiveSceneBuildIndex() const { return activeIndex_; }
  bool LoadPending() const { return pending_ >= 0; }

  // Called by the world at the end of a frame.
  void ProcessPendingLoad();

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  World& world_;
  std::vector<Entry> scenes_;
  std::string activeName_;
  int activeIndex_ = -1;
  int pending_ = -1;
};

// Static accessors on the current world's scene manager.
namespace Scenes {
SceneManager& Manager();
inline const std::string& ActiveSceneName() { return Manager().ActiveSceneName(); }
inline void LoadScene(std::string_view name) { Manager().LoadScene(name); }
inline void LoadScene(int buildIndex) { Manager().LoadScene(buildIndex); }
inline bool CanLoad(std::string_view name) { return Manager().CanLoad(name); }
}  // namespace Scenes

}  // namespace engine
