/*
 * Checks the translation of the browser's physical key codes into engine keys, one table row per
 * test. Each row pairs a code string with the key expected for it, and the single test body
 * compares the two, so covering another code means adding a row.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/backend/web/DomKeys.hpp"

namespace engine {
namespace {

// The view does not own its text; the rows below point at string literals, which live as long as
// the program.
struct KeyCase {
  std::string_view code;
  KeyCode key;
};

class DomKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DomKeysTest, MapsThePhysicalKey) {
  EXPECT_EQ(DomCodeToKeyCode(GetParam().code), GetParam().key) << GetParam().code;
}

// Numpad digits and NumpadEnter share the keys of their main-block twins, so the mapping cannot be
// reversed. Matching is exact in case and length: "Keya", "KeyAB" and a bare "Digit" all give
// None.
INSTANTIATE_TEST_SUITE_P(
    Codes, DomKeysTest,
    ::testing::Values(KeyCase{"KeyA", KeyCode::A}, KeyCase{"KeyZ", KeyCode::Z},
                      KeyCase{"Digit0", KeyCode::Alpha0}, KeyCase{"Digit9", KeyCode::Alpha9},
                      KeyCase{"Numpad7", KeyCode::Alpha7}, KeyCase{"Numpad0", KeyCode::Alpha0},
                      KeyCase{"F1", KeyCode::F1}, KeyCase{"F9", KeyCode::F9},
                      KeyCase{"F12", KeyCode::F12}, KeyCase{"Space", KeyCode::Space},
                      KeyCase{"Enter", KeyCode::Return}, KeyCase{"NumpadEnter", KeyCode::Return},
                      KeyCase{"Escape", KeyCode::Escape}, KeyCase{"ArrowLeft", KeyCode::LeftArrow},
                      KeyCase{"ShiftRight", KeyCode::RightShift},
                      KeyCase{"AltLeft", KeyCode::LeftAlt},
                      // What the engine does not name, and near misses, map to nothing.
                      KeyCase{"F13", KeyCode::None}, KeyCase{"F0", KeyCode::None},
                      KeyCase{"F1x", KeyCode::None}, KeyCase{"Keya", KeyCode::None},
                      KeyCase{"KeyAB", KeyCode::None}, KeyCase{"Digit", KeyCode::None},
                      KeyCase{"MetaLeft", KeyCode::None}, KeyCase{"", KeyCode::None}));

}  // namespace
}  // namespace engine
