/*
 * Exercises the outbox queue directly on a real file, with no network involved. A restart is
 * played by building another queue on the same path and calling Load, so whatever carries over
 * must have gone through Save. The checks follow the size bound, the drop count, the ids and the
 * handling of unreadable files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/services/OutboxQueue.hpp"
#include "tests/support/TestWorld.hpp"

namespace {

using game::OutboxQueue;

class OutboxQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Files from an earlier test run would otherwise be loaded as stored items.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  std::vector<std::string> Bodies(const OutboxQueue& q) {
    std::vector<std::string> out;
    for (const auto& item : q.Snapshot()) out.push_back(item.body);
    return out;
  }
  testing_support::TestWorld t;  // captures the log
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "deepvein_outbox" /
                              ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // SetUp does not create the folder "sub", so Save has to create missing parent folders itself.
  std::filesystem::path file = dir / "sub" / "outbox.json";
};

TEST_F(OutboxQueueTest, KeepsTheNewestUpToTheBoundAndSurvivesAReload) {
  OutboxQueue q(file, 3);
  // With a bound of 3, pushing b4 drops b1 and pushing b5 drops b2, which gives the drop count of
  // 2.
  for (int i = 1; i <= 5; ++i) q.Push("/p", "b" + std::to_string(i));
  EXPECT_EQ(Bodies(q), (std::vector<std::string>{"b3", "b4", "b5"}));
  EXPECT_EQ(q.Dropped(), 2u);
  ASSERT_TRUE(q.Save());
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  OutboxQueue again(file, 3);
  again.Load();
  EXPECT_EQ(Bodies(again), Bodies(q));
  EXPECT_EQ(again.Dropped(), 2u);
  // Ids go on from the stored ones, so a removal never hits a stored item by mistake.
  const std::uint64_t id = again.Push("/p", "b6");
  EXPECT_GT(id, q.Snapshot().back().id);
  // The queue held b4, b5 and b6 after the push, so removing the front takes b4.
  EXPECT_TRUE(again.Remove(again.Front()->id));
  EXPECT_EQ(Bodies(again), (std::vector<std::string>{"b5", "b6"}));

  // A smaller bound on the next run drops the oldest at once.
  OutboxQueue smaller(file, 1);
  smaller.Load();
  EXPECT_EQ(Bodies(smaller), (std::vector<std::string>{"b5"}));
  // The second queue was never saved, so the file still holds b3 to b5 and a count of 2. Cutting
  // that down to one item drops two more, which makes 4.
  EXPECT_EQ(smaller.Dropped(), 4u);
}

TEST_F(OutboxQueueTest, ADamagedFileIsMovedAsideAndTheQueueStartsEmpty) {
  // In turn: an item without its body, a root that is not an object, an unsupported version and
  // text that breaks off.
  for (const char* text : {"{\"version\":1,\"items\":[{\"id\":1}]}", "[]", "{\"version\":9}",
                           "{\"version\":1,\"items\""}) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    OutboxQueue q(file, 10);
    q.Load();
    EXPECT_EQ(q.Size(), 0u) << text;
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".bad")) << text;
    EXPECT_FALSE(std::filesystem::exists(file)) << text;
    // Removed so that the next round has to produce its own .bad file.
    std::filesystem::remove(file.string() + ".bad");
  }
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning, "is damaged"), 4);
}

}  // namespace
