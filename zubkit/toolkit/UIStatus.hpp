#pragma once
// One named look of a piece of UI: what to show, hide, recolour, re-sprite and
// which animator states to play when the look is switched on, and the same five
// lists for when it is switched off. Each list is applied in that order, so an
// animation starts on the already recoloured, re-sprited objects. Targets that
// were destroyed meanwhile are skipped. AutoUIStatus holds a list of these.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ClipAnimator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Sprite.hpp"
#include "zubkit/toolkit/ColorSo.hpp"

namespace Zubkit {

struct UIStatus {
  struct ColorPair {
    engine::Handle<engine::Graphic> graphic;
    // Without an asset the graphic keeps its colour.
    std::shared_ptr<const ColorSo> color;
  };
  struct SpritePair {
    engine::Handle<engine::Image> image;
    // An empty sprite is set as well: it blanks the image.
    engine::SpriteRef sprite;
  };
  struct AnimationPair {
    std::string state;
    engine::Handle<engine::ClipAnimator> animator;
  };
  using ObjectList = std::vector<engine::Handle<engine::SceneObject>>;

  std::string StatusName;
  ObjectList showOnActivate;
  ObjectList hideOnActivate;
  std::vector<ColorPair> colorChangeOnActivate;
  std::vector<SpritePair> spriteChangeOnActivate;
  std::vector<AnimationPair> animationChangeOnActivate;
  ObjectList showOnDeactivate;
  ObjectList hideOnDeactivate;
  std::vector<ColorPair> colorChangeOnDeactivate;
  std::vector<SpritePair> spriteChangeOnDeactivate;
  std::vector<AnimationPair> animationChangeOnDeactivate;

  void Activate() const;
  void Deactivate() const;
};

}  // namespace Zubkit
