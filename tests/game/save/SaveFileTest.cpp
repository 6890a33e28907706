// The save on disk: a round trip, damaged files kept aside, and a write cut
// short before its rename leaving the old save as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "game/save/SaveFile.hpp"
#include "tests/support/TempPath.hpp"
#include "tests/support/TestWorld.hpp"

using namespace game;
namespace fs = std::filesystem;

namespace {

// Gives each test a save directory of its own that does not exist yet, and removes it again at the
// end.
class SaveFileTest : public ::testing::Test {
 protected:
  SaveFileTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name in the path keeps tests that run at the same time out of each other's files.
    // The removal below clears what an aborted run may have left.
    dir = testing_support::TempPath(std::string("deepvein_save_") + info->name(), "");
    fs::remove_all(dir);
  }
  ~SaveFileTest() override { fs::remove_all(dir); }
  // Writes the text straight to the save's path, past SaveFile, so a test can plant content that
  // Write would not produce. The stream is a temporary and closes at the end of its statement, so
  // the file is complete before a Load.
  void Put(const std::string& text) {
    fs::create_directories(dir);
    std::ofstream(dir / "save.json") << text;
  }
  static SaveData Sample() {
    SaveData d;
    // The last count is the largest int, so the round trip covers the top of the range too.
    d.counts = {1250, 31, 7, 2147483647};
    d.pickaxeIndex = 2;
    d.upgradeCount = 2;
    d.enhanceCount = 1;
    d.music = false;
    d.hintDone = true;
    return d;
  }

  testing_support::TestWorld t;  // captures the warnings
  fs::path dir;
};

TEST_F(SaveFileTest, WhatIsWrittenIsReadBack) {
  SaveFile file(dir);
  SaveData missing;
  // Not even the directory exists yet. That counts as a missing save, not a damaged one, and the
  // Write below has to create the directory itself.
  EXPECT_EQ(file.Load(missing), SaveFile::LoadResult::Missing);
  ASSERT_TRUE(file.Write(Sample()));
  SaveData back;
  // A new SaveFile does the reading, so the data can only come from disk.
  EXPECT_EQ(SaveFile(dir).Load(back), SaveFile::LoadResult::Loaded);
  EXPECT_EQ(back, Sample());
  EXPECT_FALSE(fs::exists(file.TempPath()));
}

TEST_F(SaveFileTest, ADamagedOrForeignSaveIsKeptAsideAndTheGameStartsFresh) {
  const std::string good = Sample().ToJson();
  // The cases go from unparsable text through a wrong version, a short list, a negative count and
  // a wrong type to numbers out of range. The last one is valid JSON, since leading spaces are
  // allowed, so only its size can rule it out.
  const std::string cases[] = {
      "",
      "{ not json",
      good.substr(0, good.size() / 2),  // cut off
      R"({"version": 2, "counts": [1,2,3,4]})",
      R"({"version": 1, "counts": [1,2,3]})",
      R"({"version": 1, "counts": [1,2,3,-4], "pickaxeIndex": 0, "upgradeCount": 0,
          "enhanceCount": 0, "music": true, "effects": true, "hintDone": false})",
      R"({"version": 1, "counts": [1,2,3,4], "pickaxeIndex": "two", "upgradeCount": 0,
          "enhanceCount": 0, "music": true, "effects": true, "hintDone": false})",
      // Numbers past int (read as an int they would wrap: 4294967296 to 0), then a
      // file far larger than any save.
      R"({"version": 1, "counts": [1,2,3,4], "pickaxeIndex": 4294967296, "upgradeCount": 0,
          "enhanceCount": 0, "music": true, "effects": true, "hintDone": false})",
      R"({"version": 1, "counts": [1,2,3,4], "pickaxeIndex": 0, "upgradeCount": -2147483649,
          "enhanceCount": 0, "music": true, "effects": true, "hintDone": false})",
      R"({"version": 1, "counts": [1,2,3,4], "pickaxeIndex": 0, "upgradeCount": 0,
          "enhanceCount": 18446744073709551615, "music": true, "effects": true, "hintDone": false})",
      R"({"version": 1, "counts": [1,2,18446744073709551615,4], "pickaxeIndex": 0,
          "upgradeCount": 0, "enhanceCount": 0, "music": true, "effects": true, "hintDone": false})",
      R"({"version": 1, "counts": [1,2,3,1e400], "pickaxeIndex": 0, "upgradeCount": 0,
          "enhanceCount": 0, "music": true, "effects": true, "hintDone": false})",
      std::string(70000, ' ') + good,
  };
  int n = 0;
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    Put(text);
    SaveFile file(dir);
    SaveData out;
    // A marker: if a failed Load wrote any count before giving up, the 99 would be gone.
    out.counts[0] = 99;
    EXPECT_EQ(file.Load(out), SaveFile::LoadResult::Damaged);
    EXPECT_EQ(out.counts[0], 99);  // nothing half-read
    ++n;
    // Each round uses a new SaveFile, yet the number goes up by one, because the backups of
    // earlier rounds are still in the directory and must not be overwritten.
    ASSERT_EQ(file.BackupPath(), dir / ("save.damaged-" + std::to_string(n) + ".json"));
    std::ifstream kept(file.BackupPath());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), text);
    // The damaged file was moved, not copied, which leaves the path free for a new save.
    EXPECT_FALSE(fs::exists(file.Path()));
  }
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning, "kept it as save.damaged-"), n);
}

