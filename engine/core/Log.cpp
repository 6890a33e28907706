/*
 * Holds the process-wide sink and minimum level in function-local statics, created on first use,
 * so logging from another file's static initialiser finds them ready. Write filters by level
 * before Emit hands the text to the sink or, when none is set, to stderr.
 */
#include "engine/core/Log.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

LogLevel& CurrentMinLevel() {
  // DEEPVEIN_LOG=debug shows the chatter that is off by default.
  static LogLevel level = [] {
    // Read once, at first use; SetMinLevel replaces the result. Unset and unrecognised values mean
    // Info.
    const char* env = std::getenv("DEEPVEIN_LOG");
    if (env == nullptr) return LogLevel::Info;
    const std::string v = env;
    if (v == "debug") return LogLevel::Debug;
    if (v == "warning") return LogLevel::Warning;
    if (v == "error") return LogLevel::Error;
    return LogLevel::Info;
  }();
  return level;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetMinLevel(LogLevel level) { CurrentMinLevel() = level; }
LogLevel Log::MinLevel() { return CurrentMinLevel(); }

void Log::Emit(LogLevel level, std::string_view message) {
  // A sink receives the text with its line breaks intact; only the console path flattens them.
  if (CurrentSink()) {
    CurrentSink()(level, message);
    return;
  }
  // One line per message, even if the text itself holds line breaks.
  std::string line(message);
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.c_str());
}

}  // namespace engine
