/*
 * Hands input to the event system, and later in the frame settles canvases, then layout groups,
 * then texts, so that texts are laid out in their final rectangles.
 */
#include "engine/ui/ui_system.h"

#include "engine/render/enabled_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace tide::UISystem {

void processInput() {
    EventSystem::processInput();
}

void layout() {
    for (Canvas* canvas : EnabledList<Canvas>::all())
        canvas->fitToCamera();
    LayoutController::rebuildAll();
    for (Text* text : EnabledList<Text>::all())
        text->refresh();
}

}  // namespace tide::UISystem
