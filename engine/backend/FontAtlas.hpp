#pragma once
// TrueType text for the renderers: finds the DejaVu fonts, bakes glyphs into
// one atlas (signed distance fields, so one bake serves every size) and lays
// out text blocks into quads. Knows nothing of any graphics API.
//
// A glyph is baked the first time some text uses it and stays in the atlas,
// so start-up pays only for the characters a game shows; Version() tells a
// renderer when the pixels changed and need uploading again.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backend/DrawTypes.hpp"
#include "engine/math/Rect.hpp"

namespace engine {

enum class FontStyle : std::uint8_t { Regular, Bold };
enum class TextHAlign : std::uint8_t { Left, Center, Right };
enum class TextVAlign : std::uint8_t { Top, Middle, Bottom };

// Colours a byte range [begin, end) of the text; later runs win where they overlap.
struct TextColorRun {
  int begin = 0;
  int end = 0;
  Color color = Color::White();
};

// One block of text placed in a screen rectangle (pixels, y up).
struct TextBlock {
  std::string_view text;
  FontStyle style = FontStyle::Regular;
  float size = 32.0f;  // em size in pixels
  Rect rect;
  TextHAlign hAlign = TextHAlign::Center;
  TextVAlign vAlign = TextVAlign::Middle;
  bool wrap = false;  // break lines at spaces to fit rect.width
  float lineSpacing = 1.0f;
  Color color = Color::White();
  std::span<const TextColorRun> runs;
};

class FontAtlas {
 public:
  FontAtlas();
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // File of a style: $DEEPVEIN_FONT (a file for the regular style, or a folder)
  // first, then the standard font folders. Empty if not found; `searched`
  // receives the places looked at, for the error message.
  static std::string FindFontFile(FontStyle style, std::string* searched = nullptr);

  // Reads both styles and prepares the atlas. False with one clear message if the
  // fonts are missing or unreadable.
  bool Load(std::string* error);
  // Same, from the given files (tests, tools).
  bool LoadFiles(const std::string& regular, const std::string& bold, std::string* error);
  bool Loaded() const { return loaded_; }

  // RGBA8 pixels: white, with the distance field in alpha. Rows top to bottom.
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // Bumped whenever glyphs were added to the pixels.
  std::uint64_t Version() const { return version_; }
  // A texel that is fully opaque white: untextured quads sample it so that they
  // batch with text.
  Vector2 SolidUv() const { return solidUv_; }

  float LineHeight(FontStyle style, float size) const;
  float MeasureWidth(std::string_view text, FontStyle style, float size) const;
  // Appends four vertices per visible glyph (bottom-left, bottom-right,
  // top-right, top-left). Returns the number of quads appended.
  int Layout(const TextBlock& block, std::vector<QuadVertex>& out) const;

 private:
  struct Glyph {
    float u0, v0, u1, v1;  // atlas uv (v0 top)
    float x0, y0, x1, y1;  // quad relative to the pen at the baseline, y up, bake pixels
    float advance;         // bake pixels
  };
  struct Face;

  // The glyph of a code point, baked on first use; the '?' glyph for code points
  // the font lacks; null only when the atlas is full.
  const Glyph* Find(FontStyle style, std::uint32_t codepoint) const;
  const Glyph* BakeGlyph(FontStyle style, std::uint32_t codepoint) const;
  float Kern(FontStyle style, std::uint32_t a, std::uint32_t b) const;
  void ResetAtlas();

  std::unique_ptr<Face> faces_[2];  // index = FontStyle
  // Baking on demand changes these from const layout calls.
  mutable std::unordered_map<std::uint32_t, Glyph> glyphs_[2];
  mutable std::vector<std::uint8_t> pixels_;
  mutable std::uint64_t version_ = 0;
  mutable int penX_ = 0;
  mutable int penY_ = 0;
  mutable int rowHeight_ = 0;
  mutable bool full_ = false;
  int width_ = 0;
  int height_ = 0;
  Vector2 solidUv_{0.0f};
  bool loaded_ = false;
};

// Decodes one UTF-8 code point at `i` and advances `i`; invalid bytes decode as U+FFFD.
std::uint32_t NextCodepoint(std::string_view text, std::size_t& i);

}  // namespace engine
