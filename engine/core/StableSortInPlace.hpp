#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// Stable like std::stable_sort, but in place: stable_sort takes a temporary
// buffer on every call, and the short lists sorted every frame (canvases,
// raycasters, cameras) must not allocate.
template <class T, class Less>
void StableSortInPlace(std::vector<T>& list, Less less) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    T item = list[i];
    std::size_t j = i;
    for (; j > 0 && less(item, list[j - 1]); --j) list[j] = list[j - 1];
    list[j] = item;
  }
}

}  // namespace engine
