#pragma once
// Browser key codes (KeyboardEvent.code: "KeyA", "Digit1", "ArrowUp", ...) to
// the engine's. The physical key, not the typed character, so layouts and
// Shift do not move the game's keys. Plain strings: tests need no browser.
#include <string_view>

#include "engine/input/KeyCode.hpp"

namespace engine {

// KeyCode::None for keys the engine does not name.
KeyCode DomCodeToKeyCode(std::string_view code);

}  // namespace engine
