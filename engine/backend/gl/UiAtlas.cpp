/*
 * Packs small images as cells of one GL texture. Init lays out an atlas with the font at the
 * origin and images on shelves to its right, while InitWorld puts a small white cell where the
 * font would be and admits a different set of images. Find is the way in: it looks an image up by
 * id and version, and on a miss tests it, has Allocate reserve a cell and Upload fill it. SyncFont
 * rewrites the font's part when its version moves. The uploads need a current GL context and leave
 * the atlas bound to GL_TEXTURE_2D.
 */
#include "engine/backend/gl/UiAtlas.hpp"

#include <algorithm>
#include <cstring>

#include "engine/backend/gl/Gl.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

constexpr int kAtlasWidth = 2048;
// Beside a font of 1024 rows, the game's UI images fill shelves about 1040
// rows high (the upgrade card alone takes 368): a little more than the font's
// height keeps every one of them on the atlas.
constexpr int kAtlasMinHeight = 1280;

// Expects v >= 0 and step > 0: RoundUp(1041, 16) is 1056 / 16 * 16 = 1056, and a multiple of step
// stays as it is.
int RoundUp(int v, int step) { return (v + step - 1) / step * step; }

// The remainder of a negative number is negative in C++, hence the second step: for i = -3, n = 8
// it is -3, then 5.
int WrapIndex(int i, int n) { return ((i % n) + n) % n; }

// Copies a w x h RGBA image into `out` with a gutter of `g` texels on every
// side: its edges repeated (clamp-to-edge, written out) or, for an image that
// repeats, the texels from its opposite side (what wrapping reads there).
void WithGutter(const std::uint8_t* pixels, int w, int h, int g, bool repeat, int outW, int outH,
                std::vector<std::uint8_t>& out) {
  out.resize(static_cast<std::size_t>(outW) * static_cast<std::size_t>(outH) * 4);
  // Maps an output column or row to the image's. With n = 4 and g = 2, output 0 is index -2, which
  // reads texel 2 when repeating and texel 0 when clamping.
  const auto source = [&](int i, int n) {
    return repeat ? WrapIndex(i - g, n) : std::clamp(i - g, 0, n - 1);
  };
  for (int y = 0; y < outH; ++y) {
    const int sy = source(y, h);
    const std::uint8_t* row =
        pixels + static_cast<std::size_t>(sy) * static_cast<std::size_t>(w) * 4;
    std::uint8_t* dst =
        out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(outW) * 4;
    for (int x = 0; x < outW; ++x) {
      const int sx = source(x, w);
      std::memcpy(dst + static_cast<std::size_t>(x) * 4, row + static_cast<std::size_t>(sx) * 4, 4);
    }
  }
}

}  // namespace

// On false no texture exists and name_ stays 0, so Find answers null for every image.
bool UiAtlas::Init(const FontAtlas& font) {
  Shutdown();
  width_ = kAtlasWidth;
  height_ = RoundUp(std::max({font.Height(), kMaxSide + 2 * kGutter, kAtlasMinHeight}), kGutter);
  shelvesX_ = RoundUp(font.Width() + kGutter, kGutter);
  if (shelvesX_ + kMaxSide + 2 * kGutter > width_) return false;
  // Takes the font's own uvs to the atlas: a font 1024 wide gives 0.5 across, so u = 0.5 becomes
  // 0.25.
  fontScale_ = {static_cast<float>(font.Width()) / static_cast<float>(width_),
                static_cast<float>(font.Height()) / static_cast<float>(height_)};
  // The filters of a bilinear image with mipmaps; the others sample level 0 only.
  MakeTexture(kLevels, GL_LINEAR_MIPMAP_NEAREST);
  fontVersion_ = 0;
  SyncFont(font);
  return true;
}

