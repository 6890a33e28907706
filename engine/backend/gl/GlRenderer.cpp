/*
 * Draws meshes and quads through OpenGL ES into an offscreen target, which is then copied to the
 * window. Meshes are drawn at once with instancing, while quads gather in one pending batch that
 * is flushed when its texture, space, blend or clip changes, or when a mesh, camera change or
 * depth clear must come after it. Init comes first, then each frame runs from BeginFrame through
 * the draws to EndFrame. Meshes and textures are copied to the GPU on first use, refreshed when
 * their version changes, and freed after long disuse.
 */
#include "engine/backend/gl/GlRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "engine/backend/gl/Gl.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

// GPU copies not drawn for this many frames are freed.
constexpr std::uint64_t kEvictAfterFrames = 300;

// The glow colour a material's instances carry: only the lit program glows.
Vector4 GlowOf(const Material& material) {
  // A zero alpha switches the glow off in the fragment shader.
  return material.ShaderName() == "Lit" ? material.GetColor(shader_ids::GlowColor()).ToVector4()
                                        : Vector4(0.0f);
}

// Room for the game's particle and beam pictures many times over.
constexpr Vector2Int kWorldAtlasSize{1024, 512};

// Locations 0 to 3 advance per vertex and 4 to 12 per instance; UploadMesh sets them up by these
// numbers. The inverse transpose keeps normals perpendicular under uneven scale. The untiled uv is
// passed on separately because the edge glow needs each face's own 0 to 1 square, whatever tiling
// the instance applies.
constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmission;
layout(location = 10) in vec4 iParams;
layout(location = 11) in vec4 iTexST;
layout(location = 12) in vec4 iGlow;
uniform mat4 uViewProjection;
uniform vec4 uCrackST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vFaceUv;
out vec2 vCrackUv;
out vec4 vColor;
out vec3 vEmission;
out vec2 vParams;
flat out vec4 vGlow;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = transpose(inverse(mat3(model))) * aNormal;
  vUv = aUv * iTexST.xy + iTexST.zw;
  vFaceUv = aUv;
  vCrackUv = aUv * uCrackST.xy + uCrackST.zw;
  vColor = iColor * aColor;
  vEmission = iEmission.rgb;
  vParams = iParams.xy;
  vGlow = iGlow;
  gl_Position = uViewProjection * world;
}
)";

// Blended meshes are drawn without culling, so back faces flip their normal to be lit from the
// side that is seen. The ambient factor runs from 0.5 for a surface facing down to 1.0 facing up.
// Glow is the larger of edge and rim raised to the tightness: 0.5 with tightness 2 gives 0.25.
// Emission is added last, so it also shows on unlit meshes and is not covered by the crack
// picture.
constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uMainTex;
uniform sampler2D uCrackTex;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uLit;
uniform int uCrack;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vFaceUv;
in vec2 vCrackUv;
in vec4 vColor;
in vec3 vEmission;
in vec2 vParams;
flat in vec4 vGlow;
out vec4 fragColor;
void main() {
  vec4 albedo = texture(uMainTex, vUv) * vColor;
  vec3 color = albedo.rgb;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(uCameraPosition - vWorld);
    vec3 l = -uLightDirection;
    float diffuse = max(dot(n, l), 0.0);
    // A little more ambient from above keeps the shaded sides readable.
    vec3 ambient = uAmbient * (0.75 + 0.25 * n.y);
    float specular = diffuse > 0.0 ? pow(max(dot(n, normalize(l + v)), 0.0), 48.0) * 0.2 : 0.0;
    color = albedo.rgb * (ambient + uLightColor * diffuse) + uLightColor * specular;
    if (vParams.x > 0.0 && vGlow.a > 0.0) {
      // Glow towards the edges of each face (its uv square) and where the surface
      // turns away; a higher tightness keeps it thinner.
      vec2 e = abs(vFaceUv - 0.5) * 2.0;
      float edge = clamp(max(e.x, e.y), 0.0, 1.0);
      float rim = 1.0 - max(dot(n, v), 0.0);
      float glow = pow(max(edge, rim), vParams.x);
      color += vGlow.rgb * vGlow.a * glow;
    }
  }
  if (uCrack == 1 && vParams.y > 0.0) {
    vec4 crack = texture(uCrackTex, vCrackUv);
    color = mix(color, crack.rgb, crack.a * clamp(vParams.y, 0.0, 1.0));
  }
  fragColor = vec4(color + vEmission, albedo.a);
}
)";

