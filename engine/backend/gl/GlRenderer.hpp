#pragma once
// The OpenGL ES 3.0 renderer: draws instanced mesh batches, quads (sprites,
// particles, UI) and text into an offscreen target, then shows it. Shaders are
// `#version 300 es`, so the same code serves WebGL2 and phones.
//
// A frame: BeginFrame, SetCamera, SetLight, any Draw calls (opaque meshes first,
// then transparent things back to front, then the UI), EndFrame. GPU copies of
// meshes and textures are cached by Id() and uploaded again when Version()
// moves on; entries unused for a while are dropped.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/DrawTypes.hpp"
#include "engine/backend/FontAtlas.hpp"
#include "engine/backend/gl/UiAtlas.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Rect.hpp"
#include "engine/render/RenderList.hpp"

namespace engine {

class Mesh;
class Material;
class Texture;

// Where quad vertices live: the world (camera matrices, depth tested) or the
// screen (pixels, origin bottom-left, drawn over everything).
enum class QuadSpace : std::uint8_t { World, Screen };

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // With a current GL context: compiles the shaders and bakes the font. `samples`
  // is the multisampling of the frame target (0 or 1: none).
  bool Init(int samples, std::string* error);
  // Whether the driver can draw frames of `size` (within its limits, a frame
  // target it completes); why not in `error`. A refused size would otherwise
  // draw nothing, frame after frame.
  bool CanDraw(Vector2Int size, std::string* error);
  // Frees every GL object; the context must still be current.
  void Shutdown();

  void BeginFrame(Vector2Int size, const Color& clear);
  void SetCamera(const Matrix4x4& view, const Matrix4x4& projection, const Vector3& position);
  void SetLight(const LightData& light);
  // Lets a later camera draw over what is there.
  void ClearDepth();

  void DrawMeshBatch(const Mesh& mesh, const Material& material, const Texture* mainTexture,
                     BlendMode blend, std::span<const InstanceData> instances);
  // Whether two opaque batches can go out in one instanced draw: one mesh, main
  // texture and shader, and the material inputs the program takes per draw
  // (the crack texture and its tiling) alike. Colours and the per-instance
  // values may differ: they travel with each instance.
  static bool ShareDraw(const MeshBatch& a, const MeshBatch& b);
  // Batches that ShareDraw with the first, in one draw call, each instance with
  // its own batch's material values.
  void DrawMeshBatches(std::span<const MeshBatch* const> batches);
  // Four vertices per quad. A null texture samples white (or the font atlas's solid
  // texel, for screen quads that use FontAtlas::SolidUv). Consecutive calls with the
  // same space, texture and blend share one draw call; so do consecutive world
  // calls of any blend whose pictures the atlas holds (small, bilinear, no mipmaps).
  void DrawQuads(QuadSpace space, const Texture* texture, BlendMode blend,
                 std::span<const QuadVertex> quads);
  // Quads that sample the font atlas (glyphs and untextured UI rectangles).
  void DrawAtlasQuads(std::span<const QuadVertex> quads);
  void DrawText(const TextBlock& block);
  // Screen quads drawn from now on show only inside `clip` (pixels); null: everywhere.
  void SetScreenClip(const Rect* clip);
  // Screen quads of the font and of small images share one texture (UiAtlas) and
  // so one draw call where they follow each other; so do world quads of small
  // pictures, alpha-blended and additive alike. On by default. Off, each image
  // draws from its own texture (the frames look the same, up to rounding).
  void SetUiAtlas(bool on) { atlasOn_ = on; }
  void EndFrame();

  // Waits until the GPU has done everything asked so far (benchmarks).
  void Finish();
  // The last finished frame, RGBA rows from the top. False before any frame.
  bool ReadLastFrame(std::vector<std::uint8_t>& rgba, int& width, int& height);

  // Counts of the last finished frame.
  const RenderStats& Stats() const { return lastStats_; }
  const FontAtlas& Font() const { return font_; }
  Vector2Int FrameSize() const { return size_; }

 private:
  struct Program;
  struct MeshGpu;
  struct TextureGpu;
  struct Target;

  MeshGpu& UploadMesh(const Mesh& mesh);
  // One instanced draw of `instances`, their glow colours in glows_.
  void DrawInstances(const Mesh& mesh, const Material& material, const Texture* mainTexture,
                     BlendMode blend, std::span<const InstanceData> instances);
  std::uint32_t TextureName(const Texture* texture);
  void ApplyBlend(BlendMode blend);
  void Flush();
  bool SameClip(QuadSpace space) const;
  void TakeClip(QuadSpace space);
  void UploadFont();
  // Appends `quads` to a screen batch on the atlas, their uvs moved to `place`
  // (null: they are font uvs).
  void QueueAtlasQuads(std::span<const QuadVertex> quads, const UiAtlas::Place* place);
  void RemapFontQuads(std::size_t first);
  // Appends world `quads` to a batch on the atlas drawn with premultiplied
  // blending, marked with their image's `place` (null: untextured) and blend.
  void QueueWorldAtlasQuads(std::span<const QuadVertex> quads, const UiAtlas::Place* place,
                            BlendMode blend);
  // Makes the pending batch a transparent screen batch on `texture` (drawing the last).
  void BeginScreenBatch(std::uint32_t texture);
  void EvictUnused();
  void CountDraw(int triangles);

  std::unique_ptr<Program> meshProgram_;
  std::unique_ptr<Program> quadProgram_;
  std::unique_ptr<Target> target_;
  std::unordered_map<std::uint64_t, MeshGpu> meshes_;
  std::unordered_map<std::uint64_t, TextureGpu> textures_;
  FontAtlas font_;
  UiAtlas atlas_;
  UiAtlas worldAtlas_;  // the pictures of world quads
  bool worldAtlasReady_ = false;
  bool atlasOn_ = true;
  bool atlasReady_ = false;  // atlas_ was made
  std::uint32_t fontTexture_ = 0;
  std::uint64_t fontVersion_ = 0;
  std::uint32_t whiteTexture_ = 0;
  std::uint32_t instanceBuffer_ = 0;
  std::uint32_t glowBuffer_ = 0;              // a glow colour per instance, beside instanceBuffer_
  std::vector<InstanceData> groupInstances_;  // scratch of DrawMeshBatches
  std::vector<Vector4> glows_;                // the glow colours of the draw being made
  std::uint32_t quadVao_ = 0;
  std::uint32_t quadBuffer_ = 0;
  std::uint32_t quadIndices_ = 0;
  std::size_t quadIndexCapacity_ = 0;  // in quads
  int samples_ = 0;

  // Pending quads, drawn when the space, texture or blend changes.
  std::vector<QuadVertex> pending_;
  QuadSpace pendingSpace_ = QuadSpace::Screen;
  std::uint32_t pendingTexture_ = 0;
  BlendMode pendingBlend_ = BlendMode::Transparent;
  bool pendingClipped_ = false;
  Rect pendingClip_;
  bool clipped_ = false;  // what SetScreenClip asked for
  Rect clip_;

  Vector2Int size_{0, 0};
  Matrix4x4 view_{1.0f};
  Matrix4x4 projection_{1.0f};
  Matrix4x4 viewProjection_{1.0f};
  Vector3 cameraPosition_{0.0f};
  LightData light_;
  RenderStats stats_;
  RenderStats lastStats_;
  std::uint64_t frame_ = 0;
  bool hasFrame_ = false;
  bool initialised_ = false;
};

}  // namespace engine
