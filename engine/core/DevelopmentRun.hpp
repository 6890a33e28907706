#pragma once
// Whether this run is a developer's: debug builds always are, a release build
// when started with --dev. Developer-only helpers (debug shortcuts, overlays)
// test it and stay inert otherwise, so a player's build never reacts to them.
namespace engine {

class DevelopmentRun {
 public:
  static bool Active() { return active_; }
  static void SetActive(bool active) { active_ = active; }

 private:
#ifdef NDEBUG
  static inline bool active_ = false;
#else
  static inline bool active_ = true;
#endif
};

}  // namespace engine