// A pipe at the save's path would block the start for good if it were read.
TEST_F(SaveFileTest, ASaveThatIsNoRegularFileIsSetAsideUnread) {
  fs::create_directories(dir);
  ASSERT_EQ(::mkfifo((dir / "save.json").c_str(), 0600), 0);
  SaveFile file(dir);
  SaveData out;
  EXPECT_EQ(file.Load(out), SaveFile::LoadResult::Damaged);
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning, "not a regular file"), 1);
  // The backup is still a pipe, so it was renamed as it stood and not read and copied.
  EXPECT_TRUE(fs::is_fifo(file.BackupPath()));
  EXPECT_TRUE(file.Write(Sample())) << "a fresh save takes its place";
}

TEST_F(SaveFileTest, AWriteCutShortBeforeTheRenameLeavesTheOldSave) {
  SaveFile file(dir);
  ASSERT_TRUE(file.Write(Sample()));
  SaveData newer = Sample();
  newer.counts = {9, 9, 9, 9};
  ASSERT_TRUE(file.WriteTemp(newer));  // ... and the process dies here
  SaveData back;
  // The newer temporary file lies beside the save, but Load goes by the save itself until a rename
  // has replaced it.
  EXPECT_EQ(SaveFile(dir).Load(back), SaveFile::LoadResult::Loaded);
  EXPECT_EQ(back, Sample());
  // The next write replaces the stale temporary file.
  ASSERT_TRUE(file.Write(newer));
  EXPECT_EQ(SaveFile(dir).Load(back), SaveFile::LoadResult::Loaded);
  EXPECT_EQ(back, newer);
}

TEST(SaveFileDirectory, FollowsXdgDataHomeThenHome) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // Copied into strings because a later setenv or unsetenv may invalidate the pointers getenv
  // returned.
  const std::string oldXdg = xdg ? xdg : "", oldHome = home ? home : "";
  setenv("XDG_DATA_HOME", "/data/x", 1);
  setenv("HOME", "/home/p", 1);
  // XDG_DATA_HOME wins while both are set; HOME with .local/share is only the fallback once it is
  // unset.
  EXPECT_EQ(SaveFile::DefaultDirectory(), fs::path("/data/x/deepvein"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(SaveFile::DefaultDirectory(), fs::path("/home/p/.local/share/deepvein"));
  // No else is needed here, as the variable is already unset at this point. HOME was set above, so
  // it has to be removed if it was not there before.
  if (xdg) setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
  if (home)
    setenv("HOME", oldHome.c_str(), 1);
  else
    unsetenv("HOME");
}

}  // namespace
