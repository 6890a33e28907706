#pragma once
// Multicast event. Listeners run in the order they were added. Adding or
// removing listeners while the event is being invoked is safe: listeners added
// during an invoke first run on the next one, removed ones do not run again.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.hpp"

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId AddListener(Listener fn) { return Add(std::move(fn), 0, 0, false); }

  // A listener that belongs to an object: once that object is destroyed the
  // listener is dropped instead of calling into freed memory.
  ListenerId AddListener(const Object* owner, Listener fn) {
    return Add(std::move(fn), owner->HandleIndex(), owner->HandleGeneration(), true);
  }

  bool RemoveListener(ListenerId id) {
    for (Entry& e : entries_) {
      if (e.id == id && !e.removed) {
        e.removed = true;
        Compact();
        return true;
      }
    }
    return false;
  }

  void RemoveAllListeners() {
    for (Entry& e : entries_) e.removed = true;
    Compact();
  }

  std::size_t ListenerCount() const {
    std::size_t n = 0;
    for (const Entry& e : entries_) n += (!e.removed && OwnerAlive(e)) ? 1 : 0;
    return n;
  }

  void Invoke(Args... args) {
    ++invokeDepth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Entry& e = entries_[i];
      if (e.removed) continue;
      if (!OwnerAlive(e)) {
        e.removed = true;
        continue;
      }
      // The listener lives on the heap, so it stays put even if it adds
      // listeners (which may grow entries_) or removes itself while running.
      Listener* fn = e.fn.get();
      (*fn)(args...);
    }
    --invokeDepth_;
    Compact();
  }

 private:
  struct Entry {
    ListenerId id;
    std::unique_ptr<Listener> fn;
    std::uint32_t ownerIndex;
    std::uint32_t ownerGeneration;
    bool owned;
    bool removed;
  };

  static bool OwnerAlive(const Entry& e) {
    return !e.owned || Object::IsAlive(e.ownerIndex, e.ownerGeneration);
  }

  ListenerId Add(Listener fn, std::uint32_t index, std::uint32_t generation, bool owned) {
    const ListenerId id = ++nextId_;
    entries_.push_back(
        {id, std::make_unique<Listener>(std::move(fn)), index, generation, owned, false});
    return id;
  }

  void Compact() {
    if (invokeDepth_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  }

  std::vector<Entry> entries_;
  ListenerId nextId_ = 0;
  int invokeDepth_ = 0;
};

}  // namespace engine
