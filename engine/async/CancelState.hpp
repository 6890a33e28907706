#pragma once
// The shared state behind a CancellationTokenSource and its tokens: a flag, the
// tokens of a linked source, and a reference count (main thread only, so a
// plain integer).
#include <cstdint>
#include <vector>

#include "engine/async/CancellationToken.hpp"

namespace engine::detail {

class CancelState {
 public:
  void AddRef() { ++refs_; }
  void Release() {
    if (--refs_ == 0) delete this;
  }
  bool IsCancelled();
  void Cancel();
  void Link(std::vector<CancellationToken> parents) { parents_ = std::move(parents); }

 private:
  std::uint32_t refs_ = 0;
  bool cancelled_ = false;
  std::vector<CancellationToken> parents_;
};

}  // namespace engine::detail