// Locations must match the attribute table in Init. Place and flags are flat because they describe
// the whole quad, so they have to be equal on its four vertices.
constexpr const char* kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSdf;
layout(location = 4) in vec4 aPlace;
layout(location = 5) in vec4 aFlags;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out float vSdf;
flat out vec4 vPlace;
flat out vec2 vFlags;
void main() {
  vUv = aUv;
  vColor = aColor;
  vSdf = aSdf;
  vPlace = aPlace;
  vFlags = aFlags.xy;
  gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// uAtlas is 0 for an ordinary texture, 1 for the UI atlas and 2 for the world atlas. In the world
// case a place 16 texels wide sampled at 0.5 gives s = 7.5, an even mix of texels 7 and 8; at 0 it
// gives -0.5, so the texel just outside the place is mixed in too. In the UI case both samples are
// taken before choosing, since a sample that picks its own mip level needs derivatives, which are
// undefined inside a branch that varies by pixel.
constexpr const char* kQuadFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTex;
uniform int uAtlas;
in vec2 vUv;
in vec4 vColor;
in float vSdf;
flat in vec4 vPlace;
flat in vec2 vFlags;
out vec4 fragColor;
void main() {
  vec4 t;
  if (uAtlas == 2) {
    // A world quad on the atlas: its uv wraps or clamps inside the image's
    // place, as on a texture of its own. The colour leaves premultiplied, with
    // no alpha where it adds light, so blended and additive quads share a draw.
    // Wrapped or clamped in the place, then filtered here from texels fetched
    // at level 0: the sampler's own filtering of uvs made here snapped to
    // texels on llvmpipe. Quads whose uvs were moved into place come plain.
    vec4 c;
    if (vPlace.z > 0.0) {
      vec2 local = vFlags.x > 0.5 ? fract(vUv) : clamp(vUv, 0.0, 1.0);
      vec2 s = local * vPlace.zw - 0.5;
      vec2 i0 = floor(s);
      vec2 f = s - i0;
      ivec2 p = ivec2(vPlace.xy + i0);
      vec4 below = mix(texelFetch(uTex, p, 0), texelFetch(uTex, p + ivec2(1, 0), 0), f.x);
      vec4 above =
          mix(texelFetch(uTex, p + ivec2(0, 1), 0), texelFetch(uTex, p + ivec2(1, 1), 0), f.x);
      c = mix(below, above, f.y) * vColor;
    } else {
      c = texture(uTex, vUv) * vColor;
    }
    fragColor = vec4(c.rgb * c.a, vFlags.y > 0.5 ? 0.0 : c.a);
    return;
  }
  if (uAtlas == 1) {
    // The UI atlas has mipmaps for the images that had their own; text (1) and
    // images without (2) keep to the full-size level, as their own textures would.
    vec4 filtered = texture(uTex, vUv);
    vec4 base = textureLod(uTex, vUv, 0.0);
    t = vSdf > 0.5 ? base : filtered;
  } else {
    t = texture(uTex, vUv);
  }
  if (vSdf > 0.5 && vSdf < 1.5) {
    // Distance field: a smooth edge about one screen pixel wide at any size.
    float w = clamp(fwidth(t.a) * 0.75, 0.002, 0.25);
    fragColor = vec4(vColor.rgb, vColor.a * smoothstep(0.5 - w, 0.5 + w, t.a));
  } else {
    fragColor = t * vColor;
  }
}
)";

// Returns 0 on failure, with the driver's log in error when the caller gave one; otherwise the
// caller owns the shader.
GLuint Compile(GLenum type, const char* source, std::string* error) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_FALSE) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    if (error != nullptr) *error = std::string("shader compile failed: ") + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Returns a program the caller must delete, or 0 with the reason in error. Whichever step fails,
// the objects made before it are deleted.
GLuint Link(const char* vs, const char* fs, std::string* error) {
  const GLuint v = Compile(GL_VERTEX_SHADER, vs, error);
  if (v == 0) return 0;
  const GLuint f = Compile(GL_FRAGMENT_SHADER, fs, error);
  if (f == 0) {
    glDeleteShader(v);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, v);
  glAttachShader(program, f);
  glLinkProgram(program);
  // Shaders attached to a program are only marked for deletion and go when the program does, so
  // this holds for a failed link as well.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok == GL_FALSE) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof(log), nullptr, log);
    if (error != nullptr) *error = std::string("shader link failed: ") + log;
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

GLint WrapOf(TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Clamp:
      return GL_CLAMP_TO_EDGE;
    case TextureWrapMode::Mirror:
      return GL_MIRRORED_REPEAT;
    case TextureWrapMode::Repeat:
      break;
  }
  // Placed after the switch so that Repeat and any value outside the enum both end here.
  return GL_REPEAT;
}

// Changes the texture bound to the active unit, so the caller must bind it first.
void SetSampling(GLint minFilter, GLint magFilter, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Interleaved mesh vertex as uploaded.
struct GpuVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  std::uint32_t rgba;
};
// 12 + 12 + 8 + 4 bytes, without padding. The array is uploaded as raw memory with this size as
// the stride.
static_assert(sizeof(GpuVertex) == 36);

// With a buffer bound, GL reads the attribute pointer argument as a byte offset into that buffer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

// Owns a linked program and its uniform locations. The destructor calls GL, so it must run while
// the context still exists.
struct GlRenderer::Program {
  GLuint id = 0;
  // Used by the mesh program, and the next group by the quad program. GL ignores writes to
  // location -1, so a uniform the driver removed does no harm.
  GLint viewProjection = -1, crackST = -1, mainTex = -1, crackTex = -1, lightDirection = -1,
        lightColor = -1, ambient = -1, cameraPosition = -1, lit = -1, crack = -1;
  GLint matrix = -1, tex = -1, atlas = -1;

  ~Program() {
    if (id != 0) glDeleteProgram(id);
  }
  GLint At(const char* name) const { return glGetUniformLocation(id, name); }
};

// Holds bare GL names with no destructor: whoever erases an entry must delete them first, as
// Shutdown and EvictUnused do.
struct GlRenderer::MeshGpu {
  GLuint vao = 0, vertices = 0, indices = 0;
  GLsizei indexCount = 0;
  std::uint64_t version = 0;
  std::uint64_t lastUsed = 0;
};

// As with meshes, the GL name has to be deleted by hand before the entry is erased.
struct GlRenderer::TextureGpu {
  GLuint name = 0;
  std::uint64_t version = 0;
  std::uint64_t lastUsed = 0;
};

// The frame is drawn here, then copied to the window: the copy keeps the last
// frame readable for screenshots after the swap.
struct GlRenderer::Target {
  Vector2Int size{0, 0};
  int samples = 0;
  GLuint drawFbo = 0, colorRb = 0, depthRb = 0;  // multisampled, when samples > 1
  GLuint resolveFbo = 0, colorTex = 0;

