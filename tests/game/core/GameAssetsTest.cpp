// Hostile data assets, one row each: a copy of the shipped asset folder with
// one file changed must fail with one clear message (or, for the rows that
// load, warn once and briefly) and never crash, hang or read without end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/assets/JsonParser.hpp"
#include "game/core/GameAssets.hpp"
#include "tests/support/TempPath.hpp"
#include "tests/support/TestWorld.hpp"
#include "zubkit/buttons/ZubSoButtonScale.hpp"
#include "zubkit/buttons/ZubSoButtonTint.hpp"
#include "zubkit/toolkit/ColorSo.hpp"
#include "zubkit/toolkit/Data.hpp"
#include "zubkit/toolkit/ZubCanvasLimitMax.hpp"

namespace fs = std::filesystem;
using namespace engine;
using namespace game;

namespace {

// A stand-in for any asset with a position: none of the shipped ones has a vector.
struct Placed {
  Vector3 position;
  static Placed Read(const JsonReader& r) { return {r.Required<Vector3>("position")}; }
};

// What the test places at the row's path. Text writes the row's content; the other kinds ignore it
// and put something there that is not a regular file.
enum class Put { Text, Fifo, Folder, Device };

// One case: the file to replace, what to put there, how to load it and what must come of it. The
// members with defaults stand last, so most rows can stop after `expect` and get a text file, a
// full table load and an expected failure.
struct Row {
  const char* name;
  std::string file;  // under the asset folder
  // The whole new text of the file, not a patch. A row whose fault lies elsewhere, such as in the
  // asset name, passes the shipped text unchanged.
  std::string content;
  // Looked up as a substring, so a row may leave out the start or the tail of a message. It must
  // not be empty, because an empty fragment would be found in any error, even in none.
  const char* expect;  // a fragment of the error; for a row that loads, of its warning
  // A plain function pointer, so a row's lambda cannot capture; it has to name the asset itself.
  void (*load)() = [] { GameAssets::LoadTables(); };
  Put put = Put::Text;
  // When true, the load must succeed and log exactly one warning that contains `expect`.
  bool loads = false;
};

// Binary mode keeps the bytes as they are on disk, which matters for rows that expect a line, a
// column or a byte count. A file that cannot be opened gives an empty string, which Edit then
// reports as lacking its fragment.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Remembers the root in force at the first call. The test later points Assets at its temporary
// folder, and without the static the next row would copy from that folder instead of the shipped
// one. The first call must therefore come before the first SetRoot; building the rows sees to
// that.
const fs::path& Shipped() {
  static const fs::path root = Assets::Root();
  return root;
}

// The shipped file with the first `from` made `to`.
std::string Edit(const std::string& file, const std::string& from, const std::string& to) {
  std::string text = ReadText(Shipped() / file);
  // Takes the first match only, so a fragment that occurs in several records changes the earliest
  // one. That is why many expected paths name record 0.
  const std::size_t at = text.find(from);
  if (at == std::string::npos) {
    // Without this a shipped value that has since changed would leave the file unedited, and the
    // row would fail later with a puzzling message. The failure is the non-fatal kind because
    // ASSERT macros cannot be used in a function that returns a value.
    ADD_FAILURE() << file << " has no " << from;
    return text;
  }
  return text.replace(at, from.size(), to);
}

// Nested(2) gives [[]]. The brackets balance, so the text is valid JSON and depth is its only
// offence.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string ManyUnknownKeys(int count) {
  std::string keys;
  // Numbered names keep the keys distinct, so the duplicate-key check stays out of the way. Each
  // entry ends in a comma, which is valid because the shipped file's own keys follow: a count of 2
  // begins the file with { "k0": 0, "k1": 0, and then the original text.
  for (int i = 0; i < count; ++i) keys += "\"k" + std::to_string(i) + "\": 0, ";
  return Edit("data/SO_Item.json", "{", "{ " + keys);
}

const std::string kParams = "data/SO_DebugGameParam.json";
const std::string kBlocks = "data/SO_BlockData.json";
const std::string kItems = "data/SO_Item.json";

