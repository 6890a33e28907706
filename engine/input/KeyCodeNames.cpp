/*
 * Converts between key codes and their names in both directions. Letters, digits and function keys
 * sit in tables whose index is the offset from the first code of their run, so the order of those
 * tables must match KeyCode. The remaining keys are listed as explicit pairs that both directions
 * search.
 */
#include "engine/input/KeyCodeNames.hpp"

#include <array>
#include <string>

namespace engine {
namespace {

struct Named {
  std::string_view name;
  KeyCode key;
};

constexpr std::array kSpecial{
    Named{"None", KeyCode::None},
    Named{"Backspace", KeyCode::Backspace},
    Named{"Tab", KeyCode::Tab},
    Named{"Return", KeyCode::Return},
    Named{"Escape", KeyCode::Escape},
    Named{"Space", KeyCode::Space},
    Named{"UpArrow", KeyCode::UpArrow},
    Named{"DownArrow", KeyCode::DownArrow},
    Named{"RightArrow", KeyCode::RightArrow},
    Named{"LeftArrow", KeyCode::LeftArrow},
    Named{"LeftShift", KeyCode::LeftShift},
    Named{"RightShift", KeyCode::RightShift},
    Named{"LeftControl", KeyCode::LeftControl},
    Named{"RightControl", KeyCode::RightControl},
    Named{"LeftAlt", KeyCode::LeftAlt},
    Named{"RightAlt", KeyCode::RightAlt},
    Named{"Back", KeyCode::Back},
};

constexpr std::array<std::string_view, 10> kAlpha{"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                                  "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};
constexpr std::array<std::string_view, 26> kLetters{"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                    "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                    "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr std::array<std::string_view, 12> kFunction{"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                     "F7", "F8", "F9", "F10", "F11", "F12"};

}  // namespace

// The match is exact and case-sensitive: "C" is index 2 and gives 'A' + 2 = 67, while "c" gives
// nullopt. A digit key needs its full name, "Alpha7" and not "7".
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  for (const Named& n : kSpecial) {
    if (n.name == name) return n.key;
  }
  for (std::size_t i = 0; i < kLetters.size(); ++i) {
    if (kLetters[i] == name) return static_cast<KeyCode>('A' + i);
  }
  for (std::size_t i = 0; i < kAlpha.size(); ++i) {
    if (kAlpha[i] == name) return static_cast<KeyCode>('0' + i);
  }
  for (std::size_t i = 0; i < kFunction.size(); ++i) {
    if (kFunction[i] == name) {
      // F1 follows RightAlt in the enum and is 138, so "F5" at index 4 gives 142.
      return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + static_cast<int>(i));
    }
  }
  return std::nullopt;
}

// The ranges do not overlap, so the order of the checks does not affect the result.
std::string_view KeyCodeName(KeyCode key) {
  const int code = static_cast<int>(key);
  if (code >= 'A' && code <= 'Z') return kLetters[static_cast<std::size_t>(code - 'A')];
  if (code >= '0' && code <= '9') return kAlpha[static_cast<std::size_t>(code - '0')];
  const int f1 = static_cast<int>(KeyCode::F1);
  if (code >= f1 && code < f1 + 12) return kFunction[static_cast<std::size_t>(code - f1)];
  for (const Named& n : kSpecial) {
    if (n.key == key) return n.name;
  }
  // A code without a name also reads as "None", so the result alone cannot tell it from
  // KeyCode::None.
  return "None";
}

}  // namespace engine
