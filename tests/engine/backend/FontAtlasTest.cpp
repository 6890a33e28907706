/*
 * Checks how text becomes quads: the tests hand a TextBlock to FontAtlas::Layout and compare the
 * vertices it appends, so nothing is ever rendered. The fixture bakes one atlas before its first
 * test and its tests only read from it, which keeps them independent of their order. If the fonts
 * can't be loaded, the atlas pointer stays null and the fixture's tests are skipped. The two
 * suites at the end don't use the fixture, so load failure and UTF-8 decoding are still checked on
 * a machine without the fonts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/backend/FontAtlas.hpp"

namespace {

using engine::FontAtlas;
using engine::FontStyle;
using engine::QuadVertex;
using engine::Rect;
using engine::TextBlock;
using engine::TextHAlign;
using engine::TextVAlign;

// Baking takes a moment: one atlas for the whole suite.
class FontAtlasTest : public ::testing::Test {
 protected:
  // A failed load has to leave atlas_ null, because SetUp takes that as the signal to skip; error_
  // keeps the reason for the skip message.
  static void SetUpTestSuite() {
    atlas_ = new FontAtlas();
    if (!atlas_->Load(&error_)) {
      delete atlas_;
      atlas_ = nullptr;
    }
  }
  static void TearDownTestSuite() {
    delete atlas_;
    atlas_ = nullptr;
  }
  void SetUp() override {
    // A skip inside SetUp also keeps the test body from running, so the bodies may use atlas_
    // without a null check.
    if (atlas_ == nullptr) GTEST_SKIP() << "no DejaVu font on this machine: " << error_;
  }

  struct Box {
    // Starts inside out, so the first vertex replaces all four limits. With no vertices the box
    // stays inverted (x0 > x1).
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  };
  static Box Bounds(const std::vector<QuadVertex>& v) {
    Box b;
    for (const QuadVertex& q : v) {
      b.x0 = std::min(b.x0, q.position.x);
      b.y0 = std::min(b.y0, q.position.y);
      b.x1 = std::max(b.x1, q.position.x);
      b.y1 = std::max(b.y1, q.position.y);
    }
    return b;
  }
  static std::vector<QuadVertex> Lay(const TextBlock& block) {
    std::vector<QuadVertex> out;
    atlas_->Layout(block, out);
    return out;
  }

  // Static because the suite-level hooks are static and googletest builds a new fixture object for
  // each test.
  static FontAtlas* atlas_;
  static std::string error_;
};
FontAtlas* FontAtlasTest::atlas_ = nullptr;
std::string FontAtlasTest::error_;

TEST_F(FontAtlasTest, OneQuadPerVisibleGlyph) {
  TextBlock b;
  b.text = "Ore x 12";
  b.rect = {0, 0, 400, 100};
  std::vector<QuadVertex> out;
  EXPECT_EQ(atlas_->Layout(b, out), 6);  // spaces draw nothing
  // Four vertices per quad: 6 * 4 = 24.
  EXPECT_EQ(out.size(), 24u);
  for (const QuadVertex& v : out) EXPECT_EQ(v.sdf, 1.0f);
}

TEST_F(FontAtlasTest, HorizontalAlignmentPlacesTheLineInTheRect) {
  TextBlock b;
  b.text = "Deepvein";
  b.size = 40.0f;
  b.rect = {100, 200, 600, 80};
  b.hAlign = TextHAlign::Left;
  const Box left = Bounds(Lay(b));
  b.hAlign = TextHAlign::Right;
  const Box right = Bounds(Lay(b));
  b.hAlign = TextHAlign::Center;
  const Box centre = Bounds(Lay(b));
  // Glyph boxes carry the distance-field padding (a few pixels) around the ink.
  EXPECT_NEAR(left.x0, 100.0f, 8.0f);
  // The rect's right edge is 100 + 600 = 700.
  EXPECT_NEAR(right.x1, 700.0f, 8.0f);
  // The middle is 100 + 600 / 2 = 400. Averaging both sides cancels most of the padding, hence the
  // tighter tolerance.
  EXPECT_NEAR((centre.x0 + centre.x1) * 0.5f, 400.0f, 4.0f);
  // Both layouts hold the same glyphs, so the padding cancels and the shift is exactly the free
  // space: rect width minus measured line width.
  EXPECT_NEAR(right.x0 - left.x0, 600.0f - atlas_->MeasureWidth(b.text, b.style, b.size), 0.5f);
}

TEST_F(FontAtlasTest, VerticalAlignmentAndYUp) {
  TextBlock b;
  b.text = "Hg";
  b.size = 40.0f;
  // Covers y from 100 to 400. With y up, Top text belongs near 400 and Bottom text near 100.
  b.rect = {0, 100, 300, 300};
  b.vAlign = TextVAlign::Top;
  const Box top = Bounds(Lay(b));
  b.vAlign = TextVAlign::Bottom;
  const Box bottom = Bounds(Lay(b));
  b.vAlign = TextVAlign::Middle;
  const Box middle = Bounds(Lay(b));
  EXPECT_LE(top.y1, 400.0f + 8.0f);
  EXPECT_GT(top.y1, 400.0f - 20.0f);
  EXPECT_GE(bottom.y0, 100.0f - 8.0f);
  EXPECT_LT(bottom.y0, 100.0f + 20.0f);
  // Halfway is 100 + 300 / 2 = 250. The tolerance is wide because the boxes of "H" and "g" needn't
  // be centred within the line.
  EXPECT_NEAR((middle.y0 + middle.y1) * 0.5f, 250.0f, 10.0f);
  EXPECT_GT(top.y0, bottom.y0);
}

TEST_F(FontAtlasTest, WrapBreaksAtSpacesToFitTheWidth) {
  TextBlock b;
  b.text = "pick the ore and carry it home";
  b.size = 30.0f;
  b.rect = {0, 0, 180, 400};
  b.hAlign = TextHAlign::Left;
  b.vAlign = TextVAlign::Top;
  b.wrap = true;
  const std::vector<QuadVertex> wrapped = Lay(b);
  std::set<int> lineTops;
  for (std::size_t i = 0; i < wrapped.size(); i += 4) {
    // Vertex 1 is on the right side of its quad, so this bounds each glyph's right edge, with 8
    // units allowed for padding.
    EXPECT_LE(wrapped[i + 1].position.x, 180.0f + 8.0f);
    // Sorts glyphs into bands 30 * 0.9 = 27 units high. Glyphs of one line can fall into
    // neighbouring bands, so the set gives a rough line count and the check below only asks for a
    // minimum.
    lineTops.insert(static_cast<int>(std::floor(wrapped[i].position.y / (b.size * 0.9f))));
  }
  EXPECT_GE(lineTops.size(), 3u);
  b.wrap = false;
  EXPECT_EQ(Lay(b).size(), wrapped.size());  // same glyphs, one line
  EXPECT_GT(Bounds(Lay(b)).x1, 180.0f);
}

TEST_F(FontAtlasTest, ExplicitLineBreaksStackLinesDownwards) {
  TextBlock b;
  b.text = "A\nB";
  b.size = 40.0f;
  b.rect = {0, 0, 200, 200};
  const std::vector<QuadVertex> out = Lay(b);
  ASSERT_EQ(out.size(), 8u);
  // Vertices 0 and 4 are the same corner of "A" and of "B". A positive difference means the second
  // line is lower.
  EXPECT_NEAR(out[0].position.y - out[4].position.y, atlas_->LineHeight(b.style, b.size), 0.5f);
}

TEST_F(FontAtlasTest, ColourRunsColourTheirBytes) {
  // The range is half open: bytes 4 to 6 are "25 ", and byte 7, the "g" of "gold", has to stay
  // white.
  const engine::TextColorRun runs[] = {{4, 7, engine::Color::Red()}};
  TextBlock b;
  b.text = "get 25 gold";
  b.rect = {0, 0, 500, 100};
  b.color = engine::Color::White();
  b.runs = runs;
  const std::vector<QuadVertex> out = Lay(b);
  ASSERT_EQ(out.size(), 9u * 4u);
  const std::uint32_t white = engine::PackColor(engine::Color::White());
  const std::uint32_t red = engine::PackColor(engine::Color::Red());
  // Glyphs: g e t 2 5 g o l d -> the digits are the 4th and 5th.
  for (int g = 0; g < 9; ++g) {
    EXPECT_EQ(out[static_cast<std::size_t>(g) * 4].rgba, (g == 3 || g == 4) ? red : white) << g;
  }
}

TEST_F(FontAtlasTest, WidthScalesWithSizeAndBoldIsWider) {
  const float w = atlas_->MeasureWidth("Upgrade", FontStyle::Regular, 20.0f);
  EXPECT_GT(w, 0.0f);
  // 60 / 20 = 3, so the width has to grow in proportion to the size.
  EXPECT_NEAR(atlas_->MeasureWidth("Upgrade", FontStyle::Regular, 60.0f), 3.0f * w, 0.01f * w);
  EXPECT_GT(atlas_->MeasureWidth("Upgrade", FontStyle::Bold, 20.0f), w);
  // The widest line counts.
  EXPECT_NEAR(atlas_->MeasureWidth("ab\nUpgrade\nc", FontStyle::Regular, 20.0f), w, 0.01f);
}

TEST_F(FontAtlasTest, UnknownCharactersDrawAsAQuestionMark) {
  TextBlock b;
  b.rect = {0, 0, 300, 100};
  b.text = "\xE4\xB8\xAD";  // a CJK character DejaVu Sans lacks
  const std::vector<QuadVertex> unknown = Lay(b);
  b.text = "?";
  const std::vector<QuadVertex> question = Lay(b);
  // One quad for three bytes: the sequence is replaced as one character, not byte by byte.
  ASSERT_EQ(unknown.size(), 4u);
  ASSERT_EQ(question.size(), 4u);
  // Equal uvs mean both quads show the same glyph in the atlas.
  EXPECT_EQ(unknown[0].uv, question[0].uv);
}

TEST_F(FontAtlasTest, SolidTexelIsOpaque) {
  const engine::Vector2 uv = atlas_->SolidUv();
  const int x = static_cast<int>(uv.x * atlas_->Width());
  const int y = static_cast<int>(uv.y * atlas_->Height());
  // Four bytes per texel in row order; byte 3 is alpha.
  EXPECT_EQ(atlas_->Pixels()[(static_cast<std::size_t>(y) * atlas_->Width() + x) * 4 + 3], 255);
}

TEST(FontAtlasLoadTest, AMissingFileIsNamedInTheError) {
  FontAtlas atlas;
  std::string error;
  EXPECT_FALSE(atlas.LoadFiles("/nonexistent/DejaVuSans.ttf", "/nonexistent/b.ttf", &error));
  EXPECT_NE(error.find("/nonexistent/DejaVuSans.ttf"), std::string::npos);
  EXPECT_FALSE(atlas.Loaded());
  std::vector<QuadVertex> out;
  TextBlock b;
  b.text = "x";
  // Laying out text with an atlas that never loaded has to draw nothing and return 0 instead of
  // failing.
  EXPECT_EQ(atlas.Layout(b, out), 0);
}

TEST(NextCodepointTest, DecodesUtf8AndReplacesBrokenBytes) {
  const std::string_view text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xFF\xC3";
  std::size_t i = 0;
  EXPECT_EQ(engine::NextCodepoint(text, i), 'a');
  EXPECT_EQ(engine::NextCodepoint(text, i), 0xE9u);     // é
  EXPECT_EQ(engine::NextCodepoint(text, i), 0x20ACu);   // €
  EXPECT_EQ(engine::NextCodepoint(text, i), 0x1F600u);  // an emoji
  EXPECT_EQ(engine::NextCodepoint(text, i), 0xFFFDu);   // a stray byte
  EXPECT_EQ(engine::NextCodepoint(text, i), 0xFFFDu);   // cut short at the end
  // Each call moves i past what it read, broken bytes included, so a decoding loop always ends: 1
  // + 2 + 3 + 4 + 1 + 1 = 12 bytes.
  EXPECT_EQ(i, text.size());
}

}  // namespace