  ~Target() { Release(); }
  void Release() {
    // Without multisampling drawFbo is the same name as resolveFbo, and must not be deleted twice.
    if (drawFbo != 0 && drawFbo != resolveFbo) glDeleteFramebuffers(1, &drawFbo);
    if (resolveFbo != 0) glDeleteFramebuffers(1, &resolveFbo);
    if (colorRb != 0) glDeleteRenderbuffers(1, &colorRb);
    if (depthRb != 0) glDeleteRenderbuffers(1, &depthRb);
    if (colorTex != 0) glDeleteTextures(1, &colorTex);
    drawFbo = colorRb = depthRb = resolveFbo = colorTex = 0;
    // Forgetting the size makes the next Ensure rebuild.
    size = {0, 0};
  }
  // Keeps the current buffers when size and sample count are unchanged, otherwise rebuilds them
  // all. A rebuild discards the last frame and leaves framebuffer 0 bound, so the caller has to
  // bind drawFbo afterwards.
  bool Ensure(Vector2Int wanted, int wantedSamples) {
    if (wanted == size && wantedSamples == samples && resolveFbo != 0) return true;
    Release();
    size = wanted;
    samples = wantedSamples;
    glGenTextures(1, &colorTex);
    glBindTexture(GL_TEXTURE_2D, colorTex);
    // This storage is immutable, so a new size needs a new texture rather than a resize.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &resolveFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTex, 0);
    glGenRenderbuffers(1, &depthRb);
    if (samples > 1) {
      glGenFramebuffers(1, &drawFbo);
      glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
      glGenRenderbuffers(1, &colorRb);
      glBindRenderbuffer(GL_RENDERBUFFER, colorRb);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb);
      glBindRenderbuffer(GL_RENDERBUFFER, depthRb);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x,
                                       size.y);
    } else {
      // With one sample there is nothing to resolve, so the scene is drawn straight into the
      // texture.
      drawFbo = resolveFbo;
      glBindRenderbuffer(GL_RENDERBUFFER, depthRb);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    }
    // Applies to the framebuffer bound last, which is drawFbo in both branches.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
  }
};

GlRenderer::GlRenderer() = default;
// Defined here because the nested types the owning pointers delete are complete only in this file.
// Buffers and textures kept as bare names are freed by Shutdown, not here.
GlRenderer::~GlRenderer() = default;

// Needs a current GL context. The font is loaded only once, so calling this again after Shutdown
// reuses it. On false the renderer does not count as initialised.
bool GlRenderer::Init(int samples, std::string* error) {
  if (!font_.Loaded() && !font_.Load(error)) return false;

  meshProgram_ = std::make_unique<Program>();
  meshProgram_->id = Link(kMeshVertex, kMeshFragment, error);
  quadProgram_ = std::make_unique<Program>();
  quadProgram_->id = Link(kQuadVertex, kQuadFragment, error);
  if (meshProgram_->id == 0 || quadProgram_->id == 0) return false;
  Program& m = *meshProgram_;
  m.viewProjection = m.At("uViewProjection");
  m.crackST = m.At("uCrackST");
  m.mainTex = m.At("uMainTex");
  m.crackTex = m.At("uCrackTex");
  m.lightDirection = m.At("uLightDirection");
  m.lightColor = m.At("uLightColor");
  m.ambient = m.At("uAmbient");
  m.cameraPosition = m.At("uCameraPosition");
  m.lit = m.At("uLit");
  m.crack = m.At("uCrack");
  glUseProgram(m.id);
  // Sampler units are stored in the program, so setting them once is enough: 0 for the main
  // picture and 1 for the cracks, as DrawInstances binds them.
  glUniform1i(m.mainTex, 0);
  glUniform1i(m.crackTex, 1);
  Program& q = *quadProgram_;
  q.matrix = q.At("uMatrix");
  q.tex = q.At("uTex");
  q.atlas = q.At("uAtlas");
  glUseProgram(q.id);
  glUniform1i(q.tex, 0);

  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Asking for more samples than the driver supports would be a GL error when the target is made.
  samples_ = std::min(samples, static_cast<int>(maxSamples));

  // Stands in for a missing texture: multiplying by white leaves the vertex and instance colour
  // unchanged.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  SetSampling(GL_NEAREST, GL_NEAREST, GL_REPEAT);

  glGenTextures(1, &fontTexture_);
  UploadFont();
  // When either atlas cannot be set up its flag stays false, and the draws fall back to separate
  // textures.
  atlasReady_ = atlas_.Init(font_);
  worldAtlasReady_ = worldAtlas_.InitWorld(kWorldAtlasSize.x, kWorldAtlasSize.y);

  // The instance and glow buffers must exist before the first mesh is uploaded, because each
  // mesh's vertex array records their names.
  glGenBuffers(1, &instanceBuffer_);
  glGenBuffers(1, &glowBuffer_);
  glGenBuffers(1, &quadBuffer_);
  glGenBuffers(1, &quadIndices_);
  glGenVertexArrays(1, &quadVao_);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  // The shader's aPosition, aUv, aColor, aSdf, aPlace and aFlags, in order.
  struct QuadAttribute {
    GLint size;
    GLenum type;
    GLboolean normalized;
    std::size_t offset;
  };
  // Colour bytes are normalised to 0..1, while place and flags arrive as whole numbers. The last
  // entry reads four bytes starting at repeat, and the shader takes the second as additive, so
  // those two fields must stay adjacent.
  const QuadAttribute attributes[] = {
      {3, GL_FLOAT, GL_FALSE, offsetof(QuadVertex, position)},
      {2, GL_FLOAT, GL_FALSE, offsetof(QuadVertex, uv)},
      {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(QuadVertex, rgba)},
      {1, GL_FLOAT, GL_FALSE, offsetof(QuadVertex, sdf)},
      {4, GL_UNSIGNED_SHORT, GL_FALSE, offsetof(QuadVertex, place)},
      {4, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(QuadVertex, repeat)},
  };
  for (GLuint i = 0; i < std::size(attributes); ++i) {
    const QuadAttribute& a = attributes[i];
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, a.size, a.type, a.normalized, sizeof(QuadVertex), Offset(a.offset));
  }
  // The index buffer binding is part of the vertex array, so it has to be made while quadVao_ is
  // bound. Flush later reaches the buffer through it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_);
  glBindVertexArray(0);

  target_ = std::make_unique<Target>();
  initialised_ = true;
  return true;
}

void GlRenderer::UploadFont() {
  // Glyphs are baked as text first needs them; the whole atlas goes up again then.
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, font_.Width(), font_.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, font_.Pixels().data());
  SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  // Flush compares this with the font's version to see whether the texture is out of date.
  fontVersion_ = font_.Version();
}

