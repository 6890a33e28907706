/*
 * Answers whether a source is cancelled from its own flag first, then by polling the linked
 * tokens, and counts first-time Cancel calls in one epoch shared by all states.
 */
#include "engine/async/CancelState.hpp"

namespace engine {
namespace detail {
namespace {
std::uint64_t gCancelEpoch = 0;
}

std::uint64_t CancelEpoch() { return gCancelEpoch; }

bool CancelState::IsCancelled() {
  if (cancelled_) return true;
  for (const CancellationToken& parent : parents_) {
    if (parent.IsCancellationRequested()) {
      cancelled_ = true;  // sticky: a linked source never un-cancels
      return true;
    }
  }
  return false;
}

void CancelState::Cancel() {
  if (cancelled_) return;
  cancelled_ = true;
  ++gCancelEpoch;
}

}  // namespace detail

}  // namespace engine
