/*
 * Gives the field tests a ready scene and the means to drive it. TraceCapture reads back trace
 * events, the template helpers describe blocks and pickaxes, and FieldTestScene turns field points
 * into pointer input. Its constructor makes the shared records first, builds the objects with them
 * and runs one frame. After that, input calls set the pointer and a later t.Step() lets the game
 * react.
 */
#pragma once
// A small mining field for the field tests, built the way a scene is (fields
// linked before the first Awake): a watcher with a parameter record, the hub,
// a camera looking straight down with a physics raycaster, an event system, a
// 10 x 10 field tile on layer "RayField", the attack area, the field ray, the
// pickaxe pool, a bare sound manager and icon pool, and the block field with a
// stone, a gold and a chest kind.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Layers.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/PhysicsRaycaster.hpp"
#include "game/core/GameTrace.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/field/AttackAreaCont.hpp"
#include "game/field/BlockCont.hpp"
#include "game/field/BlockManager.hpp"
#include "game/field/FieldRayManager.hpp"
#include "game/field/HitFlash.hpp"
#include "game/field/PoolManager.hpp"
#include "game/field/TresureChestCont.hpp"
#include "game/sound/SoundManager.hpp"
#include "game/ui/UI_PoolManager.hpp"
#include "tests/support/TempPath.hpp"
#include "tests/support/TestWorld.hpp"

namespace field_test {

inline constexpr int kRayFieldLayer = 8;

// Records every trace event of its lifetime; Events() ends the recording.
class TraceCapture {
 public:
  // The suite and test name go into the path, so tests with different names write separate files.
  // The trace is opened and closed through static calls, so use one capture at a time.
  TraceCapture() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = testing_support::TempPath(
        std::string("trace_") + info->test_suite_name() + "_" + info->name(), ".jsonl");
    EXPECT_TRUE(game::GameTrace::Open(path_));
  }
  // Closes before deleting, for a test that never called Events(); after Events() the trace is
  // closed already and this is a second call.
  ~TraceCapture() {
    game::GameTrace::Close();
    std::remove(path_.c_str());
  }
  std::vector<nlohmann::json> Events(const std::string& name) {
    // The first call closes the trace before reading so that the file is complete, then keeps the
    // parsed lines. Later calls filter the same lines under another name, so events after the
    // first call are missing from the result.
    if (!read_) {
      game::GameTrace::Close();
      std::ifstream in(path_);
      for (std::string line; std::getline(in, line);) lines_.push_back(nlohmann::json::parse(line));
      read_ = true;
    }
    std::vector<nlohmann::json> out;
    for (const auto& e : lines_) {
      if (e["event"] == name) out.push_back(e);
    }
    return out;
  }

 private:
  std::string path_;
  std::vector<nlohmann::json> lines_;
  bool read_ = false;
};

// A block kind: a root with the block component and a half-unit box collider,
// a visible body and the hit flash on it.
template <class Block = game::BlockCont>
engine::Template BlockTemplate(std::string name, game::BlockType type) {
  // The builder runs when the template is instantiated, after this function has returned, so it
  // captures the type by value.
  return {std::move(name), [type](engine::SceneObject& root) {
            engine::World& w = root.GetWorld();
            auto* box = root.AddComponent<engine::BoxCollider>();
            // Half a unit high and centred at 0.25, the box spans y = 0 to 0.5, so a block stands
            // on its own origin.
            box->SetSize({0.5f, 0.5f, 0.5f});
            box->SetCenter({0.0f, 0.25f, 0.0f});
            engine::SceneObject* body = w.CreateObject("body", &root.GetTransform());
            auto* rend = body->AddComponent<engine::MeshRenderer>(engine::Mesh::Cube(),
                                                                  engine::Material::Create("Lit"));
            auto* flash = root.AddComponent<game::HitFlash>();
            flash->rend = rend;
            auto* block = root.AddComponent<Block>();
            block->blockType = type;
            block->hitFlash = flash;
            block->main = body;
          }};
}

