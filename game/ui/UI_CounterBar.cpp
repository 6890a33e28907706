/*
 * Fit measures the labels with TextWidth, turns the results into pill widths, then lays the pills
 * out from left to right around the bar's centre. It recomputes all of this on every LateUpdate,
 * so new text or a resized bar needs no notification.
 */
#include "game/ui/UI_CounterBar.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"

namespace game {

float UI_CounterBar::TextWidth(std::string_view text, float fontSize) {
  // Ems per character: DejaVu Sans draws digits at 0.636, K 0.656, M 0.863,
  // B 0.686, the point at 0.318 and the minus at 0.361.
  float ems = 0.0f;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      ems += 0.66f;
    } else if (c == '.' || c == ',') {
      ems += 0.34f;
    } else if (c == '-') {
      ems += 0.38f;
    } else {
      // Counted per byte, so a multi-byte UTF-8 character is overestimated rather than cut short.
      ems += 0.9f;
    }
  }
  return ems * fontSize;
}

void UI_CounterBar::Fit() {
  auto* bar = GetSceneObject().GetComponent<engine::RectTransform>();
  if (bar == nullptr) return;

  std::vector<float>& widths = widths_;
  widths.clear();
  float total = 0.0f;
  for (const Slot& slot : slots) {
    const engine::Label* label = slot.label.Get();
    const float text = label != nullptr ? TextWidth(label->PlainText(), label->FontSize()) : 0.0f;
    // With the default widths, "1.2K" at size 50 measures 2.56 ems, or 128, giving 268; a lone "0"
    // gives 173 and is raised to 200. A slot without a pill still gets an entry, keeping indices
    // aligned.
    widths.push_back(std::max(minPillWidth, leadWidth + text + trailWidth));
    total += widths.back();
  }
  if (!slots.empty()) total += gap * static_cast<float>(slots.size() - 1);

  const float room = bar->Size().x - 2.0f * margin;
  // A total of 1000 in a room of 800 gives 0.8, and the row starts at -400.
  const float scale = total > room && total > 0.0f ? room / total : 1.0f;
  float x = -total * scale / 2.0f;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    engine::RectTransform* pill = slots[i].pill.Get();
    const float w = widths[i];
    if (pill != nullptr) {
      const engine::Vector2 size = pill->SizeDelta();
      if (size.x != w) pill->SetSizeDelta({w, size.y});
      const engine::Vector2 at{x + w * scale / 2.0f, pill->AnchoredPosition().y};
      if (pill->AnchoredPosition() != at) pill->SetAnchoredPosition(at);
      // Set only on change: a write marks the pill and its subtree moved.
      const engine::Vector3 pillScale{scale, scale, 1.0f};
      if (pill->GetTransform().LocalScale() != pillScale) {
        pill->GetTransform().SetLocalScale(pillScale);
      }
    }
    x += (w + gap) * scale;
  }
}

}  // namespace game