// Must run with the context still current. It does nothing unless Init succeeded, and a second
// call returns at once.
void GlRenderer::Shutdown() {
  if (!initialised_) return;
  for (auto& [id, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vertices);
    glDeleteBuffers(1, &m.indices);
  }
  meshes_.clear();
  for (auto& [id, t] : textures_) glDeleteTextures(1, &t.name);
  textures_.clear();
  const GLuint textures[] = {whiteTexture_, fontTexture_};
  glDeleteTextures(2, textures);
  atlas_.Shutdown();
  atlasReady_ = false;
  worldAtlas_.Shutdown();
  worldAtlasReady_ = false;
  const GLuint buffers[] = {instanceBuffer_, glowBuffer_, quadBuffer_, quadIndices_};
  glDeleteBuffers(4, buffers);
  glDeleteVertexArrays(1, &quadVao_);
  quadIndexCapacity_ = 0;  // a later Init makes a new, empty index buffer
  // Their destructors delete GL objects, so they are reset here rather than left to the renderer's
  // own destruction.
  target_.reset();
  meshProgram_.reset();
  quadProgram_.reset();
  initialised_ = false;
}

// Answers by really allocating the frame target, so a size that passes is already in place for
// BeginFrame. A different size replaces the target and the frame held in it.
bool GlRenderer::CanDraw(Vector2Int size, std::string* error) {
  GLint maxTexture = 0, maxRenderbuffer = 0;
  GLint maxViewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
  const std::string frame = std::to_string(size.x) + "x" + std::to_string(size.y);
  auto fail = [&](std::string why) {
    if (error != nullptr) *error = std::move(why);
    return false;
  };
  // A frame needs a texture, renderbuffers and a viewport of its size, so the smallest of these
  // limits decides.
  const int most = std::min({maxTexture, maxRenderbuffer, maxViewport[0], maxViewport[1]});
  if (size.x > most || size.y > most) {
    return fail("a " + frame + " frame is larger than the GL driver draws (" +
                std::to_string(most) + " a side at most)");
  }
  // Clears errors left by earlier calls, so that the check below sees only what this allocation
  // caused.
  while (glGetError() != GL_NO_ERROR) {
  }
  const bool complete = target_->Ensure(glm::max(size, Vector2Int(1, 1)), samples_);
  if (!complete || glGetError() == GL_OUT_OF_MEMORY) {
    // A failed target keeps its size, and the next Ensure would take it for a ready one if it were
    // not released.
    target_->Release();
    return fail("the GL driver cannot make a " + frame + " frame (out of memory?)");
  }
  return true;
}

void GlRenderer::BeginFrame(Vector2Int size, const Color& clear) {
  // Stamps GPU copies as used and times their eviction.
  ++frame_;
  stats_ = {};
  pending_.clear();
  clipped_ = false;
  // A minimised window can report zero, which GL cannot allocate.
  size_ = glm::max(size, Vector2Int(1, 1));
  if (!target_->Ensure(size_, samples_)) {
    Log::Error("renderer: frame target incomplete at ", size_.x, "x", size_.y);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, target_->drawFbo);
  glViewport(0, 0, size_.x, size_.y);
  // Clearing depth obeys the write mask, and blended draws leave it off.
  glDepthMask(GL_TRUE);
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClearDepthf(1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  // Equal depth passes, so a surface drawn again at the same place covers the first.
  glDepthFunc(GL_LEQUAL);
  // Our meshes wind clockwise seen from the front; the left-handed view keeps that on screen.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
}

void GlRenderer::SetCamera(const Matrix4x4& view, const Matrix4x4& projection,
                           const Vector3& position) {
  // Queued world quads are projected only when flushed, so they must go out before the matrix
  // changes.
  Flush();
  view_ = view;
  projection_ = projection;
  viewProjection_ = projection * view;
  cameraPosition_ = position;
}

// No flush is needed: only meshes read the light, and they are drawn immediately.
void GlRenderer::SetLight(const LightData& light) { light_ = light; }

void GlRenderer::ClearDepth() {
  // Quads queued so far must still be tested against the old depth.
  Flush();
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::CountDraw(int triangles) {
  ++stats_.drawCalls;
  stats_.triangles += triangles;
}

// Sets blending and depth writes together. The blended modes do not write depth, so they can be
// hidden by opaque surfaces but do not hide what is drawn after them.
void GlRenderer::ApplyBlend(BlendMode blend) {
  switch (blend) {
    case BlendMode::Opaque:
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
      break;
    case BlendMode::Transparent:
      glEnable(GL_BLEND);
      // Alpha uses ONE for the source so the target stays opaque: 0.5 over 1 gives 0.5 + 1 * 0.5 =
      // 1, where SRC_ALPHA would give 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      // Adds light to the colour and leaves the target's alpha as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      glDepthMask(GL_FALSE);
      break;
    case BlendMode::Premultiplied:
      glEnable(GL_BLEND);
      // Colour arrives already multiplied by alpha. With alpha 0 the background is kept whole and
      // the colour is simply added, which lets additive and ordinary quads share this mode.
      glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      break;
  }
}

// Returns the mesh's GPU copy, marked as used this frame. The vertex array is set up once; vertex
// and index data are sent again only when the mesh's version changes.
GlRenderer::MeshGpu& GlRenderer::UploadMesh(const Mesh& mesh) {
  MeshGpu& gpu = meshes_[mesh.Id()];
  gpu.lastUsed = frame_;
  if (gpu.version == mesh.Version() && gpu.vao != 0) return gpu;
  if (gpu.vao == 0) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glGenBuffers(1, &gpu.indices);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                          Offset(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                          Offset(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                          Offset(offsetof(GpuVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                          Offset(offsetof(GpuVertex, rgba)));
    // Per-instance records from the shared instance buffer.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A mat4 attribute takes four locations, one column each, at 16-byte steps. The divisor moves
    // it on once per instance instead of once per vertex.
    for (GLuint i = 0; i < 4; ++i) {
      glEnableVertexAttribArray(4 + i);
      glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                            Offset(offsetof(InstanceData, model) + i * sizeof(Vector4)));
      glVertexAttribDivisor(4 + i, 1);
    }
    const std::size_t fields[] = {offsetof(InstanceData, color), offsetof(InstanceData, emission),
                                  offsetof(InstanceData, params), offsetof(InstanceData, texST)};
    for (GLuint i = 0; i < 4; ++i) {
      glEnableVertexAttribArray(8 + i);
      glVertexAttribPointer(8 + i, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData), Offset(fields[i]));
      glVertexAttribDivisor(8 + i, 1);
    }
    // The glow colour, per instance so that materials that differ only in it
    // (and in the per-instance values) share a draw.
    glBindBuffer(GL_ARRAY_BUFFER, glowBuffer_);
    glEnableVertexAttribArray(12);
    glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, sizeof(Vector4), Offset(0));
    glVertexAttribDivisor(12, 1);
    // Recorded in the vertex array, so this must come before it is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBindVertexArray(0);
  }
  const std::size_t n = mesh.VertexCount();
  std::vector<GpuVertex> vertices(n);
  const auto& normals = mesh.Normals();
  const auto& uvs = mesh.Uvs();
  const auto& colors = mesh.Colors();
  for (std::size_t i = 0; i < n; ++i) {
    vertices[i].position = mesh.Positions()[i];
    // Missing attributes get defaults so that the shader's inputs are defined: a normal pointing
    // up, uv 0 and white.
    vertices[i].normal = i < normals.size() ? normals[i] : Vector3(0.0f, 1.0f, 0.0f);
    vertices[i].uv = i < uvs.size() ? uvs[i] : Vector2(0.0f);
    vertices[i].rgba = i < colors.size() ? PackColor(colors[i]) : 0xFFFFFFFFu;
  }
  // Binding an index buffer changes whichever vertex array is bound, so none may be bound here.
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
               vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
               mesh.Indices().data(), GL_STATIC_DRAW);
  gpu.indexCount = static_cast<GLsizei>(mesh.Indices().size());
  gpu.version = mesh.Version();
  return gpu;
}

