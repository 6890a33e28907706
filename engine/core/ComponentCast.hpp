#pragma once
// ComponentCast<T>(c): dynamic_cast<T*>(c) for components, remembered per
// concrete type. A dynamic_cast that misses walks the whole class tree and
// compares type names along the way; GetComponent and the UI's tree walks ask
// it many times a frame about the same few dozen component types. For one
// concrete type the answer, and the offset from its Component part to its T
// part, never change, so a small cache keyed by the type answers after the
// first time. Per thread, so worlds on different threads need no lock.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.hpp"

namespace engine {

template <class T>
T* ComponentCast(Component* c) {
  using Plain = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<Plain, Component>) {
    return c;
  } else {
    if (c == nullptr) return nullptr;
    struct Entry {
      const std::type_info* type = nullptr;
      std::ptrdiff_t offset = 0;
      bool is = false;
    };
    // Direct-mapped: a clash only costs a fresh dynamic_cast.
    constexpr std::size_t kEntries = 32;
    thread_local Entry known[kEntries];
    const std::type_info* type = &typeid(*c);
    Entry& e = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kEntries];
    char* const base = reinterpret_cast<char*>(c);
    if (e.type != type) {
      Plain* t = dynamic_cast<Plain*>(c);
      e.type = type;
      e.is = t != nullptr;
      e.offset = t != nullptr ? reinterpret_cast<char*>(t) - base : 0;
    }
    return e.is ? reinterpret_cast<Plain*>(base + e.offset) : nullptr;
  }
}

template <class T>
const T* ComponentCast(const Component* c) {
  return ComponentCast<const T>(const_cast<Component*>(c));
}

}  // namespace engine
