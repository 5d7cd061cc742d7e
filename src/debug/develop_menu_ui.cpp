/*
 * Writes the developers' text screen, where each kind of text goes to its own rich text field. The
 * fields are bound by name in describe, and a text or frame that is null is passed over when
 * writing.
 */
#include "debug/develop_menu_ui.h"

#include "framework/media/text/fw_rich_text_ui.h"

namespace tide {

TIDE_TYPE(DevelopMenuUI);

std::span<const FwResourceLoadData> DevelopMenuUI::ResourceDatas() {
    // The returned span only points at this entry, so it has to be static to outlive the call.
    static const FwResourceLoadData screen("builtin/_res_/fw/system/Prefabs/Pf_DevelopMenuUI");
    return {&screen, 1};
}

void DevelopMenuUI::setText(TextType type, std::string_view text) {
    if (const Ref<FwRichTextUI> shown = getText(type))
        shown->setText(text);
    // A screen that has nothing to say there shows no empty frame.
    const Ref<SceneObject> frame = type == TextType::Guide       ? _guideFrame
                                   : type == TextType::BuildInfo ? _buildFrame
                                   : type == TextType::DebugInfo ? _newsFrame
                                                                 : nullptr;
    // The title and the content have no frame, so they stay in place even when empty. The frame is
    // switched even if its text field is null.
    if (frame)
        frame->setActive(!text.empty());
}

Ref<FwRichTextUI> DevelopMenuUI::getText(TextType type) const {
    switch (type) {
        case TextType::Title: return _titleText;
        case TextType::Content: return _contentText;
        case TextType::Guide: return _guideText;
        case TextType::BuildInfo: return _buildInfoText;
        case TextType::DebugInfo: return _debugInfoText;
        case TextType::Count: break;
    }
    return nullptr;
}

void DevelopMenuUI::describe(Fields& fields) {
    FwUIBase::describe(fields);
    // These two are declared as required, and the fields below are not, so callers of getText
    // should expect null.
    fields.required("_titleText", _titleText)("_contentText", _contentText);
    fields("_guideText", _guideText)("_guideFrame", _guideFrame)("_buildFrame", _buildFrame)("_newsFrame", _newsFrame);
    fields("_buildInfoText", _buildInfoText)("_debugInfoText", _debugInfoText);
}

}  // namespace tide
