#pragma once
// The run's event record: one JSON object per line per event, each with
// "frame", "time" (scaled game time in seconds) and "event", then the fields
// the writer gives. Any layer may write to it (the game's field and economy,
// the library's level flow); the command line opens it. Off unless a file was
// opened; when off, Emit returns at once and costs nothing.
//
//   TraceSink::Emit("transition", {{"kind", "retry"}, {"phase", "begin"}});
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct TraceField {
  std::string_view key;
  std::variant<long long, double, bool, std::string_view, std::span<const int>> value;

  TraceField(std::string_view k, int v) : key(k), value(static_cast<long long>(v)) {}
  TraceField(std::string_view k, long long v) : key(k), value(v) {}
  TraceField(std::string_view k, float v) : key(k), value(static_cast<double>(v)) {}
  TraceField(std::string_view k, double v) : key(k), value(v) {}
  TraceField(std::string_view k, bool v) : key(k), value(v) {}
  TraceField(std::string_view k, std::string_view v) : key(k), value(v) {}
  TraceField(std::string_view k, const char* v) : key(k), value(std::string_view(v)) {}
  TraceField(std::string_view k, const std::string& v) : key(k), value(std::string_view(v)) {}
  // Written as a JSON array of integers.
  TraceField(std::string_view k, std::span<const int> v) : key(k), value(v) {}
};

class TraceSink {
 public:
  static bool Enabled() { return file_ != nullptr; }
  // Starts writing to `path` (truncated). False if it cannot be opened.
  static bool Open(const std::string& path);
  // Finishes the file. False if any of it was lost (a full disk, a closed pipe).
  static bool Close();
  static void Emit(std::string_view event, std::initializer_list<TraceField> fields = {});

 private:
  static inline std::FILE* file_ = nullptr;
};

}  // namespace engine
