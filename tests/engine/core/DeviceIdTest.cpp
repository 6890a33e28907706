/*
 * Checks that a device id is an HMAC-SHA256 keyed by the machine id with the salt as message, so
 * that it can be recomputed while the machine id itself stays out of it. Known digests pin the two
 * hash functions, and the fixture tests then use HmacSha256Hex as the reference for what Compute
 * returns. Each fixture test works in a temporary folder of its own and hands Compute an ordered
 * list of id files plus a fallback path. The last two go through DefaultSources instead, with
 * XDG_STATE_HOME pointed at that folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/DeviceId.hpp"
#include "tests/support/TestWorld.hpp"

namespace {

namespace fs = std::filesystem;
using engine::DeviceId;

// A SHA-256 result is 32 bytes, hence 64 digits. Uppercase digits fail too, since
// find_first_not_of stops at the first character outside the listed set.
bool IsLowerHex64(const std::string& s) {
  return s.size() == 64 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Points XDG_STATE_HOME somewhere for one scope.
class ScopedStateHome {
 public:
  explicit ScopedStateHome(const fs::path& dir) {
    const char* old = std::getenv("XDG_STATE_HOME");
    had_ = old != nullptr;
    // Copied before setenv runs, because the pointer from getenv may no longer be valid once the
    // variable changes.
    if (had_) old_ = old;
    ::setenv("XDG_STATE_HOME", dir.c_str(), 1);
  }
  ~ScopedStateHome() {
    if (had_) {
      ::setenv("XDG_STATE_HOME", old_.c_str(), 1);
    } else {
      ::unsetenv("XDG_STATE_HOME");
    }
  }

 private:
  // Tells a variable that was unset from one that was set but empty, so the destructor can restore
  // either state exactly.
  bool had_ = false;
  std::string old_;
};

class DeviceIdTest : public ::testing::Test {
 protected:
  // The process id and test name in the path keep tests running in parallel out of each other's
  // files.
  DeviceIdTest()
      : dir_(fs::temp_directory_path() /
             ("deepvein_device_id_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // An earlier process with the same id may have left files behind, and the tests count on some
    // paths not existing.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~DeviceIdTest() override { fs::remove_all(dir_); }

  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path p = dir_ / name;
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is returned.
    std::ofstream(p) << text;
    return p;
  }
  // The folders above the fallback file are deliberately not made here; a test that needs the file
  // relies on Compute to create them.
  DeviceId::Sources From(std::vector<fs::path> files) {
    return {std::move(files), dir_ / "state" / "deepvein" / "device-id"};
  }

  fs::path dir_;
};

TEST(Sha256, MatchesKnownDigests) {
  struct Case {
    std::string input;
    const char* digest;
  };
  // Padding adds at least one byte and an 8-byte length. So 55 bytes fill one block exactly (55 +
  // 1 + 8 = 64), 56 spill into a second, and 119 fill two exactly (119 + 9 = 128).
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      // Lengths around the 64-byte block and its 56-byte padding limit.
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
      {std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Case& c : cases) EXPECT_EQ(DeviceId::Sha256Hex(c.input), c.digest) << c.input.size();
}

TEST(HmacSha256, MatchesKnownDigests) {
  EXPECT_EQ(DeviceId::HmacSha256Hex(std::string(20, '\x0b'), "Hi There"),
            "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
  EXPECT_EQ(DeviceId::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // A key longer than the block is hashed first.
  EXPECT_EQ(DeviceId::HmacSha256Hex(std::string(131, '\xaa'),
                                    "Test Using Larger Than Block-Size Key - Hash Key First"),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST_F(DeviceIdTest, DerivedFromTheMachineIdAndSaltNeverTheIdItself) {
  const std::string machine = "0123456789abcdef0123456789abcdef";
  const auto sources = From({Write("machine-id", machine + "\n")});
  const std::string id = DeviceId::Compute(sources, "app-a");
  EXPECT_TRUE(IsLowerHex64(id)) << id;
  EXPECT_EQ(id, DeviceId::Compute(sources, "app-a")) << "stable";
  EXPECT_EQ(id, DeviceId::HmacSha256Hex(machine, "app-a")) << "surrounding whitespace ignored";
  // Both strings are lowercase hex, so a machine id copied into the result would be found as it
  // stands.
  EXPECT_EQ(id.find(machine), std::string::npos);
  EXPECT_NE(id, DeviceId::Sha256Hex(machine)) << "not a plain hash either";
  EXPECT_NE(id, DeviceId::Compute(sources, "app-b"));
  EXPECT_NE(id,
            DeviceId::Compute(From({Write("other", "fedcba9876543210fedcba9876543210")}), "app-a"));
}

TEST_F(DeviceIdTest, FirstUsableSourceWins) {
  // Trims to nothing, so it has to be passed over just like a file that does not exist.
  const auto empty = Write("empty", " \n");
  // systemd puts this word in the machine-id file before a real id has been set. It is not empty,
  // so it needs a check of its own; otherwise devices in that state would share an id.
  const auto placeholder = Write("placeholder", "uninitialized\n");
  // Neither hex nor 32 characters long, yet accepted: a source does not have to look like a
  // machine id to be used.
  const auto dbus = Write("dbus", "dbus-machine");
  EXPECT_EQ(DeviceId::Compute(From({dir_ / "missing", empty, placeholder, dbus}), "s"),
            DeviceId::HmacSha256Hex("dbus-machine", "s"));
  EXPECT_FALSE(fs::exists(dir_ / "state")) << "no fallback file while a machine id exists";
}

TEST_F(DeviceIdTest, FallbackIdIsGeneratedOnceAndKept) {
  const auto sources = From({dir_ / "missing"});
  const std::string first = DeviceId::Compute(sources, "s");
  ASSERT_TRUE(fs::exists(sources.fallbackFile));
  std::string stored;
  // Extraction stops at whitespace, so a trailing newline in the file does not count towards the
  // 32 characters.
  std::ifstream(sources.fallbackFile) >> stored;
  EXPECT_EQ(stored.size(), 32u);
  EXPECT_EQ(first, DeviceId::HmacSha256Hex(stored, "s"));
  // The second call has to read the stored value back; generating again would give another id.
  EXPECT_EQ(first, DeviceId::Compute(sources, "s"));
  const auto perms = fs::status(sources.fallbackFile).permissions();
  EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(DeviceIdTest, UnwritableFallbackStillGivesAnIdAndWarnsWithoutIt) {
  testing_support::TestWorld t;
  // A regular file in the middle of the path makes creating the folder fail for every user, root
  // included, which removing write permission would not.
  const fs::path blocker = Write("blocker", "a file where a folder should be");
  const std::string id = DeviceId::Compute({{}, blocker / "sub" / "device-id"}, "s");
  EXPECT_TRUE(IsLowerHex64(id));
  // An ASSERT, because front() on an empty log list in the next check would be undefined.
  ASSERT_EQ(t.CountLogs(engine::LogLevel::Warning, "for this run only"), 1);
  EXPECT_EQ(t.logs.front().text.find(id), std::string::npos);
}

// The generated id's file is private from the moment it exists, tightened if
// an older run left it looser, and never reached through a symbolic link.
TEST_F(DeviceIdTest, FallbackFileIsPrivateAndNeverFollowsALink) {
  constexpr auto kPrivate = fs::perms::owner_read | fs::perms::owner_write;
  const auto sources = From({dir_ / "missing"});
  const fs::path& file = sources.fallbackFile;
  const fs::path target = dir_ / "elsewhere";
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool kept;  // the id is the file's and the file ends 0600
  };
  const Case cases[] = {
      {"a new file", [] {}, true},
      {"a world-readable file",
       [&] {
         std::ofstream(file) << "0123456789abcdef0123456789abcdef\n";
         // Set explicitly, since the mode of a newly created file depends on the umask of whoever
         // runs the test.
         fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write |
                                   fs::perms::group_read | fs::perms::others_read);
       },
       true},
      {"a link to another file",
       [&] {
         std::ofstream(target) << "not an id\n";
         // An unusual mode, 0704, so that a change to 0600 made through the link would show in the
         // check after the loop.
         fs::permissions(target, fs::perms::owner_all | fs::perms::others_read);
         fs::create_symlink(target, file);
       },
       false},
      {"a link to nowhere", [&] { fs::create_symlink(dir_ / "nowhere", file); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes a link left by the previous case but not the file it points to, so the target
    // survives for the final check.
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    c.arrange();
    // A new world for each case starts with an empty log, so the counts below belong to this case
    // alone.
    testing_support::TestWorld t;
    const std::string id = DeviceId::Compute(sources, "s");
    EXPECT_TRUE(IsLowerHex64(id));
    if (c.kept) {
      std::string stored;
      std::ifstream(file) >> stored;
      EXPECT_EQ(id, DeviceId::HmacSha256Hex(stored, "s"));
      // symlink_status looks at the path itself, so a link put in the file's place could not pass
      // on its target's mode.
      EXPECT_EQ(fs::symlink_status(file).permissions() & fs::perms::all, kPrivate);
      EXPECT_TRUE(t.logs.empty());
    } else {
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file))) << "the link is left as it was";
      EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning, "symbolic link"), 1);
      // exists follows links, so the path the dangling link points to is tested directly.
      EXPECT_FALSE(fs::exists(dir_ / "nowhere")) << "nothing made where the link points";
      EXPECT_EQ(t.logs.front().text.find(id), std::string::npos);
    }
  }
  // The linked file came out as it went in.
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not an id\n");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_all | fs::perms::others_read);
}

TEST_F(DeviceIdTest, DefaultSourcesFollowXdgStateHome) {
  const ScopedStateHome home(dir_);
  const auto sources = DeviceId::DefaultSources();
  EXPECT_EQ(sources.machineIdFiles,
            (std::vector<fs::path>{"/etc/machine-id", "/var/lib/dbus/machine-id"}));
  EXPECT_EQ(sources.fallbackFile, dir_ / "deepvein" / "device-id");
}

TEST_F(DeviceIdTest, GetIsStableAndLogsNothing) {
  // Keeps a machine without a machine id from writing into the real home.
  const ScopedStateHome home(dir_);
  testing_support::TestWorld t;
  const std::string& id = DeviceId::Get();
  EXPECT_TRUE(IsLowerHex64(id));
  // Equal addresses show that Get returns one stored string rather than computing a new one on
  // each call.
  EXPECT_EQ(&id, &DeviceId::Get());
  EXPECT_EQ(id, DeviceId::Compute(DeviceId::DefaultSources(), DeviceId::kDefaultSalt));
  // Log lines as such are allowed here; the test fails only if one of them contains the id.
  for (const auto& line : t.logs) EXPECT_EQ(line.text.find(id), std::string::npos);
}

}  // namespace
