#include "engine/async/FramePool.hpp"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define DEEPVEIN_FRAME_POOL 0
#else
#define DEEPVEIN_FRAME_POOL 1
#endif

namespace engine::detail {
namespace {

struct FreeFrame {
  FreeFrame* next;
};

// Zero-initialised before any code runs, so frames may be made during static init.
FreeFrame* gFree[FramePool::kClassCount];

std::size_t ClassOf(std::size_t size) {
  return (size + FramePool::kGranule - 1) / FramePool::kGranule - 1;
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
  if (!DEEPVEIN_FRAME_POOL || size == 0 || size > kLargest) return ::operator new(size);
  const std::size_t c = ClassOf(size);
  if (FreeFrame* frame = gFree[c]) {
    gFree[c] = frame->next;
    return frame;
  }
  return ::operator new((c + 1) * kGranule);
}

void FramePool::Deallocate(void* frame, std::size_t size) noexcept {
  if (frame == nullptr) return;
  if (!DEEPVEIN_FRAME_POOL || size == 0 || size > kLargest) {
    ::operator delete(frame);
    return;
  }
  const std::size_t c = ClassOf(size);
  auto* block = static_cast<FreeFrame*>(frame);
  block->next = gFree[c];
  gFree[c] = block;
}

}  // namespace engine::detail
