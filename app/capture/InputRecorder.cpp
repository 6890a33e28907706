/*
 * Holds one frame back to fold repeats: Record compares each new frame with pending_ and writes a
 * line when a different one comes or Close is called. A failed write sets failed_, which stays set
 * until the next Open.
 */
#include "app/capture/InputRecorder.hpp"

namespace app {

bool InputRecorder::Open(const std::string& path, const RecordingHeader& header) {
  Close();
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) return false;
  failed_ = false;
  frames_ = 0;
  const std::string line = InputRecording::HeaderLine(header) + "\n";
  failed_ = std::fputs(line.c_str(), file_) < 0 || std::fflush(file_) != 0;
  return !failed_;
}

void InputRecorder::Record(float dt, engine::World& world) { Record(RecordedFrame::Of(dt, world)); }

void InputRecorder::Record(const RecordedFrame& frame) {
  if (file_ == nullptr) return;
  ++frames_;
  // Three equal frames and then another give one line with a repeat of 3.
  if (pendingCount_ > 0 && frame == pending_) {
    ++pendingCount_;
    return;
  }
  Flush();
  pending_ = frame;
  pendingCount_ = 1;
}

void InputRecorder::Flush() {
  if (pendingCount_ == 0) return;
  const std::string line = InputRecording::FrameLine(pending_, pendingCount_) + "\n";
  if (std::fputs(line.c_str(), file_) < 0 || std::fflush(file_) != 0) failed_ = true;
  pendingCount_ = 0;
}

bool InputRecorder::Close() {
  if (file_ == nullptr) return !failed_;
  // Must come before fclose, since the last fold is still in memory.
  Flush();
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}

}  // namespace app
