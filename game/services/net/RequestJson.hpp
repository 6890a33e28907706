#pragma once
// The small pieces the HTTP clients' bodies are made of, written by hand: an
// event is logged on the main thread, where a JSON library's allocations per
// value would cost more than the whole rest of the call.
#include <string>
#include <string_view>

namespace game::request_json {

// Appends `text` as a JSON string literal, quotes included.
void AppendString(std::string& out, std::string_view text);
// Appends now, UTC, as "2026-12-30T04:50:00Z" (quotes not included). The text
// is made once a second, per thread.
void AppendUtcNow(std::string& out);

}  // namespace game::request_json
