/*
 * Checks the CPU side of textures: pixel storage and conversion, the version counter, sampling
 * under the three wrap modes, and the generated patterns. A version grows when content or sampling
 * settings change and stays put when a write is ignored. The pattern tests probe chosen pixels or
 * compare whole images, and rely on equal seeds giving equal pixels.
 */
#include <gtest/gtest.h>

#include "engine/render/ProceduralTexture.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

TEST(TextureTest, StartsWhiteWithUniqueIds) {
  Texture a(4, 2);
  Texture b(1, 1);
  EXPECT_NE(a.Id(), b.Id());
  EXPECT_EQ(a.Pixels().size(), 8u);
  // 4 x 2 pixels at four bytes each.
  EXPECT_EQ(a.ByteSize(), 32u);
  EXPECT_EQ(a.GetPixel32(3, 1), Color32{});
  // A degenerate size still gives one pixel to sample.
  Texture empty(0, -3);
  EXPECT_EQ(empty.Width(), 1);
  EXPECT_EQ(empty.Height(), 1);
}

TEST(TextureTest, EveryChangeBumpsTheVersionAndNoOpsDoNot) {
  Texture t(2, 2);
  std::uint64_t v = t.Version();
  // Compares with the version seen at the previous call and then moves that mark on, so it must be
  // called after each change or the next check would cover two.
  auto bumped = [&] {
    const bool changed = t.Version() > v;
    v = t.Version();
    return changed;
  };
  t.SetPixel(1, 1, Color::Red());
  EXPECT_TRUE(bumped());
  t.Fill(Color::Black());
  EXPECT_TRUE(bumped());
  t.SetPixels32(std::vector<Color32>(4, Color32{1, 2, 3, 4}));
  EXPECT_TRUE(bumped());
  t.SetWrapMode(TextureWrapMode::Clamp);
  EXPECT_TRUE(bumped());
  t.SetWrapMode(TextureWrapMode::Clamp);
  EXPECT_FALSE(bumped());
  t.SetFilterMode(FilterMode::Point);
  EXPECT_TRUE(bumped());
  t.Resize(3, 3);
  EXPECT_TRUE(bumped());
  // Ignored writes change nothing.
  t.SetPixel(5, 0, Color::Red());
  EXPECT_FALSE(bumped());
  // The texture is 3 x 3 by now, so two pixels do not match its nine and the call is ignored.
  t.SetPixels32(std::vector<Color32>(2));
  EXPECT_FALSE(bumped());
}

TEST(TextureTest, PixelsConvertAndClampReads) {
  Texture t(2, 2);
  // 0.5 * 255 = 127.5 rounds up to 128, and the alpha of 2 clamps to 255.
  t.SetPixel(0, 1, Color(1.0f, 0.5f, 0.0f, 2.0f));
  EXPECT_EQ(t.GetPixel32(0, 1), (Color32{255, 128, 0, 255}));
  // Coordinates outside clamp per axis: (-4, 9) reads (0, 1).
  EXPECT_EQ(t.GetPixel32(-4, 9), t.GetPixel32(0, 1));
  // Row 0 is the bottom row, and the bytes are laid out RGBA row by row.
  EXPECT_EQ(t.Data()[2 * 4 + 1], 128);
}

TEST(TextureTest, SamplingFollowsTheWrapMode) {
  Texture t(2, 1);
  // Texel centres lie at u = 0.25 and u = 0.75, so u = 0.5 is an even mix of black and white.
  t.SetPixel(0, 0, Color::Black());
  t.SetPixel(1, 0, Color::White());
  // u = 0 sits between the last texel (wrapped) and the first.
  EXPECT_NEAR(t.Sample(0.0f, 0.5f).r, 0.5f, 1e-5f);
  t.SetWrapMode(TextureWrapMode::Clamp);
  EXPECT_NEAR(t.Sample(0.0f, 0.5f).r, 0.0f, 1e-5f);
  EXPECT_NEAR(t.Sample(0.5f, 0.5f).r, 0.5f, 1e-5f);
  t.SetWrapMode(TextureWrapMode::Mirror);
  EXPECT_NEAR(t.Sample(1.25f, 0.5f).r, 1.0f, 1e-5f);  // mirrored back onto the white texel
}

