#pragma once
// The designer's record of a run: the game's events in the engine's trace
// (engine/core/TraceSink.hpp), one JSON object per line, each with "frame",
// "time" (game time in seconds) and "event". The library's level flow writes
// to the same file. Off unless a file was opened; when off, Emit costs nothing.
//
//   GameTrace::Emit("damage", {{"block", id}, {"amount", 1}, {"hp", 2}, {"pickaxe", true}});
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/TraceSink.hpp"

namespace game {

using TraceField = engine::TraceField;

class GameTrace {
 public:
  static bool Enabled() { return engine::TraceSink::Enabled(); }
  // Starts writing to `path` (truncated). False if it cannot be opened.
  static bool Open(const std::string& path) { return engine::TraceSink::Open(path); }
  // False if any of the trace was lost.
  static bool Close() { return engine::TraceSink::Close(); }
  static void Emit(std::string_view event, std::initializer_list<TraceField> fields = {}) {
    engine::TraceSink::Emit(event, fields);
  }
};

}  // namespace game
