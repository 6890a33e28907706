/*
 * Combines two independent reasons to stop in one value: a counted reference to a shared cancel
 * state, and the handle of an object that must stay alive. Copying adds a reference, while moving
 * carries it over and leaves the other token like a default one. Polling goes through the static
 * IsCancelled.
 */
#include "engine/async/CancellationToken.hpp"

#include <utility>

#include "engine/async/CancelState.hpp"
#include "engine/core/Object.hpp"

namespace engine {
CancellationToken::CancellationToken(detail::CancelState* state) noexcept : state_(state) {
  if (state_ != nullptr) state_->AddRef();
}

CancellationToken::CancellationToken(const CancellationToken& other) noexcept
    : state_(other.state_),
      objectIndex_(other.objectIndex_),
      objectGeneration_(other.objectGeneration_) {
  if (state_ != nullptr) state_->AddRef();
}

CancellationToken::CancellationToken(CancellationToken&& other) noexcept
    : state_(std::exchange(other.state_, nullptr)),
      objectIndex_(std::exchange(other.objectIndex_, 0)),
      objectGeneration_(std::exchange(other.objectGeneration_, 0)) {}

CancellationToken& CancellationToken::operator=(const CancellationToken& other) noexcept {
  // The copy takes its reference before the move assignment releases the old one, so
  // self-assignment cannot drop the last reference.
  CancellationToken copy(other);
  return *this = std::move(copy);
}

CancellationToken& CancellationToken::operator=(CancellationToken&& other) noexcept {
  if (this == &other) return *this;
  if (state_ != nullptr) state_->Release();
  state_ = std::exchange(other.state_, nullptr);
  objectIndex_ = std::exchange(other.objectIndex_, 0);
  objectGeneration_ = std::exchange(other.objectGeneration_, 0);
  return *this;
}

CancellationToken::~CancellationToken() {
  if (state_ != nullptr) state_->Release();
}

CancellationToken CancellationToken::OnDestroy(const Object& target) {
  CancellationToken token;
  token.objectIndex_ = target.HandleIndex();
  token.objectGeneration_ = target.HandleGeneration();
  return token;
}

bool CancellationToken::IsCancelled(detail::CancelState* state, std::uint32_t objectIndex,
                                    std::uint32_t objectGeneration) {
  // Index 0 skips the object check, so a token with neither an object nor a state is never
  // cancelled.
  if (objectIndex != 0 && !Object::IsAlive(objectIndex, objectGeneration)) return true;
  return state != nullptr && state->IsCancelled();
}

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceled();
}

}  // namespace engine
