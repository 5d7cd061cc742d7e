/*
 * Names the group's fields for Fields; Canvas applies them while it collects rectangles.
 */
#include "engine/ui/canvas_group.h"

namespace tide {

TIDE_TYPE(CanvasGroup);

void CanvasGroup::describe(Fields& fields) {
    Component::describe(fields);
    fields("alpha", alpha)("blocksRaycasts", blocksRaycasts)("interactable", interactable);
}

}  // namespace tide
