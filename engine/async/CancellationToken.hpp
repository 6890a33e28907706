#pragma once
// Cancellation of async waits.
//
// A CancellationToken is a cheap, copyable view of "should this stop?". A
// default token is never cancelled. A token is cancelled by its
// CancellationTokenSource, or (OnDestroy) once a given object is destroyed, or
// both when it comes from a linked source. Tokens are polled, never called
// back: the scheduler looks at a waiting routine's token when the wait is due
// and at the frame points in between (see AsyncScheduler), so cancelling costs
// nothing but a flag.
#include <cstdint>
#include <exception>

namespace engine {

class Object;

// Thrown from a wait whose token was cancelled. Escaping a fire-and-forget
// routine it ends the routine quietly: cancellation is not an error.
class OperationCanceled : public std::exception {
 public:
  const char* what() const noexcept override { return "the operation was canceled"; }
};

namespace detail {
class CancelState;
// Bumped by every cancellation anywhere, so the scheduler can tell in O(1)
// whether any waiting token may have changed.
std::uint64_t CancelEpoch();
}  // namespace detail

class CancellationToken {
 public:
  CancellationToken() noexcept = default;
  CancellationToken(const CancellationToken& other) noexcept;
  CancellationToken(CancellationToken&& other) noexcept;
  CancellationToken& operator=(const CancellationToken& other) noexcept;
  CancellationToken& operator=(CancellationToken&& other) noexcept;
  ~CancellationToken();

  // Never cancelled.
  static CancellationToken None() { return {}; }
  // Cancelled once `target` (a component or a scene object) is destroyed. A
  // deferred destroy counts from the end of the frame, when the object goes.
  static CancellationToken OnDestroy(const Object& target);

  bool IsCancellationRequested() const {
    return IsCancelled(state_, objectIndex_, objectGeneration_);
  }
  // False for a token nothing can ever cancel; such waits are not watched.
  bool CanBeCanceled() const { return state_ != nullptr || objectIndex_ != 0; }
  void ThrowIfCancellationRequested() const;

 private:
  friend class CancellationTokenSource;
  friend class AsyncScheduler;  // keeps the fields of watched tokens side by side
  explicit CancellationToken(detail::CancelState* state) noexcept;
  static bool IsCancelled(detail::CancelState* state, std::uint32_t objectIndex,
                          std::uint32_t objectGeneration);

  detail::CancelState* state_ = nullptr;
  std::uint32_t objectIndex_ = 0;  // 0: not tied to an object
  std::uint32_t objectGeneration_ = 0;
};

}  // namespace engine
