#pragma once

#include "bake/core/relaxed_json.h"
#include "data/catalogue.h"
#include "engine/scene/template.h"
#include "engine/serial/json.h"
#include "engine/ui/ui_queries.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/archive/fw_mw_bind_request.h"
#include "framework/media/assets/fw_instantiate_manager.h"
#include "framework/media/assets/fw_resource_loader.h"
#include "framework/media/text/fw_ruby_object_manager.h"
#include "framework/script/fw_game_time.h"
#include "framework/script/fw_script_manager.h"
#include "framework/ui/fw_ui_manager.h"
#include "support/engine_test.h"
#include "support/script_runner.h"

namespace tide {

/// The real cameras and canvases, uncovered, without the rest of the game. A canvas unit is a pixel.
class UiTest : public EngineTest {
protected:
    UiTest() : EngineTest({.width = 1600, .height = 900}) {
        const Ref<SceneObject> root = SceneObject::create("Root");
        root->addComponent<ScriptRunner>();
        root->addComponent<FwMwBindRequestUpdater>();
        root->addComponent<FwResourceLoader>();
        root->addComponent<FwInstantiateManager>();
        for (const char* path : {"layouts/system/camera_manager", "layouts/system/ui_root"})
            Assets::load<Template>(path)->root()->instantiate();
        EXPECT_TRUE(runUntil([] { return FwRubyObjectManager::Instance()->isScriptReady(); }));
        ui().startMaskOut(true);
        runFrames(2);
    }

    static FwUIManager& ui() { return *FwUIManager::Instance(); }
    /// The pixel at a place on the canvas.
    static Vec2 at(float x, float y) { return {800 + x, 450 + y}; }

    /// Puts a template, in its baked form, on a canvas and lets it load.
    Ref<SceneObject> show(std::string_view json, CanvasType canvas = CanvasType::Main) {
        const auto value = parseJson(bake::toStrictJson(json));
        const Ref<SceneObject> shown = ui().instantiate(Template::build(value.value(), "test").get(), canvas);
        runFrames(2);
        return shown;
    }

    /// A popup made from its layout on the front canvas, over the game's tables and a keyboard, once it has loaded.
    template <class Popup>
    Ref<Popup> loadPopup(std::string_view layout) {
        DataTableCatalogue::loadNow();
        SceneObject::create("Input")->addComponent<FwInputManager>();
        const Ref<Popup> popup = ui().instantiate<Popup>(Assets::load<Template>(layout)->root(), CanvasType::FrontMost);
        EXPECT_TRUE(runUntil([&] { return popup->isScriptReady(); }));
        return popup;
    }

    /// Drags a finger in ten even steps, and leaves it down.
    void drag(Vec2 from, Vec2 to) {
        touchDown(from);
        for (float step = 1; step <= 10; ++step)
            touchMove(glm::mix(from, to, step / 10));
    }
};

}  // namespace tide
