#pragma once
// A copyable callable like std::function, for tween callbacks, getters and
// setters. It keeps any callable of up to kInlineSize bytes in place, where
// std::function (libstdc++) keeps only trivially copyable ones of up to two
// pointers: a callback capturing a Handle and a few values, or a shared_ptr,
// allocates nothing. Larger callables go to the heap. Calling an empty one
// throws std::bad_function_call; one made from a null function pointer or an
// empty std::function is empty.
#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class SmallFunction;

template <class R, class... Args>
class SmallFunction<R(Args...)> {
 public:
  static constexpr std::size_t kInlineSize = 40;

  SmallFunction() noexcept = default;
  SmallFunction(std::nullptr_t) noexcept {}  // NOLINT: null converts, as for std::function
  template <class F, class D = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<D, SmallFunction> &&
                                     std::is_invocable_r_v<R, D&, Args...>>>
  SmallFunction(F&& f) {  // NOLINT: callables convert, as for std::function
    if (IsNull(f)) return;
    if constexpr (kStoredInline<D>) {
      ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
    } else {
      D* onHeap = new D(std::forward<F>(f));
      std::memcpy(storage_, &onHeap, sizeof(onHeap));
    }
    ops_ = &kOps<D>;
  }

  SmallFunction(const SmallFunction& other) { CopyFrom(other); }
  SmallFunction(SmallFunction&& other) noexcept { StealFrom(other); }
  ~SmallFunction() { Reset(); }

  SmallFunction& operator=(const SmallFunction& other) {
    if (this != &other) {
      SmallFunction copy(other);
      Reset();
      StealFrom(copy);
    }
    return *this;
  }
  SmallFunction& operator=(SmallFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      StealFrom(other);
    }
    return *this;
  }
  SmallFunction& operator=(std::nullptr_t) noexcept {
    Reset();
    return *this;
  }

  explicit operator bool() const noexcept { return ops_ != nullptr; }

  // How the stored call takes each argument: numbers and pointers by value,
  // so that they travel in registers rather than through memory.
  template <class A>
  using Pass = std::conditional_t<std::is_scalar_v<A>, A, A&&>;

  // For a loop that calls the same function many times: the call itself, and
  // the callable it is made on. Invoker(Storage(), args...) is operator().
  using Invoker = R (*)(unsigned char* storage, Pass<Args>... args);
  Invoker GetInvoker() const noexcept { return ops_ != nullptr ? ops_->invoke : nullptr; }
  unsigned char* Storage() const noexcept { return storage_; }
  // Bytes a copy of the callable needs if that copy behaves exactly like it (a
  // trivially copyable callable whose call changes nothing in it, such as a
  // lambda that captures pointers by value); 0 otherwise. Copying that many
  // bytes of Storage() to suitably aligned memory makes such a copy.
  std::size_t PlainCopySize() const noexcept { return ops_ != nullptr ? ops_->plainSize : 0; }
  // True when destroying it would do nothing: its storage may simply be reused.
  bool TriviallyDestroyed() const noexcept { return ops_ == nullptr || ops_->destroy == nullptr; }

  R operator()(Args... args) const {
    if (ops_ == nullptr) throw std::bad_function_call();
    return ops_->invoke(storage_, std::forward<Args>(args)...);
  }

 private:
  template <class D>
  static constexpr bool kStoredInline =
      sizeof(D) <= kInlineSize &&
      alignof(D) <= alignof(void*) && std::is_nothrow_move_constructible_v<D>;

  // What the stored callable needs done. Null move / destroy: its bytes may
  // simply be copied / dropped (trivial inline callables and heap pointers).
  struct Ops {
    Invoker invoke;
    void (*copy)(const unsigned char* from, unsigned char* to);
    void (*move)(unsigned char* from, unsigned char* to) noexcept;  // and destroys `from`
    void (*destroy)(unsigned char* storage) noexcept;
    std::size_t plainSize;
  };

  template <class D>
  static D& Target(unsigned char* storage) {
    if constexpr (kStoredInline<D>) {
      return *std::launder(reinterpret_cast<D*>(storage));
    } else {
      D* onHeap;
      std::memcpy(&onHeap, storage, sizeof(onHeap));
      return *onHeap;
    }
  }

  template <class D>
  static R Invoke(unsigned char* storage, Pass<Args>... args) {
    if constexpr (std::is_void_v<R>) {
      std::invoke(Target<D>(storage), std::forward<Args>(args)...);  // a result is dropped
    } else {
      return std::invoke(Target<D>(storage), std::forward<Args>(args)...);
    }
  }
  template <class D>
  static void Copy(const unsigned char* from, unsigned char* to) {
    const D& source = Target<D>(const_cast<unsigned char*>(from));
    if constexpr (kStoredInline<D>) {
      ::new (static_cast<void*>(to)) D(source);
    } else {
      D* onHeap = new D(source);
      std::memcpy(to, &onHeap, sizeof(onHeap));
    }
  }
  template <class D>
  static void Move(unsigned char* from, unsigned char* to) noexcept {
    D& source = Target<D>(from);
    ::new (static_cast<void*>(to)) D(std::move(source));
    source.~D();
  }
  template <class D>
  static void Destroy(unsigned char* storage) noexcept {
    if constexpr (kStoredInline<D>) {
      Target<D>(storage).~D();
    } else {
      delete &Target<D>(storage);
    }
  }

  template <class D>
  static constexpr bool kTrivialInline = kStoredInline<D>&& std::is_trivially_copyable_v<D>;

  template <class D>
  static constexpr Ops kOps{
      &Invoke<D>,
      &Copy<D>,
      kStoredInline<D> && !kTrivialInline<D> ? &Move<D> : nullptr,
      kTrivialInline<D> ? nullptr : &Destroy<D>,
      kTrivialInline<D>&& std::is_invocable_r_v<R, const D&, Args...> ? sizeof(D) : 0,
  };

  template <class D>
  static bool IsNull(const D& f) {
    if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>) {
      return f == nullptr;
    } else if constexpr (IsStdFunction<D>::value) {
      return !f;
    } else {
      return false;
    }
  }
  template <class D>
  struct IsStdFunction : std::false_type {};
  template <class S>
  struct IsStdFunction<std::function<S>> : std::true_type {};

  void Reset() noexcept {
    if (ops_ != nullptr && ops_->destroy != nullptr) ops_->destroy(storage_);
    ops_ = nullptr;
  }
  void CopyFrom(const SmallFunction& other) {
    if (other.ops_ == nullptr) return;
    other.ops_->copy(other.storage_, storage_);
    ops_ = other.ops_;
  }
  // Takes other's callable and leaves other empty; this must be empty.
  void StealFrom(SmallFunction& other) noexcept {
    if (other.ops_ == nullptr) return;
    if (other.ops_->move != nullptr) {
      other.ops_->move(other.storage_, storage_);
    } else {
      std::memcpy(storage_, other.storage_, kInlineSize);
    }
    ops_ = other.ops_;
    other.ops_ = nullptr;
  }

  // First, so that an emptiness check reads the word a call reads first.
  const Ops* ops_ = nullptr;
  alignas(void*) mutable unsigned char storage_[kInlineSize];
};

}  // namespace engine
