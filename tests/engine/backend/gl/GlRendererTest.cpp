// Needs the SDL backend; builds without it leave this file empty.
#if DEEPVEIN_HAS_SDL
#include <gtest/gtest.h>

#include "engine/backend/RgbaImage.hpp"
#include "engine/backend/gl/GlRenderer.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "tests/engine/backend/sdl/OffscreenBackend.hpp"
#include "tests/support/TestWorld.hpp"

namespace {

using engine::Color;
using engine::Vector2Int;
using engine::Vector3;
using testing_support::TestWorld;

constexpr Vector2Int kSize{160, 240};

class GlRendererTest : public ::testing::Test {
 protected:
  GlRendererTest() {
    t.world.SetScreenSize(kSize);
    auto* eye = t.world.CreateObject("camera");
    eye->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera = eye->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(Color::Black());
    t.world.CreateObject("light")->AddComponent<engine::Light>();
    material = engine::Material::Create("Unlit");
    cube = engine::Mesh::Cube();
  }

  engine::MeshRenderer* AddCube(const Vector3& p, const Color& c, float scale = 1.0f) {
    auto* o = t.world.CreateObject("cube");
    o->GetTransform().SetPosition(p);
    o->GetTransform().SetLocalScale(Vector3(scale));
    auto* r = o->AddComponent<engine::MeshRenderer>(cube, material);
    engine::MaterialPropertyBlock block;
    block.SetColor(engine::shader_ids::Color(), c);
    r->SetPropertyBlock(block);
    return r;
  }

  engine::RgbaImage Frame(engine::SdlBackend& backend) {
    t.Step();
    backend.Present(t.world);
    engine::RgbaImage image;
    backend.Renderer().ReadLastFrame(image.pixels, image.width, image.height);
    return image;
  }
  // The pixel under a world point (image rows run from the top).
  static const std::uint8_t* PixelAt(const engine::RgbaImage& image, const engine::Camera& cam,
                                     const Vector3& world) {
    const Vector3 s = cam.WorldToScreenPoint(world);
    return image.At(static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
  }

  TestWorld t;
  engine::Camera* camera = nullptr;
  std::shared_ptr<engine::Material> material;
  std::shared_ptr<engine::Mesh> cube;
};

TEST_F(GlRendererTest, DrawCallsDoNotGrowWithInstancesOfOneMeshAndMaterial) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, kSize);
  engine::RenderStats stats[2];
  const int counts[2] = {10, 1000};
  for (int run = 0; run < 2; ++run) {
    for (auto* r : t.world.FindObjectsOfType<engine::MeshRenderer>()) {
      t.world.DestroyImmediate(&r->GetSceneObject());
    }
    for (int i = 0; i < counts[run]; ++i) {
      // Every cube its own colour: per-renderer overrides must not split the batch.
      // All in view, so frustum culling keeps every one.
      AddCube({static_cast<float>(i % 40) * 0.12f - 2.4f, static_cast<float>(i / 40) * 0.12f - 1.5f,
               0.0f},
              Color(static_cast<float>(i % 7) / 7.0f, 0.5f, 1.0f), 0.1f);
    }
    Frame(*backend);
    stats[run] = backend->LastFrameStats();
  }
  EXPECT_EQ(stats[0].drawCalls, 1);
  EXPECT_EQ(stats[1].drawCalls, stats[0].drawCalls);
  EXPECT_EQ(stats[0].triangles, 10 * 12);
  EXPECT_EQ(stats[1].triangles, 1000 * 12);
}

TEST_F(GlRendererTest, EachInstanceShowsItsOwnColour) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, kSize);
  AddCube({-1.5f, 0.0f, 0.0f}, Color::Red());
  AddCube({1.5f, 0.0f, 0.0f}, Color::Blue());
  const engine::RgbaImage image = Frame(*backend);
  ASSERT_EQ(image.width, kSize.x);
  const std::uint8_t* left = PixelAt(image, *camera, {-1.5f, 0.0f, -0.5f});
  const std::uint8_t* right = PixelAt(image, *camera, {1.5f, 0.0f, -0.5f});
  const std::uint8_t* between = PixelAt(image, *camera, {0.0f, 0.0f, 0.0f});
  EXPECT_GT(left[0], 200);
  EXPECT_LT(left[2], 40);
  EXPECT_GT(right[2], 200);
  EXPECT_LT(right[0], 40);
  EXPECT_LT(between[0] + between[1] + between[2], 30);  // background
  EXPECT_EQ(backend->LastFrameStats().drawCalls, 1);
}

