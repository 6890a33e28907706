#pragma once
// A button look: the colour of each state and how long the move into it takes,
// read from a JSON data asset (assets/data/ZubSoButtonTint_*.json). Colours are
// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
// First has no duration: it is the look the enter animation snaps to.
#include <cstdint>
#include <string>

#include "engine/assets/JsonReader.hpp"
#include "engine/math/Color.hpp"
#include "zubkit/buttons/IZubButton_GetDuration.hpp"

namespace Zubkit {

struct ZubSoButtonTint : IZubButton_GetDuration {
  engine::Color First_color = engine::Color::White();
  std::int32_t Idle_duration = 100;
  engine::Color Idle_color = engine::Color::White();
  std::int32_t Hover_duration = 100;
  engine::Color Hover_color = engine::Color::White();
  std::int32_t Down_duration = 100;
  engine::Color Down_color = engine::Color::White();
  std::int32_t Cancel_duration = 100;
  engine::Color Cancel_color = engine::Color::White();
  std::int32_t Click_duration = 100;
  engine::Color Click_color = engine::Color::White();
  std::int32_t Disable_duration = 100;
  engine::Color Disable_color = engine::Color::White();

  // Section labels for the asset's authors; nothing reads them.
  std::string First() const { return "First"; }
  std::string Idle() const { return "Idle"; }
  std::string Hover() const { return "Hover"; }
  std::string Down() const { return "Down"; }
  std::string Cancel() const { return "Cancel"; }
  std::string Click() const { return "Click"; }
  std::string Disable() const { return "Disable"; }
  std::int32_t First_duration() const { return 0; }

  // The state's colour; clear (0, 0, 0, 0) for anything that is not one of the seven states.
  engine::Color GetColor(ButtonAnimationEvent ev) const;
  // 0 for First, the state's duration for Idle .. Disable, 100 otherwise.
  std::int32_t GetMiliDuration(ButtonAnimationEvent ev) const override;

  static ZubSoButtonTint Read(const engine::JsonReader& r);
};

}  // namespace Zubkit
