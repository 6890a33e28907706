/*
 * Loads the two sound lists from JSON and looks rows up by their index field, not by position in
 * the list.
 */
#include "game/sound/SO_SoundData.hpp"

#include <limits>

#include "engine/assets/JsonReader.hpp"
#include "engine/core/Random.hpp"

namespace game {

namespace {
// The returned pointer aims into the vector itself, so changing the table's rows can leave it
// dangling.
const SoundElement* FindRow(const std::vector<SoundElement>& rows, int index) {
  for (const SoundElement& e : rows) {
    if (e.index == index) return &e;
  }
  return nullptr;
}
}  // namespace

const SoundElement* SO_SoundData::Get_SoundData_BGM(int _index) const {
  return FindRow(SoundData_BGM, _index);
}

const SoundElement* SO_SoundData::Get_SoundData_SE(int _index) const {
  return FindRow(SoundData_SE, _index);
}

const SoundElement* SO_SoundData::Get_SoundData_SE_Random(int _min, int _max) const {
  // The engine's integer range excludes its top; the table's callers mean both ends.
  const int top = _max < std::numeric_limits<int>::max() ? _max + 1 : _max;
  // For 3 and 5, top is 6 and the draw gives 3, 4 or 5; a drawn index with no row yields null.
  return Get_SoundData_SE(engine::Random::Range(_min, top));
}

SO_SoundData SO_SoundData::Read(const engine::JsonReader& r) {
  SO_SoundData so;
  so.SoundData_BGM = r.Array<SoundElement>("SoundData_BGM", &SoundElement::Read);
  so.SoundData_SE = r.Array<SoundElement>("SoundData_SE", &SoundElement::Read);
  return so;
}

}  // namespace game
