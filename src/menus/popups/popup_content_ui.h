#pragma once

#include "framework/ui/fw_anim_ui_base.h"
#include "messages/popup/popup_window_param.h"

namespace tide {

class FwRichTextUI;

/// What the popup window holds between its title and its buttons. Each kind shows its own sort of parameter and
/// leaves itself as it is for any other. It hides itself until the window shows it.
class PopupContentUIBase : public FwAnimUIBase {
public:
    void setupContent(const Popups::PopupContentParam& param) { setupContentByParam(param); }

protected:
    virtual void setupContentByParam(const Popups::PopupContentParam& param) = 0;
    void processInitialize() override;
};

/// A text, which may scroll.
class PopupTextContentUI final : public PopupContentUIBase {
public:
    void describe(Fields& fields) override;

protected:
    void setupContentByParam(const Popups::PopupContentParam& param) override;

private:
    Ref<FwRichTextUI> _text;
};

/// An object of the caller's, placed on the content's anchor.
class PopupObjectInContentUI final : public PopupContentUIBase {
public:
    void describe(Fields& fields) override;

protected:
    void setupContentByParam(const Popups::PopupContentParam& param) override;

private:
    Ref<SceneObject> _objectPosTrans;
};

}  // namespace tide
