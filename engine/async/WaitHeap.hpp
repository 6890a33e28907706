#pragma once
// A binary min-heap of waits by due time (then by start order) that can also
// remove any wait in O(log n): each wait remembers its slot. Only the top is
// looked at per frame, so pending waits cost nothing until they are due.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class AsyncWait;

class WaitHeap {
 public:
  void Push(AsyncWait& wait);
  void Remove(AsyncWait& wait);
  AsyncWait* Top() const { return items_.empty() ? nullptr : items_.front(); }
  std::size_t Size() const { return items_.size(); }
  const std::vector<AsyncWait*>& Items() const { return items_; }
  void Clear() { items_.clear(); }
  void Reserve(std::size_t count) { items_.reserve(count); }
  std::size_t Capacity() const { return items_.capacity(); }

 private:
  static bool Before(const AsyncWait& a, const AsyncWait& b);
  void Put(std::size_t slot, AsyncWait* wait);
  void SiftUp(std::size_t slot);
  void SiftDown(std::size_t slot);

  std::vector<AsyncWait*> items_;
};

}  // namespace engine