// The models hang under one pivot, so turning obj_rotate turns them together. With `models` at 0
// the item still has its pivot but an empty model list.
inline engine::Template PickaxeTemplate(int models = 2) {
  return {"Pickaxe", [models](engine::SceneObject& root) {
            engine::World& w = root.GetWorld();
            auto* item = root.AddComponent<game::PoolItem_Pickaxe>();
            engine::SceneObject* pivot = w.CreateObject("pivot", &root.GetTransform());
            item->obj_rotate = pivot;
            for (int i = 0; i < models; ++i) {
              item->obj_pickaxe.emplace_back(
                  w.CreateObject("model" + std::to_string(i), &pivot->GetTransform()));
            }
          }};
}

// A kind named "Stone" gets a template named "Block_Stone". The type goes into both the record and
// the template's block, so the two agree.
inline game::BlockData Kind(const char* name, game::BlockType type, int rate, int maxHP,
                            int itemIndex, int itemCount) {
  game::BlockData d;
  d.blockName = name;
  d.blockTemplate = BlockTemplate(std::string("Block_") + name, type);
  d.blockType = type;
  d.rate = rate;
  d.maxHP = maxHP;
  d.itemIndex = itemIndex;
  d.itemCount = itemCount;
  return d;
}

// Wraps one kind as the whole table, with its rate set to 100 whatever the caller gave. The record
// is taken by value, so the caller's own keeps its rate.
inline std::shared_ptr<game::SO_BlockData> OnlyKind(game::BlockData d) {
  auto so = std::make_shared<game::SO_BlockData>();
  d.rate = 100;
  so->blockData.push_back(std::move(d));
  return so;
}

class FieldTestScene {
 public:
  // Record 0 is `param`; record 1 (for switching) is `other`.
  explicit FieldTestScene(game::DebugGameParam param = {}, game::DebugGameParam other = Other()) {
    // FieldRayManager looks its layer up by name, so the name has to exist before the first frame.
    engine::Layers::SetName(kRayFieldLayer, "RayField");
    // The records are copied into the list below, so their indices are set first; they match the
    // list positions 0 and 1.
    param.index = 0;
    other.index = 1;
    params = std::make_shared<game::SO_DebugGameParam>();
    params->debugGameParam = {param, other};
    blockData = std::make_shared<game::SO_BlockData>();
    blockData->blockData = {Kind("Stone", game::BlockType::Stone, 60, 3, 1, 3),
                            Kind("Gold", game::BlockType::Gold, 40, 5, 1, 10),
                            Kind("TreasureChest", game::BlockType::TreasureChest, 0, 3, 2, 20)};
    // Build() hands params and blockData to the components, so both must be filled by now.
    t.world.BuildScene([this](engine::World& w) { Build(w); });
    t.Step();  // first frame: the watcher starts the loop
  }

  static game::DebugGameParam Other() {
    game::DebugGameParam p;
    p.areaSize = 2.0f;
    p.attackValue = 2;
    return p;
  }

