/*
 * Checks a particle system from the outside, through its particle counts, play state, particle
 * data and the render list it feeds. Tests set systems up while their object is inactive, activate
 * them, advance the world and compare the outcome with numbers worked out from rate, bursts and
 * lifetimes. Bursts come out during a simulation step and not at the moment of playing, so a test
 * has to step at least once before it reads them. Particles emitted in a step start at age zero,
 * which is why age checks take one step first and then the time they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "tests/support/TestWorld.hpp"

namespace engine {
namespace {

// The test framework builds a new fixture for each test, so every test starts with its own world
// and can't see systems left behind by another.
class ParticleSystemTest : public ::testing::Test {
 protected:
  // A system configured before it first plays (the object starts inactive, as an
  // effect template is built, then goes active and plays on awake).
  ParticleSystem* Make(const std::function<void(ParticleSystem&)>& configure,
                       Transform* parent = nullptr) {
    // The object has to be inactive before the component is added, or the system would start
    // playing before configure had run. The defaults give particles 10 s to live, longer than the
    // tests that keep this value run, and a rate of zero, so a test counts only the emission it
    // asked for.
    SceneObject* o = t.world.CreateObject("fx", parent);
    o->SetActive(false);
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->Main().startLifetime = 10.0f;
    ps->Main().startSpeed = 1.0f;
    ps->Emission().rateOverTime = 0.0f;
    // Runs after the defaults so that it can override them, and before activation so that the
    // first cycle already uses the final settings.
    configure(*ps);
    o->SetActive(true);
    return ps;
  }

  testing_support::TestWorld t;
};

// No case lasts longer than 3 s and particles live for 10 s, so none expires and the live count
// equals the total emitted, unless the particle limit cuts it off.
TEST_F(ParticleSystemTest, EmissionCountsForRatesAndBursts) {
  struct Case {
    const char* name;
    std::function<void(ParticleSystem&)> configure;
    float seconds;
    int expected;
  };
  const Case cases[] = {
      {"rate 10/s over 1 s", [](ParticleSystem& ps) { ps.Emission().rateOverTime = 10.0f; }, 1.0f,
       10},
      {"rate 10/s over 0.5 s", [](ParticleSystem& ps) { ps.Emission().rateOverTime = 10.0f; }, 0.5f,
       5},
      {"rate 7/s over 3 s", [](ParticleSystem& ps) { ps.Emission().rateOverTime = 7.0f; }, 3.0f,
       21},
      {"burst of 30 at t=0",
       [](ParticleSystem& ps) {
         ps.Emission().bursts = {{0.0f, 30}};
       },
       1.0f / 60.0f, 30},
      {"burst fires once per cycle",
       [](ParticleSystem& ps) {
         // The case sets no duration, so it relies on the default cycle not starting over within 2
         // s; a restart would add another 30.
         ps.Emission().bursts = {{0.0f, 30}};
       },
       2.0f, 30},
      {"burst later in the cycle",
       [](ParticleSystem& ps) {
         // Stops at 0.45 s, just short of the burst time of 0.5 s, so a burst that fires early
         // shows up as 4 instead of 0.
         ps.Emission().bursts = {{0.5f, 4}};
       },
       0.45f, 0},
      {"burst with three cycles",
       [](ParticleSystem& ps) {
         // The values are time, count, cycles and interval: 5 particles at 0, 0.1 and 0.2 s give
         // 15, and nothing more follows up to 0.5 s.
         ps.Emission().bursts = {{0.0f, 5, 3, 0.1f}};
       },
       0.5f, 15},
      {"looping burst each cycle",
       [](ParticleSystem& ps) {
         // In 2.5 s the 1 s cycle begins at 0, 1 and 2 s, so the burst fires three times: 3 * 4 =
         // 12.
         ps.Main().duration = 1.0f;
         ps.Emission().bursts = {{0.0f, 4}};
       },
       2.5f, 12},
      {"rate stops at the end of a one-shot cycle",
       [](ParticleSystem& ps) {
         // Emission covers only the first 0.5 s, 0.5 * 10 = 5 particles. The remaining 1.5 s must
         // add none.
         ps.Main().duration = 0.5f;
         ps.Main().loop = false;
         ps.Emission().rateOverTime = 10.0f;
       },
       2.0f, 5},
      {"rate and burst add up",
       [](ParticleSystem& ps) {
         ps.Emission().rateOverTime = 10.0f;
         ps.Emission().bursts = {{0.0f, 3}};
       },
       1.0f, 13},
      {"max particles caps everything",
       [](ParticleSystem& ps) {
         // Both sources would go far past the limit, the burst with 30 and the rate with 100. The
         // burst alone fills the 8 places, and later emission finds no room because nothing dies
         // within the second.
         ps.Main().maxParticles = 8;
         ps.Emission().rateOverTime = 100.0f;
         ps.Emission().bursts = {{0.0f, 30}};
       },
       1.0f, 8},
      {"emission module off",
       [](ParticleSystem& ps) {
         ps.Emission().enabled = false;
         ps.Emission().rateOverTime = 100.0f;
       },
       1.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem* ps = Make(c.configure);
    t.StepSeconds(c.seconds);
    EXPECT_EQ(ps->ParticleCount(), c.expected);
    // The cases share one world, so each system is removed before the next case; otherwise it
    // would go on simulating alongside the later ones.
    t.world.DestroyImmediate(&ps->GetSceneObject());
  }
}

TEST_F(ParticleSystemTest, LongFramesEmitWhatTheyCover) {
  ParticleSystem* ps = Make([](ParticleSystem& p) {
    p.Main().duration = 1.0f;
    p.Emission().rateOverTime = 10.0f;
    p.Emission().bursts = {{0.0f, 2}};
  });
  // Calls the system directly with one large delta, so emission has to be split at the cycle ends
  // inside a single step instead of being handled once per call.
  ps->Simulate(2.5f);  // one step across two cycle ends
  // The rate gives 2.5 * 10 = 25. Bursts of 2 fall at 0, 1 and 2 s and give 6. The cycle time
  // wraps twice, leaving 0.5 s.
  EXPECT_EQ(ps->ParticleCount(), 25 + 6);
  EXPECT_NEAR(ps->Time(), 0.5f, 1e-4f);
}

// Two equal systems are stopped in the two ways, side by side, so any difference comes from the
// stop behaviour alone.
TEST_F(ParticleSystemTest, StopLetsParticlesFinishStopAndClearRemovesThem) {
  auto configure = [](ParticleSystem& p) {
    p.Main().startLifetime = 1.0f;
    p.Emission().rateOverTime = 20.0f;
  };
  ParticleSystem* soft = Make(configure);
  ParticleSystem* hard = Make(configure);
  t.StepSeconds(0.5f);
  ASSERT_EQ(soft->ParticleCount(), 10);
  ASSERT_EQ(hard->ParticleCount(), 10);

  soft->Stop();
  hard->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  // After a plain stop the system is in between: no longer playing or emitting, yet alive and not
  // stopped while particles remain. IsStopped becomes true only when the last one is gone.
  EXPECT_FALSE(soft->IsPlaying());
  EXPECT_FALSE(soft->IsEmitting());
  EXPECT_TRUE(soft->IsAlive());
  EXPECT_FALSE(soft->IsStopped());
  EXPECT_EQ(soft->ParticleCount(), 10);
  EXPECT_EQ(hard->ParticleCount(), 0);
  EXPECT_FALSE(hard->IsAlive());
  EXPECT_TRUE(hard->IsStopped());

  t.StepSeconds(0.3f);
  EXPECT_EQ(soft->ParticleCount(), 10);  // no new ones, the old ones live on
  // The youngest particles were born just before 0.5 s and live for 1 s, so all are dead by 1.5 s.
  // The test is now at 0.5 + 0.3 + 0.8 = 1.6 s.
  t.StepSeconds(0.8f);
  EXPECT_EQ(soft->ParticleCount(), 0);
  EXPECT_FALSE(soft->IsAlive());
  EXPECT_TRUE(soft->IsStopped());

  // Play after a stop starts a fresh cycle.
  soft->Play();
  EXPECT_TRUE(soft->IsPlaying());
  EXPECT_EQ(soft->Time(), 0.0f);
  t.StepSeconds(0.5f);
  EXPECT_EQ(soft->ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, ParticlesExpireAtTheEndOfTheirLifetime) {
  ParticleSystem* ps = Make([](ParticleSystem& p) {
    p.Main().loop = false;
    p.Main().duration = 0.1f;
    // A range with equal ends behaves like the single value, so all 10 particles expire together.
    p.Main().startLifetime = {0.5f, 0.5f};
    p.Emission().bursts = {{0.0f, 10}};
  });
  t.StepSeconds(0.4f);
  EXPECT_EQ(ps->ParticleCount(), 10);
  EXPECT_TRUE(ps->IsPlaying());  // the cycle is over but particles still live
  EXPECT_FALSE(ps->IsEmitting());
  // Brings the total to 0.6 s, past the 0.5 s lifetime. With the one-shot cycle long over, the
  // last death also ends playing, without a call to Stop.
  t.StepSeconds(0.2f);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, RandomLifetimesStayInRange) {
  ParticleSystem* ps = Make([](ParticleSystem& p) {
    p.Main().startLifetime = {0.2f, 0.6f};
    p.Main().startSize = {0.5f, 2.0f};
    p.Main().startSpeed = {1.0f, 3.0f};
    // A burst of 200 gives enough samples to look at the spread as well as the limits.
    p.Emission().bursts = {{0.0f, 200}};
  });
  t.Step();
  bool shortLived = false;
  bool longLived = false;
  for (const Particle& p : ps->Particles()) {
    ASSERT_GE(p.lifetime, 0.2f);
    ASSERT_LE(p.lifetime, 0.6f);
    ASSERT_GE(p.startSize, 0.5f);
    ASSERT_LE(p.startSize, 2.0f);
    // Speed is measured back from the velocity vector, so rounding can push it slightly past the
    // range. Lifetime and size are compared without a tolerance.
    ASSERT_GE(glm::length(p.velocity), 1.0f - 1e-4f);
    ASSERT_LE(glm::length(p.velocity), 3.0f + 1e-4f);
    shortLived |= p.lifetime < 0.3f;
    longLived |= p.lifetime > 0.5f;
  }
  // Staying in range isn't enough, since a constant would pass too. Some lifetimes must lie near
  // each end, below 0.3 and above 0.5.
  EXPECT_TRUE(shortLived && longLived);
}

TEST_F(ParticleSystemTest, StartSizeAndLengthScaleReachTheRenderList) {
  ParticleSystem* ps = Make([](ParticleSystem& p) { p.Emission().bursts = {{0.0f, 3}}; });
  // What the laser does every frame: start size = width, length scale from the distance.
  ps->SetStartSize(0.1f);
  ps->SetRenderMode(ParticleRenderMode::StretchedBillboard);
  ps->SetLengthScale(200.0f);
  ps->GetTransform().SetLocalScale({2, 2, 2});
  t.Step();
  EXPECT_EQ(ps->StartSize().min, 0.1f);
  EXPECT_EQ(ps->StartSize().max, 0.1f);
  // The object's scale of 2 must not leak into the particle data. It is applied when the list is
  // collected, where 0.1 * 2 gives the 0.2 expected below.
  for (const Particle& p : ps->Particles()) EXPECT_FLOAT_EQ(p.size, 0.1f);

  RenderList list;
  RenderList::Collect(t.world, {}, list);
  ASSERT_EQ(list.ParticleBatches().size(), 1u);
  const ParticleBatch& b = list.ParticleBatches()[0];
  EXPECT_EQ(b.renderMode, ParticleRenderMode::StretchedBillboard);
  EXPECT_FLOAT_EQ(b.lengthScale, 200.0f);
  ASSERT_EQ(b.count, 3u);
  // Local simulation: the object's scale sizes the drawn particles.
  EXPECT_FLOAT_EQ(list.ParticleVertices()[b.first].size, 0.2f);
}

TEST_F(ParticleSystemTest, ColourAndSizeOverLifetime) {
  ParticleSystem* ps = Make([](ParticleSystem& p) {
    p.Main().startLifetime = 1.0f;
    p.Main().startSize = 2.0f;
    p.Main().startColor = Color(1, 0.5f, 0, 1);
    p.ColorOverLifetime() = {true, Color::White(), Color::White().WithAlpha(0.0f)};
    p.SizeOverLifetime() = {true, 1.0f, 0.0f};
    p.Emission().bursts = {{0.0f, 1}};
  });
  t.Step();
  ASSERT_EQ(ps->ParticleCount(), 1);
  EXPECT_FLOAT_EQ(ps->Particles()[0].size, 2.0f);
  EXPECT_FLOAT_EQ(ps->Particles()[0].color.a, 1.0f);
  // The step above emitted the particle at age 0. Thirty more steps age it by 0.5 s, half its
  // lifetime.
  t.Step(30);
  const Particle& p = ps->Particles()[0];
  EXPECT_NEAR(p.age, 0.5f, 1e-4f);
  // Halfway, the size factor from 1 to 0 is 0.5, so the start size of 2 becomes 1. Alpha fades to
  // 0.5 in the same way.
  EXPECT_NEAR(p.size, 1.0f, 1e-3f);
  EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
  EXPECT_NEAR(p.color.g, 0.5f, 1e-6f);  // rgb keeps the start colour
}

// Size and colour are brought up to date when read: read once after many
// steps, or after every step, they come out the same to the bit, and they keep
// the over-lifetime settings of the step that aged the particles.
TEST_F(ParticleSystemTest, LookReadLateEqualsLookReadEveryStep) {
  auto configure = [](ParticleSystem& p) {
    // The shared seed gives both systems the same random lifetimes and sizes; without it they
    // couldn't be compared particle by particle.
    p.SetRandomSeed(9);
    p.Main().startLifetime = {0.5f, 1.5f};
    p.Main().startSize = {1.0f, 2.0f};
    p.Main().simulationSpace = ParticleSimulationSpace::World;
    p.ColorOverLifetime() = {true, Color(1, 0.5f, 0.25f, 1), Color::White().WithAlpha(0.0f)};
    p.SizeOverLifetime() = {true, 1.5f, 0.25f};
    p.Emission().bursts = {{0.0f, 6}, {0.2f, 6}};
  };
  ParticleSystem* everyStep = Make(configure);
  ParticleSystem* late = Make(configure);
  // Forty steps are about 0.67 s. Some of the first burst may have expired, so removal is covered
  // too, while the burst at 0.2 s is younger than the shortest lifetime of 0.5 s and keeps the
  // list from being empty.
  for (int i = 0; i < 40; ++i) {
    t.Step();
    (void)everyStep->Particles();
  }
  // Settings changed after the step apply from the next step on.
  late->SizeOverLifetime().end = 5.0f;
  late->ColorOverLifetime().enabled = false;
  // This is the first read of the late system. It must still use the settings in force at the last
  // step, not the two just changed.
  const auto a = everyStep->Particles();
  const auto b = late->Particles();
  ASSERT_EQ(a.size(), b.size());
  ASSERT_FALSE(a.empty());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].size, b[i].size);
    EXPECT_EQ(a[i].color, b[i].color);
    EXPECT_NE(a[i].color, a[i].startColor);  // the colour did change with age
  }
  EXPECT_EQ(everyStep->GetBounds().center, late->GetBounds().center);
  EXPECT_EQ(everyStep->GetBounds().extents, late->GetBounds().extents);
}

TEST_F(ParticleSystemTest, GravityAndShapeSteerTheParticles) {
  ParticleSystem* falling = Make([](ParticleSystem& p) {
    // With no start speed and no shape the particle begins at rest, so its velocity later comes
    // from gravity alone.
    p.Main().startSpeed = 0.0f;
    p.Main().gravityModifier = 1.0f;
    p.Main().simulationSpace = ParticleSimulationSpace::World;
    p.Shape().enabled = false;
    p.Emission().bursts = {{0.0f, 1}};
  });
  ParticleSystem* cone = Make([](ParticleSystem& p) {
    p.Shape().shape = ParticleShapeType::Cone;
    p.Shape().angle = 20.0f;
    p.Shape().radius = 0.5f;
    p.Emission().bursts = {{0.0f, 100}};
  });
  ParticleSystem* hemi = Make([](ParticleSystem& p) {
    p.Shape().shape = ParticleShapeType::Hemisphere;
    p.Shape().radius = 2.0f;
    p.Emission().bursts = {{0.0f, 100}};
  });
  t.Step();
  // Sixty steps after emission make one second of fall, so the speed downwards equals gravity,
  // 9.81. The tolerance covers the rounding of 60 additions.
  t.Step(60);
  ASSERT_EQ(falling->ParticleCount(), 1);
  EXPECT_NEAR(falling->Particles()[0].velocity.y, -9.81f, 1e-3f);
  for (const Particle& p : cone->Particles()) {
    const Vector3 dir = glm::normalize(p.velocity);
    // The z part of a unit vector is the cosine of its angle to the z axis. A cone of 20 degrees
    // therefore allows no value below cos 20, about 0.94.
    ASSERT_GE(dir.z, std::cos(20.0f * 3.14159265f / 180.0f) - 1e-4f);
  }
  for (const Particle& p : hemi->Particles()) ASSERT_GE(p.velocity.z, 0.0f);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheObjectWorldParticlesStayBehind) {
  auto configure = [](ParticleSimulationSpace space) {
    return [space](ParticleSystem& p) {
      p.Main().startSpeed = 0.0f;
      p.Main().simulationSpace = space;
      p.Shape().enabled = false;
      p.Emission().bursts = {{0.0f, 1}};
    };
  };
  ParticleSystem* local = Make(configure(ParticleSimulationSpace::Local));
  ParticleSystem* world = Make(configure(ParticleSimulationSpace::World));
  t.Step();
  // The objects move after the particles exist, and no step follows. Any shift of the local
  // particle must therefore come from the conversion to world space at collection.
  local->GetTransform().SetPosition({5, 0, 0});
  world->GetTransform().SetPosition({5, 0, 0});
  RenderList list;
  RenderList::Collect(t.world, {}, list);
  ASSERT_EQ(list.ParticleVertices().size(), 2u);
  std::vector<float> xs;
  for (const ParticleVertex& v : list.ParticleVertices()) xs.push_back(v.position.x);
  // Sorted because the test doesn't depend on which of the two systems is collected first.
  std::sort(xs.begin(), xs.end());
  EXPECT_FLOAT_EQ(xs[0], 0.0f);
  EXPECT_FLOAT_EQ(xs[1], 5.0f);
  EXPECT_NEAR(world->GetBounds().center.x, 0.0f, 1e-5f);
  EXPECT_NEAR(local->GetBounds().center.x, 5.0f, 1e-5f);
}

TEST_F(ParticleSystemTest, SeededWorldsReplayEffectsExactly) {
  // Each run has a world of its own, so the seed is the only difference between runs. The system
  // uses its default emission for 30 steps.
  auto run = [](std::uint64_t seed) {
    testing_support::TestWorld w(seed);
    SceneObject* o = w.world.CreateObject("fx");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->Shape().shape = ParticleShapeType::Sphere;
    w.Step(30);
    std::vector<Vector3> out;
    for (const Particle& p : ps->Particles()) out.push_back(p.position);
    return out;
  };
  const auto a = run(1);
  // Two empty results would compare equal and prove nothing.
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, run(1));
  EXPECT_NE(a, run(2));

  // A fixed seed repeats across plays.
  ParticleSystem* ps = Make([](ParticleSystem& p) {
    p.SetRandomSeed(42);
    p.Emission().bursts = {{0.0f, 5}};
  });
  t.Step();
  const Vector3 first = ps->Particles()[0].velocity;
  // Clearing removes the old particles, so index 0 after the replay is a newly emitted one whose
  // velocity has to be drawn again from the fixed seed.
  ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  ps->Play();
  t.Step();
  EXPECT_EQ(ps->Particles()[0].velocity, first);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystems) {
  auto idle = [](ParticleSystem& p) {
    // Keeps the systems idle on activation, so that playing can only come from the calls under
    // test.
    p.Main().playOnAwake = false;
    p.Emission().rateOverTime = 10.0f;
  };
  ParticleSystem* root = Make(idle);
  ParticleSystem* child = Make(idle, &root->GetTransform());
  ParticleSystem* grandchild = Make(idle, &child->GetTransform());
  EXPECT_FALSE(root->IsPlaying());
  root->Play();
  EXPECT_TRUE(child->IsPlaying());
  EXPECT_TRUE(grandchild->IsPlaying());
  t.StepSeconds(0.5f);
  EXPECT_EQ(grandchild->ParticleCount(), 5);
  // Passing false limits the call to the root, so the child keeps emitting. The next stop includes
  // children and must reach the grandchild two levels down.
  root->Stop(false);
  EXPECT_TRUE(child->IsEmitting());
  root->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(root->IsAlive());
  EXPECT_EQ(grandchild->ParticleCount(), 0);
  // Leaves just the middle system running, which separates the two forms of IsAlive on the root:
  // true with children counted, false without.
  child->Play(false);
  EXPECT_FALSE(grandchild->IsPlaying());
  EXPECT_TRUE(root->IsAlive());  // a child is emitting
  EXPECT_FALSE(root->IsAlive(false));
}

TEST_F(ParticleSystemTest, ReactivationPlaysAgainFromAClearStart) {
  ParticleSystem* ps = Make([](ParticleSystem& p) { p.Emission().bursts = {{0.0f, 7}}; });
  t.Step();
  ASSERT_EQ(ps->ParticleCount(), 7);
  ps->GetSceneObject().SetActive(false);
  // Deactivation clears at once, without waiting for a step.
  EXPECT_EQ(ps->ParticleCount(), 0);
  t.Step(5);  // inactive systems do not simulate
  EXPECT_FALSE(ps->IsPlaying());
  ps->GetSceneObject().SetActive(true);
  EXPECT_TRUE(ps->IsPlaying());
  t.Step();
  // Exactly 7 shows that the burst fired again and that none of the earlier particles came back.
  EXPECT_EQ(ps->ParticleCount(), 7);
}

TEST_F(ParticleSystemTest, StopActionsRunOnceTheSystemIsDone) {
  ParticleSystem* destroyed = Make([](ParticleSystem& p) {
    p.Main().loop = false;
    p.Main().duration = 0.1f;
    p.Main().startLifetime = 0.2f;
    p.Main().stopAction = ParticleStopAction::Destroy;
    p.Emission().bursts = {{0.0f, 3}};
  });
  ParticleSystem* disabled = Make([](ParticleSystem& p) {
    p.Main().startLifetime = 0.2f;
    p.Main().stopAction = ParticleStopAction::Disable;
    p.Emission().bursts = {{0.0f, 3}};
  });
  // The object is going to be destroyed, after which the raw pointer must not be used. The handle
  // turns false instead.
  Handle<SceneObject> gone(&destroyed->GetSceneObject());
  t.StepSeconds(0.1f);
  disabled->Stop();
  // About 0.2 s have passed, but the burst was at age 0 after the first step and is one step short
  // of its lifetime. Both objects must still be there, since the action waits for the last
  // particle.
  t.StepSeconds(0.1f);
  EXPECT_TRUE(gone);
  EXPECT_TRUE(disabled->GetSceneObject().ActiveSelf());
  t.StepSeconds(0.2f);
  EXPECT_FALSE(gone);
  EXPECT_FALSE(disabled->GetSceneObject().ActiveSelf());
}

TEST_F(ParticleSystemTest, FollowsScaledTimeUnlessToldOtherwise) {
  auto configure = [](bool unscaled, float speed) {
    return [=](ParticleSystem& p) {
      p.Main().useUnscaledTime = unscaled;
      p.Main().simulationSpeed = speed;
      p.Emission().rateOverTime = 10.0f;
    };
  };
  ParticleSystem* scaled = Make(configure(false, 1.0f));
  ParticleSystem* unscaled = Make(configure(true, 1.0f));
  ParticleSystem* doubled = Make(configure(false, 2.0f));
  // With time scaled to zero only the unscaled system advances. Back at 1, one second gives 10
  // particles at normal speed and 20 at double speed.
  t.world.GetTime().timeScale = 0.0f;
  t.StepSeconds(1.0f);
  EXPECT_EQ(scaled->ParticleCount(), 0);
  EXPECT_EQ(unscaled->ParticleCount(), 10);
  t.world.GetTime().timeScale = 1.0f;
  t.StepSeconds(1.0f);
  EXPECT_EQ(scaled->ParticleCount(), 10);
  EXPECT_EQ(doubled->ParticleCount(), 20);
}

TEST_F(ParticleSystemTest, SteadyEmissionKeepsItsStorage) {
  ParticleSystem* ps = Make([](ParticleSystem& p) {
    p.Main().startLifetime = 0.5f;
    p.Main().maxParticles = 64;
    p.Emission().rateOverTime = 100.0f;
  });
  t.StepSeconds(1.0f);
  // One second is enough to reach the steady state, where 100 per second living 0.5 s keep about
  // 50 alive, under the limit of 64. From here, new particles must reuse the places of dead ones
  // without reallocating.
  const Particle* storage = ps->Particles().data();
  t.StepSeconds(2.0f);
  EXPECT_EQ(ps->Particles().data(), storage);
  EXPECT_LE(ps->ParticleCount(), 64);
  EXPECT_GE(ps->ParticleCount(), 45);
}

// A finished system drops out of the per-frame work; whatever starts it again
// (Play, Emit, a pooled object shown again) brings it back.
TEST_F(ParticleSystemTest, IdleSystemsLeaveTheFrameUntilSomethingStartsThem) {
  RenderRegistry& registry = t.world.Service<RenderRegistry>();
  // Asks the registry for its list anew on each call, and compares pointers only.
  auto awake = [&](const ParticleSystem* ps) {
    const auto list = registry.AwakeParticleSystems();
    return std::find(list.begin(), list.end(), ps) != list.end();
  };
  ParticleSystem* ps = Make([](ParticleSystem& p) {
    p.Main().loop = false;
    p.Main().duration = 0.1f;
    p.Main().startLifetime = 0.2f;
    p.Emission().bursts = {{0.0f, 3}};
  });
  EXPECT_TRUE(awake(ps));
  t.StepSeconds(0.5f);
  EXPECT_TRUE(ps->IsStopped());
  EXPECT_FALSE(awake(ps));
  // Emit adds its particles immediately, with no step in between, and has to put the system back
  // on the list so that they age and expire.
  ps->Emit(2);
  EXPECT_TRUE(awake(ps));
  EXPECT_EQ(ps->ParticleCount(), 2);
  t.StepSeconds(0.5f);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(awake(ps));
  ps->Play();
  EXPECT_TRUE(awake(ps));
  t.Step();
  EXPECT_EQ(ps->ParticleCount(), 3);
  ps->GetSceneObject().SetActive(false);
  // Leaves the list at once even though its 3 particles were still alive.
  EXPECT_FALSE(awake(ps));
  ps->GetSceneObject().SetActive(true);  // plays on awake again
  EXPECT_TRUE(awake(ps));
  t.Step();
  EXPECT_EQ(ps->ParticleCount(), 3);
}

}  // namespace
}  // namespace engine
