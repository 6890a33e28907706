#pragma once
// The playable scene's counter row: each pill grows or shrinks to fit its
// number, and the row stays centred on the bar with a fixed gap between pills.
// When the four numbers together are wider than the bar, the whole row scales
// down rather than letting one pill slide under the next.
//
// Text is measured from the label's font size with per-character widths a
// little above those of the font the renderer draws (DejaVu Sans), so the
// layout needs no font and runs headless.
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"

namespace game {

class UI_CounterBar : public engine::Component {
 public:
  struct Slot {
    engine::Handle<engine::RectTransform> pill;  // a child of the bar, centre-anchored
    engine::Handle<engine::Label> label;         // stretched across the pill after the icon
  };
  std::vector<Slot> slots;
  // Canvas units of a pill that are not text: from its left edge to where the
  // label starts (the icon), and after the text.
  float leadWidth = 112.0f;
  float trailWidth = 28.0f;
  float minPillWidth = 200.0f;
  float gap = 18.0f;
  // Kept clear at both ends of the bar.
  float margin = 12.0f;

  // Width the renderer needs for `text` at `fontSize`, rounded up.
  static float TextWidth(std::string_view text, float fontSize);

  // Sizes and places the pills for the labels' current text.
  void Fit();
  void LateUpdate() override { Fit(); }

 private:
  std::vector<float> widths_;  // scratch of Fit, kept so a frame allocates nothing
};

}  // namespace game