// Several expectations depend on the exact layout of the shipped files. The oversized row adds
// 16777216 spaces to SO_Item.json and expects 16777503 bytes, so the shipped file has to be 287
// bytes long. The NUL and syntax rows name a line and column in the same file. In the flood row,
// 5000 unknown keys with 4980 summed up leave 20 named one by one. Adding an item or changing the
// indentation means updating these numbers too.
std::vector<Row> Rows() {
  // Serves as an anchor inside record 0. New fields are added right after it, which is why their
  // errors and warnings read /debugGameParam/0/. Both the anchor and each addition end in a comma,
  // so the JSON stays valid.
  const std::string memo = R"("memo": "the defaults: a calm first minute, no lasers yet",)";
  // The whole run of four fields is the anchor, since a single one such as the item count could
  // match elsewhere. Each row that uses it repeats all four and changes one, so the fault lies in
  // that field alone.
  const std::string firstBlock = R"("rate": 42, "maxHP": 2, "itemIndex": 1, "itemCount": 1)";
  // Must match the shipped Coin row character for character, spaces included. The duplicate-key
  // row swaps in the same object with a second icon.
  const std::string coin = R"({ "itemIndex": 1, "itemName": "Coin", "icon": "coin" })";
  // The shipped alert colour, four components from 0 to 1. The colour rows replace the whole array
  // to vary its count, the type of an element or its range.
  const std::string alert = "[0.93, 0.33, 0.31, 1.0]";
  return {
      // Numbers checked in their own type, before any conversion.
      {"int past the type", kParams,
       Edit(kParams, "\"initialBlock\": 10", "\"initialBlock\": 3000000000"),
       "SO_DebugGameParam.json: /debugGameParam/0/initialBlock: integer out of range"},
      {"unsigned that would wrap to -1", kParams,
       Edit(kParams, "\"initialBlock\": 10", "\"initialBlock\": 18446744073709551615"),
       "/debugGameParam/0/initialBlock: integer out of range"},
      {"float past the float", kParams, Edit(kParams, "\"areaSize\": 0.75", "\"areaSize\": 1e39"),
       "/debugGameParam/0/areaSize: expected a finite number within the range of a float, got "
       "1e+39"},
      {"number past the double", kParams,
       Edit(kParams, "\"minerDuration\": 0.45", "\"minerDuration\": 1e400"),
       "SO_DebugGameParam.json: /debugGameParam/0/minerDuration: number overflow parsing '1e400'"},
      {"number past the double in an unknown field", kParams,
       Edit(kParams, memo, memo + " \"weight\": -1e400,"),
       "/debugGameParam/0/weight: number overflow parsing '-1e400'"},
      {"number past the double in a resource", "resources/_DataSO.json",
       Edit("resources/_DataSO.json", "\"timescale_R\": 2", "\"timescale_R\": 1e400"),
       "_DataSO.json: /_Templates/timescale_R: number overflow",
       [] { Assets::LoadResource<Zubkit::Data>("_DataSO"); }},
      // Limits per field.
      {"initialBlock that fills memory", kParams,
       Edit(kParams, "\"initialBlock\": 10", "\"initialBlock\": 2000000000"),
       "/debugGameParam/0/initialBlock: expected a whole number from 1 to 1000, got 2000000000"},
      {"negative initialBlock", kParams,
       Edit(kParams, "\"initialBlock\": 10", "\"initialBlock\": -1"),
       "/debugGameParam/0/initialBlock: expected a whole number from 1 to 1000, got -1"},
      {"blockCreateCount a million", kParams,
       Edit(kParams, "\"blockCreateCount_max\": 5", "\"blockCreateCount_max\": 1000000"),
       "/debugGameParam/0/blockCreateCount_max: expected a whole number from 1 to 100"},
      {"blockDuration 0", kParams,
       Edit(kParams, "\"blockDuration_min\": 1.5", "\"blockDuration_min\": 0"),
       "/debugGameParam/0/blockDuration_min: expected a number above 0 and up to 3600, got 0"},
      {"attackValue 0", kParams, Edit(kParams, "\"attackValue\": 1", "\"attackValue\": 0"),
       "/debugGameParam/0/attackValue: expected a whole number from 1 to 1000000, got 0"},
      {"attackMax 0", kParams, Edit(kParams, "\"attackMax\": 5", "\"attackMax\": 0"),
       "/debugGameParam/0/attackMax: expected a whole number from 1 to 10000, got 0"},
      {"negative areaSize", kParams, Edit(kParams, "\"areaSize\": 0.75", "\"areaSize\": -1"),
       "/debugGameParam/0/areaSize: expected a number above 0 and up to 100, got -1"},
      {"maxHP 0", kBlocks,
       Edit(kBlocks, firstBlock, R"("rate": 42, "maxHP": 0, "itemIndex": 1, "itemCount": 1)"),
       "SO_BlockData.json: /blockData/0/maxHP: expected a whole number from 1 to 1000000, got 0"},
      {"rates that would wrap round to 100", kBlocks,
       Edit(kBlocks, firstBlock,
            R"("rate": 2147483647, "maxHP": 2, "itemIndex": 1, "itemCount": 1)"),
       "/blockData/0/rate: expected a whole number from 0 to 100, got 2147483647"},
      {"itemCount for a year of icons", kBlocks,
       Edit(kBlocks, firstBlock,
            R"("rate": 42, "maxHP": 2, "itemIndex": 1, "itemCount": 2147483647)"),
       "/blockData/0/itemCount: expected a whole number from 0 to 1000, got 2147483647"},
      {"price past the int", "data/SO_Progression.json",
       Edit("data/SO_Progression.json", "\"coin\": 120", "\"coin\": 2147483648"),
       "SO_Progression.json: /tiers/0/presses/0/coin: integer out of range"},
      {"saveInterval 0", "data/SO_Progression.json",
       Edit("data/SO_Progression.json", "\"saveInterval\": 5.0", "\"saveInterval\": 0"),
       "/saveInterval: expected a number above 0 and up to 3600, got 0"},
      {"coinGoal 0", "data/SO_LevelGoal.json",
       Edit("data/SO_LevelGoal.json", "\"coinGoal\": 20", "\"coinGoal\": 0"),
       "SO_LevelGoal.json: /levelGoal/0/coinGoal: expected a whole number from 1 to 1000000000"},
      {"negative volume", "data/SO_SoundData.json",
       Edit("data/SO_SoundData.json", "\"Volume\": 0.7", "\"Volume\": -0.1"),
       "SO_SoundData.json: /SoundData_SE/0/Volume: expected a number from 0 to 1, got -0.1"},
      {"negative button duration", "data/ZubSoButtonTint_Default.json",
       Edit("data/ZubSoButtonTint_Default.json", "\"Idle_duration\": 150", "\"Idle_duration\": -1"),
       "ZubSoButtonTint_Default.json: /Idle_duration: expected a whole number from 0 to 60000, got "
       "-1",
       [] { Assets::LoadData<Zubkit::ZubSoButtonTint>("ZubSoButtonTint_Default"); }},
      {"button scale past the float", "data/ZubSoButtonScale_Default.json",
       Edit("data/ZubSoButtonScale_Default.json", "\"Hover_scale\": 1.06", "\"Hover_scale\": 1e39"),
       "ZubSoButtonScale_Default.json: /Hover_scale: expected a finite number",
       [] { Assets::LoadData<Zubkit::ZubSoButtonScale>("ZubSoButtonScale_Default"); }},
      {"canvas cap past any canvas", "data/ZubCanvasLimitMax_Default.json",
       Edit("data/ZubCanvasLimitMax_Default.json", "\"top\": -1", "\"top\": 1e30"),
       "ZubCanvasLimitMax_Default.json: /top: expected a number from -100000 to 100000, got 1e+30",
       [] { Assets::LoadData<Zubkit::ZubCanvasLimitMax>("ZubCanvasLimitMax_Default"); }},
      // Vectors and colours, element by element, with the exact count.
      {"position with a fourth number", "data/Placed.json", R"({"position": [1, 2, 3, 4]})",
       "Placed.json: /position: expected [x, y, z], got 4 numbers",
       [] { Assets::LoadData<Placed>("Placed"); }},
      {"colour with a fifth number", "data/ColorSo_Alert.json",
       Edit("data/ColorSo_Alert.json", alert, "[0.93, 0.33, 0.31, 1.0, 1.0]"),
       "ColorSo_Alert.json: /color: expected a colour",
       [] { Assets::LoadData<Zubkit::ColorSo>("ColorSo_Alert"); }},
      {"colour element of the wrong type", "data/ColorSo_Alert.json",
       Edit("data/ColorSo_Alert.json", alert, R"([0.93, "red", 0.31, 1.0])"),
       "ColorSo_Alert.json: /color/1: expected a number, got a string",
       [] { Assets::LoadData<Zubkit::ColorSo>("ColorSo_Alert"); }},
      {"colour element past the float", "data/ColorSo_Alert.json",
       Edit("data/ColorSo_Alert.json", alert, "[0.93, 1e39, 0.31, 1.0]"),
       "ColorSo_Alert.json: /color/1: expected a finite number",
       [] { Assets::LoadData<Zubkit::ColorSo>("ColorSo_Alert"); }},
      {"colour in bytes", "data/ColorSo_Alert.json",
       Edit("data/ColorSo_Alert.json", alert, "[237, 84, 79]"),
       "ColorSo_Alert.json: /color: colour component 0 is 237, expected a value from 0 to 1",
       [] { Assets::LoadData<Zubkit::ColorSo>("ColorSo_Alert"); }},
      {"colour in a section", "resources/_DataSO.json",
       Edit("resources/_DataSO.json", "[0, 0, 0, 1]", "[0, 0, 0, 1, 0]"),
       "_DataSO.json: /_Templates/nextSceneLoadHandler_peakColor: expected a colour",
       [] { Assets::LoadResource<Zubkit::Data>("_DataSO"); }},
      // Files: only regular ones of bounded size, strict text.
      {"named pipe", kItems, "", "SO_Item.json: not a regular file (a named pipe)",
       [] { GameAssets::LoadTables(); }, Put::Fifo},
      {"endless device", kItems, "", "SO_Item.json: not a regular file (a device)",
       [] { GameAssets::LoadTables(); }, Put::Device},
      {"folder", kItems, "", "SO_Item.json: not a regular file (a folder)",
       [] { GameAssets::LoadTables(); }, Put::Folder},
      {"file past the size limit", kItems,
       Edit(kItems, "{", "{" + std::string(JsonParser::kMaxBytes, ' ')),
       "SO_Item.json: 16777503 bytes, more than the 16 MiB a data asset may have"},
      {"nesting past the depth limit", kItems, Edit(kItems, "\"Coin\"", Nested(100)),
       "nested deeper than 64 levels"},
      {"duplicate key", kItems,
       Edit(kItems, coin,
            R"({ "itemIndex": 1, "itemName": "Coin", "icon": "coin", "icon": "ore_red" })"),
       "SO_Item.json: /itemData/0/icon: duplicate key"},
      {"NUL byte", kItems, Edit(kItems, "Coin", std::string("Co\0in", 5)),
       "SO_Item.json: line 3 col 38: NUL byte in the text"},
      {"syntax error", kItems, Edit(kItems, "\"coin\" }", "\"coin\" ]"),
       "SO_Item.json: line 3 col 58: malformed JSON: syntax error"},
      {"asset name ..", kItems, ReadText(Shipped() / kItems), "data/..: not a plain asset name",
       [] { Assets::LoadData<SO_Item>(".."); }},
      // What the tables say of each other.
      {"loot item that is not an item", kBlocks,
       Edit(kBlocks, firstBlock, R"("rate": 42, "maxHP": 2, "itemIndex": 9, "itemCount": 1)"),
       "SO_BlockData.json: /blockData/0/itemIndex: no item 9 in SO_Item"},
      {"no treasure-chest row", kBlocks,
       Edit(kBlocks, "\"blockType\": \"TreasureChest\"", "\"blockType\": \"Stone\""),
       "SO_BlockData.json: /blockData: no TreasureChest row"},
      {"pickaxe model past the models", kParams,
       Edit(kParams, "\"pickaxeModelIndex\": 0", "\"pickaxeModelIndex\": 3"),
       "SO_DebugGameParam.json: /debugGameParam/0/pickaxeModelIndex: 3 is past the pickaxe models"},
      {"two records with one index", kParams, Edit(kParams, "\"index\": 1", "\"index\": 0"),
       "SO_DebugGameParam.json: /debugGameParam/1/index: 0 is already the index of row 0"},
      {"empty item table", kItems, R"({"itemData": []})",
       "SO_Item.json: /itemData: needs at least one item"},
      {"empty pickaxe table", "data/SO_PickaxeParam.json", R"({"itemData": []})",
       "SO_PickaxeParam.json: /itemData: needs at least one pickaxe"},
      // Warnings: one per file and path, briefly.
      {"a flood of unknown keys", kItems, ManyUnknownKeys(5000),
       "SO_Item.json: ... and 4980 more unknown fields, ignored", [] { GameAssets::LoadTables(); },
       Put::Text, true},
      {"a file read at start-up and again by the scene", kParams,
       Edit(kParams, memo, memo + " \"speed\": 4,"),
       "SO_DebugGameParam.json: /debugGameParam/0/speed",
       [] {
         // Both calls read the same file, so the unknown field is met twice. The row passes only
         // if the second reading stays silent.
         GameAssets::LoadTables();
         Assets::LoadData<SO_DebugGameParam>("SO_DebugGameParam");
       },
       Put::Text, true},
  };
}

