#pragma once
// Per-frame timing and draw counts of a run: optionally one CSV line per frame
// (frame, milliseconds, draw calls, triangles), and a summary at the end.
// Call OnFrame once per frame; the time between two calls is one frame.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/backend/DrawTypes.hpp"

namespace engine {

class FrameTrace {
 public:
  FrameTrace() = default;
  ~FrameTrace();
  FrameTrace(const FrameTrace&) = delete;
  FrameTrace& operator=(const FrameTrace&) = delete;

  // Writes the CSV to `path`; false if it cannot be created.
  bool Open(const std::string& path);
  // Finishes the CSV. False if any of it was lost (a full disk); true without one.
  bool Close();
  // `stats` are those of the frame presented last.
  void OnFrame(const RenderStats& stats);

  struct Summary {
    int frames = 0;
    double medianMs = 0.0;
    double p90Ms = 0.0;
    double maxMs = 0.0;
    int drawCalls = 0;  // of the last frame
    int triangles = 0;
  };
  // Leaves out the first `skip` frames (start-up, first uploads).
  Summary Summarize(int skip = 10) const;

 private:
  using Clock = std::chrono::steady_clock;
  std::FILE* file_ = nullptr;
  Clock::time_point last_{};
  bool started_ = false;
  std::vector<double> millis_;
  RenderStats lastStats_;
};

}  // namespace engine
