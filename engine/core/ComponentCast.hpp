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
      std::int32_t offset = 0;
      bool is = false;
    };
    // Direct-mapped: a clash only costs a fresh dynamic_cast. A UI walk asks one
    // T about a few dozen types, so the table has room for several times that
    // and mixes the type's address (type records lie a few dozen bytes apart, and
    // their low bits alone put far types on the same entry).
    constexpr int kEntryBits = 7;
    thread_local Entry known[std::size_t{1} << kEntryBits];
    const std::type_info* type = &typeid(*c);
    const std::uint64_t mixed =
        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type)) * 0x9E3779B97F4A7C15ull;
    Entry& e = known[mixed >> (64 - kEntryBits)];
    char* const base = reinterpret_cast<char*>(c);
    if (e.type != type) {
      Plain* t = dynamic_cast<Plain*>(c);
      e.type = type;
      e.is = t != nullptr;
      e.offset = t != nullptr ? static_cast<std::int32_t>(reinterpret_cast<char*>(t) - base) : 0;
    }
    return e.is ? reinterpret_cast<Plain*>(base + e.offset) : nullptr;
  }
}

template <class T>
const T* ComponentCast(const Component* c) {
  return ComponentCast<const T>(const_cast<Component*>(c));
}

}  // namespace engine
