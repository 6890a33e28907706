#pragma once
// Storage for coroutine frames. Frames come in a handful of sizes (one per
// routine), so freed frames are kept on free lists by 64-byte size class and
// handed out again: a game that starts the same routines every frame stops
// allocating after the first few frames. Main thread only.
//
// Under AddressSanitizer the pool steps aside and every frame goes to the heap,
// so that a use of a destroyed frame or a leaked one is still caught.
#include <cstddef>

namespace engine::detail {

class FramePool {
 public:
  static void* Allocate(std::size_t size);
  static void Deallocate(void* frame, std::size_t size) noexcept;

  // Frames above this size bypass the pool.
  static constexpr std::size_t kGranule = 64;
  static constexpr std::size_t kClassCount = 32;
  static constexpr std::size_t kLargest = kGranule * kClassCount;
};

}  // namespace engine::detail