TEST_F(GlRendererTest, TextureMadeInCodeIsUploadedAgainWhenItChanges) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, kSize);
  auto texture = engine::Texture::Create(4, 4);
  texture->Fill(Color::Red());
  auto* o = t.world.CreateObject("sprite");
  auto* sprite = o->AddComponent<engine::SpriteRenderer>();
  sprite->SetSprite(engine::TextureSprite::Create(texture));
  sprite->SetSize({3.0f, 3.0f});
  const engine::RgbaImage before = Frame(*backend);
  const std::uint8_t* first = PixelAt(before, *camera, {0, 0, 0});
  EXPECT_GT(first[0], 200);
  EXPECT_LT(first[1], 40);
  texture->Fill(Color::Green());
  const engine::RgbaImage second = Frame(*backend);
  const std::uint8_t* p = PixelAt(second, *camera, {0, 0, 0});
  EXPECT_LT(p[0], 40);
  EXPECT_GT(p[1], 200);
}

// What the browser does after its GL context was lost and restored: a renderer
// shut down and started again draws the same frame, sprites and meshes alike.
TEST_F(GlRendererTest, RestartedRendererDrawsTheSameFrame) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, kSize);
  AddCube({-1.5f, 0.0f, 0.0f}, Color::Blue());
  auto texture = engine::Texture::Create(4, 4);
  texture->Fill(Color::Red());
  auto* sprite = t.world.CreateObject("sprite")->AddComponent<engine::SpriteRenderer>();
  sprite->SetSprite(engine::TextureSprite::Create(texture));
  sprite->SetSize({2.0f, 2.0f});
  sprite->GetSceneObject().GetTransform().SetPosition({1.5f, 0.0f, 0.0f});
  const engine::RgbaImage before = Frame(*backend);

  backend->Renderer().Shutdown();
  std::string why;
  ASSERT_TRUE(backend->Renderer().Init(engine::SdlBackendOptions{}.samples, &why)) << why;
  const engine::RgbaImage after = Frame(*backend);
  EXPECT_GT(PixelAt(after, *camera, {1.5f, 0.0f, 0.0f})[0], 200);
  EXPECT_GT(PixelAt(after, *camera, {-1.5f, 0.0f, 0.0f})[2], 100);
  EXPECT_EQ(before.pixels, after.pixels);
}

TEST_F(GlRendererTest, NearerOpaqueObjectsHideFartherOnes) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, kSize);
  // One batch, the near cube first: drawn in order, the far one would paint over it.
  AddCube({0.0f, 0.0f, 0.0f}, Color::Green(), 1.0f);
  AddCube({0.0f, 0.0f, 3.0f}, Color::Red(), 2.0f);
  const engine::RgbaImage image = Frame(*backend);
  const std::uint8_t* centre = PixelAt(image, *camera, {0.0f, 0.0f, -0.5f});
  EXPECT_GT(centre[1], 200);
  EXPECT_LT(centre[0], 40);
}

// Sprites of one sorting order, two textures alternating back to front, go out
// as one draw per texture; a higher sorting order still draws on top. With the
// atlas, the pictures share one texture and everything goes out in one draw,
// in the same order.
TEST_F(GlRendererTest, QuadsOfOneSortingOrderDrawOncePerTexture) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, kSize);
  std::shared_ptr<engine::Texture> textures[2] = {engine::Texture::Create(2, 2),
                                                  engine::Texture::Create(2, 2)};
  textures[0]->Fill(Color::Red());
  textures[1]->Fill(Color::Blue());
  auto addSprite = [&](int texture, const Vector3& p, int order) {
    auto* s = t.world.CreateObject("sprite")->AddComponent<engine::SpriteRenderer>();
    s->SetSprite(engine::TextureSprite::Create(textures[texture]));
    s->SetSize({0.4f, 0.4f});
    s->SetSortingOrder(order);
    s->GetSceneObject().GetTransform().SetPosition(p);
    return s;
  };
  for (int i = 0; i < 10; ++i) {
    addSprite(i % 2, {static_cast<float>(i) * 0.5f - 2.5f, -2.0f, static_cast<float>(i)}, 0);
  }
  // The farther one draws later, over the nearer, by its order: grouped with
  // the other blues of order 0 it would go under the red.
  addSprite(1, {0.0f, 1.0f, 2.0f}, 1);
  addSprite(0, {0.0f, 1.0f, 0.0f}, 0);
  const struct {
    bool atlas;
    int drawCalls;
  } cases[] = {{false, 3}, {true, 1}};  // without: order 0 blue, red; order 1 blue
  for (const auto& c : cases) {
    backend->Renderer().SetUiAtlas(c.atlas);
    const engine::RgbaImage image = Frame(*backend);
    EXPECT_EQ(backend->LastFrameStats().drawCalls, c.drawCalls) << "atlas " << c.atlas;
    const std::uint8_t* top = PixelAt(image, *camera, {0.0f, 1.0f, 2.0f});
    EXPECT_GT(top[2], 200);
    EXPECT_LT(top[0], 40);
  }
}

