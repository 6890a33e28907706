/*
 * Loads small JSON tables through Assets and checks the values, error messages, warnings and file
 * lookup. Each type reads itself from a JsonReader in a static Read function, and nested records
 * get a reader of their own, which is how messages can name the exact element. Most tests parse
 * text directly; the folder test writes a real file and points the global asset root at it for its
 * duration.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Only index and rate must be present. Other fields fall back to the defaults given in Read, so a
// missing tint becomes white.
struct Record {
  int index = 0;
  float rate = 0;
  bool on = false;
  std::string name;
  Vector3 offset{0};
  Color tint;
  static Record Read(const JsonReader& r) {
    Record x;
    x.index = r.Required<int>("index");
    x.rate = r.Required<float>("rate");
    x.on = r.Optional<bool>("on", false);
    x.name = r.Optional<std::string>("name", "");
    x.offset = r.Optional<Vector3>("offset", Vector3{0});
    x.tint = r.Optional<Color>("tint", Color::White());
    return x;
  }
};

struct Table {
  std::vector<Record> records;
  static Table Read(const JsonReader& r) {
    return {r.Array<Record>("records", [](const JsonReader& e) { return Record::Read(e); })};
  }
};

}  // namespace

TEST(Assets, ReadsATable) {
  const Table t = Assets::LoadText<Table>(
      R"({"records":[{"index":1,"rate":2.5,"on":true,"name":"coin","offset":[1,2,3],"tint":"#FF000080"},
                     {"index":2,"rate":3}]})");
  ASSERT_EQ(t.records.size(), 2u);
  EXPECT_EQ(t.records[0].name, "coin");
  EXPECT_EQ(t.records[0].offset, (Vector3{1, 2, 3}));
  // The last two hex digits of the colour are alpha: 0x80 is 128 of 255.
  EXPECT_FLOAT_EQ(t.records[0].tint.a, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(t.records[1].rate, 3.0f);  // an integer is a fine float
}

TEST(Assets, BadInputsGiveOneClearMessage) {
  struct Case {
    const char* json;
    const char* message;
  };
  // A missing field is reported at the object that lacks it, a wrong type at the field itself.
  // Integers are strict, so 1.5 is refused, though a whole number is accepted as a float. The last
  // text has 12 characters, so column 13 is just past its end.
  const Case cases[] = {
      {R"({"records":[{"index":1}]})", "t.json: /records/0: missing required field 'rate'"},
      {R"({"records":[{"index":"1","rate":1}]})",
       "t.json: /records/0/index: expected an integer, got a string"},
      {R"({"records":[{"index":1.5,"rate":1}]})",
       "t.json: /records/0/index: expected an integer, got a number"},
      {R"({"records":{"index":1}})", "t.json: /records: expected an array, got an object"},
      {R"({"records":[{"index":1,"rate":1,"offset":[1,2]}]})",
       "t.json: /records/0/offset: expected [x, y, z]"},
      {R"({"records":[{"index":1,"rate":1,"tint":"red"}]})", "t.json: /records/0/tint: expected a colour"},
      {R"({"records":[{"index":1,"rate":true}]})",
       "t.json: /records/0/rate: expected a number, got a boolean"},
      {R"([1,2])", "t.json: /: expected an object, got an array"},
      {R"({"records":[)", "t.json: line 1 col 13: malformed JSON"},
  };
  for (const Case& c : cases) {
    try {
      Assets::LoadText<Table>(c.json, "t.json");
      // Reached only when the bad input loads without throwing, which would otherwise pass
      // unnoticed.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << "got: " << e.what() << "\nwanted: " << c.message;
    }
  }
}

TEST(Assets, UnknownFieldsWarnOncePerField) {
  TestWorld t;
  Assets::LoadText<Table>(R"({"records":[{"index":1,"rate":1,"speed":4}],"extra":{"a":1}})",
                          "t.json");
  EXPECT_EQ(t.CountLogs(LogLevel::Warning, "t.json: /records/0/speed: unknown field"), 1);
  EXPECT_EQ(t.CountLogs(LogLevel::Warning, "t.json: /extra: unknown field"), 1);
  // The total shows that nothing else warned: known fields and omitted optional ones stay silent.
  EXPECT_EQ(t.CountLogs(LogLevel::Warning), 2);
}

TEST(Assets, LoadsByNameFromTheAssetFolder) {
  const auto root = std::filesystem::temp_directory_path() / "deepvein_assets_test";
  std::filesystem::create_directories(root / "resources");
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded. The name with ".." below would lead to this same file, so its refusal can't come from
  // a missing file.
  std::ofstream(root / "resources" / "_Table.json") << R"({"records":[{"index":4,"rate":1}]})";
  Assets::SetRoot(root);
  EXPECT_EQ(Assets::LoadResource<Table>("_Table").records.at(0).index, 4);
  EXPECT_THROW(Assets::LoadResource<Table>("Missing"), AssetError);
  // Names cannot climb out of the asset folder.
  EXPECT_THROW(Assets::LoadResource<Table>("../resources/_Table"), AssetError);
  // Joining an absolute path onto a folder with std::filesystem drops the folder, so such names
  // need refusing as well.
  EXPECT_THROW(Assets::LoadResource<Table>("/etc/passwd"), AssetError);
  // The root is shared by the whole process, so it is reset before the folder is deleted.
  Assets::SetRoot({});
  std::filesystem::remove_all(root);
}

// EXPECT_EXIT runs the load in a child process, so its exit doesn't end the test run. The expected
// text is matched as a pattern against the child's error output.
TEST(AssetsDeathTest, StartUpFormExitsWithStatusOne) {
  EXPECT_EXIT(Assets::LoadDataOrExit<Table>("NoSuchAsset"), ::testing::ExitedWithCode(1),
              "NoSuchAsset.json: file not found");
}
