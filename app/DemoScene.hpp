#pragma once
// A small scene that shows every drawing path of the backend: a lit, textured
// floor; instanced cubes in several colours (one pulsing its glow, one cracked,
// one emissive); a scrolling additive beam; a world sprite; particle bursts as
// billboards and stretched billboards; a UI with labels, a radial and a bar
// fill and a fading panel; and a tone through the mixer. Everything moves with
// frame time only, so fixed steps give the same picture every run.
namespace engine {
class World;
}

namespace app {

// Seconds between two particle bursts (and tones).
inline constexpr float kDemoBurstPeriod = 1.5f;

void BuildDemoScene(engine::World& world);
// The demo's UI alone, on a canvas of its own.
void BuildDemoHud(engine::World& world);

}  // namespace app