// Gives each row a fresh copy of the shipped assets with one file replaced, loads it and compares
// the outcome. Rows share no files, but they do share the state inside Assets, which is why the
// root and the remembered warnings are set anew each time.
TEST(BadAssetTest, EachRowFailsWithItsMessageOrWarnsOnce) {
  const fs::path root = testing_support::TempPath("bad_assets", "");
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.name);
    // Also clears what a run that broke off may have left, so copying starts from an empty folder.
    fs::remove_all(root);
    fs::create_directories(root);
    // Both folders are copied even though a row changes one file, because a table load reads
    // several files and the others must be good.
    for (const char* folder : {"data", "resources"}) {
      fs::copy(Shipped() / folder, root / folder, fs::copy_options::recursive);
    }
    const fs::path file = root / row.file;
    // The shipped copy has to go first: mkfifo and the symlink would fail on an existing path, and
    // a folder cannot take the place of a file. Where nothing is there yet, as with Placed.json,
    // remove does nothing.
    fs::remove(file);
    switch (row.put) {
      case Put::Text:
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the load. Binary mode writes the content byte for byte, the NUL included.
        std::ofstream(file, std::ios::binary) << row.content;
        break;
      case Put::Fifo:
        // Opening a pipe for reading normally blocks until a writer appears, and none ever does
        // here, so the loader has to refuse it by its type or the test hangs.
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        break;
      case Put::Folder:
        fs::create_directory(file);
        break;
      case Put::Device:
        // A link reaches the device without the rights needed to make a device node. /dev/zero
        // never reports an end, so a loader that read until the end would not stop. The expected
        // message speaks of a device, so the type has to be taken from the link's target.
        fs::create_symlink("/dev/zero", file);
        break;
    }
    Assets::SetRoot(root);
    // Warnings are given once per file and path, and that memory outlasts a row. Without clearing
    // it, a warning already given by an earlier row could be missing from this one.
    Assets::ForgetWarnings();
    testing_support::TestWorld t;
    // Stays empty when nothing is thrown, so a bad file that loads quietly fails the search for
    // its fragment below.
    std::string error;
    try {
      row.load();
    } catch (const AssetError& e) {
      error = e.what();
    }
    if (row.loads) {
      EXPECT_EQ(error, "");
      EXPECT_EQ(t.CountLogs(LogLevel::Warning, row.expect), 1);
      // The one extra is the closing line that sums up the rest, as in "and 4980 more".
      EXPECT_LE(t.CountLogs(LogLevel::Warning), static_cast<int>(Assets::kMaxWarningsPerLoad) + 1);
    } else {
      EXPECT_NE(error.find(row.expect), std::string::npos) << error;
    }
  }
  // Lets go of the temporary folder before it is deleted, so Assets is not left pointing at a
  // folder that no longer exists.
  Assets::SetRoot({});
  fs::remove_all(root);
}

}  // namespace
