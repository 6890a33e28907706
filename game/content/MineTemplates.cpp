#include "game/content/MineTemplates.hpp"

#include <array>
#include <memory>

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/content/MineMaterials.hpp"
#include "game/content/MineMeshes.hpp"
#include "game/content/MineParticles.hpp"
#include "game/content/UiPlaneLock.hpp"
#include "game/field/BlockCont.hpp"
#include "game/field/HitFlash.hpp"
#include "game/field/PoolItem_Pickaxe.hpp"
#include "game/field/TemplateRegistry.hpp"
#include "game/ui/UI_MoveItemCont.hpp"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// How one kind looks: its model, the glow of its seams when cracked, a faint
// self-light for the gem kinds, the colours its chips and sparks fly in, and
// the collider around the model (before kModelScale).
struct BlockLook {
  std::shared_ptr<engine::Mesh> mesh;
  std::shared_ptr<engine::Material> material;
  Color rockChips;
  Color gemSparks;
  Vector3 colliderSize;
};

BlockLook MakeLook(BlockType kind) {
  switch (kind) {
    case BlockType::Stone:
      return {MineMeshes::Stone(),
              MineMaterials::Block(Color(1.0f, 0.75f, 0.45f, 0.55f), Color::Black()),
              Color(0.62f, 0.6f, 0.58f),
              Color(1.0f, 0.85f, 0.6f),
              {0.66f, 0.44f, 0.66f}};
    case BlockType::Stone_Gold:
      return {MineMeshes::StoneGold(),
              MineMaterials::Block(Color(1.0f, 0.8f, 0.35f, 0.6f), Color(0.03f, 0.02f, 0.0f)),
              Color(0.58f, 0.54f, 0.5f),
              Color(1.0f, 0.82f, 0.3f),
              {0.68f, 0.5f, 0.68f}};
    case BlockType::Gold:
      return {MineMeshes::Gold(),
              MineMaterials::Block(Color(1.0f, 0.9f, 0.4f, 0.7f), Color(0.12f, 0.08f, 0.0f)),
              Color(0.95f, 0.72f, 0.2f),
              Color(1.0f, 0.95f, 0.55f),
              {0.64f, 0.5f, 0.64f}};
    case BlockType::Red:
      return {MineMeshes::RedOre(),
              MineMaterials::Block(Color(1.0f, 0.3f, 0.25f, 0.7f), Color(0.1f, 0.0f, 0.01f)),
              Color(0.42f, 0.35f, 0.35f),
              Color(1.0f, 0.25f, 0.25f),
              {0.66f, 0.6f, 0.66f}};
    case BlockType::Blue:
      return {MineMeshes::BlueOre(),
              MineMaterials::Block(Color(0.4f, 0.7f, 1.0f, 0.7f), Color(0.0f, 0.03f, 0.1f)),
              Color(0.45f, 0.48f, 0.56f),
              Color(0.45f, 0.75f, 1.0f),
              {0.62f, 0.8f, 0.62f}};
    case BlockType::Green:
      return {MineMeshes::GreenOre(),
              MineMaterials::Block(Color(0.45f, 1.0f, 0.5f, 0.7f), Color(0.0f, 0.08f, 0.02f)),
              Color(0.45f, 0.5f, 0.42f),
              Color(0.4f, 1.0f, 0.5f),
              {0.68f, 0.6f, 0.68f}};
    case BlockType::TreasureChest:
      return {MineMeshes::Chest(),
              MineMaterials::Block(Color(1.0f, 0.85f, 0.4f, 0.7f), Color(0.04f, 0.03f, 0.0f)),
              Color(0.6f, 0.38f, 0.2f),
              Color(1.0f, 0.85f, 0.35f),
              {0.9f, 0.66f, 0.66f}};
  }
  return MakeLook(BlockType::Stone);
}

// Made once per kind and shared by every block of it and every world: one mesh
// and one material per kind keep the field in one instanced batch per kind.
const BlockLook& Look(BlockType kind) {
  static const std::array<BlockLook, 7> looks = {
      MakeLook(BlockType::Stone),        MakeLook(BlockType::Stone_Gold),
      MakeLook(BlockType::Gold),         MakeLook(BlockType::Red),
      MakeLook(BlockType::Blue),         MakeLook(BlockType::Green),
      MakeLook(BlockType::TreasureChest)};
  switch (kind) {
    case BlockType::Stone:
      return looks[0];
    case BlockType::Stone_Gold:
      return looks[1];
    case BlockType::Gold:
      return looks[2];
    case BlockType::Red:
      return looks[3];
    case BlockType::Blue:
      return looks[4];
    case BlockType::Green:
      return looks[5];
    case BlockType::TreasureChest:
      return looks[6];
  }
  return looks[0];
}

