#pragma once

#include <string>

#include "engine/core/callback.h"
#include "menus/popups/mobile_common_popup_ui.h"

namespace tide {

/// The popup in which the player gives the name shown in the game. The launcher opens it by this face; the popup
/// itself is the title flow's (`TitleUserNameSettingPopupUI`). It stores nothing: its caller keeps the name.
class NameInputPopupUI : public MobileCommonPopupUI {
public:
    /// `Input` edits a name; `Confirm` shows one, with a change button and OK.
    enum class UserNameMode { Input, Confirm };
    /// Where it was opened; it changes nothing.
    enum class SceneType { Title, Home, Count };
    using SuccessCallback = Callback<void(const std::string&)>;

    /// One opening: exactly one of the three actions runs, once the popup has gone out.
    struct UserNamePopupParam {
        PopupParam _popupParam;
        UserNameMode _mode = UserNameMode::Input;
        std::string _textNotes;         ///< Under the field, in `Input`.
        std::string _textButtonChange;  ///< The change button's label, in `Confirm`.
        std::string _textName;          ///< The name shown in `Confirm`.
        SuccessCallback _callbackSuccess;
        Action _callbackCancel;
        Action _callbackBack;
    };

    virtual void startPopup(const UserNamePopupParam& param, SceneType sceneType) = 0;
};

}  // namespace tide
