/*
 * Hands every object a table slot on construction and returns it on destruction, with freed slots
 * reused before the table grows. The table is shared without a lock.
 */
#include "engine/core/Object.hpp"

#include <vector>

namespace engine {
namespace {

struct HandleTable {
  // Slot 0 is never used, so a default handle (index 0, generation 0) is empty.
  std::vector<detail::HandleSlot> slots{detail::HandleSlot{nullptr, 1}};
  std::vector<std::uint32_t> freeSlots;
};

HandleTable& Table() {
  static HandleTable table;
  return table;
}

}  // namespace

detail::HandleSlot* detail::HandleSlots() { return Table().slots.data(); }

Object::Object() {
  HandleTable& t = Table();
  if (!t.freeSlots.empty()) {
    handleIndex_ = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    handleIndex_ = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back({});
    // Growing may move the slots, so the view is refreshed here; reusing a slot changes neither
    // address nor size.
    detail::handleView = {t.slots.data(), static_cast<std::uint32_t>(t.slots.size())};
  }
  detail::HandleSlot& slot = t.slots[handleIndex_];
  slot.object = this;
  handleGeneration_ = slot.generation;
}

Object::~Object() {
  HandleTable& t = Table();
  detail::HandleSlot& slot = t.slots[handleIndex_];
  slot.object = nullptr;
  // A handle made at generation 1 no longer matches 2, even once a new object occupies the slot.
  ++slot.generation;
  t.freeSlots.push_back(handleIndex_);
}

}  // namespace engine
