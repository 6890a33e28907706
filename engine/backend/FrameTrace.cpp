/*
 * Turns the gaps between successive OnFrame calls into a list of milliseconds, mirrored to a CSV
 * while one is open, and sorts a copy of that list for the summary.
 */
#include "engine/backend/FrameTrace.hpp"

#include <algorithm>

#include "engine/core/CloseChecked.hpp"

namespace engine {

FrameTrace::~FrameTrace() { Close(); }

bool FrameTrace::Close() { return CloseChecked(file_); }

bool FrameTrace::Open(const std::string& path) {
  Close();
  file_ = std::fopen(path.c_str(), "w");
  if (file_ == nullptr) return false;
  std::fputs("frame,ms,draw_calls,triangles\n", file_);
  return true;
}

void FrameTrace::OnFrame(const RenderStats& stats) {
  const Clock::time_point now = Clock::now();
  // The first call has no earlier time to subtract, so it only sets the start: n calls give n - 1
  // samples.
  if (started_) {
    const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
    millis_.push_back(ms);
    if (file_ != nullptr) {
      std::fprintf(file_, "%zu,%.3f,%d,%d\n", millis_.size(), ms, stats.drawCalls, stats.triangles);
    }
  }
  started_ = true;
  last_ = now;
  lastStats_ = stats;
}

FrameTrace::Summary FrameTrace::Summarize(int skip) const {
  Summary s;
  s.drawCalls = lastStats_.drawCalls;
  s.triangles = lastStats_.triangles;
  // A run of `skip` samples or fewer keeps them all instead of summarizing nothing.
  if (static_cast<int>(millis_.size()) <= skip) skip = 0;
  std::vector<double> sorted(millis_.begin() + skip, millis_.end());
  if (sorted.empty()) return s;
  std::sort(sorted.begin(), sorted.end());
  s.frames = static_cast<int>(sorted.size());
  s.medianMs = sorted[sorted.size() / 2];
  // Ten samples give index 9, the largest.
  s.p90Ms = sorted[sorted.size() * 9 / 10];
  s.maxMs = sorted.back();
  return s;
}

}  // namespace engine
