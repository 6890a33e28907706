/*
 * Runs the analytics and attribution managers in a small scene against a recorder that takes the
 * place of both service clients. Frames and pause changes drive the managers, and the tests then
 * read back which calls reached the recorder, in what order and with which values. The last test
 * leaves the recorder out and checks what the default clients write to the log when no service is
 * set up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/DeviceId.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/services/AnalyticsManager.hpp"
#include "game/services/AttributionManager.hpp"
#include "game/services/ServiceClients.hpp"
#include "game/services/ServiceRecorder.hpp"
#include "game/services/ServicesContent.hpp"
#include "tests/support/TestWorld.hpp"

namespace game {
// The platform callback's way in.
struct AttributionManagerAccess {
  static void connectIOS(AttributionManager& m, int i) { m.connectIOS(i); }
};
}  // namespace game

namespace {

using game::AnalyticsManager;
using game::AttributionManager;
using game::ServiceRecorder;
using Kind = ServiceRecorder::Kind;

// A single recorder serves as both clients, so CallsOf sorts the calls by kind. SetUp loads the
// scene but runs no frame, which lets a test look at the state before the first one.
class ServiceManagersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::ServiceClients& clients = game::ServiceClients::Of(t.world);
    // Clients and keys are set before the scene is loaded, because the managers already hold the
    // keys when loading is done.
    clients.SetAnalytics(recorder);
    clients.SetAttribution(recorder);
    clients.SetAttributionKeys("key-A", "key-ios");
    t.world.GetScenes().AddScene("Mine", [](engine::World& w) { game::ServicesContent::Build(w); });
    t.world.GetScenes().LoadSceneNow("Mine");
  }
  AttributionManager* Attribution() { return t.world.FindObjectOfType<AttributionManager>(); }

  testing_support::TestWorld t;
  std::shared_ptr<ServiceRecorder> recorder = std::make_shared<ServiceRecorder>();
};

TEST_F(ServiceManagersTest, OneLoginPerRunWithExactlyTheDeviceHashAsUid) {
  t.Step();
  // Reloading the scene brings a second manager and binding; they stay quiet.
  t.world.GetScenes().LoadSceneNow("Mine");
  t.Step(3);
  const auto events = recorder->CallsOf(Kind::Event);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "login");
  // Compares the whole list, so an extra parameter would fail as well as a wrong one.
  EXPECT_EQ(events[0].parameters,
            (std::vector<game::AnalyticsParameter>{{"uid", engine::DeviceId::Get()}}));
  // A salted hash, not the machine id itself.
  EXPECT_EQ(engine::DeviceId::Get().size(), 64u);
  ASSERT_NE(AnalyticsManager::Inst(), nullptr);
  EXPECT_EQ(AnalyticsManager::Inst()->GetAchievementParametersBase(), events[0].parameters);
}

TEST_F(ServiceManagersTest, ConnectsOnTheFirstFrameAndOnEveryResumeWithTheSameKey) {
  AttributionManager* m = Attribution();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->select_SDK_KEY, "key-A");
  EXPECT_EQ(m->SDK_KEY_iOS, "key-ios");
  EXPECT_TRUE(recorder->CallsOf(Kind::Connect).empty());  // not before the first frame
  t.Step();
  EXPECT_EQ(recorder->CallsOf(Kind::Connect).size(), 1u);
  t.world.SetApplicationPaused(true);
  t.Step();
  EXPECT_EQ(recorder->CallsOf(Kind::Connect).size(), 1u);  // pausing connects nothing
  // No frame runs between these three calls, so a resume has to connect within the call itself.
  // The first frame gave one connect and the two resumes add one each, which makes 3.
  t.world.SetApplicationPaused(false);
  t.world.SetApplicationPaused(true);
  t.world.SetApplicationPaused(false);
  const auto connects = recorder->CallsOf(Kind::Connect);
  ASSERT_EQ(connects.size(), 3u);
  for (const auto& c : connects) EXPECT_EQ(c.key, "key-A");
  // Each connect asked for a fresh instance and connected that one.
  const auto instances = recorder->CallsOf(Kind::GetInstance);
  ASSERT_EQ(instances.size(), 3u);
  // Pairs the calls by position: the second connect must use the instance returned by the second
  // request, not the first one again.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(connects[i].instance, instances[i].instance);
}

// One call of connectIOS with the given value, made either after two connects or before any.
struct IosCase {
  const char* name;
  bool connectedFirst;
  int value;
  int reconnects;  // connects connectIOS adds
  friend void PrintTo(const IosCase& c, std::ostream* os) { *os << c.name; }
};

class ConnectIosTest : public ServiceManagersTest, public ::testing::WithParamInterface<IosCase> {};

TEST_P(ConnectIosTest, OnlyThreeConnectsTheLastInstanceAgain) {
  AttributionManager* m = Attribution();
  if (GetParam().connectedFirst) {
    // The first frame connects instance 1. The direct resume call below then creates and connects
    // instance 2.
    t.Step();
    m->OnApplicationPause(false);  // a second instance: the last one is #2
  }
  // Either 2 or 0. Up to here each connect had its own instance request, so the same number also
  // serves as the expected count of requests at the end.
  const std::size_t before = recorder->CallsOf(Kind::Connect).size();
  game::AttributionManagerAccess::connectIOS(*m, GetParam().value);
  const auto connects = recorder->CallsOf(Kind::Connect);
  ASSERT_EQ(connects.size(), before + static_cast<std::size_t>(GetParam().reconnects));
  if (GetParam().reconnects > 0) {
    EXPECT_EQ(connects.back().instance, 2);
  }
  EXPECT_EQ(recorder->CallsOf(Kind::GetInstance).size(), before);  // no new instance
}

// The values 2 and 4 sit on both sides of 3, and -3 checks that the sign counts. The last row has
// the right value but no instance to connect yet, so nothing may happen.
INSTANTIATE_TEST_SUITE_P(Cases, ConnectIosTest,
                         ::testing::Values(IosCase{"ThreeAfterConnects", true, 3, 1},
                                           IosCase{"TwoAfterConnects", true, 2, 0},
                                           IosCase{"FourAfterConnects", true, 4, 0},
                                           IosCase{"MinusThree", true, -3, 0},
                                           IosCase{"ThreeBeforeAnyConnect", false, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ServiceClients, OffByDefaultWithOneDebugLinePerCallAndNoValues) {
  testing_support::TestWorld t;
  const engine::LogLevel level = engine::Log::MinLevel();
  // The lines looked for are written at debug level, so the minimum is lowered for the calls.
  engine::Log::SetMinLevel(engine::LogLevel::Debug);
  game::ServiceClients& clients = game::ServiceClients::Of(t.world);
  const game::AnalyticsParameter p[] = {{"uid", "secret-uid"}};
  clients.Analytics().LogEvent("login", p);
  // The result is used at once, so the switched-off client must still return an instance. Both
  // calls together may write only one line.
  clients.Attribution().GetInstance("secret-key")->Connect();
  // Restored before the first ASSERT, which would leave the test early and keep the lower level
  // for the tests after it.
  engine::Log::SetMinLevel(level);
  ASSERT_EQ(t.logs.size(), 2u);
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Debug, "analytics off: event login"), 1);
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Debug, "attribution off"), 1);
  for (const auto& l : t.logs) EXPECT_EQ(l.text.find("secret"), std::string::npos);
}

}  // namespace
