/*
 * Builds pointer event data bound to a given event system.
 */
#include "engine/ui/PointerEventData.hpp"

#include "engine/ui/EventSystem.hpp"

namespace engine {

PointerEventData::PointerEventData(EventSystem* system) : eventSystem(system) {}

}  // namespace engine
