#pragma once
// One on-screen item counter: it holds the running total of its item, fed by
// ev_ItemCountMod, and animates every change (the number counts, icon and
// number pulse).
#include "engine/core/Component.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace game {

class UI_ItemCount : public engine::Component {
 public:
  int itemIndex = 0;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Label> tmp_count;
  int currentCount = 0;
  engine::Tween seq_scaleChange;  // icon pulse, built once and replayed
  float scaleChangeRate = 1.25f;
  float scaleChangeDuration = 0.15f;
  // The playable scene's counters read 1.2K, 3.4M (CompactCount) so that the
  // number fits its pill; off, the label shows the whole number.
  bool compactCount = false;

  void ItemCountMod(int _index, int _delta);
  // Applies a change and animates it. The total stops at the ends of int's
  // range rather than wrap.
  void AnimText(int _delta);
  // Counts to `_total` the way a change does (a restored game, for one).
  void AnimTo(int _total);

  void Start() override;
};

}  // namespace game
