/*
 * Loads the whole gallery scene into a test world and works it as a player would, tapping and
 * dragging objects found by name. Results are read back from the status labels, the animators'
 * current states, the content position and which objects are active. Each test gets a freshly
 * loaded scene that has already run one frame.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/anim/ClipAnimator.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollView.hpp"
#include "tests/support/TestWorld.hpp"
#include "zubkit/buttons/ZubButton.hpp"
#include "zubkit/scenes/ZubkitGalleryScene.hpp"

namespace {

using engine::Vector2;
using Zubkit::ZubButton;

class ZubkitGallerySceneTest : public ::testing::Test {
 protected:
  ZubkitGallerySceneTest() {
    t.world.SetScreenSize({1080, 1920});
    Zubkit::RegisterGalleryScene(t.world.GetScenes());
    t.world.GetScenes().LoadSceneNow(Zubkit::ZubkitGalleryScene::kName);
    t.Step();
  }
  // Find() passes over inactive objects, so this suits pieces that are showing. A missing name is
  // reported here with the name attached.
  engine::SceneObject* Object(const std::string& name) {
    engine::SceneObject* o = t.world.Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o;
  }
  Vector2 CentreOf(const std::string& name) {
    return Object(name)->GetComponent<engine::RectTransform>()->WorldRect().center();
  }
  std::string Status(const std::string& section) {
    return Object(section + "Status")->GetComponent<engine::Label>()->Text();
  }
  // Walks the children of the radio's first child instead of using Find(), which could not return
  // a hidden bar. The name check also keeps a missing bar from passing as an unselected one.
  bool SelectedBarShown(const std::string& radio) {
    engine::Transform& visual = *Object(radio)->GetTransform().Children()[0];
    for (engine::Transform* child : visual.Children()) {
      if (child->GetSceneObject().Name() == "SelectedBar")
        return child->GetSceneObject().ActiveSelf();
    }
    ADD_FAILURE() << radio << " has no selection bar";
    return false;
  }
  // The position is read at the time of the call, so it is right after scrolling too. The extra
  // frame lets the button see the hover before the press.
  void Tap(const std::string& name) {
    const Vector2 p = CentreOf(name);
    t.PointerMove(p);
    t.Step();
    t.Tap(p);
  }

  testing_support::TestWorld t;
};

TEST_F(ZubkitGallerySceneTest, LoadsCleanlyWithEveryPiece) {
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning), 0);
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0);
  EXPECT_EQ(t.world.GetScenes().ActiveSceneName(), "ZubkitGallery");
  // Looks 6, radio 3, toggle 1, staggered 4 and replay 1, list 12.
  EXPECT_EQ(t.world.FindObjectsOfType<ZubButton>(true).size(), 27u);
  EXPECT_EQ(Object("DisabledButton")->GetComponent<ZubButton>()->state,
            Zubkit::ButtonAnimationEvent::Disable);
}

TEST_F(ZubkitGallerySceneTest, EverythingOutsideTheListFitsThePortraitScreen) {
  // The search below leaves out inactive graphics, so the row has to be showing to be measured.
  t.StepSeconds(1.0f);  // the staggered row in place
  std::vector<engine::Graphic*> graphics;
  for (engine::Graphic* g : t.world.FindObjectsOfType<engine::Graphic>()) {
    // List items may lie beyond the screen until they are scrolled into view.
    if (g->GetSceneObject().GetComponentInParent<engine::ScrollView>() != nullptr) continue;
    const engine::Rect r = g->GetRectTransform()->WorldRect();
    // Half a pixel of slack on each side absorbs rounding in the layout.
    EXPECT_GE(r.xMin(), -0.5f) << g->GetSceneObject().Name();
    EXPECT_LE(r.xMax(), 1080.5f) << g->GetSceneObject().Name();
    EXPECT_GE(r.yMin(), -0.5f) << g->GetSceneObject().Name();
    EXPECT_LE(r.yMax(), 1920.5f) << g->GetSceneObject().Name();
  }
}

TEST_F(ZubkitGallerySceneTest, TheScaleButtonsRelayFiresOnceItsClickLookHasSettled) {
  Tap("ScaleButton");
  // The relay must still be pending when the tap returns and must have fired 0.2 s later, so both
  // a relay sent at once and a late one fail.
  EXPECT_NE(Status("Looks"), "Scale: relay after the click look");
  t.StepSeconds(0.2f);
  EXPECT_EQ(Status("Looks"), "Scale: relay after the click look");
}

TEST_F(ZubkitGallerySceneTest, ClipLooksShowTheButtonsStateAfterTheEntry) {
  // Gives the entry clip time to end; after that the animator shows the button's state, or ON/OFF
  // for the toggle.
  t.StepSeconds(0.5f);
  EXPECT_EQ(Object("ClipButton")->GetComponent<engine::ClipAnimator>()->CurrentStateName(), "Idle");
  EXPECT_EQ(Object("MusicToggle")->GetComponent<engine::ClipAnimator>()->CurrentStateName(), "OFF");
  Tap("MusicToggle");
  EXPECT_EQ(Object("MusicToggle")->GetComponent<engine::ClipAnimator>()->CurrentStateName(), "ON");
}

TEST_F(ZubkitGallerySceneTest, RadioAndToggleShowTheirStateAndSwitchOnTaps) {
  EXPECT_EQ(Status("Radio"), "Selected: Normal");
  EXPECT_TRUE(SelectedBarShown("RadioNormal"));
  EXPECT_FALSE(SelectedBarShown("RadioEasy"));
  EXPECT_EQ(Status("Toggle"), "Music: off");
  Tap("RadioHard");
  EXPECT_EQ(Status("Radio"), "Selected: Hard");
  EXPECT_TRUE(SelectedBarShown("RadioHard"));
  // Selecting one radio must also clear the one selected at the start.
  EXPECT_FALSE(SelectedBarShown("RadioNormal"));
  Tap("MusicToggle");
  EXPECT_EQ(Status("Toggle"), "Music: on");
}

TEST_F(ZubkitGallerySceneTest, TheStaggeredRowEntersAndReplayRunsItAgain) {
  EXPECT_EQ(t.world.Find("Stagger1"), nullptr);  // hidden for now
  t.StepSeconds(0.85f);
  EXPECT_NE(t.world.Find("Stagger4"), nullptr);
  Tap("ReplayButton");
  // One frame after the replay tap the row is hidden again, which shows that the entrance restarts
  // instead of the row simply staying up.
  t.Step();
  EXPECT_EQ(t.world.Find("Stagger1"), nullptr);
  t.StepSeconds(0.85f);
  EXPECT_NE(t.world.Find("Stagger1"), nullptr);
}

TEST_F(ZubkitGallerySceneTest, TheListScrollsFromADragOnAnItemAndPicksOnATap) {
  auto* content = Object("Content")->GetComponent<engine::RectTransform>();
  const Vector2 start = CentreOf("Item2");
  t.PointerDown(start);
  t.Step();
  // The 20 step gets past the drag threshold and the other two scroll, so the content ends at 220
  // - 20 = 200.
  for (float dy : {20.0f, 120.0f, 220.0f}) {
    t.PointerMove(start + Vector2{0, dy});
    t.Step();
  }
  t.PointerUp(start + Vector2{0, 220});
  t.Step();
  EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 200));
  // The release ends a drag, so it must not count as picking the item the drag began on.
  EXPECT_NE(Status("Scroll"), "Picked item 2");
  Tap("Item5");
  EXPECT_EQ(Status("Scroll"), "Picked item 5");
}

}  // namespace
