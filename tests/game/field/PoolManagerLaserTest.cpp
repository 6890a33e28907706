/*
 * Fires lasers through the pool's Set_Laser and checks which template and which pooled item each
 * colour gets. The fixture's scene starts with lasers switched off, so the shots here come from
 * direct calls and the pool holds nothing else. An item counts as busy while its object is active;
 * once the world has stepped past the end of the shot it is hidden, and a later call for the same
 * colour gets it back.
 */
#include <gtest/gtest.h>

#include "tests/game/field/LaserTestScene.hpp"

using namespace engine;
using namespace game;
using field_test::LaserTestScene;

namespace {

class PoolManagerLaser : public ::testing::Test {
 protected:
  PoolManagerLaser() {
    s.blocks->CreateBlock(1);
    block = s.blocks->list_block[0].Get();
  }
  // Fires and waits until the shot is back in the pool.
  PoolItem_Laser* FireAndFinish(LaserType type) {
    PoolItem_Laser* item = s.pool->Set_Laser(type, block);
    // The hit lands about a second after firing and a short fade follows, so 1.3 s covers the
    // whole shot.
    s.t.StepSeconds(1.3f);
    EXPECT_FALSE(item->GetSceneObject().ActiveSelf());
    return item;
  }

  // A laser hit takes 100 of these 1000 HP, so the block outlives the few shots a test fires at
  // it.
  LaserTestScene s{1000, false};
  BlockCont* block = nullptr;
};

TEST_F(PoolManagerLaser, EachColourHasItsOwnTemplateGreenIncluded) {
  struct Case {
    LaserType type;
    const Template* expected;
    const char* name;
  };
  for (const Case& c : {Case{LaserType::Blue, &s.pool->pf_laser_blue, "Laser_Blue"},
                        Case{LaserType::Red, &s.pool->pf_laser_red, "Laser_Red"},
                        Case{LaserType::Green, &s.pool->pf_laser_green, "Laser_Green"}}) {
    const Template* t = s.pool->GetLaserTemplate(c.type);
    EXPECT_EQ(t, c.expected);
    ASSERT_TRUE(t != nullptr && *t);
    EXPECT_EQ(t->name, c.name);
    PoolItem_Laser* item = s.pool->Set_Laser(c.type, block);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->laserType, c.type);
    EXPECT_EQ(item->GetTransform().Parent(), &s.pool->container_laser->GetTransform());
  }
  // A value past the three colours gets no template at all, not a fallback to one of them.
  EXPECT_EQ(s.pool->GetLaserTemplate(static_cast<LaserType>(3)), nullptr);
  EXPECT_EQ(s.pool->pool_laser.size(), 3u);
}

TEST_F(PoolManagerLaser, AFreeLaserIsReusedOnlyForItsOwnColour) {
  PoolItem_Laser* blue = FireAndFinish(LaserType::Blue);
  PoolItem_Laser* red = FireAndFinish(LaserType::Red);
  EXPECT_NE(red, blue);  // the free blue one is no red laser
  // Both items are free here, so each colour must find its own and the pool stays at two.
  EXPECT_EQ(s.pool->Set_Laser(LaserType::Blue, block), blue);
  EXPECT_EQ(s.pool->Set_Laser(LaserType::Red, block), red);
  EXPECT_EQ(s.pool->pool_laser.size(), 2u);
  // Both busy now: another of either colour is a new one.
  EXPECT_NE(s.pool->Set_Laser(LaserType::Blue, block), blue);
  EXPECT_EQ(s.pool->pool_laser.size(), 3u);
}

TEST_F(PoolManagerLaser, AMissingTemplateIsAnErrorNotACrash) {
  s.pool->pf_laser_red = {};
  EXPECT_EQ(s.pool->Set_Laser(LaserType::Red, block), nullptr);
  EXPECT_EQ(s.t.CountLogs(LogLevel::Error, "no laser template for Red"), 1);
  // A template without the pooled component is dropped rather than kept and
  // made again on every shot.
  s.pool->pf_laser_red = {"Bare", [](SceneObject&) {}};
  EXPECT_EQ(s.pool->Set_Laser(LaserType::Red, block), nullptr);
  EXPECT_TRUE(s.pool->pool_laser.empty());
}

TEST_F(PoolManagerLaser, ATemplateSetUpForAnotherColourTakesTheColourItStandsFor) {
  // The red slot now builds an item that is set up as blue. Unless Set_Laser stamps the requested
  // colour on it, the next search for a free red item would miss it and the pool would grow with
  // each shot.
  s.pool->pf_laser_red = LaserContent::Laser(LaserType::Blue);
  PoolItem_Laser* item = s.pool->Set_Laser(LaserType::Red, block);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->laserType, LaserType::Red);
  s.t.StepSeconds(1.3f);
  EXPECT_EQ(s.pool->Set_Laser(LaserType::Red, block), item);  // so it is found again
}

}  // namespace
