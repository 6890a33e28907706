/*
 * Checks the pool that hands out routine frames by size: reserved frames need no heap, growth
 * doubles, capacity is kept, and frames do not overlap. Take and GiveBack pass whole batches
 * through Allocate and Deallocate, and the tests compare HeapAllocations() before and after, so
 * earlier allocations do not matter.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/async/FramePool.hpp"

namespace {

using engine::detail::FramePool;

// Sizes of no routine in these tests, so that each case sees its class to itself.
constexpr std::size_t kReservedSize = FramePool::kLargest - 100;
// Shared by the growth and overlap tests. The growth test counts chunks from an empty class, so it
// has to be the first to use this size.
constexpr std::size_t kGrownSize = FramePool::kLargest - 200;

std::vector<void*> Take(std::size_t size, std::size_t count) {
  std::vector<void*> frames;
  frames.reserve(count);
  for (std::size_t i = 0; i < count; ++i) frames.push_back(FramePool::Allocate(size));
  return frames;
}

// The size must be the one the frames were taken with, as Deallocate is told it again.
void GiveBack(const std::vector<void*>& frames, std::size_t size) {
  for (void* frame : frames) FramePool::Deallocate(frame, size);
}

TEST(FramePoolTest, ServesReservedFramesWithoutTheHeap) {
  if (!FramePool::kPooling) GTEST_SKIP() << "frames go to the heap under AddressSanitizer";
  constexpr std::size_t kCount = 100;
  FramePool::Reserve(kReservedSize, kCount);
  EXPECT_GE(FramePool::Capacity(kReservedSize), kCount);
  // Read after Reserve(), so that the heap trips made by reserving are not counted.
  const auto before = FramePool::HeapAllocations();
  const std::vector<void*> frames = Take(kReservedSize, kCount);
  EXPECT_EQ(FramePool::HeapAllocations(), before);
  GiveBack(frames, kReservedSize);
}

TEST(FramePoolTest, GrowsByDoublingAndKeepsItsPeak) {
  if (!FramePool::kPooling) GTEST_SKIP() << "frames go to the heap under AddressSanitizer";
  constexpr std::size_t kCount = 1000;
  const auto before = FramePool::HeapAllocations();
  std::vector<void*> frames = Take(kGrownSize, kCount);
  // Chunks of 8, 8, 16, 32, ... 512: eight trips reach 1,024 frames.
  EXPECT_EQ(FramePool::HeapAllocations() - before, 8u);
  // 8 + 8 + 16 + 32 + 64 + 128 + 256 + 512 = 1024; seven chunks would stop at 512, short of the
  // 1000 taken.
  EXPECT_EQ(FramePool::Capacity(kGrownSize), 1024u);
  GiveBack(frames, kGrownSize);

  // Up to the kept capacity again, in any order of taking and giving back.
  const auto kept = FramePool::HeapAllocations();
  frames = Take(kGrownSize, 1024);
  GiveBack(frames, kGrownSize);
  EXPECT_EQ(FramePool::HeapAllocations(), kept);
}

TEST(FramePoolTest, FramesFromOneChunkDoNotOverlap) {
  const std::vector<void*> frames = Take(kGrownSize, 16);
  for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
    for (std::size_t j = i + 1; j < frames.size(); ++j) {
      const auto a = reinterpret_cast<std::uintptr_t>(frames[i]);
      const auto b = reinterpret_cast<std::uintptr_t>(frames[j]);
      // Subtracts the smaller address from the larger, since an unsigned difference would
      // otherwise wrap around.
      EXPECT_GE(a > b ? a - b : b - a, kGrownSize);
    }
  }
  GiveBack(frames, kGrownSize);
}

}  // namespace