// Gives the GL name for a texture, uploading it when new or changed, and the white texel for null.
// An upload binds it to the active unit, but a cached texture is not bound, so callers bind the
// result themselves.
std::uint32_t GlRenderer::TextureName(const Texture* texture) {
  if (texture == nullptr) return whiteTexture_;
  TextureGpu& gpu = textures_[texture->Id()];
  gpu.lastUsed = frame_;
  if (gpu.name != 0 && gpu.version == texture->Version()) return gpu.name;
  if (gpu.name == 0) glGenTextures(1, &gpu.name);
  glBindTexture(GL_TEXTURE_2D, gpu.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Texture rows start at the bottom, as GL's do.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texture->Data());
  // Trilinear filtering reads mip levels, and a texture without them would count as incomplete, so
  // they are made even if not asked for.
  const bool mips = texture->MipMaps() || texture->GetFilterMode() == FilterMode::Trilinear;
  if (mips) glGenerateMipmap(GL_TEXTURE_2D);
  GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
  switch (texture->GetFilterMode()) {
    case FilterMode::Point:
      minFilter = mips ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
      magFilter = GL_NEAREST;
      break;
    case FilterMode::Bilinear:
      minFilter = mips ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
      break;
    case FilterMode::Trilinear:
      minFilter = GL_LINEAR_MIPMAP_LINEAR;
      break;
  }
  SetSampling(minFilter, magFilter, WrapOf(texture->GetWrapMode()));
  gpu.version = texture->Version();
  return gpu.name;
}

// Tells whether two batches can go out as one instanced draw. Only opaque ones may, because
// blended results depend on order. The glow colour is not compared, as it travels with each
// instance.
bool GlRenderer::ShareDraw(const MeshBatch& a, const MeshBatch& b) {
  if (a.mesh != b.mesh || a.mainTexture != b.mainTexture || a.blend != b.blend ||
      a.blend != BlendMode::Opaque || !a.material || !b.material) {
    return false;
  }
  const Material& x = *a.material;
  const Material& y = *b.material;
  if (x.ShaderName() != y.ShaderName()) return false;
  if (x.ShaderName() != "Lit") return true;
  // What else the mesh program takes from the material, as uniforms.
  const int crackTex = shader_ids::CrackTex();
  if (x.GetTexture(crackTex) != y.GetTexture(crackTex)) return false;
  // Without a crack texture the scale and offset have no effect, so a difference in them does not
  // matter.
  return !x.GetTexture(crackTex) ||
         x.GetVector(shader_ids::CrackTexST()) == y.GetVector(shader_ids::CrackTexST());
}

void GlRenderer::DrawMeshBatch(const Mesh& mesh, const Material& material,
                               const Texture* mainTexture, BlendMode blend,
                               std::span<const InstanceData> instances) {
  if (instances.empty() || mesh.Indices().empty()) return;
  // DrawInstances expects glows_ to hold exactly one entry per instance, in the same order.
  glows_.assign(instances.size(), GlowOf(material));
  DrawInstances(mesh, material, mainTexture, blend, instances);
}

// Draws several batches as one, using the mesh, material, texture and blend of the first. The
// caller must therefore have matched them all with ShareDraw. A single batch skips the copying.
void GlRenderer::DrawMeshBatches(std::span<const MeshBatch* const> batches) {
  if (batches.empty()) return;
  const MeshBatch& first = *batches.front();
  if (batches.size() == 1) {
    DrawMeshBatch(*first.mesh, *first.material, first.mainTexture.get(), first.blend,
                  first.instances);
    return;
  }
  groupInstances_.clear();
  glows_.clear();
  for (const MeshBatch* b : batches) {
    groupInstances_.insert(groupInstances_.end(), b->instances.begin(), b->instances.end());
    // Keeps the two arrays in step: batches of 3 and 2 instances give five records, with three
    // glows from the first material and two from the second.
    glows_.insert(glows_.end(), b->instances.size(), GlowOf(*b->material));
  }
  if (groupInstances_.empty() || first.mesh->Indices().empty()) return;
  DrawInstances(*first.mesh, *first.material, first.mainTexture.get(), first.blend,
                groupInstances_);
}

void GlRenderer::DrawInstances(const Mesh& mesh, const Material& material,
                               const Texture* mainTexture, BlendMode blend,
                               std::span<const InstanceData> instances) {
  // Quads queued earlier must be drawn before this mesh to keep the order of submission.
  Flush();
  MeshGpu& gpu = UploadMesh(mesh);
  const Program& p = *meshProgram_;
  glUseProgram(p.id);
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, &viewProjection_[0][0]);
  const Vector3 lightColor =
      Vector3(light_.color.r, light_.color.g, light_.color.b) * light_.intensity;
  glUniform3fv(p.lightDirection, 1, &light_.direction[0]);
  glUniform3fv(p.lightColor, 1, &lightColor[0]);
  glUniform3f(p.ambient, light_.ambient.r, light_.ambient.g, light_.ambient.b);
  glUniform3fv(p.cameraPosition, 1, &cameraPosition_[0]);
  const bool lit = material.ShaderName() == "Lit";
  glUniform1i(p.lit, lit ? 1 : 0);
  const std::shared_ptr<Texture> crack =
      lit ? material.GetTexture(shader_ids::CrackTex()) : nullptr;
  glUniform1i(p.crack, crack ? 1 : 0);
  const Vector4 crackST =
      crack ? material.GetVector(shader_ids::CrackTexST()) : Vector4(1, 1, 0, 0);
  glUniform4fv(p.crackST, 1, &crackST[0]);
  glActiveTexture(GL_TEXTURE1);
  // The unit is selected before TextureName because an upload binds to the active one. Without
  // cracks the white texel fills the unit and uCrack keeps the shader from reading it.
  glBindTexture(GL_TEXTURE_2D, TextureName(crack.get()));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, TextureName(mainTexture));

  ApplyBlend(blend);
  glEnable(GL_DEPTH_TEST);
  if (blend == BlendMode::Opaque) {
    // Blended meshes show both of their sides, and the fragment shader turns the normal to suit.
    glEnable(GL_CULL_FACE);
  } else {
    glDisable(GL_CULL_FACE);
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Replacing the whole store lets the driver supply fresh memory while earlier draws still read
  // the old. The buffer keeps its name, so the meshes' vertex arrays stay valid.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, glowBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(glows_.size() * sizeof(Vector4)),
               glows_.data(), GL_STREAM_DRAW);
  glBindVertexArray(gpu.vao);
  glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(instances.size()));
  glBindVertexArray(0);
  CountDraw(gpu.indexCount / 3 * static_cast<int>(instances.size()));
}

