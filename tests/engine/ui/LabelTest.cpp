/*
 * Checks how label text with colour tags becomes plain text plus coloured runs, and how those runs
 * are tinted when drawn. The table feeds strings straight to the static parser, with no scene
 * needed. The last test goes through a real label, where the runs also combine with the label's
 * own colour and the rich text switch.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace {

using engine::Color;
using engine::Label;
using engine::TextRun;
using ::testing::ElementsAre;

const Color kRed{1, 0, 0, 1};
// The tag name green means full green, equal to #00FF00, not the darker green of CSS.
const Color kGreen{0, 1, 0, 1};

// The flag that ends a run is true when a tag set its colour; untagged text carries the default
// colour and false.
struct ParseCase {
  const char* text;
  const char* plain;
  std::vector<TextRun> runs;
};

class LabelParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LabelParse, SplitsColourTagsIntoRuns) {
  const ParseCase& c = GetParam();
  std::string plain;
  std::vector<TextRun> runs;
  Label::Parse(c.text, true, plain, runs);
  EXPECT_EQ(plain, c.plain);
  EXPECT_EQ(runs, c.runs);
}

// Closing a nested tag returns to the enclosing colour, so c is red again after the green b. A tag
// left open colours the rest of the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelParse,
    ::testing::Values(
        ParseCase{"plain", "plain", {{"plain", Color(), false}}}, ParseCase{"", "", {}},
        ParseCase{"x <color=#FF0000>12</color> y",
                  "x 12 y",
                  {{"x ", Color(), false}, {"12", kRed, true}, {" y", Color(), false}}},
        ParseCase{"<color=#ff000080>a</color>", "a", {{"a", Color(1, 0, 0, 128 / 255.0f), true}}},
        ParseCase{"<color=#F00>a<color=green>b</color>c</color>",
                  "abc",
                  {{"a", kRed, true}, {"b", kGreen, true}, {"c", kRed, true}}},
        ParseCase{"<#00FF00>go</color>!", "go!", {{"go", kGreen, true}, {"!", Color(), false}}},
        // Adjacent runs of one colour merge.
        ParseCase{"<color=red>a</color><color=#FF0000>b</color>", "ab", {{"ab", kRed, true}}},
        // Unknown, malformed and unmatched tags stay as text.
        ParseCase{"<b>bold</b>", "<b>bold</b>", {{"<b>bold</b>", Color(), false}}},
        ParseCase{"<color=#GG0000>x</color>",
                  "<color=#GG0000>x</color>",
                  {{"<color=#GG0000>x</color>", Color(), false}}},
        ParseCase{"a</color>b<", "a</color>b<", {{"a</color>b<", Color(), false}}},
        ParseCase{"<color=#FF0000>open", "open", {{"open", kRed, true}}}));

TEST(Label, ExposesTextRunsAndDrawColours) {
  ui_test::UiTestScene s;
  Label* label = s.Add<Label>("count", {0, 0}, {300, 80});
  label->SetColor({1, 1, 1, 0.5f});
  label->SetText("Coins <color=#FF0000>12</color>");
  EXPECT_EQ(label->PlainText(), "Coins 12");
  ASSERT_EQ(label->Runs().size(), 2u);
  // An untagged run takes the label's colour whole; a tagged one keeps its own RGB.
  EXPECT_EQ(label->RunColor(label->Runs()[0]), Color(1, 1, 1, 0.5f));
  EXPECT_EQ(label->RunColor(label->Runs()[1]), Color(1, 0, 0, 0.5f));  // fades with the label
  // Switching rich text off must bring the tags back without another SetText.
  label->SetRichText(false);
  EXPECT_EQ(label->PlainText(), "Coins <color=#FF0000>12</color>");
  label->SetFontSize(48);
  label->SetAlignment(engine::TextAlignment::Center);
  EXPECT_EQ(label->FontSize(), 48.0f);
}

}  // namespace
