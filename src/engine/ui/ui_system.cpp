#include "engine/ui/ui_system.h"

#include "engine/ui/canvas.h"
#include "engine/ui/enabled_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace tide::UISystem {

void processInput() {
    EventSystem::processInput();
}

void layout() {
    for (const Ref<Canvas>& canvas : EnabledList<Canvas>::all()) {
        if (canvas)
            canvas->fitToCamera();
    }
    LayoutController::rebuildAll();
    for (const Ref<Text>& text : EnabledList<Text>::all()) {
        if (text)
            text->refresh();
    }
}

}  // namespace tide::UISystem
