// Replays a folder of inputs through one fuzz entry, in any build:
//   fuzz_replay TARGET DIR             every file must load or be refused cleanly
//   fuzz_replay --findings TARGET DIR  every file must still be a finding
// The second form holds inputs whose fix has not landed yet; once one of them
// passes it belongs in the corpus, and the run says so.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.hpp"
#include "tests/fuzz/FuzzTargets.hpp"

namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Empty when the entry handled the input; otherwise what escaped it.
std::string Run(const testing_support::FuzzTarget& target, const std::vector<std::uint8_t>& bytes,
                int& loaded) {
  try {
    if (target.run(bytes)) ++loaded;
    return {};
  } catch (const std::exception& e) {
    return std::string("uncaught exception: ") + e.what();
  } catch (...) {
    return "uncaught exception of a non-standard type";
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  const bool findings = !args.empty() && args.front() == "--findings";
  if (findings) args.erase(args.begin());
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: fuzz_replay [--findings] TARGET DIR\n");
    return 2;
  }
  const auto* target = testing_support::FuzzTargets::Find(args[0]);
  if (target == nullptr) {
    std::fprintf(stderr, "fuzz_replay: no entry named %s\n", std::string(args[0]).c_str());
    return 2;
  }
  engine::Log::SetMinLevel(engine::LogLevel::Error);

  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(args[1], error)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // A wrong folder would otherwise pass with nothing replayed.
  if (error || files.empty()) {
    std::fprintf(stderr, "fuzz_replay: no inputs in %s\n", std::string(args[1]).c_str());
    return 2;
  }
  std::sort(files.begin(), files.end());

  int bad = 0;
  int loaded = 0;
  for (const auto& file : files) {
    const std::string finding = Run(*target, ReadBytes(file), loaded);
    if (!findings && !finding.empty()) {
      std::fprintf(stderr, "%s: %s\n", file.c_str(), finding.c_str());
      ++bad;
    } else if (findings && finding.empty()) {
      std::fprintf(stderr, "%s: handled now; move it into the corpus\n", file.c_str());
      ++bad;
    }
  }
  std::printf("%s: %zu inputs, %d loaded, %d unexpected\n", std::string(target->name).c_str(),
              files.size(), loaded, bad);
  return bad == 0 ? 0 : 1;
}
