/*
 * Turns a browser key code into a KeyCode by its shape where it has one (letters, digits, function
 * keys) and otherwise by an exact match in a small table.
 */
#include "engine/backend/web/DomKeys.hpp"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, KeyCode>, 17> kNamed{{
    {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},
    {"Enter", KeyCode::Return},
    {"NumpadEnter", KeyCode::Return},
    {"Escape", KeyCode::Escape},
    {"Space", KeyCode::Space},
    {"ArrowUp", KeyCode::UpArrow},
    {"ArrowDown", KeyCode::DownArrow},
    {"ArrowRight", KeyCode::RightArrow},
    {"ArrowLeft", KeyCode::LeftArrow},
    {"ShiftLeft", KeyCode::LeftShift},
    {"ShiftRight", KeyCode::RightShift},
    {"ControlLeft", KeyCode::LeftControl},
    {"ControlRight", KeyCode::RightControl},
    {"AltLeft", KeyCode::LeftAlt},
    {"AltRight", KeyCode::RightAlt},
    {"Numpad0", KeyCode::Alpha0},
}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

KeyCode DomCodeToKeyCode(std::string_view code) {
  constexpr std::string_view kKey = "Key", kDigit = "Digit", kNumpad = "Numpad";
  // The length is tested first, so back() is not called on an empty string. The cast yields the
  // ASCII value, 65 for "KeyA", and relies on KeyCode using the same numbers for letters.
  if (code.size() == kKey.size() + 1 && code.starts_with(kKey) && code.back() >= 'A' &&
      code.back() <= 'Z') {
    return static_cast<KeyCode>(code.back());
  }
  // The keypad's digits count as digits, as on the desktop.
  for (std::string_view prefix : {kDigit, kNumpad}) {
    // The exact length lets "NumpadEnter" fall through to the table; "Digit7" and "Numpad7" both
    // give '7'.
    if (code.size() == prefix.size() + 1 && code.starts_with(prefix) && IsDigit(code.back())) {
      return static_cast<KeyCode>(code.back());
    }
  }
  if (code.size() >= 2 && code.size() <= 3 && code.front() == 'F' && IsDigit(code[1])) {
    if (code.size() == 3 && !IsDigit(code[2])) return KeyCode::None;
    const int n = code.size() == 2 ? code[1] - '0' : (code[1] - '0') * 10 + (code[2] - '0');
    // "F12" gives 1 * 10 + 2 = 12 and so F1 + 11, which needs F1 to F12 to be consecutive; "F13"
    // ends as None.
    if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    return KeyCode::None;
  }
  for (const auto& [name, key] : kNamed) {
    if (name == code) return key;
  }
  return KeyCode::None;
}

}  // namespace engine
