/*
 * Builds request bodies by appending to the caller's string: one function quotes and escapes text,
 * the other adds the current UTC second from a per-thread cache.
 */
#include "game/services/net/RequestJson.hpp"

#include <chrono>
#include <ctime>

namespace game::request_json {

void AppendString(std::string& out, std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  out.push_back('"');
  for (const char ch : text) {
    // Where char is signed, UTF-8 bytes above 0x7F would be negative and pass the
    // control-character test below.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out.push_back(hex[c >> 4]);
          out.push_back(hex[c & 0xF]);
        } else {
          out.push_back(ch);  // UTF-8 passes through as it is
        }
    }
  }
  out.push_back('"');
}

void AppendUtcNow(std::string& out) {
  thread_local std::time_t last = -1;
  thread_local char text[32] = {};
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  if (now != last) {
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    last = now;
  }
  out += text;
}

}  // namespace game::request_json
