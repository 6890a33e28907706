/*
 * Resamples frames that arrive at uneven game times onto a fixed grid of output instants. OnFrame
 * keeps one frame in held_ and writes it for each instant that passes before the next frame comes,
 * so the output lags a frame behind and Close has to write the end. Write sends a picture to the
 * PNG folder, the ffmpeg pipe or both; the pipe opens at the first picture, when the size is
 * known. Error text collects in error_, and any text there makes Close return false.
 */
#include "app/capture/FrameCapture.hpp"

#include <stb/stb_image_write.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace app {
namespace {

// An instant within this much of a frame's time counts as at it: the steps are
// floats summed in double, the instants exact multiples.
constexpr double kTimeSlack = 1e-4;
constexpr int kPngLevel = 2;

// Single-quotes a word for the shell that popen runs. An apostrophe cannot stand inside such
// quotes, so it closes them, adds an escaped one and opens them again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

}  // namespace

// An abandoned capture still finishes its video here, but the result is lost; call Close to learn
// it.
FrameCapture::~FrameCapture() {
  if (open_) Close();
}

std::string FrameCapture::FindFfmpeg() {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return {};
  std::string all = path;
  std::size_t start = 0;
  while (start <= all.size()) {
    // min turns "not found" into the end of the text, so the last entry needs no colon after it.
    // Empty entries are skipped: "/a::/b" tries /a and /b.
    const std::size_t end = std::min(all.find(':', start), all.size());
    const std::filesystem::path candidate =
        std::filesystem::path(all.substr(start, end - start)) / "ffmpeg";
    std::error_code ec;
    if (end > start && std::filesystem::is_regular_file(candidate, ec) &&
        (std::filesystem::status(candidate, ec).permissions() &
         std::filesystem::perms::owner_exec) != std::filesystem::perms::none) {
      return candidate.string();
    }
    start = end + 1;
  }
  return {};
}

int FrameCapture::FramesFor(double seconds, int fps) {
  // The 1 is the instant at time 0: 2 s at 30 fps gives 61. The slack matches the one in Close, so
  // the forecast agrees with what gets written.
  return static_cast<int>(std::floor(seconds * fps + kTimeSlack * fps)) + 1;
}

bool FrameCapture::Open(const Options& options, std::string& error) {
  options_ = options;
  if (options_.fps < 1 || options_.fps > 240) {
    error = "the capture rate must be 1 to 240 frames a second";
    return false;
  }
  if (!options_.pngDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options_.pngDir, ec);
    if (ec || !std::filesystem::is_directory(options_.pngDir)) {
      error = "cannot make the folder " + options_.pngDir;
      return false;
    }
  }
  // Checked now so that a missing ffmpeg stops the run before any frame is drawn; the process
  // itself starts with the first picture.
  if (!options_.videoPath.empty() && FindFfmpeg().empty()) {
    error =
        "--video needs ffmpeg, which is not on the PATH (Debian: apt-get install ffmpeg); "
        "--capture DIR writes PNGs without it";
    return false;
  }
  // A lighter deflate than stb's default 8: a capture writes hundreds of
  // frames, and level 2 writes them about a fifth faster, in larger files.
  stbi_write_png_compression_level = kPngLevel;
  open_ = true;
  haveFrame_ = false;
  written_ = 0;
  nextIndex_ = 0;
  error_.clear();
  started_ = lastReport_ = std::chrono::steady_clock::now();
  return true;
}

bool FrameCapture::OnFrame(double time, const ReadFrame& read) {
  if (!open_) return false;
  bool ok = true;
  if (haveFrame_) {
    // Every instant before this frame shows the one held until now.
    while (origin_ + static_cast<double>(nextIndex_) / options_.fps < time - kTimeSlack) {
      ok = Write(held_) && ok;
      ++nextIndex_;
    }
  } else {
    origin_ = time;
  }
  if (!read(held_)) {
    error_ = "no frame to read (is the run drawing?)";
    return false;
  }
  haveFrame_ = true;
  heldTime_ = time;
  return ok;
}

