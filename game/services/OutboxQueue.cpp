/*
 * Keeps a bounded queue of requests in memory and mirrors it to a JSON file when asked. Push and
 * Remove change memory only, so a change survives a restart only after a Save, either of the queue
 * itself or of a Snapshot handed to the static overload. Load appends to what is already queued
 * and so belongs on a fresh queue. Ids tie the steps together: an item is removed by id, not by
 * position, because a Push may have dropped the front in the meantime.
 */
#include "game/services/OutboxQueue.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.hpp"

namespace game {

// A limit of 0 becomes 1, so Push never drops the item it has just added.
OutboxQueue::OutboxQueue(std::filesystem::path file, std::size_t limit)
    : file_(std::move(file)), limit_(limit == 0 ? 1 : limit) {}

void OutboxQueue::Load() {
  std::error_code ec;
  if (file_.empty() || !std::filesystem::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
  in.close();
  auto damaged = [&](const char* why) {
    std::filesystem::path aside = file_;
    aside += ".bad";
    std::filesystem::rename(file_, aside, ec);
    engine::Log::Warning("outbox ", file_.filename().generic_string(), " is damaged (", why,
                         "); moved aside to ", aside.filename().generic_string(),
                         ", starting empty");
    // Items read before the malformed one go too. nextId_ stays where they moved it, which only
    // skips some ids.
    items_.clear();
    dropped_ = 0;
  };
  if (root.is_discarded() || !root.is_object()) return damaged("not a JSON object");
  if (root.value("version", 0) != 1) return damaged("unknown version");
  if (!root.contains("items") || !root["items"].is_array()) return damaged("no items");
  try {
    dropped_ = root.value("dropped", std::uint64_t{0});
    for (const nlohmann::json& j : root["items"]) {
      Item item{j.at("id").get<std::uint64_t>(), j.at("path").get<std::string>(),
                j.at("body").get<std::string>()};
      // Keeps new ids above the loaded ones: with 7 and 9 in the file, the next Push returns 10.
      if (item.id >= nextId_) nextId_ = item.id + 1;
      items_.push_back(std::move(item));
    }
  } catch (const nlohmann::json::exception&) {
    return damaged("an item is malformed");
  }
  // A smaller bound than the file was written with: the oldest go now.
  while (items_.size() > limit_) {
    items_.pop_front();
    ++dropped_;
  }
}

bool OutboxQueue::Save() const { return file_.empty() || Save(file_, Snapshot(), dropped_); }

bool OutboxQueue::Save(const std::filesystem::path& file, const std::vector<Item>& items,
                       std::uint64_t dropped) {
  nlohmann::json root = {{"version", 1}, {"dropped", dropped}, {"items", nlohmann::json::array()}};
  for (const Item& item : items) {
    root["items"].push_back({{"id", item.id}, {"path", item.path}, {"body", item.body}});
  }
  const std::string text = root.dump() + "\n";

  std::error_code ec;
  // The error is not checked here: if the folder is still absent, the open below fails and Save
  // returns false.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path tmp = file;
  tmp += ".tmp";
  // Owner-only: the queue holds the device's analytics identifier.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t written = 0;
  while (written < text.size()) {
    // A short write goes on from where it stopped; an error or zero ends the loop, and the length
    // check below turns that into a failure.
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  const bool ok = written == text.size() && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  std::filesystem::rename(tmp, file, ec);
  return !ec;
}

std::uint64_t OutboxQueue::Push(std::string path, std::string body) {
  const std::uint64_t id = nextId_++;
  items_.push_back({id, std::move(path), std::move(body)});
  while (items_.size() > limit_) {
    items_.pop_front();
    ++dropped_;
  }
  return id;
}

bool OutboxQueue::Remove(std::uint64_t id) {
  for (auto it = items_.begin(); it != items_.end(); ++it) {
    if (it->id == id) {
      items_.erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace game