  // Where the camera shows a field point.
  engine::Vector2 Screen(engine::Vector3 world) const {
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  void Press(engine::Vector3 world) {
    // Remembered because Release() takes no position and lifts the pointer here.
    pointer_ = Screen(world);
    t.PointerDown(pointer_);
  }
  void Move(engine::Vector3 world) { MoveScreen(Screen(world)); }
  void MoveScreen(engine::Vector2 screen) {
    pointer_ = screen;
    t.PointerMove(pointer_);
  }
  // Lifts the finger where it last was.
  void Release() { t.PointerUp(pointer_); }

  // A block placed straight into the container, as scene content.
  template <class Block = game::BlockCont>
  Block* PlaceBlock(engine::Vector3 localPosition, int hp = 3,
                    game::BlockType type = game::BlockType::Stone) {
    engine::SceneObject* o =
        engine::Instantiate(BlockTemplate<Block>("Placed", type), &container->GetTransform());
    o->GetTransform().SetLocalPosition(localPosition);
    Block* block = o->GetComponent<Block>();
    // Set before Init(), so that the block starts up with the requested maximum.
    block->HP_Max = hp;
    block->Init();
    return block;
  }

  // Reads the flag of obj_main, a child of the object that carries AttackAreaCont, so hiding the
  // area leaves that component's object active.
  bool AreaShown() const { return area->obj_main->ActiveSelf(); }

  // Declared first and so destroyed last, after the record pointers below. The raw pointers are
  // filled by Build(), point into this world and own nothing, so they must not be used once the
  // scene is gone.
  testing_support::TestWorld t;
  std::shared_ptr<game::SO_DebugGameParam> params;
  std::shared_ptr<game::SO_BlockData> blockData;
  game::GameWatcher* watcher = nullptr;
  game::UpdateManager* hub = nullptr;
  game::FieldRayManager* ray = nullptr;
  game::AttackAreaCont* area = nullptr;
  game::PoolManager* pool = nullptr;
  game::SoundManager* sound = nullptr;
  game::BlockManager* blocks = nullptr;
  engine::Camera* camera = nullptr;
  engine::SceneObject* tile = nullptr;
  engine::SceneObject* container = nullptr;

 private:
  engine::Vector2 pointer_{0.0f};

  void Build(engine::World& w) {
    engine::SceneObject* gw = w.CreateObject("GameWatcher");
    watcher = gw->AddComponent<game::GameWatcher>();
    watcher->so_debugGameParam = params;
    hub = w.CreateObject("UpdateManager")->AddComponent<game::UpdateManager>();

    engine::SceneObject* cam = w.CreateObject("Camera");
    cam->GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    cam->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});  // looking straight down
    camera = cam->AddComponent<engine::Camera>();
    cam->AddComponent<engine::PhysicsRaycaster>();
    w.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();

    tile = w.CreateObject("FieldTile");
    tile->SetLayer(kRayFieldLayer);
    tile->GetTransform().SetPosition({0.0f, -0.01f, 0.0f});
    tile->GetTransform().SetLocalScale({10.0f, 1.0f, 10.0f});
    // The scale makes this 10 x 0.02 x 10. Centred at y = -0.01 it spans -0.02 to 0, so a ray from
    // above meets the surface at y = 0.
    tile->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 0.02f, 1.0f});
    container = w.CreateObject("Blocks");

    engine::SceneObject* areaObject = w.CreateObject("AttackArea");
    engine::SceneObject* areaMain = w.CreateObject("AreaMain", &areaObject->GetTransform());
    engine::SceneObject* areaMesh = w.CreateObject("AreaMesh", &areaMain->GetTransform());
    auto* mesh = areaMesh->AddComponent<engine::MeshRenderer>(engine::Mesh::Plane(),
                                                              engine::Material::Create("Unlit"));
    area = areaObject->AddComponent<game::AttackAreaCont>();
    area->obj_main = areaMain;
    area->colmesh = mesh;

    ray = w.CreateObject("FieldRay")->AddComponent<game::FieldRayManager>();

    engine::SceneObject* poolObject = w.CreateObject("Pool");
    pool = poolObject->AddComponent<game::PoolManager>();
    pool->pf_pickaxe = PickaxeTemplate();
    pool->container_item = w.CreateObject("Pickaxes", &poolObject->GetTransform());
    sound = w.CreateObject("Sound")->AddComponent<game::SoundManager>();
    w.CreateObject("Icons")->AddComponent<game::UI_PoolManager>();

    blocks = w.CreateObject("BlockManager")->AddComponent<game::BlockManager>();
    blocks->so_blockData = blockData;
    blocks->blockContainer = container;
    blocks->fieldTile = tile;
  }
};

}  // namespace field_test
