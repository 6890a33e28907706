#pragma once
// Storage for coroutine frames. Frames come in a handful of sizes (one per
// routine), so freed frames are kept on free lists by 64-byte size class and
// handed out again. A class that runs dry takes a chunk as large as all it
// holds already, so its capacity doubles: it stays at least twice the most
// frames that class had in use when it last grew, and a game whose routine
// count wanders below that peak never allocates again. Reserve lays a known
// need in up front. Main thread only.
//
// Under AddressSanitizer the pool steps aside and every frame goes to the heap,
// so that a use of a destroyed frame or a leaked one is still caught.
#include <cstddef>
#include <cstdint>

namespace engine::detail {

class FramePool {
 public:
#if defined(__SANITIZE_ADDRESS__)
  static constexpr bool kPooling = false;
#else
  static constexpr bool kPooling = true;
#endif

  static void* Allocate(std::size_t size);
  static void Deallocate(void* frame, std::size_t size) noexcept;
  // Makes room for `count` frames of `size` bytes at once, counting those in
  // use: the next frames of that class up to that many come from the pool.
  static void Reserve(std::size_t size, std::size_t count);
  // Frames of `size`'s class the pool holds, in use or free.
  static std::size_t Capacity(std::size_t size);
  // Trips to the heap so far: chunks, and frames too large for the pool.
  static std::uint64_t HeapAllocations();

  // Frames above this size bypass the pool.
  static constexpr std::size_t kGranule = 64;
  static constexpr std::size_t kClassCount = 32;
  static constexpr std::size_t kLargest = kGranule * kClassCount;
  // The first chunk of a class: routines that run at all tend to run a few at a time.
  static constexpr std::size_t kFirstChunk = 8;
};

}  // namespace engine::detail