void BuildBlock(SceneObject& root, BlockType kind) {
  engine::World& world = root.GetWorld();
  const BlockLook& look = Look(kind);

  // The body that squashes and hides; the model under it carries the scale so
  // the squash can return `main` to exactly one.
  SceneObject* body = world.CreateObject("Main", &root.GetTransform());
  SceneObject* model = world.CreateObject("Model", &body->GetTransform());
  model->GetTransform().SetLocalScale(Vector3(MineTemplates::kModelScale));
  auto* renderer = model->AddComponent<engine::MeshRenderer>(look.mesh, look.material);

  auto* collider = root.AddComponent<engine::BoxCollider>();
  const Vector3 size = look.colliderSize * MineTemplates::kModelScale;
  collider->SetSize(size);
  collider->SetCenter({0.0f, size.y * 0.5f, 0.0f});

  // Crack levels: no seams on a fresh block, then thin bright seams, wider ones
  // and nearly the whole face glowing as it is about to give (a lower
  // tightness glows wider); the crack texture follows the same steps.
  auto* flash = root.AddComponent<HitFlash>();
  flash->rend = renderer;
  flash->tightness_init = 0.0f;
  flash->tightness_low = 14.0f;
  flash->tightness_mid = 7.0f;
  flash->tightness_high = 3.5f;
  flash->crack_low = 0.35f;
  flash->crack_mid = 0.7f;
  flash->crack_high = 1.0f;

  auto* block = root.AddComponent<BlockCont>();
  block->blockType = kind;
  block->hitFlash = flash;
  block->main = body;
  // Effects sit beside the body, not under it: the burst plays as the body hides.
  block->eff_damage = MineParticles::AddDamage(root, look.rockChips, look.gemSparks);
  block->eff_destroy = MineParticles::AddBurst(root, look.rockChips, look.gemSparks);
}

}  // namespace

std::string MineTemplates::BlockTemplateName(BlockType kind) {
  return "Block_" + std::string(BlockTypeName(kind));
}

engine::Template MineTemplates::Block(BlockType kind) {
  return {BlockTemplateName(kind), [kind](SceneObject& root) { BuildBlock(root, kind); }};
}

void MineTemplates::RegisterBlocks() {
  for (const BlockType kind :
       {BlockType::Stone, BlockType::Stone_Gold, BlockType::Gold, BlockType::Red, BlockType::Blue,
        BlockType::Green, BlockType::TreasureChest}) {
    TemplateRegistry::Register(Block(kind));
  }
}

engine::Template MineTemplates::PickaxeSwing() {
  return {"PickaxeSwing", [](SceneObject& root) {
            static const std::array<std::shared_ptr<engine::Mesh>, kPickaxeModels> models = {
                MineMeshes::WoodPickaxe(), MineMeshes::IronPickaxe(), MineMeshes::CrystalPickaxe()};
            static const std::shared_ptr<engine::Material> material = MineMaterials::Model();
            engine::World& world = root.GetWorld();
            // The hand holds the grip up and to the right of the block; the
            // strike turns the pick 55 degrees counter-clockwise from raised
            // behind the shoulder to its point on the block's top. The swing's
            // plane is tipped back towards the camera, which looks down on the
            // field, so the pick shows its side rather than its edge. Mirrored
            // swings come from the left.
            SceneObject* hand = world.CreateObject("Hand", &root.GetTransform());
            hand->GetTransform().SetLocalPosition({0.8f, 0.64f, 0.1f});
            hand->GetTransform().SetLocalEulerAngles({40.0f, 0.0f, 0.0f});
            SceneObject* pivot = world.CreateObject("Rotate", &hand->GetTransform());
            auto* item = root.AddComponent<PoolItem_Pickaxe>();
            item->obj_rotate = pivot;
            item->angle_init = {0.0f, 0.0f, 51.0f};
            for (std::size_t i = 0; i < models.size(); ++i) {
              SceneObject* m = world.CreateObject("Pickaxe", &pivot->GetTransform());
              m->GetTransform().SetLocalScale(Vector3(1.0f));
              m->AddComponent<engine::MeshRenderer>(models[i], material);
              m->SetActive(false);
              item->obj_pickaxe.emplace_back(m);
            }
          }};
}

engine::Template MineTemplates::MoveItemIcon() {
  return {"MoveItemIcon", [](SceneObject& root) {
            auto* rect = root.AddComponent<engine::RectTransform>();
            rect->SetSizeDelta({84.0f, 84.0f});
            auto* image = root.AddComponent<engine::Image>();
            // Icons fly over buttons; they must never take a touch meant for them.
            image->SetRaycastTarget(false);
            auto* unit = root.AddComponent<UI_MoveItemCont>();
            unit->image_icon = image;
            // A wide scatter reads as a burst on a phone (canvas units).
            unit->positionRange = 130.0f;
            unit->moveRate = 1.0f;
            unit->isMoveEndNotActive = true;
            root.AddComponent<UiPlaneLock>();
          }};
}

engine::SpriteRef MineTemplates::PanelSprite() {
  static const engine::SpriteRef sprite = [] {
    engine::Sprite s;
    s.name = "mine_panel";
    s.texture = "mine_panel";
    s.rect = {0.0f, 0.0f, 64.0f, 64.0f};
    return engine::MakeSprite(std::move(s));
  }();
  return sprite;
}

}  // namespace game
