/*
 * Passes a pointer event to the callback entered for its type and drops it when there is none.
 */
#include "engine/ui/controls/event_trigger.h"

namespace tide {

TIDE_TYPE(EventTrigger);

bool EventTrigger::handles(PointerEventType type) const {
    using enum PointerEventType;
    // An ending goes to whoever took the beginning.
    const auto has = [this](PointerEventType wanted) { return _entries.contains(wanted); };
    // With only an Exit entry the trigger still claims Enter, and onPointer() then finds no
    // callback for it.
    return has(type) || (type == Enter && has(Exit)) || (type == Down && (has(Up) || has(Click))) ||
           (type == Drag && (has(BeginDrag) || has(EndDrag)));
}

void EventTrigger::onPointer(const PointerEvent& event) {
    if (const auto entry = _entries.find(event.type); entry != _entries.end())
        entry->second(event);
}

}  // namespace tide
