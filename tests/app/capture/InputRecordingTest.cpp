// The recording format: what the recorder writes reads back as the same
// frames, and a broken file is refused with the line that is wrong.
#include <gtest/gtest.h>

#include <sstream>

#include "app/capture/InputRecording.hpp"

using namespace app;
using engine::KeyCode;

namespace {

// Checks the text form of a recording in both directions, through a string stream instead of a
// file on disk. One test writes a header and frames with InputRecording's line writers and reads
// them back; the other feeds Read damaged text and compares the error. The bad texts are built
// from this valid header and one valid frame line, so that each differs from a good recording in
// one place. The header has no newline of its own, while the frame line ends with one.
constexpr const char* kHeader =
    "{\"deepvein_recording\":1,\"seed\":5,\"scene\":\"AdCapture_2\",\"param\":1,\"size\":[540,960]"
    "}";

TEST(InputRecordingTest, WrittenLinesReadBackAsTheSameFramesWithRepeatsExpanded) {
  RecordingHeader h;
  h.seed = 18446744073709551615ull;
  // 2^64 - 1 has no exact double, so a seed that passed through one on its way would come back
  // changed.
  h.scene = "AdCapture_1";
  h.param = 2;
  h.size = {540, 960};
  h.openUpgrade = true;
  RecordedFrame a;
  a.dt = 1.0f / 60.0f;
  a.pointer = {270.25f, 0.1f};
  RecordedFrame b = a;
  // Together with 1/60 and 0.1 above, a value with no exact short decimal form, which too few
  // written digits would alter.
  b.dt = 0.0123456789f;
  b.down = b.held = true;
  b.keysDown = {KeyCode::Q, KeyCode::T};
  b.keysHeld = {KeyCode::Q, KeyCode::T, KeyCode::LeftShift};
  b.keysUp = {KeyCode::W};
  b.scroll = -1.5f;
  b.focus = false;

  std::stringstream file;
  // The second argument of FrameLine is the repeat count: three of the first frame and one of the
  // second make two lines of text but four frames after reading, at indexes 0 to 2 and 3.
  file << InputRecording::HeaderLine(h) << "\n"
       << InputRecording::FrameLine(a, 3) << "\n"
       << InputRecording::FrameLine(b, 1) << "\n";
  InputRecording r;
  std::string error;
  ASSERT_TRUE(InputRecording::Read(file, r, error)) << error;
  EXPECT_EQ(r.header.seed, h.seed);
  EXPECT_EQ(r.header.scene, h.scene);
  EXPECT_EQ(r.header.param, 2);
  EXPECT_EQ(r.header.size, h.size);
  EXPECT_FALSE(r.header.autoplay);
  EXPECT_TRUE(r.header.openUpgrade);
  ASSERT_EQ(r.frames.size(), 4u);
  EXPECT_EQ(r.frames[0], a);
  EXPECT_EQ(r.frames[2], a);
  // Floats come back bit for bit.
  EXPECT_EQ(r.frames[3], b);
}

struct BadCase {
  const char* name;
  std::string text;
  const char* message;  // what the error must say, after "line N: "
};

class InputRecordingErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(InputRecordingErrorTest, NamesTheLine) {
  std::stringstream file(GetParam().text);
  InputRecording r;
  std::string error;
  EXPECT_FALSE(InputRecording::Read(file, r, error));
  // Compares the whole text, line prefix included, so a change to the wording in the reader must
  // be made in the table too.
  EXPECT_EQ(error, GetParam().message);
}

const std::string kFrame = "{\"dt\":0.016666668,\"x\":1,\"y\":2}\n";

// Some rows also fix which complaint comes first. WrongVersion lacks a seed and a scene as well,
// yet the version is what gets reported, and NoHeader has its frame read as a header, where "dt"
// is unknown. Garbled has a good frame after the bad line, and the recording is still refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputRecordingErrorTest,
    ::testing::Values(
        BadCase{"Empty", "", "line 1: empty recording (no header)"},
        BadCase{"Truncated", std::string(kHeader) + "\n" + kFrame + "{\"dt\":0.0166",
                "line 3: the line is cut short (truncated file?)"},
        BadCase{"Garbled", std::string(kHeader) + "\n" + kFrame + "{\"dt\":0.01,x}\n" + kFrame,
                "line 3: not a JSON object (garbled?)"},
        BadCase{"NotAnObject", std::string(kHeader) + "\n[1,2]\n", "line 2: not a JSON object"},
        BadCase{"NoHeader", kFrame, "line 1: unknown field \"dt\""},
        BadCase{"WrongVersion", "{\"deepvein_recording\":2}\n",
                "line 1: not a version 1 recording (\"deepvein_recording\" must be 1)"},
        BadCase{"NoScene", "{\"deepvein_recording\":1,\"seed\":1,\"param\":0,\"size\":[540,960]}\n",
                "line 1: missing \"scene\""},
        BadCase{"BadSize",
                "{\"deepvein_recording\":1,\"seed\":1,\"scene\":\"A\",\"param\":0,\"size\":[5]}\n",
                "line 1: \"size\" must be [width, height] in pixels, 16 to 16384"},
        BadCase{"NoDt", std::string(kHeader) + "\n{\"x\":1,\"y\":2}\n", "line 2: missing \"dt\""},
        BadCase{"NegativeDt", std::string(kHeader) + "\n{\"dt\":-1,\"x\":1,\"y\":2}\n",
                "line 2: \"dt\" must be 0 to 10 seconds"},
        BadCase{"UnknownKey",
                std::string(kHeader) + "\n{\"dt\":0,\"x\":1,\"y\":2,\"keysDown\":[\"Qq\"]}\n",
                "line 2: unknown key \"Qq\" in \"keysDown\""},
        BadCase{"Typo",
                std::string(kHeader) + "\n" + kFrame + "{\"dt\":0,\"x\":1,\"y\":2,\"hold\":true}\n",
                "line 3: unknown field \"hold\""},
        BadCase{"BadRepeat", std::string(kHeader) + "\n{\"dt\":0,\"x\":1,\"y\":2,\"repeat\":0}\n",
                "line 2: \"repeat\" must be a whole number from 1 to 1000000"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

}  // namespace