// Alpha-blended and additive world quads, a repeating tiled picture on a small
// unlit mesh among them, look on the atlas (one draw, premultiplied) as they do
// on textures of their own (a draw each).
TEST_F(GlRendererTest, WorldQuadsOnTheAtlasLookAsOnTheirOwnTextures) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, kSize);
  auto pattern = [](int w, int h, std::uint32_t seed) {
    auto tex = engine::Texture::Create(w, h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::uint32_t v = (static_cast<std::uint32_t>(x * 7 + y * 13) + seed) * 2654435761u;
        tex->SetPixel32(
            x, y,
            {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
             static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(128 + ((v >> 4) & 127))});
      }
    }
    return tex;
  };
  auto tiled = engine::Material::Create("Unlit");
  tiled->SetBlendMode(engine::BlendMode::Transparent);
  tiled->SetMainTexture(pattern(8, 4, 1));  // repeats, as textures do by default
  tiled->SetTextureScale("_MainTex", {2.5f, 1.5f});
  tiled->SetTextureOffset("_MainTex", {0.3f, -0.2f});
  tiled->SetMainColor(Color(1.0f, 0.9f, 0.8f, 0.8f));
  auto* quad = t.world.CreateObject("quad");
  quad->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
  quad->GetTransform().SetLocalScale(Vector3(5.0f));
  quad->AddComponent<engine::MeshRenderer>(engine::Mesh::Quad(), tiled);

  auto additive = engine::Material::Create("UnlitAdditive");
  auto clamped = pattern(4, 4, 2);
  clamped->SetWrapMode(engine::TextureWrapMode::Clamp);
  const struct {
    std::shared_ptr<engine::Texture> texture;
    std::shared_ptr<engine::Material> material;  // null: the default sprite material
    Vector3 position;
  } sprites[] = {{clamped, additive, {-0.6f, 0.5f, 0.0f}},
                 {pattern(4, 2, 3), nullptr, {0.6f, -0.5f, 0.5f}}};
  for (const auto& s : sprites) {
    auto* r = t.world.CreateObject("sprite")->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::TextureSprite::Create(s.texture));
    r->SetSize({2.5f, 2.5f});
    if (s.material) r->SetSharedMaterial(s.material);
    r->GetSceneObject().GetTransform().SetPosition(s.position);
  }

  backend->Renderer().SetUiAtlas(false);
  const engine::RgbaImage own = Frame(*backend);
  EXPECT_EQ(backend->LastFrameStats().drawCalls, 3);
  backend->Renderer().SetUiAtlas(true);
  const engine::RgbaImage atlas = Frame(*backend);
  EXPECT_EQ(backend->LastFrameStats().drawCalls, 1);
  ASSERT_EQ(own.pixels.size(), atlas.pixels.size());
  int largest = 0;
  for (std::size_t i = 0; i < own.pixels.size(); ++i) {
    largest = std::max(largest, std::abs(own.pixels[i] - atlas.pixels[i]));
  }
  EXPECT_LE(largest, 4);  // rounding of the filter weights and premultiplied colour only
  EXPECT_GT(PixelAt(atlas, *camera, {1.5f, 1.5f, 1.0f})[3], 0);  // the mesh was drawn
}

// Blocks of every kind share a mesh in materials that differ in colours: one
// draw, each keeping its own glow and emission. A different crack texture is a
// different draw.
TEST_F(GlRendererTest, OpaqueMaterialsThatDifferInColoursOnlyShareADraw) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, kSize);
  auto litWith = [](const Color& emission, const Color& glow) {
    auto m = engine::Material::Create("Lit");
    m->SetMainColor(Color(0.2f, 0.2f, 0.2f));
    m->SetColor(engine::shader_ids::EmissionColor(), emission);
    m->SetColor(engine::shader_ids::GlowColor(), glow);
    return m;
  };
  const std::shared_ptr<engine::Material> materials[] = {
      litWith(Color(0.8f, 0.0f, 0.0f), Color::Clear()),
      litWith(Color(0.0f, 0.0f, 0.8f), Color(0.0f, 1.0f, 0.0f, 1.0f))};
  const float xs[] = {-1.5f, 1.5f};
  for (int i = 0; i < 2; ++i) {
    auto* o = t.world.CreateObject("cube");
    o->GetTransform().SetPosition({xs[i], 0.0f, 0.0f});
    o->AddComponent<engine::MeshRenderer>(cube, materials[i]);
  }
  const engine::RgbaImage image = Frame(*backend);
  EXPECT_EQ(backend->LastFrameStats().drawCalls, 1);
  const std::uint8_t* left = PixelAt(image, *camera, {-1.5f, 0.0f, -0.5f});
  const std::uint8_t* right = PixelAt(image, *camera, {1.5f, 0.0f, -0.5f});
  EXPECT_GT(left[0], left[2] + 60);
  EXPECT_GT(right[2], right[0] + 60);

  auto cracked = litWith(Color::Black(), Color::Clear());
  cracked->SetTexture(engine::shader_ids::CrackTex(), engine::Texture::Create(2, 2));
  t.world.CreateObject("cracked")->AddComponent<engine::MeshRenderer>(cube, cracked);
  Frame(*backend);
  EXPECT_EQ(backend->LastFrameStats().drawCalls, 2);
}

}  // namespace

#endif  // DEEPVEIN_HAS_SDL
