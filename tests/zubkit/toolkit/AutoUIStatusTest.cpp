/*
 * Checks how a list of UI statuses is switched by id or by name, through the order of the effects
 * written to a shared log. The fixture builds two statuses that act on one face and one animator,
 * so the sprite left by one step shows up in the entries of the next. Run isolates the entries of
 * one call, and Join puts together the expected entries of two steps. _currentStatus is checked
 * beside the log, with -1 meaning that nothing is current.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/zubkit/toolkit/UIStatusTestScene.hpp"
#include "zubkit/toolkit/AutoUIStatus.hpp"

namespace {

using activation_test::Log;
using activation_test::StatusScene;
using Zubkit::AutoUIStatus;

// Status 0 "Idle", status 1 "Alert", built as a scene builds them.
class AutoUIStatusTest : public ::testing::Test {
 protected:
  AutoUIStatusTest() { Make(false); }

  // May be called again inside a test: status then points at the newest set. Earlier sets stay in
  // the world, so a test that steps it must not leave one that is still waiting to activate
  // itself.
  void Make(bool activateOnAwake) {
    auto idle = s.MakeStatus("Idle");
    auto alert = s.MakeStatus("Alert");
    activation_test::Build(s.t.world, "status", [&](engine::SceneObject& o) {
      status = o.AddComponent<AutoUIStatus>();
      status->activateOnAwake = activateOnAwake;
      status->statusList = {idle, alert};
    });
    // The face and animator are shared by every set built: start each from a blank face.
    s.face->SetSprite(nullptr);
    s.animator->Stop();
    // Cleared last, so entries caused by building and resetting do not count as part of a test.
    s.log.clear();
  }
  // Log of `call`, from a cleared log.
  Log Run(const std::function<void()>& call) {
    s.log.clear();
    call();
    return s.log;
  }
  // Takes the first log by value, so appending leaves the caller's log unchanged.
  static Log Join(Log a, const Log& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  StatusScene s;
  AutoUIStatus* status = nullptr;
};

// The same two operations by id or by name, so both overloads must give identical logs.
struct ByCase {
  const char* name;
  std::function<void(AutoUIStatus&, int)> activate;
  std::function<void(AutoUIStatus&, int)> deactivate;
};

const ByCase kBy[] = {
    {"ById", [](AutoUIStatus& a, int id) { a.ActivateStatus(id); },
     [](AutoUIStatus& a, int id) { a.DeActivateStatus(id); }},
    {"ByName", [](AutoUIStatus& a, int id) { a.ActivateStatus(id == 0 ? "Idle" : "Alert"); },
     [](AutoUIStatus& a, int id) { a.DeActivateStatus(id == 0 ? "Idle" : "Alert"); }},
};

TEST_F(AutoUIStatusTest, ActivatingAnotherStatusFirstDeactivatesTheCurrentOne) {
  for (const ByCase& by : kBy) {
    SCOPED_TRACE(by.name);
    Make(false);
    EXPECT_EQ(status->_currentStatus, -1);
    EXPECT_EQ(Run([&] { by.activate(*status, 0); }), StatusScene::Activated("Idle", "none"));
    EXPECT_EQ(status->_currentStatus, 0);
    // The second argument is the sprite showing when the step starts. Idle begins its deactivation
    // on IdleOn and leaves IdleOff, which is what Alert's activation then finds.
    EXPECT_EQ(Run([&] { by.activate(*status, 1); }),
              Join(StatusScene::Deactivated("Idle", "IdleOn"),
                   StatusScene::Activated("Alert", "IdleOff")));
    EXPECT_EQ(status->_currentStatus, 1);
  }
}

TEST_F(AutoUIStatusTest, DeactivatingDeactivatesTheCurrentStatusFirstAndKeepsItCurrent) {
  for (const ByCase& by : kBy) {
    SCOPED_TRACE(by.name);
    Make(false);
    // Nothing current yet: only Alert's own lists run (its "-" is already on, its "+" off).
    EXPECT_EQ(Run([&] { by.deactivate(*status, 1); }),
              (Log{"color:AlertOff sprite=none", "play:AlertOff sprite=AlertOff"}));
    by.activate(*status, 0);
    // Asking for Alert also runs Idle's deactivation first, because Idle is current. The color
    // entry still sees IdleOff; the play entry already shows AlertOff.
    EXPECT_EQ(Run([&] { by.deactivate(*status, 1); }),
              Join(StatusScene::Deactivated("Idle", "IdleOn"),
                   Log{"color:AlertOff sprite=IdleOff", "play:AlertOff sprite=AlertOff"}));
    // Still 0 although status 0 was just deactivated: deactivating does not reset the index.
    EXPECT_EQ(status->_currentStatus, 0);
  }
}

struct BadCall {
  const char* name;
  std::function<void(AutoUIStatus&)> call;
  // Unknown names are ignored silently, while an id outside the list warns once. With two
  // statuses, 2 is the first id past the end.
  int warnings;
};

TEST_F(AutoUIStatusTest, UnknownNamesAndBadIdsDoNothing) {
  const BadCall calls[] = {
      {"ActivateMissing", [](AutoUIStatus& a) { a.ActivateStatus("Missing"); }, 0},
      {"ActivateOtherCase", [](AutoUIStatus& a) { a.ActivateStatus("idle"); }, 0},
      {"ActivateEmptyName", [](AutoUIStatus& a) { a.ActivateStatus(""); }, 0},
      {"ActivateNegative", [](AutoUIStatus& a) { a.ActivateStatus(-1); }, 1},
      {"ActivatePastTheEnd", [](AutoUIStatus& a) { a.ActivateStatus(2); }, 1},
      {"DeactivateMissing", [](AutoUIStatus& a) { a.DeActivateStatus("Missing"); }, 0},
      {"DeactivatePastTheEnd", [](AutoUIStatus& a) { a.DeActivateStatus(7); }, 1},
  };
  // Makes Idle current first, so a bad call that wrongly deactivated it would leave entries in the
  // log or change the index.
  status->ActivateStatus(0);
  for (const BadCall& c : calls) {
    SCOPED_TRACE(c.name);
    s.t.logs.clear();
    EXPECT_TRUE(Run([&] { c.call(*status); }).empty());
    EXPECT_EQ(status->_currentStatus, 0);
    EXPECT_EQ(s.t.CountLogs(engine::LogLevel::Warning, "AutoUIStatus"), c.warnings);
  }
}

TEST_F(AutoUIStatusTest, ActivateOnAwakeActivatesStatusZeroOnTheFirstFrame) {
  Make(true);
  // Building alone activates nothing; that waits for the first step.
  EXPECT_EQ(status->_currentStatus, -1);
  s.t.Step();
  EXPECT_EQ(status->_currentStatus, 0);
  EXPECT_EQ(s.log, StatusScene::Activated("Idle", "none"));
  s.t.Step(3);
  // One activation writes four entries, so an unchanged size after three more frames shows that it
  // did not run again.
  EXPECT_EQ(s.log.size(), 4u);  // once only

  Make(false);
  s.t.Step();
  EXPECT_EQ(status->_currentStatus, -1);
  EXPECT_TRUE(s.log.empty());
}

TEST_F(AutoUIStatusTest, TheDefaultListHoldsOneEmptyStatusNamedDefault) {
  AutoUIStatus* fresh = nullptr;
  activation_test::Build(s.t.world, "fresh", [&](engine::SceneObject& o) {
    fresh = o.AddComponent<AutoUIStatus>();
    fresh->activateOnAwake = true;
  });
  ASSERT_EQ(fresh->statusList.size(), 1u);
  EXPECT_EQ(fresh->statusList[0].StatusName, "Default");
  s.t.Step();
  EXPECT_EQ(fresh->_currentStatus, 0);
  // Activating an empty status by name is valid: it finds the entry, yet has nothing to log and
  // nothing to warn about.
  fresh->ActivateStatus("Default");
  EXPECT_TRUE(s.log.empty());
  EXPECT_EQ(s.t.CountLogs(engine::LogLevel::Warning), 0);
}

}  // namespace