TEST(ProceduralTextureTest, SimplePatterns) {
  auto checker = ProceduralTexture::Checker(8, 8, 2, Color::White(), Color::Black());
  // Two cells across 8 pixels are 4 pixels wide each, so x = 4 starts the next cell.
  EXPECT_EQ(checker->GetPixel32(0, 0), Color32::FromColor(Color::White()));
  EXPECT_EQ(checker->GetPixel32(4, 0), Color32::FromColor(Color::Black()));
  EXPECT_EQ(checker->GetPixel32(4, 4), Color32::FromColor(Color::White()));

  auto gradient = ProceduralTexture::Gradient(1, 5, Color::Black(), Color::White());
  EXPECT_EQ(gradient->GetPixel32(0, 0).r, 0);
  // Row 2 of 0 to 4 is halfway, 127.5, which rounds to 128.
  EXPECT_EQ(gradient->GetPixel32(0, 2).r, 128);
  EXPECT_EQ(gradient->GetPixel32(0, 4).r, 255);

  auto stripes = ProceduralTexture::Stripes(8, 1, 2, Color::White(), Color::Black());
  EXPECT_EQ(stripes->GetPixel32(0, 0).r, 255);  // band centre at u = 0
  EXPECT_EQ(stripes->GetPixel32(2, 0).r, 0);    // between bands
  EXPECT_EQ(stripes->GetPixel32(4, 0).r, 255);

  auto dot = ProceduralTexture::SoftDot(16);
  EXPECT_GT(dot->GetPixel32(8, 8).a, 240);
  EXPECT_EQ(dot->GetPixel32(0, 0).a, 0);
}

TEST(ProceduralTextureTest, NoiseAndCracksAreSeededAndTile) {
  auto n1 = ProceduralTexture::Noise(32, 32, 7);
  auto n2 = ProceduralTexture::Noise(32, 32, 7);
  auto n3 = ProceduralTexture::Noise(32, 32, 8);
  EXPECT_EQ(n1->Pixels(), n2->Pixels());
  EXPECT_NE(n1->Pixels(), n3->Pixels());

  auto cracks = ProceduralTexture::Cracks(64, 64, 3);
  int lines = 0;
  int clear = 0;
  for (const Color32& p : cracks->Pixels()) {
    // The comparison adds 0 or 1. Pixels with an alpha from 10 to 200 count as neither line nor
    // clear ground.
    lines += p.a > 200;
    clear += p.a < 10;
  }
  // Thin lines over mostly clear ground.
  EXPECT_GT(lines, 64);
  EXPECT_GT(clear, 64 * 64 / 2);
  EXPECT_EQ(cracks->Pixels(), ProceduralTexture::Cracks(64, 64, 3)->Pixels());
  EXPECT_NE(cracks->Pixels(), ProceduralTexture::Cracks(64, 64, 4)->Pixels());
}

TEST(ProceduralTextureTest, NoiseTilesAcrossItsEdges) {
  auto noise = ProceduralTexture::Noise(64, 64, 11, 4, 1);
  auto value = [&](int x, int y) { return static_cast<int>(noise->GetPixel32(x, y).r); };
  // The largest step between horizontal neighbours, in 8-bit units. It is the yardstick for both
  // seams below, with one unit of slack for rounding.
  int steepest = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x + 1 < 64; ++x)
      steepest = std::max(steepest, std::abs(value(x + 1, y) - value(x, y)));
  }
  // Wrapping from the last column to the first is as smooth as any step inside.
  for (int y = 0; y < 64; ++y) {
    EXPECT_LE(std::abs(value(0, y) - value(63, y)), steepest + 1) << "row " << y;
    EXPECT_LE(std::abs(value(y, 0) - value(y, 63)), steepest + 1) << "column " << y;
  }
}

TEST(ProceduralTextureTest, LaserBeamIsBrightestAlongItsMiddle) {
  auto beam = ProceduralTexture::LaserBeam(16, 32, Color::White(), Color(1, 0.2f, 0.2f, 1));
  // Rows run across the beam, so row 16 of 32 is its middle and row 0 its edge.
  EXPECT_GT(beam->GetPixel32(0, 16).a, beam->GetPixel32(0, 4).a);
  EXPECT_LT(beam->GetPixel32(0, 0).a, 40);
  // Pulses along u make it worth scrolling.
  EXPECT_NE(beam->GetPixel32(0, 16).a, beam->GetPixel32(2, 16).a);
}

}  // namespace
}  // namespace engine
