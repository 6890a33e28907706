#include "engine/assets/Assets.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include "engine/assets/JsonParser.hpp"

namespace engine {
namespace {

std::filesystem::path& RootOverride() {
  static std::filesystem::path root;
  return root;
}

// Per file, the unknown-field paths already reported this run.
std::map<std::string, std::set<std::string>>& Warned() {
  static std::map<std::string, std::set<std::string>> warned;
  return warned;
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "something else";
}

// Closes the descriptor on every way out.
struct FileDescriptor {
  int fd;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::filesystem::path Assets::Root() {
  if (!RootOverride().empty()) return RootOverride();
  if (const char* env = std::getenv("DEEPVEIN_ASSETS"); env != nullptr && *env != '\0') return env;
  return DEEPVEIN_ASSET_DIR;
}

void Assets::SetRoot(std::filesystem::path root) { RootOverride() = std::move(root); }

std::filesystem::path Assets::PathFor(std::string_view folder, std::string_view name) {
  const bool plain = !name.empty() && name.find('/') == std::string_view::npos &&
                     name.find('\\') == std::string_view::npos && name != "." && name != "..";
  if (!plain) {
    throw AssetError(std::string(folder) + "/" + std::string(name) + ": not a plain asset name");
  }
  return Root() / folder / (std::string(name) + ".json");
}

nlohmann::json Assets::ParseFile(const std::filesystem::path& file) {
  const std::string name = file.generic_string();
  // Opened without blocking, then looked at: a pipe at the asset's path would
  // otherwise hold start-up until someone writes to it.
  FileDescriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (in.fd < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) throw AssetError(name + ": file not found");
    throw AssetError(name + ": cannot be opened: " + std::strerror(error));
  }
  struct stat info {};
  if (::fstat(in.fd, &info) != 0) {
    throw AssetError(name + ": cannot be examined: " + std::strerror(errno));
  }
  if (!S_ISREG(info.st_mode)) {
    throw AssetError(name + ": not a regular file (" + KindOf(info.st_mode) + ")");
  }
  // The size is checked up front and the read stops one byte past the limit
  // anyway, for files whose size says nothing (those under /proc) or that grow.
  if (static_cast<std::uintmax_t>(info.st_size) > JsonParser::kMaxBytes) {
    throw AssetError(name + ": " + std::to_string(info.st_size) + " bytes, more than the " +
                     std::to_string(JsonParser::kMaxBytes >> 20) + " MiB a data asset may have");
  }
  std::string text;
  text.resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t used = 0;
  for (;;) {
    if (used == text.size()) {
      if (text.size() > JsonParser::kMaxBytes) break;
      text.resize(std::min(text.size() * 2, JsonParser::kMaxBytes + 1));
    }
    const ssize_t got = ::read(in.fd, text.data() + used, text.size() - used);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw AssetError(name + ": cannot be read: " + std::strerror(errno));
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  text.resize(used);
  return ParseText(text, name);
}

nlohmann::json Assets::ParseText(std::string_view text, const std::string& name) {
  return JsonParser::Parse(text, name);
}

void Assets::WarnUnread(const nlohmann::json& doc, const JsonReader::Context& context) {
  std::set<std::string>& warned = Warned()[context.file];
  std::size_t shown = 0;
  std::size_t more = 0;
  for (const std::string& path : JsonReader::Unread(doc, context)) {
    if (warned.count(path) != 0) continue;
    // Only what was shown is remembered: a flood of keys costs no memory past its load.
    if (shown == kMaxWarningsPerLoad) {
      ++more;
      continue;
    }
    warned.insert(path);
    ++shown;
    Log::Warning(context.file, ": ", JsonReader::Printable(path), ": unknown field, ignored");
  }
  if (more > 0) Log::Warning(context.file, ": ... and ", more, " more unknown fields, ignored");
}

void Assets::ForgetWarnings() { Warned().clear(); }

void Assets::ExitWith(const AssetError& error) {
  Log::Error(error.what());
  std::exit(1);
}

}  // namespace engine