// Tries the world atlas for world quads and the UI atlas for transparent screen quads, so that
// different pictures can share a batch. If the atlas is off, the texture does not fit or no place
// is found, it falls through to the texture's own copy.
void GlRenderer::DrawQuads(QuadSpace space, const Texture* texture, BlendMode blend,
                           std::span<const QuadVertex> quads) {
  if (quads.empty()) return;
  if (space == QuadSpace::World && atlasOn_ && worldAtlasReady_ &&
      (texture == nullptr || UiAtlas::FitsWorld(*texture))) {
    if (texture == nullptr) {
      QueueWorldAtlasQuads(quads, nullptr, blend);
      return;
    }
    // Find may write over texels that queued quads still refer to, so those are drawn first.
    if (worldAtlas_.WouldOverwrite(*texture) && pendingTexture_ == worldAtlas_.Name()) Flush();
    if (const UiAtlas::Place* place = worldAtlas_.Find(*texture)) {
      QueueWorldAtlasQuads(quads, place, blend);
      return;
    }
  }
  if (space == QuadSpace::Screen && blend == BlendMode::Transparent && texture != nullptr &&
      atlasOn_ && atlasReady_ && UiAtlas::Fits(*texture)) {
    // A batch already on the atlas must be drawn before the atlas's texels change.
    if (atlas_.WouldOverwrite(*texture) && pendingTexture_ == atlas_.Name()) Flush();
    if (const UiAtlas::Place* place = atlas_.Find(*texture)) {
      QueueAtlasQuads(quads, place);
      return;
    }
  }
  const std::uint32_t name = TextureName(texture);
  if (space != pendingSpace_ || name != pendingTexture_ || blend != pendingBlend_ ||
      !SameClip(space)) {
    // Must precede the assignments below: Flush draws with the pending state, which still
    // describes the old batch.
    Flush();
  }
  TakeClip(space);
  pendingSpace_ = space;
  pendingTexture_ = name;
  pendingBlend_ = blend;
  pending_.insert(pending_.end(), quads.begin(), quads.end());
}

// Makes the pending batch one for transparent screen quads on the given texture, flushing only if
// it was something else. Callers append their vertices afterwards.
void GlRenderer::BeginScreenBatch(std::uint32_t texture) {
  if (pendingSpace_ != QuadSpace::Screen || pendingTexture_ != texture ||
      pendingBlend_ != BlendMode::Transparent || !SameClip(QuadSpace::Screen)) {
    Flush();
  }
  TakeClip(QuadSpace::Screen);
  pendingSpace_ = QuadSpace::Screen;
  pendingTexture_ = texture;
  pendingBlend_ = BlendMode::Transparent;
}

// A null place means the uvs come from the font's layout; otherwise they run over one image and
// are moved into its place.
void GlRenderer::QueueAtlasQuads(std::span<const QuadVertex> quads, const UiAtlas::Place* place) {
  BeginScreenBatch(atlas_.Name());
  const std::size_t first = pending_.size();
  pending_.insert(pending_.end(), quads.begin(), quads.end());
  if (place == nullptr) {
    RemapFontQuads(first);
    return;
  }
  // The image's uvs, into its place; level 0 only unless it had mipmaps of its own.
  const float sx = static_cast<float>(place->width) / static_cast<float>(atlas_.Width());
  const float sy = static_cast<float>(place->height) / static_cast<float>(atlas_.Height());
  const float ox = static_cast<float>(place->x) / static_cast<float>(atlas_.Width());
  const float oy = static_cast<float>(place->y) / static_cast<float>(atlas_.Height());
  const float mode = place->mipmaps ? 0.0f : 2.0f;
  for (std::size_t i = first; i < pending_.size(); ++i) {
    QuadVertex& v = pending_[i];
    v.uv = {ox + v.uv.x * sx, oy + v.uv.y * sy};
    v.sdf = mode;
  }
}

