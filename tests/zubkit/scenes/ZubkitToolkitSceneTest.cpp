/*
 * Loads the toolkit scene at a chosen screen size and drives it as a user would, by tapping its
 * buttons and looking at the named objects afterwards. World lookups by name skip inactive
 * objects, so a null result means switched off or destroyed. Tests use Object for what must be
 * there and call Find directly where absence is a valid answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/Camera.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/TestWorld.hpp"
#include "zubkit/scenes/ZubkitToolkitScene.hpp"

namespace {

using engine::Vector2;

class ZubkitToolkitSceneTest : public ::testing::Test {
 protected:
  void Load(engine::Vector2Int screen = {1080, 1920}) {
    // The size is set before the scene is built, so its layout starts from the right window.
    t.world.SetScreenSize(screen);
    Zubkit::RegisterToolkitScene(t.world.GetScenes());
    t.world.GetScenes().LoadSceneNow(Zubkit::ZubkitToolkitScene::kName);
    t.Step();
  }
  engine::SceneObject* Object(const std::string& name) {
    engine::SceneObject* o = t.world.Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o;
  }
  Vector2 CentreOf(const std::string& name) {
    return Object(name)->GetComponent<engine::RectTransform>()->WorldRect().center();
  }
  void Tap(const std::string& name) {
    const Vector2 p = CentreOf(name);
    // The pointer rests on the target for one frame before the tap, and the position is worked out
    // afresh each time because objects may have moved.
    t.PointerMove(p);
    t.Step();
    t.Tap(p);
  }
  int Problems() const {
    return t.CountLogs(engine::LogLevel::Warning) + t.CountLogs(engine::LogLevel::Error);
  }

  testing_support::TestWorld t;
};

TEST_F(ZubkitToolkitSceneTest, LoadsCleanlyAndEveryPieceMovesOnItsOwn) {
  Load();
  const engine::Vector3 dot = Object("LoopDot")->GetTransform().LocalPosition();
  const engine::Vector3 spinner = Object("Spinner")->GetTransform().EulerAngles();
  // Just the yaw is compared, since the pivot sways about the vertical axis.
  const float camera = Object("CameraPivot")->GetTransform().EulerAngles().y;
  t.StepSeconds(0.5f);
  EXPECT_NE(Object("LoopDot")->GetTransform().LocalPosition(), dot);
  EXPECT_NE(Object("Spinner")->GetTransform().EulerAngles(), spinner);
  EXPECT_NE(Object("CameraPivot")->GetTransform().EulerAngles().y, camera);
  // The parallel billboard faces the way the camera does, even as it sways.
  const engine::Vector3 view = engine::Camera::Main()->GetTransform().Forward();
  // The dot product of two unit vectors is the cosine of the angle between them, so 0.999 allows
  // about 2.6 degrees.
  EXPECT_GT(glm::dot(Object("BillboardParallel")->GetTransform().Forward(), view), 0.999f);
  EXPECT_EQ(Problems(), 0);
}

TEST_F(ZubkitToolkitSceneTest, TheMoverCardSlidesOffAndFliesBackHome) {
  Load();
  // Home is read after the entry flight; earlier, the card would still be on its way and the final
  // comparison would use the wrong place.
  t.StepSeconds(0.6f);  // the entry flight
  const engine::Vector3 home = Object("MoverCard")->GetTransform().LocalPosition();
  Tap("MoverButton");
  t.StepSeconds(0.6f);
  EXPECT_EQ(t.world.Find("MoverCard"), nullptr);  // off and switched off
  EXPECT_EQ(Object("MoverButton")->GetComponentInChildren<engine::Label>()->Text(), "Bring in");

  Tap("MoverButton");
  engine::SceneObject* card = Object("MoverCard");
  // One tap has just been handled, so the card is active again but still far to the left of home.
  EXPECT_LT(card->GetTransform().LocalPosition().x, home.x - 100.0f);  // coming in from the left
  t.StepSeconds(0.6f);
  EXPECT_EQ(card->GetTransform().LocalPosition(), home);
  EXPECT_EQ(Problems(), 0);
}

TEST_F(ZubkitToolkitSceneTest, StatusButtonsSwitchTheNamedLook) {
  Load();
  EXPECT_TRUE(Object("StatusIdle")->ActiveSelf());
  const engine::Color idleFrame = Object("StatusFrame")->GetComponent<engine::Graphic>()->GetColor();
  Tap("StatusAlertButton");
  EXPECT_EQ(t.world.Find("StatusIdle"), nullptr);
  EXPECT_NE(t.world.Find("StatusAlert"), nullptr);
  EXPECT_NE(Object("StatusFrame")->GetComponent<engine::Graphic>()->GetColor(), idleFrame);
  Tap("StatusDoneButton");
  EXPECT_EQ(t.world.Find("StatusAlert"), nullptr);
  EXPECT_NE(t.world.Find("StatusDone"), nullptr);
}

TEST_F(ZubkitToolkitSceneTest, TheCrateDestroysItselfAndANewOneCanBeMade) {
  Load();
  ASSERT_NE(t.world.Find("Crate"), nullptr);
  Tap("SpawnButton");  // one at a time
  // Long enough for the crate's lifetime to run out, so the next tap finds the place free.
  t.StepSeconds(3.0f);
  EXPECT_EQ(t.world.Find("Crate"), nullptr);
  Tap("SpawnButton");
  EXPECT_NE(t.world.Find("Crate"), nullptr);
}

TEST_F(ZubkitToolkitSceneTest, TheLimiterBandInsetsOnlyOnWindowsTallerThanNineBySixteen) {
  // At a width of 1080, nine by sixteen is 1920 high. A height of 2400 leaves 480 over, split into
  // 240 at the top and 240 at the bottom. The upper offset is negative because it points inward
  // from the top edge.
  for (const auto& [screen, inset] : {std::pair{engine::Vector2Int{1080, 1920}, 0.0f},
                                      std::pair{engine::Vector2Int{1080, 2400}, 240.0f}}) {
    Load(screen);
    auto* band = Object("LimitBand")->GetComponent<engine::RectTransform>();
    EXPECT_EQ(band->OffsetMin(), Vector2(0.0f, inset)) << screen.y;
    EXPECT_EQ(band->OffsetMax(), Vector2(0.0f, -inset)) << screen.y;
  }
}

}  // namespace
