/*
 * Keeps waits in an array-backed binary heap, earliest first, and rewrites a wait's slot_ whenever
 * it moves. Remove relies on that index instead of searching.
 */
#include "engine/async/WaitHeap.hpp"

#include "engine/async/AsyncWait.hpp"

namespace engine {

bool WaitHeap::Before(const AsyncWait& a, const AsyncWait& b) {
  return a.due_ < b.due_ || (a.due_ == b.due_ && a.order_ < b.order_);
}

void WaitHeap::Put(std::size_t slot, AsyncWait* wait) {
  items_[slot] = wait;
  wait->slot_ = static_cast<std::uint32_t>(slot);
}

void WaitHeap::Push(AsyncWait& wait) {
  items_.push_back(&wait);
  wait.slot_ = static_cast<std::uint32_t>(items_.size() - 1);
  SiftUp(items_.size() - 1);
}

void WaitHeap::Remove(AsyncWait& wait) {
  const std::size_t slot = wait.slot_;
  AsyncWait* last = items_.back();
  items_.pop_back();
  if (slot == items_.size()) return;  // it was the last one
  Put(slot, last);
  SiftUp(slot);
  // The moved wait may come from another subtree, so it can belong above or below the gap; at most
  // one of the two sifts moves it.
  SiftDown(last->slot_);
}

void WaitHeap::SiftUp(std::size_t slot) {
  AsyncWait* wait = items_[slot];
  while (slot > 0) {
    const std::size_t parent = (slot - 1) / 2;
    if (!Before(*wait, *items_[parent])) break;
    Put(slot, items_[parent]);
    slot = parent;
  }
  Put(slot, wait);
}

void WaitHeap::SiftDown(std::size_t slot) {
  AsyncWait* wait = items_[slot];
  const std::size_t n = items_.size();
  while (true) {
    // The children of slot 1 are 3 and 4, and (3 - 1) / 2 and (4 - 1) / 2 both lead back to 1.
    std::size_t child = 2 * slot + 1;
    if (child >= n) break;
    if (child + 1 < n && Before(*items_[child + 1], *items_[child])) ++child;
    if (!Before(*items_[child], *wait)) break;
    Put(slot, items_[child]);
    slot = child;
  }
  Put(slot, wait);
}

}  // namespace engine