void GlRenderer::QueueWorldAtlasQuads(std::span<const QuadVertex> quads,
                                      const UiAtlas::Place* place, BlendMode blend) {
  // The blend need not be compared: a world batch on this texture is set to Premultiplied just
  // below, and the additive flag on each vertex tells the two kinds apart.
  if (pendingSpace_ != QuadSpace::World || pendingTexture_ != worldAtlas_.Name()) Flush();
  pendingSpace_ = QuadSpace::World;
  pendingTexture_ = worldAtlas_.Name();
  pendingBlend_ = BlendMode::Premultiplied;  // the shader premultiplies atlas world quads
  // The screen clip does not apply to world quads.
  pendingClipped_ = false;
  const std::size_t first = pending_.size();
  pending_.insert(pending_.end(), quads.begin(), quads.end());
  const std::uint8_t additive = blend == BlendMode::Additive ? 1 : 0;
  if (place == nullptr) {
    // Untextured: the atlas's white cell.
    const Vector2 solid = worldAtlas_.SolidUv();
    for (std::size_t i = first; i < pending_.size(); ++i) {
      QuadVertex& v = pending_[i];
      v.uv = solid;
      // A width of zero tells the shader that the uv is already an atlas coordinate.
      v.place[2] = 0;
      v.additive = additive;
    }
    return;
  }
  const std::uint16_t where[4] = {
      static_cast<std::uint16_t>(place->x), static_cast<std::uint16_t>(place->y),
      static_cast<std::uint16_t>(place->width), static_cast<std::uint16_t>(place->height)};
  const std::uint8_t repeat = place->repeat ? 1 : 0;
  const Vector2 size(static_cast<float>(worldAtlas_.Width()),
                     static_cast<float>(worldAtlas_.Height()));
  const Vector2 scale =
      Vector2(static_cast<float>(place->width), static_cast<float>(place->height)) / size;
  const Vector2 offset = Vector2(static_cast<float>(place->x), static_cast<float>(place->y)) / size;
  const auto inside = [](const QuadVertex& v) {
    return v.uv.x >= 0.0f && v.uv.x <= 1.0f && v.uv.y >= 0.0f && v.uv.y <= 1.0f;
  };
  for (std::size_t q = first; q + 4 <= pending_.size(); q += 4) {
    QuadVertex* quad = &pending_[q];
    // Decided for the whole quad, since its four vertices must agree on the place. Repeating
    // pictures take the other path even within 0..1, because filtering at their border has to
    // wrap. With a place 32 wide at x = 256 of 1024, u = 0.5 becomes 0.25 + 0.5 * 0.03125 =
    // 0.265625.
    if (!place->repeat && std::all_of(quad, quad + 4, inside)) {
      // Within the picture: its uvs move into its place, and the sampler filters
      // them as it would on its own texture (the common case, and the cheap one).
      for (int k = 0; k < 4; ++k) {
        quad[k].uv = offset + quad[k].uv * scale;
        quad[k].place[2] = 0;
        quad[k].additive = additive;
      }
      continue;
    }
    // Wrapping or clamping uvs: the shader keeps them inside the place.
    for (int k = 0; k < 4; ++k) {
      // The uvs stay in the image's own units here; the shader applies the place, given in texels.
      std::copy(std::begin(where), std::end(where), std::begin(quad[k].place));
      quad[k].repeat = repeat;
      quad[k].additive = additive;
    }
  }
}

void GlRenderer::RemapFontQuads(std::size_t first) {
  // Only a scale is needed, with no offset, to carry font uvs into the atlas.
  const Vector2 scale = atlas_.FontScale();
  for (std::size_t i = first; i < pending_.size(); ++i) {
    QuadVertex& v = pending_[i];
    v.uv *= scale;
    // Untextured rectangles sample the solid texel: at level 0, as in the font's texture.
    if (v.sdf < 0.5f) v.sdf = 2.0f;
  }
}

void GlRenderer::DrawAtlasQuads(std::span<const QuadVertex> quads) {
  if (quads.empty()) return;
  if (atlasOn_ && atlasReady_) {
    QueueAtlasQuads(quads, nullptr);
    return;
  }
  // The font's own texture takes the same uvs unchanged, so callers need not know which one is in
  // use.
  BeginScreenBatch(fontTexture_);
  pending_.insert(pending_.end(), quads.begin(), quads.end());
}

void GlRenderer::DrawText(const TextBlock& block) {
  const bool atlas = atlasOn_ && atlasReady_;
  // Layout writes straight into pending_, so a batch with other state must be flushed before it
  // runs.
  BeginScreenBatch(atlas ? atlas_.Name() : fontTexture_);
  const std::size_t first = pending_.size();
  font_.Layout(block, pending_);
  if (atlas) RemapFontQuads(first);
}

// Copies the rectangle, so the caller's need not outlive the call. Quads already queued keep their
// own clip; the change takes effect when the next ones are added.
void GlRenderer::SetScreenClip(const Rect* clip) {
  clipped_ = clip != nullptr;
  if (clip != nullptr) clip_ = *clip;
}

// World quads count as unclipped, and the rectangles are compared only when a clip applies.
bool GlRenderer::SameClip(QuadSpace space) const {
  const bool clipped = space == QuadSpace::Screen && clipped_;
  return clipped == pendingClipped_ && (!clipped || clip_ == pendingClip_);
}

void GlRenderer::TakeClip(QuadSpace space) {
  pendingClipped_ = space == QuadSpace::Screen && clipped_;
  pendingClip_ = clip_;
}

