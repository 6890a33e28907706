/*
 * Finds and loads a regular and a bold font, bakes glyphs into one shared texture as signed
 * distance fields, and lays text out as quads that sample it. Loading must succeed first; it
 * resets the texture, and glyphs are then baked the first time a measurement or a layout asks for
 * them. That is why const methods can change the pixels, the glyph maps and version_, which goes
 * up with each such change to the texture. Metrics are kept in pixels at the bake size and scaled
 * to the requested size on use.
 */
#include "engine/backend/FontAtlas.hpp"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Glyphs are baked once at this em size; the distance field keeps edges sharp
// from about a quarter to twice that size.
constexpr float kBakeSize = 48.0f;
constexpr int kPadding = 6;
constexpr unsigned char kOnEdge = 128;
// The field drops from 128 on the outline to 0 at kPadding pixels outside it, just where the
// glyph's box ends. 3 pixels outside reads 128 - 3 * 21.33 = 64.
constexpr float kDistanceScale = 128.0f / kPadding;
constexpr int kAtlasSize = 1024;
constexpr std::uint32_t kReplacement = '?';

const char* FileName(FontStyle style) {
  return style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

// An empty file counts as a failure, so the font parser gets at least some data.
bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

std::string FindIn(const std::filesystem::path& dir, const char* name) {
  namespace fs = std::filesystem;
  // The error_code overloads make a missing or unreadable folder a plain miss instead of an
  // exception.
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return {};
  // The Debian layout first, then anything below the folder.
  for (const fs::path& p :
       {dir / name, dir / "truetype" / "dejavu" / name, dir / "dejavu" / name}) {
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  for (fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec),
       end;
       !ec && it != end; it.increment(ec)) {
    if (it->path().filename() == name && it->is_regular_file(ec)) return it->path().string();
  }
  return {};
}

}  // namespace

// info points into data, so the bytes must stay in place for as long as the face is used. Faces
// are held by pointer, and moving that pointer leaves both where they are.
struct FontAtlas::Face {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  float scale = 1.0f;   // font units to bake pixels
  float ascent = 0.0f;  // bake pixels
  float descent = 0.0f;
  float lineGap = 0.0f;
};

FontAtlas::FontAtlas() = default;
// Defined after Face, since destroying the owned faces needs the complete type.
FontAtlas::~FontAtlas() = default;

// Decodes one UTF-8 sequence at i and moves i past it; i must be below text.size(). The bytes C3
// A9 give (0x03 << 6) | 0x29 = 0xE9. It consumes at least one byte even on bad input, so loops
// over the text end.
std::uint32_t NextCodepoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i++);
  if (c < 0x80) return c;
  int extra = 0;
  std::uint32_t cp = 0;
  if ((c & 0xE0) == 0xC0) {
    extra = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    return 0xFFFD;
  }
  for (int k = 0; k < extra; ++k) {
    // A truncated sequence yields the replacement character without consuming the byte that broke
    // it, so decoding resumes there and a following ASCII letter or newline is kept.
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

// Searches the environment override, then the user's font folders, then the system's, and returns
// the first match. An empty result means none was found; `searched` is written just in that case.
std::string FontAtlas::FindFontFile(FontStyle style, std::string* searched) {
  namespace fs = std::filesystem;
  const char* name = FileName(style);
  std::vector<fs::path> dirs;
  std::error_code ec;
  if (const char* env = std::getenv("DEEPVEIN_FONT"); env != nullptr && *env != '\0') {
    const fs::path p = env;
    if (fs::is_regular_file(p, ec)) {
      // A single file serves the regular style; bold is looked for beside it first.
      if (style == FontStyle::Regular) return p.string();
      dirs.push_back(p.parent_path());
    } else {
      // Taken as a folder even if it does not exist: the search finds nothing there, and the path
      // still shows up in the error message.
      dirs.push_back(p);
    }
  }
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    dirs.push_back(fs::path(xdg) / "fonts");
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    dirs.push_back(fs::path(home) / ".local/share/fonts");
    dirs.push_back(fs::path(home) / ".fonts");
  }
  dirs.push_back("/usr/local/share/fonts");
  dirs.push_back("/usr/share/fonts");
  std::string looked;
  for (const fs::path& dir : dirs) {
    if (std::string found = FindIn(dir, name); !found.empty()) return found;
    if (!looked.empty()) looked += ", ";
    looked += dir.string();
  }
  if (searched != nullptr) *searched = looked;
  return {};
}

