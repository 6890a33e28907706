#include "zubkit/flow/NextSceneLoadHandler.hpp"

#include <charconv>
#include <cstdio>
#include <limits>

#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/TraceSink.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/Tweens.hpp"
#include "zubkit/toolkit/_Data_ForReadability.hpp"

namespace Zubkit {
namespace {

// The one transition in flight. Like `seq` it belongs to no scene: the handler
// that started it is destroyed by the load it asks for, so nothing the
// sequence calls back into may live in a handler.
struct Flight {
  const char* kind = "";
  std::string target;
  bool frozen = false;  // the time scale is held at 0 by us until the cover is up
  int loadFrame = -1;   // frame whose end loads the target; -1 before the request
  bool loadedReported = false;
};

Flight& CurrentFlight() {
  static Flight flight;
  return flight;
}

void EmitTransition(const Flight& f, const char* phase) {
  engine::TraceSink::Emit("transition", {{"kind", f.kind}, {"phase", phase}, {"target", f.target}});
}

// Only a plain run of decimal digits is a level number: no sign, no spaces, no
// trailing letters, and it must fit an int.
bool ParseLevel(std::string_view text, int& out) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

NextSceneLoadHandler::SceneName NextSceneLoadHandler::ParseSceneName(std::string_view name) {
  SceneName parsed;
  const std::size_t cut = name.rfind('_');
  // A name without any "_" is outside the prefix_NNNNN scheme: we take it for
  // a test scene whatever it holds ("Demo", "Level7", even "12345"), with the
  // whole name as its prefix, so its next level is name_00001.
  if (cut == std::string_view::npos) {
    parsed.prefix = std::string(name);
    parsed.isTestScene = true;
    return parsed;
  }
  parsed.prefix = std::string(name.substr(0, cut));
  if (!ParseLevel(name.substr(cut + 1), parsed.level)) {
    parsed.level = 0;
    parsed.isTestScene = true;
  }
  return parsed;
}

std::optional<std::string> NextSceneLoadHandler::NextLevelName(std::string_view name) {
  const SceneName parsed = ParseSceneName(name);
  if (parsed.isTestScene) return parsed.prefix + "_00001";
  // The last int has no next number; the caller falls back to build index 0.
  if (parsed.level == std::numeric_limits<int>::max()) return std::nullopt;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%05d", parsed.level + 1);
  return parsed.prefix + "_" + digits;
}

std::string NextSceneLoadHandler::NextLevelTarget(std::string_view activeName) {
  const engine::SceneManager& scenes = engine::Scenes::Manager();
  const std::optional<std::string> next = NextLevelName(activeName);
  if (next && scenes.CanLoad(*next)) return *next;
  // Past the last level the game starts over at the first scene of the build.
  return scenes.NameAt(0);
}

void NextSceneLoadHandler::LoadTarget(const std::string& target) {
  engine::SceneManager& scenes = engine::Scenes::Manager();
  if (target == scenes.NameAt(0)) {
    scenes.LoadScene(0);
  } else {
    scenes.LoadScene(target);
  }
}

void NextSceneLoadHandler::InstanceAwake() {
  const std::string& name = engine::Scenes::ActiveSceneName();
  const SceneName parsed = ParseSceneName(name);
  currentLevel = parsed.level;
  isTestScene = parsed.isTestScene;
  engine::TraceSink::Emit("level", {{"state", "start"}, {"scene", name}});
}

void NextSceneLoadHandler::RetryLevel_WithoutAnim() {
  engine::Scenes::LoadScene(engine::Scenes::ActiveSceneName());
}

void NextSceneLoadHandler::GotoNextLevel_WithoutAnim() {
  LoadTarget(NextLevelTarget(engine::Scenes::ActiveSceneName()));
}

void NextSceneLoadHandler::BeginRetry(bool shake) { Begin(shake, Kind::Retry); }

void NextSceneLoadHandler::BeginNextLevel() { Begin(false, Kind::Next); }

engine::Tween NextSceneLoadHandler::ShakeCamera() {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return {};
  return engine::Tweens::ShakePosition(camera->GetTransform(), 0.3f, 0.3f, 10, 90.0f, false, true,
                                       engine::ShakeRandomness::Full);
}

void NextSceneLoadHandler::Begin(bool shake, Kind kind) {
  // A second request while a transition runs is ignored. Killing the first, as
  // a plain restart would, runs its kill action, which destroys the cover the
  // second one is about to fade, and leaves the game frozen at time scale 0
  // with no load coming. The first request wins: R and N in one frame retry.
  if (InTransition()) {
    engine::Log::Debug("NextSceneLoadHandler: a transition is running; this request is ignored");
    return;
  }

  const std::string& active = engine::Scenes::ActiveSceneName();
  Flight& flight = CurrentFlight();
  flight = {};
  flight.kind = kind == Kind::Retry ? "retry" : "next";
  flight.target = kind == Kind::Retry ? active : NextLevelTarget(active);

  engine::Image* image = blackoutImage.Get();
  engine::Canvas* cover = canvas.Get();
  if (image == nullptr || cover == nullptr) {
    // A scene without its cover still changes level: a missing fade must not
    // leave the player stuck.
    engine::Log::Warning("NextSceneLoadHandler: no blackout image or canvas; loading ",
                         flight.target, " without the fade");
    EmitTransition(flight, "begin");
    LoadTarget(flight.target);
    return;
  }

  const DataContents::Templates& t = _Data_ForReadability::Templates();
  engine::Time::SetTimeScale(0.0f);
  flight.frozen = true;
  image->SetColor(t.nextSceneLoadHandler_defaultColor);

  engine::SceneObject& coverObject = cover->GetSceneObject();
  coverObject.GetTransform().SetParent(nullptr, false);
  engine::DontDestroyOnLoad(&coverObject);
  coverObject.SetActive(true);
  EmitTransition(flight, "begin");

  seq = engine::Tweens::Sequence().SetUpdate(true);
  if (shake) {
    // The pause is the whole wait before the fade; the shake plays over its
    // first 0.3 s, so a shaken transition takes shakeSec longer, not shakeSec + 0.3.
    seq.AppendInterval(t.nextSceneLoadHandler_shakeSec);
    if (const engine::Tween shakeTween = ShakeCamera(); shakeTween.IsActive()) {
      seq.Insert(0.0f, shakeTween);
    }
  }
  seq.Append(engine::Tweens::Color(*image, t.nextSceneLoadHandler_peakColor,
                                   t.nextSceneLoadHandler_fadeoutSec));
  seq.AppendCallback([] {
    Flight& f = CurrentFlight();
    engine::Time::SetTimeScale(1.0f);
    f.frozen = false;
    EmitTransition(f, "covered");
  });
  seq.AppendCallback([] {
    Flight& f = CurrentFlight();
    f.loadFrame = engine::Time::FrameCount();
    LoadTarget(f.target);
  });
  // The load happens at the end of the frame that asked for it: the first
  // fade-in step of a later frame is the first in the new scene.
  seq.Append(engine::Tweens::Color(*image, t.nextSceneLoadHandler_defaultColor,
                                   t.nextSceneLoadHandler_fadeinSec)
                 .OnUpdate([] {
                   Flight& f = CurrentFlight();
                   if (f.loadedReported || f.loadFrame < 0) return;
                   if (engine::Time::FrameCount() <= f.loadFrame) return;
                   f.loadedReported = true;
                   EmitTransition(f, "loaded");
                 }));
  // Runs at the end (the sequence kills itself when it completes) and on any
  // early kill: the cover goes, and a game still frozen by us runs again.
  seq.OnKill([coverHandle = engine::Handle<engine::SceneObject>(&coverObject)] {
    if (engine::SceneObject* o = coverHandle.Get()) engine::Destroy(o);
    Flight& f = CurrentFlight();
    if (f.frozen) {
      engine::Time::SetTimeScale(1.0f);
      f.frozen = false;
    }
    EmitTransition(f, "end");
  });
}

}  // namespace Zubkit
