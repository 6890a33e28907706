/*
 * Owns one counted reference to a cancel state and turns the end of that ownership into a
 * cancellation. Tokens hold references of their own, so the state outlives the source while a
 * token remains and can still be polled.
 */
#include "engine/async/CancellationTokenSource.hpp"

#include <utility>
#include <vector>

#include "engine/async/CancelState.hpp"

namespace engine {

CancellationTokenSource::CancellationTokenSource() : state_(new detail::CancelState) {
  state_->AddRef();
}

CancellationTokenSource::~CancellationTokenSource() {
  if (state_ == nullptr) return;
  // Cancel comes first because Release may delete the state.
  state_->Cancel();
  state_->Release();
}

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : state_(std::exchange(other.state_, nullptr)) {}

CancellationTokenSource& CancellationTokenSource::operator=(
    CancellationTokenSource&& other) noexcept {
  if (this == &other) return *this;
  if (state_ != nullptr) {
    state_->Cancel();
    state_->Release();
  }
  state_ = std::exchange(other.state_, nullptr);
  return *this;
}

CancellationTokenSource CancellationTokenSource::CreateLinked(
    std::initializer_list<CancellationToken> tokens) {
  CancellationTokenSource source;
  // The state stores copies of the tokens, which keep their own states alive until this one is
  // deleted.
  source.state_->Link(std::vector<CancellationToken>(tokens));
  return source;
}

void CancellationTokenSource::Cancel() {
  if (state_ != nullptr) state_->Cancel();
}

bool CancellationTokenSource::IsCancellationRequested() const {
  return state_ != nullptr && state_->IsCancelled();
}

CancellationToken CancellationTokenSource::Token() const { return CancellationToken(state_); }

}  // namespace engine
