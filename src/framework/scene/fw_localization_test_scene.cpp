/*
 * Shows one localized panel as a test. The controller requests the prefab, makes the panel once
 * the pack is done, and the panel then sets each of its texts again to the value it already has.
 */
#include "framework/scene/fw_localization_test_scene.h"

#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

TIDE_TYPE(FwLocalizationTestUI);
TIDE_TYPE(FwLocalizationTestSceneController);

void FwLocalizationTestUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_references", _references);
}

void FwLocalizationTestUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // Markup is read when a text is set.
    for (const Ref<FwTextUIBase>& text : _references)
        text->setText(std::string(text->getText()));
}

void FwLocalizationTestSceneController::processPreLoad() {
    _pack.setup({{"download/_res_/ui/LocalizationTest/Prefabs/Pf_LocalizationTest"}});
}

void FwLocalizationTestSceneController::processLoad() {
    // Index 0 is the only entry given to setup() above.
    _panel = _pack.instantiateUI<FwLocalizationTestUI>(0, CanvasType::Main);
}

}  // namespace tide