bool FontAtlas::Load(std::string* error) {
  std::string searched;
  const std::string regular = FindFontFile(FontStyle::Regular, &searched);
  if (regular.empty()) {
    if (error != nullptr) {
      *error = std::string("font ") + FileName(FontStyle::Regular) + " not found (looked in " +
               searched + "); install fonts-dejavu-core or set DEEPVEIN_FONT";
    }
    return false;
  }
  std::string bold = FindFontFile(FontStyle::Bold);
  if (bold.empty()) bold = regular;  // plain text beats no text
  return LoadFiles(regular, bold, error);
}

bool FontAtlas::LoadFiles(const std::string& regular, const std::string& bold, std::string* error) {
  // Cleared first, so a failure part way leaves the atlas marked unusable, even if the regular
  // face has already been replaced.
  loaded_ = false;
  const std::string paths[2] = {regular, bold};
  for (int s = 0; s < 2; ++s) {
    auto face = std::make_unique<Face>();
    if (!ReadFile(paths[s], face->data) ||
        stbtt_InitFont(&face->info, face->data.data(),
                       stbtt_GetFontOffsetForIndex(face->data.data(), 0)) == 0) {
      if (error != nullptr) *error = "cannot read font " + paths[s];
      return false;
    }
    face->scale = stbtt_ScaleForMappingEmToPixels(&face->info, kBakeSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
    face->ascent = static_cast<float>(ascent) * face->scale;
    face->descent = static_cast<float>(descent) * face->scale;
    face->lineGap = static_cast<float>(gap) * face->scale;
    faces_[s] = std::move(face);
  }
  // Glyphs baked from earlier faces must go, or they would be served for the new fonts.
  ResetAtlas();
  loaded_ = true;
  return true;
}

// Starts an empty texture and forgets every glyph, so Glyph pointers and texture coordinates
// handed out before are no longer valid.
void FontAtlas::ResetAtlas() {
  width_ = kAtlasSize;
  height_ = kAtlasSize;
  pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    // Colour stays white and alpha carries the shape, so the vertex colour alone can tint both
    // text and solid quads.
    pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
  }
  // A solid 4x4 block in the corner for untextured quads.
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4 + 3] = 255;
  }
  // The middle of the block, so that linear filtering blends solid texels with each other and not
  // with the empty ones around them.
  solidUv_ = {2.0f / width_, 2.0f / height_};
  // The first row of glyphs starts beside the solid block, two texels clear of it.
  penX_ = 6;
  penY_ = 0;
  rowHeight_ = 4;
  full_ = false;
  glyphs_[0].clear();
  glyphs_[1].clear();
  ++version_;
}

// Returns null if the character can be shown neither as itself nor as '?'. A font must be loaded,
// as baking dereferences the face.
const FontAtlas::Glyph* FontAtlas::Find(FontStyle style, std::uint32_t codepoint) const {
  auto& map = glyphs_[static_cast<int>(style)];
  if (auto it = map.find(codepoint); it != map.end()) return &it->second;
  return BakeGlyph(style, codepoint);
}

