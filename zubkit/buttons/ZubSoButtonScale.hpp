#pragma once
// A button look: the uniform scale of each state and how long the move into
// it takes, read from a JSON data asset (assets/data/ZubSoButtonScale_*.json).
// First has no duration: it is the look the enter animation snaps to.
#include <cstdint>
#include <string>

#include "engine/assets/JsonReader.hpp"
#include "zubkit/buttons/IZubButton_GetDuration.hpp"

namespace Zubkit {

struct ZubSoButtonScale : IZubButton_GetDuration {
  float First_scale = 1.0f;
  std::int32_t Idle_duration = 100;
  float Idle_scale = 1.0f;
  std::int32_t Hover_duration = 100;
  float Hover_scale = 1.0f;
  std::int32_t Down_duration = 100;
  float Down_scale = 1.0f;
  std::int32_t Cancel_duration = 100;
  float Cancel_scale = 1.0f;
  std::int32_t Click_duration = 100;
  float Click_scale = 1.0f;
  std::int32_t Disable_duration = 100;
  float Disable_scale = 1.0f;

  // Section labels for the asset's authors; nothing reads them.
  std::string First() const { return "First"; }
  std::string Idle() const { return "Idle"; }
  std::string Hover() const { return "Hover"; }
  std::string Down() const { return "Down"; }
  std::string Cancel() const { return "Cancel"; }
  std::string Click() const { return "Click"; }
  std::string Disable() const { return "Disable"; }
  std::int32_t First_duration() const { return 0; }

  // The state's scale; 1 for anything that is not one of the seven states.
  float GetScale(ButtonAnimationEvent ev) const;
  // 0 for First, the state's duration for Idle .. Disable, 100 otherwise.
  std::int32_t GetMiliDuration(ButtonAnimationEvent ev) const override;

  static ZubSoButtonScale Read(const engine::JsonReader& r);
};

}  // namespace Zubkit
