#pragma once

#include <functional>

#include "engine/platform/window_event.h"
#include "support/ui_test.h"

namespace tide {

/// The real canvases and tables, and the first player's pad held in both hands, as a menu reads it.
class MenuPadTest : public UiTest {
protected:
    MenuPadTest() {
        DataTableCatalogue::loadNow();
        _input = SceneObject::create("Input")->addComponent<FwInputManager>();
        EXPECT_TRUE(runUntil([&] { return _input->isScriptReady(); }));
        _input->setPadStyle(0, FwInputDef::PadStyle::JoyDual);
    }

    /// Makes a widget from its baked layout on the main canvas; `beforeLoad` sets it up as its owner would.
    template <class Widget>
    Ref<Widget> make(std::string_view layout, const std::function<void(Widget&)>& beforeLoad = {}) {
        const Ref<Widget> made = ui().instantiate<Widget>(Assets::load<Template>(layout)->root(), CanvasType::Main);
        if (beforeLoad)
            beforeLoad(*made);
        EXPECT_TRUE(runUntil([&] { return made->isScriptReady(); }));
        return made;
    }

    // Each runs one frame, in which the menu sees the change.
    void holdPad(PadControl control) { send(PadChange{0, control, 1}); }
    void releasePad(PadControl control) { send(PadChange{0, control, 0}); }
    /// Down in one frame and up in the next; `eachFrame` runs after each, as an owner reads the pad.
    void pushPad(PadControl control, const std::function<void()>& eachFrame = {}) {
        holdPad(control);
        if (eachFrame)
            eachFrame();
        releasePad(control);
        if (eachFrame)
            eachFrame();
    }

    Ref<FwInputManager> _input;
};

}  // namespace tide
