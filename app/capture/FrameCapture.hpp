#pragma once
// Turns a run's presented frames into a steady picture stream of `fps`
// frames per second of game time: numbered PNGs in a folder, raw RGBA piped
// to ffmpeg for an H.264 video, or both. Each output instant gets the frame
// in force then (the last one presented at or before it), so a replay with
// its own uneven steps still makes an even video; a run stepped at exactly
// 1/fps writes every frame once. The instants start at the first frame.
//
// While it runs it reports progress on the terminal: frames written of the
// total (when known) and the time left.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/backend/RgbaImage.hpp"

namespace app {

class FrameCapture {
 public:
  struct Options {
    std::string pngDir;     // empty: no PNGs
    std::string videoPath;  // empty: no video
    int fps = 30;
    int expectedFrames = -1;  // for progress; -1 when unknown
    bool progress = true;
  };
  // Reads the last presented frame (rows from the top); false if there is none.
  using ReadFrame = std::function<bool(engine::RgbaImage&)>;

  FrameCapture() = default;
  FrameCapture(const FrameCapture&) = delete;
  FrameCapture& operator=(const FrameCapture&) = delete;
  ~FrameCapture();

  // ffmpeg on the PATH, or empty.
  static std::string FindFfmpeg();
  // The frame count for `seconds` of game time from the first frame on.
  static int FramesFor(double seconds, int fps);

  // Makes the folder and starts ffmpeg for frames of `size`. False with a
  // message in `error`.
  bool Open(const Options& options, std::string& error);
  // After each presented frame; `time` is the game clock (sum of the steps so
  // far, this frame's included).
  bool OnFrame(double time, const ReadFrame& read);
  // Writes the frame in force at the last instant, finishes the video. False
  // if any frame failed to be written or ffmpeg failed.
  bool Close();

  int Written() const { return written_; }
  const std::string& Error() const { return error_; }

 private:
  bool Write(const engine::RgbaImage& image);
  bool WritePng(const engine::RgbaImage& image);
  bool WriteVideo(const engine::RgbaImage& image);
  bool StartVideo(int width, int height);
  void Progress(bool last);

  Options options_;
  bool open_ = false;
  bool haveFrame_ = false;
  engine::RgbaImage held_;
  double origin_ = 0.0;
  double heldTime_ = 0.0;
  long long nextIndex_ = 0;  // the next output instant: origin_ + nextIndex_ / fps
  int written_ = 0;
  std::FILE* video_ = nullptr;
  int videoWidth_ = 0;
  int videoHeight_ = 0;
  std::string error_;
  std::chrono::steady_clock::time_point started_;
  std::chrono::steady_clock::time_point lastReport_;
};

}  // namespace app
