/*
 * Checks the lazily loaded settings asset: its defaults, its overrides, its errors and the gravity
 * it passes to physics. The loaded asset is shared static state, so the tests call Unload to start
 * without one. The fixture points the asset root at an empty scratch folder, Write puts a JSON
 * file there, and the next access through _Data_ForReadability or Data reads it. The shipped asset
 * is tested outside the fixture, with the normal root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Assets.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Physics2D.hpp"
#include "tests/support/TestWorld.hpp"
#include "zubkit/toolkit/Data.hpp"

namespace {

using Zubkit::_Data_ForReadability;
using Zubkit::Data;
using Zubkit::GameMode;
namespace fs = std::filesystem;

// Points the asset folder at a scratch folder for the test; restores it after.
class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the running test, so two tests do not share a folder.
    root = fs::temp_directory_path() /
           ("deepvein_data_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left behind.
    fs::remove_all(root);
    fs::create_directories(root / "resources");
    engine::Assets::SetRoot(root);
    // Without this, an asset held from an earlier test would be returned and the scratch folder
    // would not be read.
    _Data_ForReadability::Unload();
  }
  void TearDown() override {
    engine::Assets::SetRoot({});
    // Drops the scratch asset too, since restoring the root alone would leave it held for later
    // tests.
    _Data_ForReadability::Unload();
    fs::remove_all(root);
  }
  void Write(const std::string& json) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next access reads it.
    std::ofstream(root / "resources" / "_DataSO.json") << json;
  }

  fs::path root;
  testing_support::TestWorld t;
};

TEST_F(DataTest, AFreshSectionFadesToOpaqueBlackAndBackWithTheDebugKeysRNCK) {
  // Built directly rather than through Data, so these are the defaults of the struct itself. The
  // two colours differ in alpha alone, 0 against 1.
  const Zubkit::DataContents::Templates fresh;
  EXPECT_EQ(fresh.gameMode, GameMode::Capture);
  EXPECT_EQ(fresh.nextSceneLoadHandler_defaultColor, engine::Color(0, 0, 0, 0));
  EXPECT_EQ(fresh.nextSceneLoadHandler_peakColor, engine::Color(0, 0, 0, 1));
  EXPECT_FLOAT_EQ(fresh.nextSceneLoadHandler_shakeSec, 0.5f);
  EXPECT_FLOAT_EQ(fresh.nextSceneLoadHandler_fadeoutSec, 0.15f);
  EXPECT_FLOAT_EQ(fresh.nextSceneLoadHandler_fadeinSec, 0.4f);
  const Zubkit::DataContents::Debugs keys;
  EXPECT_EQ(keys.debugKey_retry, engine::KeyCode::R);
  EXPECT_EQ(keys.debugKey_next, engine::KeyCode::N);
  EXPECT_EQ(keys.debugKey_clear, engine::KeyCode::C);
  EXPECT_EQ(keys.debugKey_kill, engine::KeyCode::K);
}

TEST_F(DataTest, LoadsLazilyOnFirstAccessAndHoldsTheAssetForTheRun) {
  Write(R"({"_Templates": {"gameMode": "Build", "nextSceneLoadHandler_fadeinSec": 1.5},
            "_Debugs": {"debugKey_retry": "F5"}})");
  Data* data = _Data_ForReadability::Inst();
  ASSERT_NE(data, nullptr);
  // Both accessors must give the same object, not two loads of the file.
  EXPECT_EQ(Data::Ins(), data);
  EXPECT_EQ(Data::Templates().gameMode, GameMode::Build);
  EXPECT_FLOAT_EQ(Data::Templates().nextSceneLoadHandler_fadeinSec, 1.5f);
  EXPECT_FLOAT_EQ(Data::Templates().nextSceneLoadHandler_fadeoutSec, 0.15f);  // left out: default
  EXPECT_EQ(Data::Debugs().debugKey_retry, engine::KeyCode::F5);
  EXPECT_EQ(Data::Debugs().debugKey_next, engine::KeyCode::N);

  // Held: a changed file is not read again.
  Write(R"({"_Templates": {"gameMode": "Capture"}})");
  // Still Build from the first file, although the file on disk now says Capture.
  EXPECT_EQ(Data::Templates().gameMode, GameMode::Build);
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0);
}

TEST_F(DataTest, AMissingOrBadAssetIsOneClearErrorDefaultsMeanwhileAndTheNextAccessRetries) {
  struct Case {
    const char* json;  // nullptr: no file
    // Text that the one error must contain: the file name when it is absent or cannot be parsed,
    // the JSON path when a value is wrong.
    const char* expect;
  };
  const Case cases[] = {
      {nullptr, "_DataSO.json"},
      {"{ not json", "_DataSO.json"},
      {R"({"_Templates": {"gameMode": "Player"}})", "/_Templates/gameMode"},
      {R"({"_Templates": {"nextSceneLoadHandler_fadeoutSec": -1}})",
       "/_Templates/nextSceneLoadHandler_fadeoutSec"},
      {R"({"_Debugs": {"debugKey_kill": "Kill"}})", "/_Debugs/debugKey_kill"},
      {R"({"_Debugs": []})", "/_Debugs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json != nullptr ? c.json : "(no file)");
    // Starts each case with nothing held, so that it gets its own load and its own report.
    _Data_ForReadability::Unload();
    // Needed for the case with no file, and it keeps one case's file from reaching the next.
    fs::remove(root / "resources" / "_DataSO.json");
    if (c.json != nullptr) Write(c.json);
    t.logs.clear();
    EXPECT_EQ(_Data_ForReadability::Inst(), nullptr);
    EXPECT_EQ(Data::Templates().gameMode, GameMode::Capture);  // a fresh section's
    EXPECT_EQ(Data::Debugs().debugKey_retry, engine::KeyCode::R);
    // An ASSERT, because the next line's message reads logs.back(), which needs at least one
    // entry.
    ASSERT_EQ(t.CountLogs(engine::LogLevel::Error), 1);  // every access retried, reported once
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error, c.expect), 1) << t.logs.back().text;
  }
  // Mended, the next access finds it.
  Write(R"({"_Templates": {"gameMode": "Build"}})");
  // No Unload before this: a failed load must not be held, or the mended file would go unread.
  ASSERT_NE(_Data_ForReadability::Inst(), nullptr);
  EXPECT_EQ(Data::Templates().gameMode, GameMode::Build);
}

TEST_F(DataTest, GravityWritesTheYOfBothPhysicsWorldsAndKeepsXAndZ) {
  // Different x and z values in the two worlds, so a component that is reset or copied across
  // shows up.
  engine::Physics::SetGravity({1.0f, -9.81f, 2.0f});
  engine::Physics2D::SetGravity({3.0f, -9.81f});
  const Zubkit::DataContents::Templates& templates = Data::Templates();
  // Callable on a const section because the value goes to the physics worlds rather than into the
  // section.
  templates.SetGravity(-20.0f);
  EXPECT_FLOAT_EQ(templates.Gravity(), -20.0f);
  EXPECT_EQ(engine::Physics::Gravity(), engine::Vector3(1.0f, -20.0f, 2.0f));
  EXPECT_EQ(engine::Physics2D::Gravity(), engine::Vector2(3.0f, -20.0f));
}

TEST(DataShippedTest, TheShippedAssetLoadsCleanAndShipsThePlayersMode) {
  testing_support::TestWorld t;
  _Data_ForReadability::Unload();
  ASSERT_NE(_Data_ForReadability::Inst(), nullptr);
  // A fresh section has Capture, so Build shows that the value came from the asset.
  EXPECT_EQ(Data::Templates().gameMode, GameMode::Build);
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning) + t.CountLogs(engine::LogLevel::Error), 0);
  _Data_ForReadability::Unload();
}

}  // namespace
