#include "game/save/SaveFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/core/Log.hpp"

namespace game {

namespace fs = std::filesystem;

namespace {

// A save is a few hundred bytes; anything far larger is not one of ours.
constexpr off_t kMaxSaveBytes = 64 * 1024;

// The whole file into `text`, or false with the reason. Only a regular file of
// bounded size is read: a pipe at the path would block the start for good,
// and an endless file would be read until memory ran out.
bool ReadSave(const fs::path& path, std::string& text, std::string& why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = "it cannot be read";
    return false;
  }
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) {
    why = "it cannot be read";
  } else if (!S_ISREG(st.st_mode)) {
    why = "it is not a regular file";
    ok = false;
  } else if (st.st_size > kMaxSaveBytes) {
    why = "it is larger than a save can be";
    ok = false;
  }
  if (ok) {
    text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        why = "it cannot be read";
        ok = false;
        break;
      }
      if (n == 0) break;  // shorter than it said: read as it stands
      got += static_cast<std::size_t>(n);
    }
    text.resize(got);
  }
  ::close(fd);
  return ok;
}

}  // namespace

SaveFile::SaveFile(fs::path directory) : directory_(std::move(directory)) {}

fs::path SaveFile::DefaultDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    return fs::path(xdg) / "deepvein";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return fs::path(home) / ".local" / "share" / "deepvein";
  }
  return {};
}

SaveFile::LoadResult SaveFile::Load(SaveData& out) {
  std::error_code ec;
  if (!fs::exists(Path(), ec)) return LoadResult::Missing;
  std::string text;
  std::string why;
  if (ReadSave(Path(), text, why) && SaveData::FromJson(text, out, why)) {
    return LoadResult::Loaded;
  }
  SetAside(why);
  return LoadResult::Damaged;
}

void SaveFile::SetAside(const std::string& why) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    const fs::path candidate = directory_ / ("save.damaged-" + std::to_string(n) + ".json");
    if (fs::exists(candidate, ec)) continue;
    fs::rename(Path(), candidate, ec);
    if (!ec) {
      backup_ = candidate;
      engine::Log::Warning("the saved game could not be used (", why, "); kept it as ",
                           candidate.filename().string(), " and started a fresh game");
      return;
    }
    break;
  }
  locked_ = true;
  engine::Log::Warning("the saved game could not be used (", why,
                       ") nor moved aside; started a fresh game that will not be saved");
}

bool SaveFile::WriteTemp(const SaveData& data) {
  if (locked_) return false;
  std::error_code ec;
  fs::create_directories(directory_, ec);
  std::FILE* f = std::fopen(TempPath().c_str(), "wb");
  if (f == nullptr) {
    engine::Log::Warning("cannot write the save in ", directory_.string());
    return false;
  }
  const std::string text = data.ToJson();
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // On disk before the rename, or a crash could leave an empty save behind it.
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(::fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    engine::Log::Warning("writing the save failed; the previous one is kept");
    fs::remove(TempPath(), ec);
  }
  return ok;
}

bool SaveFile::Commit() {
  if (locked_) return false;
  std::error_code ec;
  fs::rename(TempPath(), Path(), ec);
  if (ec) {
    engine::Log::Warning("cannot put the new save in place: ", ec.message());
    return false;
  }
  return true;
}

bool SaveFile::Write(const SaveData& data) { return WriteTemp(data) && Commit(); }

}  // namespace game
