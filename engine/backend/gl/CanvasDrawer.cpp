/*
 * Walks the root canvases in draw order and turns each visible label or image into quads for the
 * renderer. A graphic's clip is set first, then its quads are built in a reused buffer and handed
 * over as textured quads or as quads on the shared atlas. Order of submission is what puts later
 * graphics on top, since screen quads are drawn without a depth test. The world is made current
 * before canvases are gathered, and the clip is removed at the end.
 */
#include "engine/backend/gl/CanvasDrawer.hpp"

#include <algorithm>

#include "engine/backend/FontAtlas.hpp"
#include "engine/backend/TextureLibrary.hpp"
#include "engine/backend/UiGeometry.hpp"
#include "engine/backend/gl/GlRenderer.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollView.hpp"

namespace engine {
namespace {

void Align(TextAlignment a, TextBlock& block) {
  // The alignment's value counts along rows of three: 5 gives 5 % 3 = 2, right, and 5 / 3 = 1,
  // middle. Reordering any of the three enums breaks this.
  const int i = static_cast<int>(a);
  block.hAlign = static_cast<TextHAlign>(i % 3);  // left, centre, right
  block.vAlign = static_cast<TextVAlign>(i / 3);  // top, middle, bottom
}

Color Tinted(const Color& c, const Graphic& g, float groupAlpha) {
  // A run's own colour replaces the label's, so the tint and group alpha have to be applied to it
  // again here.
  Color out = c * g.TintColor();
  out.a *= groupAlpha;
  return out;
}

// The screen area a graphic may show in: the viewports of the scroll views
// above it, intersected. False when nothing clips it.
bool ClipFor(const Graphic& g, Rect& clip) {
  bool clipped = false;
  // Starts at the parent, so a scroll view on the graphic's own object does not clip it.
  for (const Transform* t = g.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
    const auto* scroll = t->GetSceneObject().GetComponent<ScrollView>();
    if (scroll == nullptr || !scroll->IsActiveAndEnabled()) continue;
    const RectTransform* viewport = scroll->Viewport();
    if (viewport == nullptr) continue;
    const Rect v = viewport->WorldRect();
    clip = clipped ? Rect::MinMax(std::max(clip.xMin(), v.xMin()), std::max(clip.yMin(), v.yMin()),
                                  std::min(clip.xMax(), v.xMax()), std::min(clip.yMax(), v.yMax()))
                   : v;
    // Viewports that do not overlap give a negative size: 0..100 with 150..200 gives a width of
    // -50. Zero keeps the clip empty and still valid for the next intersection.
    clip.width = std::max(clip.width, 0.0f);
    clip.height = std::max(clip.height, 0.0f);
    clipped = true;
  }
  return clipped;
}

}  // namespace

void CanvasDrawer::Draw(World& world, GlRenderer& renderer) {
  world.MakeCurrent();
  Canvas::RootCanvasesInDrawOrder(canvases_);
  const TextureLibrary* library = world.FindService<TextureLibrary>();
  const FontAtlas& font = renderer.Font();
  const Vector2 solid = font.SolidUv();
  // Both uv corners are the same solid texel, so whatever position is interpolated, an untextured
  // image samples plain colour.
  const Vector4 solidUv{solid.x, solid.y, solid.x, solid.y};
  std::vector<TextColorRun> runs;

  for (Canvas* canvas : canvases_) {
    graphics_.clear();
    canvas->CollectGraphics(graphics_);
    for (Graphic* g : graphics_) {
      const RectTransform* rt = g->GetRectTransform();
      if (rt == nullptr) continue;
      const Color color = g->DrawColor();
      if (color.a <= 0.0f) continue;
      const Matrix4x4 toScreen = g->GetTransform().LocalToWorldMatrix();
      quads_.clear();
      Rect clip;
      // Set before any quads are submitted, and reset to none for unclipped graphics so that the
      // previous graphic's clip does not carry over.
      renderer.SetScreenClip(ClipFor(*g, clip) ? &clip : nullptr);

      if (const auto* label = dynamic_cast<const Label*>(g)) {
        if (label->PlainText().empty()) continue;
        const float groupAlpha = g->GroupAlpha();
        runs.clear();
        int at = 0;
        for (const TextRun& run : label->Runs()) {
          // Every run advances the offset, coloured or not, because the ranges count characters of
          // the label's whole text as stored.
          const int end = at + static_cast<int>(run.text.size());
          if (run.hasColor) runs.push_back({at, end, Tinted(label->RunColor(run), *g, groupAlpha)});
          at = end;
        }
        TextBlock block;
        block.text = label->PlainText();
        block.size = label->FontSize();
        block.rect = rt->GetRect();
        block.wrap = true;
        block.color = color;
        block.runs = runs;
        Align(label->Alignment(), block);
        font.Layout(block, quads_);
        UiGeometry::Transform(quads_, 0, toScreen);
        renderer.DrawAtlasQuads(quads_);
        continue;
      }

      const auto* image = dynamic_cast<const Image*>(g);
      if (image == nullptr) continue;
      const std::uint32_t rgba = PackColor(color);
      std::shared_ptr<Texture> texture;
      Vector4 uv = solidUv;
      Rect local = rt->GetRect();
      if (const SpriteRef& sprite = image->GetSprite(); sprite && library != nullptr) {
        texture = library->Find(sprite->textureId, sprite->texture);
        if (texture && texture->Width() > 0 && texture->Height() > 0) {
          Rect r = sprite->rect;
          if (r.width <= 0.0f || r.height <= 0.0f) {
            // A sprite without a usable rectangle shows the whole texture.
            r = {0.0f, 0.0f, static_cast<float>(texture->Width()),
                 static_cast<float>(texture->Height())};
          }
          const float w = static_cast<float>(texture->Width());
          const float h = static_cast<float>(texture->Height());
          uv = {r.xMin() / w, r.yMin() / h, r.xMax() / w, r.yMax() / h};
          if (image->PreserveAspect()) local = UiGeometry::FitAspect(local, r.size());
        } else {
          // An empty texture is dropped, leaving the solid uv in force, so the image is drawn as a
          // plain coloured rectangle.
          texture.reset();
        }
      }
      const bool filled = image->GetType() == Image::Type::Filled;
      if (filled && image->GetFillMethod() == Image::FillMethod::Radial360) {
        UiGeometry::AppendRadial360(local, uv, image->FillAmount(), image->FillOrigin(),
                                    image->FillClockwise(), toScreen, rgba, quads_);
      } else if (filled) {
        const Rect part = image->FilledUvRect();  // the shown part of the unit square
        const Rect shown{local.x + part.x * local.width, local.y + part.y * local.height,
                         part.width * local.width, part.height * local.height};
        // The uvs are cut by the same fractions as the rectangle, so a partial fill reveals the
        // picture instead of squeezing it. With a part 0.25 wide, a 200 wide image shows 50 units
        // and u runs from 0 to 0.25.
        const Vector4 shownUv{
            uv.x + (uv.z - uv.x) * part.xMin(), uv.y + (uv.w - uv.y) * part.yMin(),
            uv.x + (uv.z - uv.x) * part.xMax(), uv.y + (uv.w - uv.y) * part.yMax()};
        if (part.width > 0.0f && part.height > 0.0f) {
          UiGeometry::AppendRect(shown, shownUv, toScreen, rgba, quads_);
        }
      } else {
        UiGeometry::AppendRect(local, uv, toScreen, rgba, quads_);
      }
      if (texture) {
        renderer.DrawQuads(QuadSpace::Screen, texture.get(), BlendMode::Transparent, quads_);
      } else {
        renderer.DrawAtlasQuads(quads_);
      }
    }
  }
  renderer.SetScreenClip(nullptr);
  canvases_.clear();
  graphics_.clear();
}

}  // namespace engine
