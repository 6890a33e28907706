#pragma once
// Writes a recording as the run goes: the header at the start, then one line
// per frame, identical frames in a row folded into one line with "repeat".
// Each line is flushed once complete, so a run that dies leaves a readable
// recording of every frame before the fold in progress.
#include <cstdio>
#include <string>

#include "app/capture/InputRecording.hpp"

namespace app {

class InputRecorder {
 public:
  InputRecorder() = default;
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;
  ~InputRecorder() { Close(); }

  // Starts the file (truncated). False if it cannot be written.
  bool Open(const std::string& path, const RecordingHeader& header);
  // After each step: what the world read in the frame it just ran with `dt`.
  void Record(float dt, engine::World& world);
  void Record(const RecordedFrame& frame);
  // Writes the last fold. False if anything failed to write.
  bool Close();
  int Frames() const { return frames_; }

 private:
  void Flush();

  std::FILE* file_ = nullptr;
  RecordedFrame pending_;
  int pendingCount_ = 0;
  int frames_ = 0;
  bool failed_ = false;
};

}  // namespace app
