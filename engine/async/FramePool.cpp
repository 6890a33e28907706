#include "engine/async/FramePool.hpp"

#include <algorithm>
#include <new>

namespace engine::detail {
namespace {

struct FreeFrame {
  FreeFrame* next;
};

// Zero-initialised before any code runs, so frames may be made during static
// init. Chunks are never returned: their frames stay on the free lists.
FreeFrame* gFree[FramePool::kClassCount];
std::size_t gCapacity[FramePool::kClassCount];
std::uint64_t gHeapAllocations;

std::size_t ClassOf(std::size_t size) {
  return (size + FramePool::kGranule - 1) / FramePool::kGranule - 1;
}

bool Pooled(std::size_t size) {
  return FramePool::kPooling && size != 0 && size <= FramePool::kLargest;
}

// Carves `count` frames of class `c` out of one heap block onto its free list.
void Grow(std::size_t c, std::size_t count) {
  const std::size_t bytes = (c + 1) * FramePool::kGranule;
  auto* chunk = static_cast<unsigned char*>(::operator new(bytes* count));
  ++gHeapAllocations;
  for (std::size_t i = count; i-- > 0;) {
    auto* frame = reinterpret_cast<FreeFrame*>(chunk + i * bytes);
    frame->next = gFree[c];
    gFree[c] = frame;
  }
  gCapacity[c] += count;
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
  if (!Pooled(size)) {
    ++gHeapAllocations;
    return ::operator new(size);
  }
  const std::size_t c = ClassOf(size);
  if (gFree[c] == nullptr) Grow(c, std::max(kFirstChunk, gCapacity[c]));
  FreeFrame* frame = gFree[c];
  gFree[c] = frame->next;
  return frame;
}

void FramePool::Deallocate(void* frame, std::size_t size) noexcept {
  if (frame == nullptr) return;
  if (!Pooled(size)) {
    ::operator delete(frame);
    return;
  }
  const std::size_t c = ClassOf(size);
  auto* block = static_cast<FreeFrame*>(frame);
  block->next = gFree[c];
  gFree[c] = block;
}

void FramePool::Reserve(std::size_t size, std::size_t count) {
  if (!Pooled(size)) return;
  const std::size_t c = ClassOf(size);
  if (count > gCapacity[c]) Grow(c, count - gCapacity[c]);
}

std::size_t FramePool::Capacity(std::size_t size) {
  return Pooled(size) ? gCapacity[ClassOf(size)] : 0;
}

std::uint64_t FramePool::HeapAllocations() { return gHeapAllocations; }

}  // namespace engine::detail