// Draws the pending quads in one call and empties the queue. Fewer than four vertices are dropped.
// It sets all the state it needs, since mesh draws change it in between.
void GlRenderer::Flush() {
  const std::size_t quads = pending_.size() / 4;
  if (quads == 0) {
    pending_.clear();
    return;
  }
  if (quads > quadIndexCapacity_) {
    // Grows by doubling from at least 1024: 3000 quads on an empty buffer go 1024, 2048, 4096. The
    // index pattern is the same for any quads, so the buffer is rewritten only to grow.
    std::size_t capacity = std::max<std::size_t>(quadIndexCapacity_ * 2, 1024);
    while (capacity < quads) capacity *= 2;
    std::vector<std::uint32_t> indices(capacity * 6);
    for (std::uint32_t q = 0; q < capacity; ++q) {
      const std::uint32_t v = q * 4;
      const std::uint32_t quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
      std::memcpy(&indices[q * 6], quad, sizeof(quad));
    }
    // Binding the vertex array also selects its index buffer as the target of the upload.
    glBindVertexArray(quadVao_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    quadIndexCapacity_ = capacity;
  }
  // Checked at draw time rather than when text is queued, because text added later to the same
  // batch may have baked more glyphs.
  if (pendingTexture_ == fontTexture_ && fontVersion_ != font_.Version()) UploadFont();
  const bool atlas = atlasReady_ && pendingTexture_ == atlas_.Name();
  const bool worldAtlas = worldAtlasReady_ && pendingTexture_ == worldAtlas_.Name();
  if (atlas) atlas_.SyncFont(font_);
  const Program& p = *quadProgram_;
  glUseProgram(p.id);
  glUniform1i(p.atlas, worldAtlas ? 2 : (atlas ? 1 : 0));
  if (pendingSpace_ == QuadSpace::World) {
    glUniformMatrix4fv(p.matrix, 1, GL_FALSE, &viewProjection_[0][0]);
    glEnable(GL_DEPTH_TEST);
  } else {
    // Screen quads are in pixels, with the origin at the lower left.
    const Matrix4x4 ortho = glm::ortho(0.0f, static_cast<float>(size_.x), 0.0f,
                                       static_cast<float>(size_.y), -1.0f, 1.0f);
    glUniformMatrix4fv(p.matrix, 1, GL_FALSE, &ortho[0][0]);
    glDisable(GL_DEPTH_TEST);
  }
  // Rotation, mirroring and the viewing side can turn a quad's winding either way.
  glDisable(GL_CULL_FACE);
  if (pendingClipped_) {
    const Rect& c = pendingClip_;
    // Rounds outwards so partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to 21, a
    // width of 11. Using x0 and y0 as lower bounds keeps the size from going negative, which
    // glScissor rejects.
    const int x0 = std::clamp(static_cast<int>(std::floor(c.xMin())), 0, size_.x);
    const int y0 = std::clamp(static_cast<int>(std::floor(c.yMin())), 0, size_.y);
    const int x1 = std::clamp(static_cast<int>(std::ceil(c.xMax())), x0, size_.x);
    const int y1 = std::clamp(static_cast<int>(std::ceil(c.yMax())), y0, size_.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, x1 - x0, y1 - y0);
  }
  // Opaque quads are blended like transparent ones, so their alpha still counts and they write no
  // depth.
  ApplyBlend(pendingBlend_ == BlendMode::Opaque ? BlendMode::Transparent : pendingBlend_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, pendingTexture_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pending_.size() * sizeof(QuadVertex)),
               pending_.data(), GL_STREAM_DRAW);
  glBindVertexArray(quadVao_);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  CountDraw(static_cast<int>(quads * 2));
  // Left on, the scissor would also cut later clears, meshes and the copy to the window.
  if (pendingClipped_) glDisable(GL_SCISSOR_TEST);
  pending_.clear();
}

// Draws what is still queued, resolves the samples and copies the frame to the window. Swapping
// the window's buffers is left to the caller.
void GlRenderer::EndFrame() {
  Flush();
  glDepthMask(GL_TRUE);
  const int w = size_.x, h = size_.y;
  if (target_->drawFbo != target_->resolveFbo) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_->drawFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_->resolveFbo);
    // Averages the samples into the texture. A multisampled source requires the same rectangle on
    // both sides.
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target_->resolveFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  lastStats_ = stats_;
  hasFrame_ = true;
  // Looking only every 300 frames means a copy may outlive the limit: one last used in frame 300
  // is exactly 300 old at frame 600, which is not more than the limit, and goes at 900.
  if (frame_ % kEvictAfterFrames == 0) EvictUnused();
  if (const GLenum e = glGetError(); e != GL_NO_ERROR) {
    // Logged once per run, as the same error would otherwise repeat every frame.
    static bool logged = false;
    if (!logged) Log::Warning("renderer: GL error 0x", std::hex, e, " during a frame");
    logged = true;
  }
}

// Deletes the GL names before erasing their entries. A mesh or texture drawn again later is simply
// uploaded anew.
void GlRenderer::EvictUnused() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vertices);
      glDeleteBuffers(1, &it->second.indices);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
      glDeleteTextures(1, &it->second.name);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlRenderer::Finish() { glFinish(); }

// Gives the last finished frame as RGBA rows from the top down, or false if none has been
// finished. It waits for the GPU to deliver the pixels.
bool GlRenderer::ReadLastFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  if (!hasFrame_) return false;
  width = size_.x;
  height = size_.y;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> raw(row * static_cast<std::size_t>(height));
  // Reads the resolved copy, since GL cannot read pixels from a multisampled framebuffer.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target_->resolveFbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL rows start at the bottom; images start at the top.
  rgba.resize(raw.size());
  for (int y = 0; y < height; ++y) {
    std::memcpy(&rgba[static_cast<std::size_t>(y) * row],
                &raw[static_cast<std::size_t>(height - 1 - y) * row], row);
  }
  // Makes the picture fully opaque, whatever alpha blending left in the target.
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return true;
}

}  // namespace engine