void UiAtlas::MakeTexture(int levels, int minFilter) {
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  // The storage is immutable, so later writes go through glTexSubImage2D. The texture stays bound,
  // which InitWorld's white upload relies on.
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width_, height_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool UiAtlas::InitWorld(int width, int height) {
  Shutdown();
  width_ = width;
  height_ = height;
  shelvesX_ = kGutter;  // a column for the white cell
  if (shelvesX_ + kMaxSide + 2 * kGutter > width_ || kMaxSide + 2 * kGutter > height_) {
    return false;
  }
  // Must follow Shutdown, which clears it. Find reads it to choose FitsWorld, and as that refuses
  // mipmaps, one level is enough.
  world_ = true;
  MakeTexture(1, GL_LINEAR);
  scratch_.assign(static_cast<std::size_t>(kGutter) * kGutter * 4, 255);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kGutter, kGutter, GL_RGBA, GL_UNSIGNED_BYTE,
                  scratch_.data());
  // The centre of the white cell, so bilinear filtering does not reach the texels beside it.
  solidUv_ = {0.5f * kGutter / static_cast<float>(width_),
              0.5f * kGutter / static_cast<float>(height_)};
  return true;
}

// Forgets all placements along with the texture, so places handed out by Find must not be used
// afterwards. Harmless when nothing was made.
void UiAtlas::Shutdown() {
  if (name_ != 0) glDeleteTextures(1, &name_);
  name_ = 0;
  shelves_.clear();
  entries_.clear();
  nextShelfY_ = 0;
  fontVersion_ = 0;
  world_ = false;
}

bool UiAtlas::Fits(const Texture& t) {
  return t.Width() > 0 && t.Height() > 0 && t.Width() <= kMaxSide && t.Height() <= kMaxSide &&
         t.GetWrapMode() == TextureWrapMode::Clamp && t.GetFilterMode() == FilterMode::Bilinear;
}

bool UiAtlas::FitsWorld(const Texture& t) {
  const TextureWrapMode wrap = t.GetWrapMode();
  return t.Width() > 0 && t.Height() > 0 && t.Width() <= kMaxSide && t.Height() <= kMaxSide &&
         (wrap == TextureWrapMode::Clamp || wrap == TextureWrapMode::Repeat) &&
         t.GetFilterMode() == FilterMode::Bilinear && !t.MipMaps();
}

// True if Find may write new pixels over a cell that already holds this image. Quads queued but
// not yet drawn from that cell would then show the new picture, so they have to be drawn first.
bool UiAtlas::WouldOverwrite(const Texture& texture) const {
  const auto it = entries_.find(texture.Id());
  return it != entries_.end() && it->second.packed && it->second.version != texture.Version();
}

const UiAtlas::Place* UiAtlas::Find(const Texture& texture) {
  if (name_ == 0) return nullptr;
  const auto found = entries_.find(texture.Id());
  if (found != entries_.end() && found->second.version == texture.Version()) {
    // A failed placement is remembered too: until the image's version changes, it gets null
    // without another search for room.
    return found->second.packed ? &found->second.place : nullptr;
  }
  if (!(world_ ? FitsWorld(texture) : Fits(texture))) return nullptr;
  Entry& e = entries_[texture.Id()];
  e.version = texture.Version();
  // A new version of the same size goes into the cell it already has; a changed size needs another
  // one.
  if (!e.packed || e.place.width != texture.Width() || e.place.height != texture.Height()) {
    e.packed = Allocate(texture.Width(), texture.Height(), e.place);
  }
  if (!e.packed) return nullptr;
  e.place.mipmaps = texture.MipMaps();
  e.place.repeat = texture.GetWrapMode() == TextureWrapMode::Repeat;
  Upload(texture, e.place);
  return &e.place;
}

// First fit on shelves. On false, `place` is left untouched.
bool UiAtlas::Allocate(int width, int height, Place& place) {
  const int cellW = RoundUp(width + 2 * kGutter, kGutter);
  const int cellH = RoundUp(height + 2 * kGutter, kGutter);
  Shelf* shelf = nullptr;
  for (Shelf& s : shelves_) {
    // A shelf may be at most twice the cell's height, so low images don't use up tall shelves: a
    // cell 48 high goes on shelves of 48 to 96.
    if (s.height >= cellH && s.height <= 2 * cellH && s.cursor + cellW <= width_) {
      shelf = &s;
      break;
    }
  }
  if (shelf == nullptr) {
    if (nextShelfY_ + cellH > height_) return false;
    shelf = &shelves_.emplace_back(Shelf{nextShelfY_, cellH, shelvesX_});
    nextShelfY_ += cellH;
  }
  // The place is the image's first texel, inside the gutter. The cell's own corner is a multiple
  // of kGutter, as shelvesX_ and all cell sizes are, which keeps the shifts in Upload exact while
  // 2^level divides kGutter.
  place.x = shelf->cursor + kGutter;
  place.y = shelf->y + kGutter;
  place.width = width;
  place.height = height;
  shelf->cursor += cellW;
  return true;
}

