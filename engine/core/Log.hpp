#pragma once
// Console logging: one line per message, with its level. Tests swap the sink to
// read what was logged.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

const char* LogLevelName(LogLevel level);

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  template <class... A>
  static void Debug(const A&... parts) { Write(LogLevel::Debug, parts...); }
  template <class... A>
  static void Info(const A&... parts) { Write(LogLevel::Info, parts...); }
  template <class... A>
  static void Warning(const A&... parts) { Write(LogLevel::Warning, parts...); }
  template <class... A>
  static void Error(const A&... parts) { Write(LogLevel::Error, parts...); }

  template <class... A>
  static void Write(LogLevel level, const A&... parts) {
    if (level < MinLevel()) return;
    std::ostringstream line;
    (line << ... << parts);
    Emit(level, line.str());
  }

  // Replaces the sink; returns the previous one. An empty sink restores the console.
  static Sink SetSink(Sink sink);
  static void SetMinLevel(LogLevel level);
  static LogLevel MinLevel();

 private:
  static void Emit(LogLevel level, std::string_view message);
};

}  // namespace engine
