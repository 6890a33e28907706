#pragma once
// Key names as data assets and settings spell them: the KeyCode member names
// ("R", "Alpha1", "Escape", "F5", "LeftShift", ...).
#include <optional>
#include <string_view>

#include "engine/input/KeyCode.hpp"

namespace engine {

// The key of that exact name, or nothing.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
// The member name, or "None" for a code with no name.
std::string_view KeyCodeName(KeyCode key);

}  // namespace engine
