#pragma once
// SDL key codes to the engine's. Takes the raw SDL_Keycode value so that callers
// (and tests) need no SDL header.
#include <cstdint>

#include "engine/input/KeyCode.hpp"

namespace engine {

// KeyCode::None for keys the engine does not name.
KeyCode SdlKeyToKeyCode(std::int32_t sdlKeycode);

}  // namespace engine