bool FrameCapture::Close() {
  if (!open_) return error_.empty();
  open_ = false;
  bool ok = error_.empty();
  if (haveFrame_) {
    // Includes the instant at the last frame's own time, which OnFrame leaves open, and goes no
    // further.
    while (origin_ + static_cast<double>(nextIndex_) / options_.fps <= heldTime_ + kTimeSlack) {
      ok = Write(held_) && ok;
      ++nextIndex_;
    }
  }
  if (video_ != nullptr) {
    // The last frames may still sit in the buffer: a pipe that cannot take
    // them fails here, not in fwrite.
    if (std::fflush(video_) != 0) {
      if (error_.empty()) error_ = "ffmpeg stopped taking frames";
      ok = false;
    }
    // pclose waits for ffmpeg to finish the file, so the video is complete once this returns 0.
    const int status = pclose(video_);
    video_ = nullptr;
    if (status != 0) {
      if (error_.empty()) error_ = "ffmpeg failed (exit status " + std::to_string(status) + ")";
      ok = false;
    }
  }
  if (options_.progress) Progress(true);
  return ok;
}

bool FrameCapture::Write(const engine::RgbaImage& image) {
  bool ok = true;
  if (!options_.pngDir.empty()) ok = WritePng(image) && ok;
  if (!options_.videoPath.empty()) ok = WriteVideo(image) && ok;
  // Counts a failed picture too, so the PNG numbers keep in step with the output instants.
  ++written_;
  if (options_.progress) Progress(false);
  return ok;
}

bool FrameCapture::WritePng(const engine::RgbaImage& image) {
  char name[32];
  std::snprintf(name, sizeof name, "frame_%06d.png", written_ + 1);
  const std::string path = (std::filesystem::path(options_.pngDir) / name).string();
  if (!image.SavePng(path)) {
    if (error_.empty()) error_ = "cannot write " + path;
    return false;
  }
  return true;
}

bool FrameCapture::StartVideo(int width, int height) {
  // H.264 in yuv420p wants even sides: the odd last row or column is dropped.
  videoWidth_ = width & ~1;
  // Clearing the lowest bit rounds down to even: 1367 becomes 1366.
  videoHeight_ = height & ~1;
  if (videoWidth_ < 2 || videoHeight_ < 2) {
    error_ = "the frame is too small for a video";
    return false;
  }
  // A dead ffmpeg must end in a message, not in SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  // The rate stands before the input, so it times the raw frames. -y matters because standard
  // input carries pixels and cannot answer a question about overwriting.
  const std::string command =
      Quote(FindFfmpeg()) + " -hide_banner -loglevel error -y -f rawvideo -pix_fmt rgba -s " +
      std::to_string(videoWidth_) + "x" + std::to_string(videoHeight_) + " -r " +
      std::to_string(options_.fps) + " -i - -c:v libx264 -pix_fmt yuv420p -movflags +faststart " +
      Quote(options_.videoPath);
  video_ = popen(command.c_str(), "w");
  if (video_ == nullptr) {
    error_ = "cannot start ffmpeg";
    return false;
  }
  return true;
}

bool FrameCapture::WriteVideo(const engine::RgbaImage& image) {
  // An error already noted keeps ffmpeg from being started, so a failed start is not tried again
  // at each instant.
  if (video_ == nullptr && (!error_.empty() || !StartVideo(image.width, image.height))) {
    return false;
  }
  // A smaller image would have its rows read past their end; a larger one is cut to the top left
  // part.
  if (image.width < videoWidth_ || image.height < videoHeight_) {
    if (error_.empty()) error_ = "the frame size changed during the video";
    return false;
  }
  // Four bytes a pixel. Rows go out one by one because the image may be wider than the video.
  const std::size_t row = static_cast<std::size_t>(videoWidth_) * 4;
  for (int y = 0; y < videoHeight_; ++y) {
    const std::uint8_t* src = image.At(0, y);
    if (std::fwrite(src, 1, row, video_) != row) {
      if (error_.empty()) error_ = "ffmpeg stopped taking frames";
      return false;
    }
  }
  return true;
}

void FrameCapture::Progress(bool last) {
  const auto now = std::chrono::steady_clock::now();
  if (!last && now - lastReport_ < std::chrono::milliseconds(250)) return;
  lastReport_ = now;
  const double elapsed = std::chrono::duration<double>(now - started_).count();
  if (options_.expectedFrames > 0) {
    // The total grows with the count once the forecast is passed, so the time left cannot go
    // negative. With 30 of 120 frames written in 5 s, it shows 15 s.
    const int total = std::max(options_.expectedFrames, written_);
    const double left =
        written_ > 0 ? elapsed / written_ * static_cast<double>(total - written_) : 0.0;
    std::fprintf(stderr, "\rcapture: %d of %d frames, %.0f s left   ", written_, total, left);
  } else {
    std::fprintf(stderr, "\rcapture: %d frames, %.0f s   ", written_, elapsed);
  }
  if (last) std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace app
