#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace tide {

class SceneObject;

/// The words, buttons and answers of the pad-and-touch popup window (PopupWindowUI).
namespace Popups {

/// What the window holds: a text, or an object that the caller places into it.
enum class ContentType { Text, ObjectIn };
/// Its buttons, left to right. Only those that have a text are shown.
enum class ButtonType { Yes, No, Cancel, Count, Invalid = -1 };
enum class PopupStatus { None, ButtonDecided, Out, Ended };

/// How one opening of the window ended. The caller keeps it and polls it.
class PopupResult {
public:
    ButtonType getDecidedButton() const { return _decidedButton; }
    void setDecidedButton(ButtonType button) { _decidedButton = button; }
    PopupStatus getPopupStatus() const { return _popupStatus; }
    void setPopupStatus(PopupStatus status) { _popupStatus = status; }

private:
    ButtonType _decidedButton = ButtonType::Invalid;  ///< Invalid until a button has been pushed.
    PopupStatus _popupStatus = PopupStatus::None;
};

/// What the window is opened with: its title, its buttons and what they do.
/// `PopupTextContentParam param("", text, false); param.setupButton_Yes(); param.setupButton_No();`
class PopupContentParam {
public:
    /// A missing text or title is shown as the word "null", so that a forgotten one is seen.
    static constexpr std::string_view MissingText = "null";
    static constexpr uint32_t NoSound = 0xFFFFFFFF;

    PopupContentParam(ContentType contentType, bool isButtonDelayIn, std::string popupTitle, bool isScroll);
    virtual ~PopupContentParam() = default;

    ContentType getContentType() const { return _contentType; }
    bool isScroll() const { return _isScroll; }

    // Buttons.
    void setupButton(ButtonType type, std::optional<std::string> text);
    /// None for a button without a text, which is not shown.
    std::optional<std::string> getButtonText(ButtonType type) const;
    /// With the usual words.
    void setupButton_Yes();
    void setupButton_No();
    bool isNoButtonEnable() const { return getButtonText(ButtonType::No).has_value(); }
    void setFirstSelectedButtonType(ButtonType type) { _firstSelectedButtonType = type; }
    ButtonType getFirstSelectedButtonType() const { return _firstSelectedButtonType; }
    /// The place of the first selected button among those that are shown; 0 when it is not shown.
    int getFirstSelectedButtonIndex() const;
    /// Whether the buttons come in after the window.
    bool isButtonDelayIn() const { return _isButtonDelayIn; }

    // Title and sound.
    const std::string& getPopupTitle() const { return _popupTitle; }
    void setPopupTitle(std::optional<std::string> title) { _popupTitle = title.value_or(std::string(MissingText)); }
    void setWinOpenSE(uint32_t cue) { _winOpenSE = cue; }
    uint32_t getWinOpenSE() const { return _winOpenSE; }
    bool isValidWinOpenSE() const { return _winOpenSE != NoSound; }

    // What the caller hears: the window has come in; a button has been pushed (with its type).
    void setPopupInEndedCallbackMethod(Action callback) { _callbackPopupInEnded = std::move(callback); }
    const Action& getPopupInEndedCallbackMethod() const { return _callbackPopupInEnded; }
    void setButtonDecidedCallbackMethod(Callback<void(ButtonType)> callback) {
        _callbackButtonDecided = std::move(callback);
    }
    const Callback<void(ButtonType)>& getButtonDecidedCallbackMethod() const { return _callbackButtonDecided; }

private:
    ContentType _contentType;
    /// By ButtonType, in that order.
    std::array<std::optional<std::string>, 3> _buttonSettingDict{};
    ButtonType _firstSelectedButtonType = ButtonType::Invalid;
    bool _isButtonDelayIn;
    Action _callbackPopupInEnded;
    Callback<void(ButtonType)> _callbackButtonDecided;
    std::string _popupTitle;
    uint32_t _winOpenSE = NoSound;
    bool _isScroll;
};

/// A window that says something.
class PopupTextContentParam : public PopupContentParam {
public:
    PopupTextContentParam(std::string popupTitle, std::optional<std::string> text, bool isScroll)
        : PopupContentParam(ContentType::Text, false, std::move(popupTitle), isScroll), _text(std::move(text)) {}

    const std::optional<std::string>& getText() const { return _text; }

private:
    std::optional<std::string> _text;
};

/// The common message: a text without a title, which never scrolls, and whether its caller has acted on it.
class CmnPopupTextContentParam final : public PopupTextContentParam {
public:
    explicit CmnPopupTextContentParam(std::optional<std::string> text)
        : PopupTextContentParam("", std::move(text), false) {}

    void setupDecideProc(bool isDecided) { _decideFlag = isDecided; }
    bool isDecideProc() const { return _decideFlag; }

private:
    bool _decideFlag = false;
};

/// A window that shows an object of the caller's.
class PopupObjectInContentParam final : public PopupContentParam {
public:
    PopupObjectInContentParam(std::string popupTitle, Ref<SceneObject> sceneObject, bool isButtonDelayIn, bool isScroll)
        : PopupContentParam(ContentType::ObjectIn, isButtonDelayIn, std::move(popupTitle), isScroll),
          _sceneObject(sceneObject) {}

    Ref<SceneObject> getSceneObject() const { return _sceneObject; }

private:
    Ref<SceneObject> _sceneObject;
};

}  // namespace Popups
}  // namespace tide
