/*
 * Keeps one optional text per button, whose presence alone marks the button as shown; the first
 * selection is worked out from those texts at each call, so it follows later button setup.
 */
#include "messages/popup/popup_window_param.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_system.h"
#include "engine/scene/scene_object.h"

namespace tide::Popups {

PopupContentParam::PopupContentParam(ContentType contentType, bool isButtonDelayIn, std::string popupTitle,
                                     bool isScroll)
    : _contentType(contentType),
      _isButtonDelayIn(isButtonDelayIn),
      _popupTitle(std::move(popupTitle)),
      _isScroll(isScroll) {}

void PopupContentParam::setupButton(ButtonType type, std::optional<std::string> text) {
    // Invalid is -1 and wraps to a huge index, so the one bound below turns away both it and
    // Count.
    const auto index = static_cast<size_t>(type);
    if (index < _buttonSettingDict.size())
        _buttonSettingDict[index] = text.value_or(std::string(MissingText));
}

std::optional<std::string> PopupContentParam::getButtonText(ButtonType type) const {
    const auto index = static_cast<size_t>(type);
    return index < _buttonSettingDict.size() ? _buttonSettingDict[index] : std::nullopt;
}

void PopupContentParam::setupButton_Yes() {
    setupButton(ButtonType::Yes, localText(TextGameSystem::Sys_Yes));
}

void PopupContentParam::setupButton_No() {
    setupButton(ButtonType::No, localText(TextGameSystem::Sys_No));
}

// With Yes and Cancel set and Cancel selected first, No is skipped without being counted, so the
// result is 1, not Cancel's enum value 2.
int PopupContentParam::getFirstSelectedButtonIndex() const {
    int shown = 0;
    for (size_t i = 0; i < _buttonSettingDict.size(); ++i) {
        if (!_buttonSettingDict[i])
            continue;
        if (static_cast<ButtonType>(i) == _firstSelectedButtonType)
            return shown;
        ++shown;
    }
    return 0;
}

}  // namespace tide::Popups