void UiAtlas::Upload(const Texture& texture, const Place& place) {
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Each level with a gutter of its own edge texels: what clamping that level
  // of the image's own texture would read. The levels are the image's 2x2 box
  // averages, as its own mipmaps would be made.
  const int levels = place.mipmaps ? kLevels : 1;
  int w = place.width, h = place.height;
  const std::uint8_t* pixels = texture.Data();
  for (int level = 0; level < levels; ++level) {
    if (level > 0) {
      const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
      level_.resize(static_cast<std::size_t>(nw) * static_cast<std::size_t>(nh) * 4);
      for (int y = 0; y < nh; ++y) {
        // The clamping serves sides of one texel, where both samples are texel 0. Of an odd side
        // the last texel drops out: 5 wide becomes 2, read from columns 0 to 3.
        const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
        for (int x = 0; x < nw; ++x) {
          const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
          for (int c = 0; c < 4; ++c) {
            const auto at = [&](int px, int py) {
              return static_cast<int>(
                  pixels[(static_cast<std::size_t>(py) * static_cast<std::size_t>(w) +
                          static_cast<std::size_t>(px)) *
                             4 +
                         static_cast<std::size_t>(c)]);
            };
            // Adding 2 rounds to nearest: 10, 10, 11, 11 sum to 42 and give 11.
            const int sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
            level_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(nw) +
                    static_cast<std::size_t>(x)) *
                       4 +
                   static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum + 2) / 4);
          }
        }
      }
      // The finished level becomes the source of the next one, which is written into the other
      // buffer, so no texel is overwritten before it is read.
      next_.swap(level_);
      pixels = next_.data();
      w = nw;
      h = nh;
    }
    // The gutter halves with the image, so each level's block still starts at the cell's corner.
    const int g = kGutter >> level;
    WithGutter(pixels, w, h, g, place.repeat, w + 2 * g, h + 2 * g, scratch_);
    glTexSubImage2D(GL_TEXTURE_2D, level, (place.x - kGutter) >> level,
                    (place.y - kGutter) >> level, w + 2 * g, h + 2 * g, GL_RGBA, GL_UNSIGNED_BYTE,
                    scratch_.data());
  }
}

// Expects a font of the size Init measured: shelvesX_ and fontScale_ date from then, and each row
// copied must fit in shelvesX_ texels.
void UiAtlas::SyncFont(const FontAtlas& font) {
  if (name_ == 0 || fontVersion_ == font.Version()) return;
  // The font's right column and top row are repeated into the gutter beside and
  // above it (where the top meets the atlas's edge, that clamps anyway).
  const int w = shelvesX_;
  const int h = std::min(height_, font.Height() + kGutter);
  scratch_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  const std::uint8_t* pixels = font.Pixels().data();
  for (int y = 0; y < h; ++y) {
    const int sy = std::min(y, font.Height() - 1);
    const std::uint8_t* row =
        pixels + static_cast<std::size_t>(sy) * static_cast<std::size_t>(font.Width()) * 4;
    std::uint8_t* dst =
        scratch_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;
    std::memcpy(dst, row, static_cast<std::size_t>(font.Width()) * 4);
    for (int x = font.Width(); x < w; ++x) {
      std::memcpy(dst + static_cast<std::size_t>(x) * 4,
                  row + static_cast<std::size_t>(font.Width() - 1) * 4, 4);
    }
  }
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, scratch_.data());
  fontVersion_ = font.Version();
}

}  // namespace engine