const FontAtlas::Glyph* FontAtlas::BakeGlyph(FontStyle style, std::uint32_t codepoint) const {
  const Face& face = *faces_[static_cast<int>(style)];
  auto& map = glyphs_[static_cast<int>(style)];
  const int index = stbtt_FindGlyphIndex(&face.info, static_cast<int>(codepoint));
  // Index 0 is the font's missing glyph. A space is let through, so it still gets an advance and
  // does not turn into '?'.
  if (index == 0 && codepoint != ' ') {
    // Not in the font: drawn as '?' from now on.
    if (codepoint == kReplacement) return nullptr;
    const Glyph* replacement = Find(style, kReplacement);
    if (replacement == nullptr) return nullptr;
    // Cached under the missing character itself, so the next lookup hits the map directly.
    return &map.emplace(codepoint, *replacement).first->second;
  }
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&face.info, index, &advance, &bearing);
  Glyph g{};
  g.advance = static_cast<float>(advance) * face.scale;
  int w = 0, h = 0, xoff = 0, yoff = 0;
  unsigned char* sdf = stbtt_GetGlyphSDF(&face.info, face.scale, index, kPadding, kOnEdge,
                                         kDistanceScale, &w, &h, &xoff, &yoff);
  // Null for a glyph with no outline, such as a space. Its texture coordinates then stay zero, and
  // Layout moves the pen without drawing a quad.
  if (sdf != nullptr) {
    // Glyphs fill rows from left to right. The extra texel keeps neighbours apart, so filtering
    // does not pick up the next glyph's edge.
    if (penX_ + w + 1 > width_) {
      penX_ = 0;
      penY_ += rowHeight_ + 1;
      rowHeight_ = 0;
    }
    // Once one glyph has failed to fit, full_ turns away later ones too, even smaller ones, until
    // the atlas is reset.
    if (full_ || penY_ + h > height_) {
      // Rare (thousands of distinct characters): later ones show as '?'.
      stbtt_FreeSDF(sdf, nullptr);
      full_ = true;
      // Ends the recursion: '?' cannot stand in for itself.
      if (codepoint == kReplacement) return nullptr;
      const Glyph* replacement = Find(style, kReplacement);
      return replacement == nullptr ? nullptr : &map.emplace(codepoint, *replacement).first->second;
    }
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        pixels_[(static_cast<std::size_t>(penY_ + y) * width_ + penX_ + x) * 4 + 3] =
            sdf[y * w + x];
      }
    }
    stbtt_FreeSDF(sdf, nullptr);
    g.u0 = static_cast<float>(penX_) / width_;
    g.v0 = static_cast<float>(penY_) / height_;
    g.u1 = static_cast<float>(penX_ + w) / width_;
    g.v1 = static_cast<float>(penY_ + h) / height_;
    g.x0 = static_cast<float>(xoff);
    g.x1 = static_cast<float>(xoff + w);
    // The rasterizer counts y downwards from the baseline, while text quads have y up. An offset
    // of -40 with height 46 gives y1 = 40 and y0 = -6.
    g.y1 = static_cast<float>(-yoff);
    g.y0 = static_cast<float>(-(yoff + h));
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    ++version_;
  }
  return &map.emplace(codepoint, g).first->second;
}

// The result is in bake pixels; callers scale it to the size they draw at.
float FontAtlas::Kern(FontStyle style, std::uint32_t a, std::uint32_t b) const {
  const Face& face = *faces_[static_cast<int>(style)];
  return static_cast<float>(
             stbtt_GetCodepointKernAdvance(&face.info, static_cast<int>(a), static_cast<int>(b))) *
         face.scale;
}

float FontAtlas::LineHeight(FontStyle style, float size) const {
  if (!loaded_) return 0.0f;
  const Face& face = *faces_[static_cast<int>(style)];
  // descent is negative below the baseline, so subtracting it adds its depth.
  return (face.ascent - face.descent + face.lineGap) * (size / kBakeSize);
}

// Width of the widest line, breaking at newlines but not wrapping. It sums in bake pixels and
// scales once at the end.
float FontAtlas::MeasureWidth(std::string_view text, FontStyle style, float size) const {
  if (!loaded_) return 0.0f;
  float width = 0.0f, line = 0.0f;
  std::uint32_t previous = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::uint32_t cp = NextCodepoint(text, i);
    if (cp == '\n') {
      width = std::max(width, line);
      line = 0.0f;
      // No kerning between the last character of one line and the first of the next.
      previous = 0;
      continue;
    }
    if (previous != 0) line += Kern(style, previous, cp);
    if (const Glyph* g = Find(style, cp)) line += g->advance;
    previous = cp;
  }
  return std::max(width, line) * (size / kBakeSize);
}

