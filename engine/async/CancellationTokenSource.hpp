#pragma once
// Owner of a cancellation: hand out Token()s, Cancel() once. A source that is
// destroyed (or replaced by assignment) cancels its tokens, so a source kept
// as a component member ends the component's waits when the component goes.
#include <initializer_list>

#include "engine/async/CancellationToken.hpp"

namespace engine {

class CancellationTokenSource {
 public:
  CancellationTokenSource();
  ~CancellationTokenSource();
  CancellationTokenSource(CancellationTokenSource&& other) noexcept;
  CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

  // A source that is also cancelled as soon as any of `tokens` is.
  static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> tokens);

  void Cancel();
  bool IsCancellationRequested() const;
  // A moved-from source hands out tokens that are never cancelled.
  CancellationToken Token() const;

 private:
  detail::CancelState* state_;
};

}  // namespace engine
