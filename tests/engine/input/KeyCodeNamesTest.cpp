/*
 * Checks the mapping between key codes and their names in both directions: each row must translate
 * from name to code and back, and strings that name no key must give an empty optional.
 */
#include <gtest/gtest.h>

#include "engine/input/KeyCodeNames.hpp"

namespace {

using engine::KeyCode;

TEST(KeyCodeNamesTest, NamesRoundTripAndUnknownNamesAreRefused) {
  const struct {
    const char* name;
    KeyCode key;
  } rows[] = {{"R", KeyCode::R},
              {"A", KeyCode::A},
              {"Z", KeyCode::Z},
              {"Alpha0", KeyCode::Alpha0},
              {"Alpha9", KeyCode::Alpha9},
              {"F1", KeyCode::F1},
              {"F12", KeyCode::F12},
              {"Escape", KeyCode::Escape},
              {"Space", KeyCode::Space},
              {"LeftShift", KeyCode::LeftShift},
              {"UpArrow", KeyCode::UpArrow},
              {"Back", KeyCode::Back}};
  for (const auto& row : rows) {
    EXPECT_EQ(engine::KeyCodeFromName(row.name), row.key) << row.name;
    EXPECT_EQ(engine::KeyCodeName(row.key), row.name);
  }
  // Matching is exact: a lower-case r, Alpha without its digit and a bare 1 are refused, although
  // R and Alpha0 are accepted.
  for (const char* bad : {"", "r", "F13", "Alpha", "Kill", "1"}) {
    EXPECT_FALSE(engine::KeyCodeFromName(bad).has_value()) << bad;
  }
}

}  // namespace
