#pragma once
// One texture for the whole screen-space pass: the font and the small UI
// images share it, so a UI of text, panels and icons goes out in one draw call
// however its images alternate, and in the order it was asked for. The small
// pictures of world quads (particles, sprites) get an atlas of their own, of
// one level and without the font (InitWorld), so that the particles of every
// kind between two opaque things draw at once as well: a texture with mipmaps
// samples much slower on llvmpipe, even at its full-size level.
//
// Layout: the font at the origin, images packed on shelves to its right. An
// image sits 16 texels in from its cell's corner (cells start on multiples of
// 16), and every one of its first kLevels mipmap levels is written with that
// level's edge texels repeated out over the gutter: a bilinear sample at its
// border, at any of those levels, reads what clamp-to-edge would on a texture
// of its own, texel for texel.
// The font and images without mipmaps are sampled at the full-size level (the
// quad vertex says so), so they look as they did alone too.
//
// World pictures may also repeat: their gutter holds the texels from the
// opposite side, which is what wrapping reads there, and the shader wraps the
// uv inside the place. They have no mipmaps and are sampled at the full size.
//
// Only clamped, bilinear images up to kMaxSide texels a side are packed for the UI;
// anything else, and anything once the shelves are full, keeps its own texture.
// Space is not given back: the UI's images are few and live long.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/backend/FontAtlas.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class Texture;

class UiAtlas {
 public:
  static constexpr int kGutter = 16;
  static constexpr int kLevels = 5;  // levels 0..4: the gutter keeps those exact
  // The upgrade panel's cards (240 x 330) fit, so an open panel is one draw too.
  static constexpr int kMaxSide = 384;

  // Where an image went, in texels of the atlas, and how to sample it.
  struct Place {
    int x = 0, y = 0, width = 0, height = 0;
    bool mipmaps = false;
    bool repeat = false;  // the image wraps (a world picture); else it clamps
  };

  // With a current GL context. `font` fixes the font's region; false if no
  // atlas of a useful size could be made (the renderer then does without).
  bool Init(const FontAtlas& font);
  // With a current GL context: an atlas for world pictures only, of one level
  // (the sampler filters it as it does their own textures, and as fast), with
  // a white cell at its corner for untextured quads (SolidUv).
  bool InitWorld(int width, int height);
  Vector2 SolidUv() const { return solidUv_; }
  // Frees the GL texture; the context must still be current.
  void Shutdown();

  std::uint32_t Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The font region's size over the atlas's: font uvs times this are atlas uvs.
  Vector2 FontScale() const { return fontScale_; }

  // True when `texture` may go in the atlas at all (format, size, sampling).
  static bool Fits(const Texture& texture);
  // True when world quads may draw `texture` from the atlas: bilinear without
  // mipmaps, clamped or repeating, within the size limit.
  static bool FitsWorld(const Texture& texture);
  // The image's place, packed and uploaded on first use or after it changed;
  // null when it does not fit or there is no room.
  const Place* Find(const Texture& texture);
  // True when using `texture` now would write over texels already in use: it
  // was packed before and has changed since. (A new image goes to free space.)
  bool WouldOverwrite(const Texture& texture) const;
  // Copies the font in when it changed since last time.
  void SyncFont(const FontAtlas& font);
  bool FontCurrent(const FontAtlas& font) const { return fontVersion_ == font.Version(); }

 private:
  struct Entry {
    std::uint64_t version = 0;
    bool packed = false;  // false: no room was found; not tried again
    Place place;
  };
  struct Shelf {
    int y = 0, height = 0, cursor = 0;
  };
  bool Allocate(int width, int height, Place& place);
  void Upload(const Texture& texture, const Place& place);
  // The GL texture of width_ x height_, clamped, bilinear when magnified.
  void MakeTexture(int levels, int minFilter);

  std::uint32_t name_ = 0;
  int width_ = 0;
  int height_ = 0;
  int shelvesX_ = 0;  // where the images start, right of the font
  int nextShelfY_ = 0;
  Vector2 fontScale_{1.0f};
  Vector2 solidUv_{0.0f};
  bool world_ = false;  // made by InitWorld: packs what FitsWorld allows, else what Fits does
  std::uint64_t fontVersion_ = 0;
  std::vector<Shelf> shelves_;
  std::unordered_map<std::uint64_t, Entry> entries_;  // by Texture::Id
  std::vector<std::uint8_t> scratch_;                 // a level with its gutter, uploaded
  std::vector<std::uint8_t> level_;                   // mipmap levels while they are made
  std::vector<std::uint8_t> next_;
};

}  // namespace engine
