#pragma once
// Requests waiting to be sent, oldest first, bounded, and kept in a small file
// so they survive a restart. Past the bound the oldest goes, and the drops are
// counted (in the file too). Not thread-safe: its owner guards it.
//
// The file is JSON, rewritten whole and atomically (a temporary beside it,
// flushed and synced, then renamed over it), so a crash leaves the old queue
// or the new one, never half of either:
//   {"version":1,"dropped":N,"items":[{"id":7,"path":"/v1/events","body":"{...}"}]}
// Items hold only what the request's body holds; credentials are added at
// send time and never written here.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

class OutboxQueue {
 public:
  struct Item {
    std::uint64_t id = 0;
    std::string path;
    std::string body;
  };

  // `file` empty: kept in memory only.
  OutboxQueue(std::filesystem::path file, std::size_t limit);

  // Reads the file if there is one. A damaged file is moved aside (".bad") with
  // a warning, and the queue starts empty. Main thread (it may log).
  void Load();
  // Writes the whole queue atomically; false if the file cannot be written.
  bool Save() const;
  // Writes a snapshot taken earlier (so a worker can write outside its lock).
  static bool Save(const std::filesystem::path& file, const std::vector<Item>& items,
                   std::uint64_t dropped);

  // Appends; drops the oldest past the limit. Returns the new item's id.
  std::uint64_t Push(std::string path, std::string body);
  // Removes the item with this id, if still there.
  bool Remove(std::uint64_t id);
  const Item* Front() const { return items_.empty() ? nullptr : &items_.front(); }

  std::size_t Size() const { return items_.size(); }
  std::uint64_t Dropped() const { return dropped_; }
  std::size_t Limit() const { return limit_; }
  const std::filesystem::path& File() const { return file_; }
  std::vector<Item> Snapshot() const { return {items_.begin(), items_.end()}; }

 private:
  std::filesystem::path file_;
  std::size_t limit_;
  std::deque<Item> items_;
  std::uint64_t nextId_ = 1;
  std::uint64_t dropped_ = 0;
};

}  // namespace game
