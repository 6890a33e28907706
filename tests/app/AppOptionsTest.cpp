// The command line as main reads it: good lines give the options they name,
// bad ones one clear message and nothing half-applied.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/AppOptions.hpp"

namespace {

// Turns lists of arguments into the argc and argv a program receives and checks what
// AppOptions::Parse makes of them. A table of bad lines runs through one parameterised test that
// looks only at the error text, while two plain tests read the parsed options at their limits and
// by default. An empty error is what marks success, so the good cases check it before the values.
// The helper puts a program name first, as main would get, and its argv borrows from the by-value
// strings, which live until Parse returns.
app::AppOptions::Parsed ParseLine(std::vector<std::string> args) {
  std::vector<const char*> argv{"deepvein"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  return app::AppOptions::Parse(static_cast<int>(argv.size()), argv.data());
}

// One row of the refusal table. The name becomes the suffix of the test's name, so it must be
// unique and hold only letters, digits and underscores, or GoogleTest rejects the suite.
struct BadLine {
  std::string name;
  std::vector<std::string> args;
  std::string message;  // part of the error
};

// GoogleTest finds this by argument-dependent lookup when it prints a row, so it has to stay in
// the same namespace as BadLine. The quotes make blanks and empty values visible:
// SeedLeadingSpaceAndSign prints as '--seed' ' -1'.
void PrintTo(const BadLine& line, std::ostream* out) {
  for (const std::string& a : line.args) *out << '\'' << a << "' ";
}

class BadCommandLine : public testing::TestWithParam<BadLine> {};

TEST_P(BadCommandLine, IsRefusedWithItsReason) {
  const app::AppOptions::Parsed parsed = ParseLine(GetParam().args);
  // A substring search, so a row may give just the start of a long message. A row's message must
  // not be empty, since an empty string is found in any error, even an empty one.
  EXPECT_NE(parsed.error.find(GetParam().message), std::string::npos) << parsed.error;
}

// Several numbers sit just past a limit or would look valid after a careless conversion.
// 4294967297 is 2^32 + 1 and would become 1, a plausible rate, if cut to 32 bits; strtoull would
// skip the blank in " -1" and wrap the value to the largest seed. In ResumePastMaximum the pause
// of 1e7 is itself within range, so the error has to be about the resume time. Rows with a full
// message pin the wording, the others only the option at fault.
INSTANTIATE_TEST_SUITE_P(
    AppOptions, BadCommandLine,
    testing::Values(
        // Numbers past their type or the documented maximum.
        BadLine{"SecondsPastMaximum",
                {"--seconds", "4e7"},
                "--seconds wants a number of seconds from 0 to 10000000"},
        BadLine{"SecondsPastDouble", {"--seconds", "1e400"}, "--seconds wants"},
        BadLine{
            "SeedPastUint64", {"--seed", "18446744073709551616"}, "--seed wants a whole number"},
        BadLine{"FramesPastMaximum", {"--frames", "1000000001"}, "--frames wants"},
        BadLine{"FramesPastInt64", {"--frames", "99999999999999999999"}, "--frames wants"},
        BadLine{"ParamPastInt", {"--param", "2147483648"}, "--param wants"},
        BadLine{"SizePastMaximum", {"--size", "16385x960"}, "--size wants"},
        BadLine{"SizePastInt", {"--size", "540x99999999999"}, "--size wants"},
        BadLine{"SizeBelowMinimum", {"--size", "15x960"}, "--size wants"},
        BadLine{"SafeAreaPastMaximum", {"--safe-area", "90,16385"}, "--safe-area wants"},
        BadLine{"MsaaPastMaximum", {"--msaa", "9"}, "--msaa wants 0 to 8"},
        BadLine{"CaptureFpsPastMaximum", {"--capture-fps", "241"}, "--capture-fps wants"},
        BadLine{"CaptureFpsPastInt", {"--capture-fps", "4294967297"}, "--capture-fps wants"},
        BadLine{
            "ResumePastMaximum", {"--pause-at", "1e7", "--resume-at", "2e7"}, "--resume-at wants"},
        // Signs, spaces and forms the strict reading refuses.
        BadLine{"SeedLeadingSpaceAndSign",
                {"--seed", " -1"},
                "--seed wants a whole number from 0 to 18446744073709551615, "
                "not \" -1\""},
        BadLine{"SeedNegative", {"--seed", "-1"}, "--seed wants"},
        BadLine{"SeedPlus", {"--seed", "+1"}, "--seed wants"},
        BadLine{"SeedTrailingSpace", {"--seed", "12 "}, "--seed wants"},
        BadLine{"FramesHex", {"--frames", "0x10"}, "--frames wants"},
        BadLine{"FramesFraction", {"--frames", "1.5"}, "--frames wants"},
        BadLine{"SecondsNegativeZero", {"--seconds", "-0"}, "--seconds wants"},
        BadLine{"SecondsLeadingSpace", {"--seconds", " 2"}, "--seconds wants"},
        BadLine{"SecondsInf", {"--seconds", "inf"}, "--seconds wants"},
        BadLine{"SecondsNan", {"--seconds", "nan"}, "--seconds wants"},
        BadLine{"SecondsHexFloat", {"--seconds", "0x1p3"}, "--seconds wants"},
        BadLine{"SecondsNoExponent", {"--seconds", "1e"}, "--seconds wants"},
        BadLine{"SecondsDotOnly", {"--seconds", "."}, "--seconds wants"},
        BadLine{"SizePlus", {"--size", "+540x960"}, "--size wants"},
        BadLine{"SizeInnerSpace", {"--size", "540x 960"}, "--size wants"},
        BadLine{"SizeThreeParts", {"--size", "540x960x2"}, "--size wants"},
        BadLine{"SafeAreaNegative", {"--safe-area", "-1,0"}, "--safe-area wants"},
        BadLine{"CaptureFpsPlus", {"--capture-fps", "+30"}, "--capture-fps wants"},
        // Missing and empty values, unknown and contradicting options.
        BadLine{"SeedMissing", {"--seed"}, "--seed needs a value"},
        BadLine{"TraceEmpty", {"--trace", ""}, "--trace needs a value"},
        BadLine{"ScreenshotEmpty", {"--screenshot", ""}, "--screenshot needs a value"},
        BadLine{"Unknown", {"--bogus"}, "unknown option --bogus"},
        BadLine{"ResumeWithoutPause", {"--resume-at", "1"}, "--resume-at needs a --pause-at"},
        BadLine{"SaveAndNoSave", {"--save", "--no-save"}, "contradict"},
        BadLine{"HeadlessScreenshot",
                {"--headless", "--screenshot", "x.png"},
                "--screenshot needs drawing"},
        BadLine{"MonkeyReplay",
                {"--monkey", "--replay", "r.jsonl"},
                "--monkey and --replay contradict"}),
    [](const testing::TestParamInfo<BadLine>& info) { return info.param.name; });

// The accepting side of the table above: 16 and 16384 pass as sizes where 15 and 16385 are
// refused, and 240 frames a second passes where 241 does not. One line carries all the options,
// which also shows that they can be combined.
TEST(AppOptions, ReadsTheNumbersAtTheirLimits) {
  const app::AppOptions::Parsed parsed = ParseLine({"--seed",        "18446744073709551615",
                                                    "--frames",      "1000000000",
                                                    "--seconds",     "1e7",
                                                    "--size",        "16x16384",
                                                    "--safe-area",   "0,16384",
                                                    "--msaa",        "0",
                                                    "--param",       "7",
                                                    "--pause-at",    "0.5",
                                                    "--resume-at",   "2.25",
                                                    "--capture-fps", "240",
                                                    "--monkey"});
  // Stops the test here on a refusal, so that the checks below don't pile up failures about
  // options from a line that was not accepted.
  ASSERT_EQ(parsed.error, "");
  const app::AppOptions& o = parsed.options;
  EXPECT_TRUE(o.hasSeed);
  // The suffix is needed because the value, 2^64 - 1, fits no signed 64-bit type.
  EXPECT_EQ(o.seed, 18446744073709551615u);
  EXPECT_EQ(o.frames, 1'000'000'000);
  EXPECT_EQ(o.seconds, 1e7);
  EXPECT_EQ(o.size, engine::Vector2Int(16, 16384));
  EXPECT_EQ(o.safeArea.bottom, 16384.0f);
  EXPECT_EQ(o.msaa, 0);
  EXPECT_EQ(o.param, 7);
  // 0.5 and 2.25 are exact in binary, so plain equality is enough here and for the resume time.
  EXPECT_EQ(o.pauseAt, 0.5);
  EXPECT_EQ(o.resumeAt, 2.25);
  EXPECT_EQ(o.capture.fps, 240);
  EXPECT_TRUE(o.monkey);
}

TEST(AppOptions, DefaultsAndHelp) {
  const app::AppOptions::Parsed plain = ParseLine({});
  EXPECT_EQ(plain.error, "");
  EXPECT_EQ(plain.options.scene, "Mine_00001");
  EXPECT_EQ(plain.options.size, engine::Vector2Int(540, 960));
  EXPECT_EQ(plain.options.frames, -1);
  // The largest and smallest 64-bit values are both valid seeds, so no seed value can mean "not
  // given"; this separate flag tells the two apart.
  EXPECT_FALSE(plain.options.hasSeed);

  // Help wins over a later mistake: --bogus alone is refused as unknown, yet after --help it
  // leaves the error empty. The 3 belongs to --frames and is not taken as an option of its own.
  const app::AppOptions::Parsed help = ParseLine({"--frames", "3", "--help", "--bogus"});
  EXPECT_EQ(help.error, "");
  EXPECT_TRUE(help.options.help);
  EXPECT_NE(app::AppOptions::Usage().find("--monkey"), std::string::npos);
}

}  // namespace
