#pragma once
// Base of everything that lives in a world (scene objects and components) and
// the weak handles that refer to them.
//
// Each live object owns a slot in a process-wide table; a handle remembers the
// slot and its generation. Destroying an object bumps the generation, so every
// handle to it tests empty from then on, and the slot is reused for new objects.
#include <cstdint>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
struct HandleSlot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};
HandleSlot* HandleSlots();
// Where the table's slots are and how many there are, kept current by Object:
// a handle check is then a few inline loads, which matters as every frame
// checks thousands of them.
struct HandleTableView {
  const HandleSlot* slots = nullptr;
  std::uint32_t size = 0;
};
inline HandleTableView handleView;
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint32_t HandleIndex() const { return handleIndex_; }
  std::uint32_t HandleGeneration() const { return handleGeneration_; }

  // True once a deferred destroy has been asked for; the object still exists
  // until the end of the frame.
  bool IsDestroyRequested() const { return destroyRequested_; }

  static bool IsAlive(std::uint32_t index, std::uint32_t generation) {
    const detail::HandleTableView& v = detail::handleView;
    return index != 0 && index < v.size && v.slots[index].generation == generation &&
           v.slots[index].object != nullptr;
  }

 protected:
  bool destroyRequested_ = false;

 private:
  std::uint32_t handleIndex_;
  std::uint32_t handleGeneration_;
};

// A weak reference. T may be a scene object, a component, or an interface that
// a component implements. Copying is free; it never keeps the target alive.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) { Reset(target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) {
    Reset(other.Get());
  }

  void Reset(T* target = nullptr) {
    ptr_ = target;
    index_ = 0;
    generation_ = 0;
    if (target == nullptr) return;
    const Object* object;
    if constexpr (std::is_base_of_v<Object, T>) {
      object = target;
    } else {
      object = dynamic_cast<const Object*>(target);
    }
    if (object == nullptr) {
      ptr_ = nullptr;
      return;
    }
    index_ = object->HandleIndex();
    generation_ = object->HandleGeneration();
  }

  T* Get() const { return Object::IsAlive(index_, generation_) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  T* ptr_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