// Appends four vertices per visible glyph to `out`, keeping what is already there, and returns the
// number of quads added. The first pass splits the text into measured lines; the second places
// them, since alignment needs the widths and the line count beforehand.
int FontAtlas::Layout(const TextBlock& block, std::vector<QuadVertex>& out) const {
  if (!loaded_ || block.text.empty() || block.size <= 0.0f) return 0;
  const std::string_view text = block.text;
  const FontStyle style = block.style;
  const float scale = block.size / kBakeSize;
  const Face& face = *faces_[static_cast<int>(style)];

  // Lines as byte ranges, wrapped greedily at spaces when asked.
  struct Line {
    std::size_t begin, end;
    float width;
  };
  std::vector<Line> lines;
  {
    std::size_t lineStart = 0, lastSpace = std::string_view::npos;
    float width = 0.0f, widthAtSpace = 0.0f;
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < text.size();) {
      const std::size_t at = i;
      const std::uint32_t cp = NextCodepoint(text, i);
      if (cp == '\n') {
        lines.push_back({lineStart, at, width});
        lineStart = i;
        lastSpace = std::string_view::npos;
        width = 0.0f;
        previous = 0;
        continue;
      }
      float advance = previous != 0 ? Kern(style, previous, cp) * scale : 0.0f;
      if (const Glyph* g = Find(style, cp)) advance += g->advance * scale;
      // Breaks at the last space once a character would cross the edge. With glyphs 10 wide and a
      // box of 40, "aa bb" overflows at the second b (50), so the line ends at byte 2 with width
      // 20 and the next starts at byte 3. A word with no space before it on its line runs past the
      // edge.
      if (block.wrap && block.rect.width > 0.0f && width + advance > block.rect.width &&
          cp != ' ' && lastSpace != std::string_view::npos) {
        lines.push_back({lineStart, lastSpace, widthAtSpace});
        // Restart the line after the space and re-measure what followed it.
        lineStart = lastSpace + 1;
        // Forgetting the space means another break needs a new one further on, so the rescan
        // cannot loop.
        lastSpace = std::string_view::npos;
        width = 0.0f;
        previous = 0;
        i = lineStart;
        continue;
      }
      if (cp == ' ') {
        lastSpace = at;
        // Taken before the space is added, so the space at a wrap does not shift centred or
        // right-aligned text.
        widthAtSpace = width;
      }
      width += advance;
      previous = cp;
    }
    // Runs even after a trailing newline, so there is at least one line and lines.size() - 1 below
    // cannot wrap around.
    lines.push_back({lineStart, text.size(), width});
  }

  const float lineHeight = LineHeight(style, block.size) * block.lineSpacing;
  const float ascent = face.ascent * scale;
  // n lines span n - 1 steps plus the glyph height of one line.
  const float blockHeight =
      static_cast<float>(lines.size() - 1) * lineHeight + (face.ascent - face.descent) * scale;
  const Rect& r = block.rect;
  float top = r.yMax();
  if (block.vAlign == TextVAlign::Middle) top = r.center().y + blockHeight * 0.5f;
  if (block.vAlign == TextVAlign::Bottom) top = r.yMin() + blockHeight;

  auto colorAt = [&](std::size_t byte) {
    Color c = block.color;
    for (const TextColorRun& run : block.runs) {
      // Runs are byte ranges with an exclusive end. The loop does not stop at a match, so the
      // later of two overlapping runs wins.
      if (static_cast<int>(byte) >= run.begin && static_cast<int>(byte) < run.end) c = run.color;
    }
    return PackColor(c);
  };

  int quads = 0;
  float baseline = top - ascent;
  for (const Line& line : lines) {
    float penX = r.xMin();
    if (block.hAlign == TextHAlign::Center) penX = r.center().x - line.width * 0.5f;
    if (block.hAlign == TextHAlign::Right) penX = r.xMax() - line.width;
    std::uint32_t previous = 0;
    for (std::size_t i = line.begin; i < line.end;) {
      const std::size_t at = i;
      const std::uint32_t cp = NextCodepoint(text, i);
      // Advances must add up just as in the measuring pass, or the aligned lines would miss their
      // edges.
      if (previous != 0) penX += Kern(style, previous, cp) * scale;
      previous = cp;
      const Glyph* g = Find(style, cp);
      if (g == nullptr) continue;
      if (g->u1 > g->u0) {
        const std::uint32_t rgba = colorAt(at);
        const float x0 = penX + g->x0 * scale, x1 = penX + g->x1 * scale;
        const float y0 = baseline + g->y0 * scale, y1 = baseline + g->y1 * scale;
        // Corners go round from bottom left. v is swapped against y because texture rows run down
        // while y runs up; the final 1 marks the alpha as a distance field.
        out.push_back({{x0, y0, 0.0f}, {g->u0, g->v1}, rgba, 1.0f});
        out.push_back({{x1, y0, 0.0f}, {g->u1, g->v1}, rgba, 1.0f});
        out.push_back({{x1, y1, 0.0f}, {g->u1, g->v0}, rgba, 1.0f});
        out.push_back({{x0, y1, 0.0f}, {g->u0, g->v0}, rgba, 1.0f});
        ++quads;
      }
      penX += g->advance * scale;
    }
    baseline -= lineHeight;
  }
  return quads;
}

}  // namespace engine
