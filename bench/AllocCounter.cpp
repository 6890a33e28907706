/*
 * Replaces the global operator new and delete of the program it is linked into, so heap requests
 * are counted on their way to the C allocator. Throwing forms pass the helper's result through
 * OrThrow, nothrow forms return it as is, and deletes leave the count alone. The total never goes
 * down, so a caller measures a stretch of code by subtracting two readings.
 */
#include "bench/AllocCounter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

// Every replaceable form of operator new goes through one of the two counted
// helpers below, so over-aligned and nothrow allocations (pool chunks, for
// one) show in the figures too.
namespace {
// Constant-initialized, so allocations during other files' static initialization already find it
// ready.
std::atomic<std::uint64_t> gAllocations{0};

void* Allocate(std::size_t size) {
  // Counted before the attempt, so a failed request counts too. Relaxed order suffices because no
  // other data depends on the counter.
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which OrThrow would report as out of memory.
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  const std::size_t a = static_cast<std::size_t>(align);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t rounded = ((size == 0 ? 1 : size) + a - 1) / a * a;
  // With alignment 16, a size of 20 becomes 32 and a size of 0 becomes 16.
  return std::aligned_alloc(a, rounded);
}

void* OrThrow(void* p) {
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
}  // namespace

std::uint64_t bench::AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new[](std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return OrThrow(AllocateAligned(size, a)); }
void* operator new[](std::size_t size, std::align_val_t a) {
  return OrThrow(AllocateAligned(size, a));
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, a);
}

// free accepts memory from both malloc and aligned_alloc, so every delete form can ignore size and
// alignment. Changing the allocator in either helper means changing these too.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
