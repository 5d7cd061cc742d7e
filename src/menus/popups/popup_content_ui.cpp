/*
 * Fills the middle of the popup window. The window hands over a parameter by its base type, and
 * the content casts it to the kind it can show; a failed cast ends the setup there.
 */
#include "menus/popups/popup_content_ui.h"

#include "engine/scene/scene_object.h"
#include "framework/media/text/fw_rich_text_ui.h"

namespace tide {

TIDE_TYPE(PopupTextContentUI);
TIDE_TYPE(PopupObjectInContentUI);

using namespace Popups;

void PopupContentUIBase::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void PopupTextContentUI::describe(Fields& fields) {
    PopupContentUIBase::describe(fields);
    fields.required("_text", _text);
}

void PopupTextContentUI::setupContentByParam(const PopupContentParam& param) {
    // A text parameter without a text still writes, with MissingText, so the words of an earlier
    // popup do not stay.
    if (const auto* text = dynamic_cast<const PopupTextContentParam*>(&param))
        _text->setText(text->getText().value_or(std::string(PopupContentParam::MissingText)));
}

void PopupObjectInContentUI::describe(Fields& fields) {
    PopupContentUIBase::describe(fields);
    fields.required("_objectPosTrans", _objectPosTrans);
}

void PopupObjectInContentUI::setupContentByParam(const PopupContentParam& param) {
    const auto* objectIn = dynamic_cast<const PopupObjectInContentParam*>(&param);
    if (!objectIn)
        return;
    // A null object is allowed and leaves the anchor untouched.
    if (const Ref<SceneObject> shown = objectIn->getSceneObject())
        shown->setParent(_objectPosTrans, false);
}

}  // namespace tide
