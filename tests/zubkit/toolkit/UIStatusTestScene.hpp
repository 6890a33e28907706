#pragma once
// A small UI for the status-set tests. Each status tag T ("Idle", "Alert") has
// an object "T+" that its activation shows and "T-" that it hides (its
// deactivation does the reverse), and recolours and re-sprites one shared image
// "face" and plays a state on one shared animator: "TOn" on activation, "TOff"
// on deactivation. Everything that happens lands in one log, in order:
//   on:T+ / off:T-         objects switched on and off
//   color:TOn sprite=S     the face recoloured, with the sprite it had then
//   play:TOn sprite=S      an animator state entered, with the face's sprite then
// so a log shows both what each list did and the order the lists ran in.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/ClipAnimator.hpp"
#include "engine/anim/StateBehaviour.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Sprite.hpp"
#include "tests/support/TestWorld.hpp"
#include "tests/zubkit/toolkit/ActivationTestScene.hpp"
#include "zubkit/toolkit/ColorSo.hpp"
#include "zubkit/toolkit/UIStatus.hpp"

namespace activation_test {

using Log = std::vector<std::string>;

inline std::string SpriteName(const engine::Image& image) {
  return image.GetSprite() ? image.GetSprite()->name : "none";
}

// An image that logs each colour set on it, by the name of its ColorSo.
class LoggedImage : public engine::Image {
 public:
  LoggedImage(Log& log, const std::vector<std::pair<engine::Color, std::string>>& names)
      : log_(log), names_(names) {}
  void SetColor(const engine::Color& color) override {
    std::string name = "?";
    for (const auto& [c, n] : names_) {
      if (c == color) name = n;
    }
    log_.push_back("color:" + name + " sprite=" + SpriteName(*this));
    Image::SetColor(color);
  }

 private:
  Log& log_;
  const std::vector<std::pair<engine::Color, std::string>>& names_;
};

class PlayLog : public engine::StateBehaviour {
 public:
  PlayLog(Log& log, engine::Handle<engine::Image> face) : log_(log), face_(face) {}
  void OnStateEnter(engine::ClipAnimator&, const std::string& state) override {
    log_.push_back("play:" + state + " sprite=" + (face_ ? SpriteName(*face_) : "gone"));
  }

 private:
  Log& log_;
  engine::Handle<engine::Image> face_;
};

class StatusScene {
 public:
  StatusScene() {
    face = Build(t.world, "face", [&](engine::SceneObject& o) {
             o.AddComponent<LoggedImage>(log, colorNames);
           })->GetComponent<LoggedImage>();
    animator = Build(t.world, "anim", [&](engine::SceneObject& o) {
                 auto* a = o.AddComponent<engine::ClipAnimator>();
                 a->SetPlayAutomatically(false);
                 auto hook = std::make_shared<PlayLog>(log, engine::Handle<engine::Image>(face));
                 for (const char* tag : {"Idle", "Alert"}) {
                   for (const char* when : {"On", "Off"}) {
                     const std::string state = std::string(tag) + when;
                     a->AddState(state, nullptr);
                     a->AddBehaviour(state, hook);
                   }
                 }
               })->GetComponent<engine::ClipAnimator>();
  }

  // The status for `tag`, its "+" object hidden and its "-" object shown.
  Zubkit::UIStatus MakeStatus(const std::string& tag) {
    engine::SceneObject* plus = Build(t.world, tag + "+", [&](engine::SceneObject& o) {
      o.AddComponent<ActiveLog>(log);
      o.SetActive(false);
    });
    engine::SceneObject* minus =
        Build(t.world, tag + "-", [&](engine::SceneObject& o) { o.AddComponent<ActiveLog>(log); });
    Zubkit::UIStatus s;
    s.StatusName = tag;
    s.showOnActivate = {plus};
    s.hideOnActivate = {minus};
    s.colorChangeOnActivate = {{face, Color(tag + "On")}};
    s.spriteChangeOnActivate = {{face, Sprite(tag + "On")}};
    s.animationChangeOnActivate = {{tag + "On", animator}};
    s.showOnDeactivate = {minus};
    s.hideOnDeactivate = {plus};
    s.colorChangeOnDeactivate = {{face, Color(tag + "Off")}};
    s.spriteChangeOnDeactivate = {{face, Sprite(tag + "Off")}};
    s.animationChangeOnDeactivate = {{tag + "Off", animator}};
    return s;
  }

  // What activating (or deactivating) `tag` logs, from the face's sprite `sprite`.
  static Log Activated(const std::string& tag, const std::string& sprite) {
    return {"on:" + tag + "+", "off:" + tag + "-", "color:" + tag + "On sprite=" + sprite,
            "play:" + tag + "On sprite=" + tag + "On"};
  }
  static Log Deactivated(const std::string& tag, const std::string& sprite) {
    return {"on:" + tag + "-", "off:" + tag + "+", "color:" + tag + "Off sprite=" + sprite,
            "play:" + tag + "Off sprite=" + tag + "Off"};
  }

  // Declared before the world, which outlives them: teardown still reaches the loggers.
  Log log;
  std::vector<std::pair<engine::Color, std::string>> colorNames;
  testing_support::TestWorld t;
  LoggedImage* face = nullptr;
  engine::ClipAnimator* animator = nullptr;

 private:
  // A distinct colour per name, shared as a ColorSo.
  std::shared_ptr<const Zubkit::ColorSo> Color(const std::string& name) {
    const float k = static_cast<float>(colorNames.size() + 1) / 16.0f;
    Zubkit::ColorSo so;
    so.color = engine::Color(k, 1.0f - k, 0.5f, 1.0f);
    colorNames.emplace_back(so.color, name);
    return std::make_shared<const Zubkit::ColorSo>(so);
  }
  static engine::SpriteRef Sprite(const std::string& name) {
    engine::Sprite sprite;
    sprite.name = name;
    return engine::MakeSprite(std::move(sprite));
  }
};

}  // namespace activation_test
