/*
 * Runs the popup where the player types a name or confirms a given one. startPopup fills the field
 * and the buttons and sets the state to In; processUpdate then drives In, Stay and Out, where In
 * and Out wait for their animations. Typed text meets the same character and width rules twice, in
 * judgeTyped through the field's `accepts` and in filterTyping while the popup stays. A button or
 * the back key picks one way out by emptying the callbacks of the other two, and stateOut runs
 * what is left once the popup is hidden.
 */
#include "flow/startup/title_user_name_setting_popup_ui.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "data/text/labels/text_game_system.h"
#include "engine/core/strings.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "player_data/save_data.h"

namespace tide {

TIDE_TYPE(TitleUserNameSettingPopupUI);

namespace {

// Holds for Input mode only: in Confirm mode Button1 is the change button and Button2 is the OK.
constexpr uint32_t OkButton = MobileCommonPopupUI::Button1;

}  // namespace

// What a name may be.

int TitleUserNameSettingPopupUI::getCharaSize(char32_t c) {
    // Letters, figures and narrow punctuation, and the narrow katakana, count one; the space counts two, as a wide
    // character does, and the note under the field says so.
    const bool isNarrow = (c >= 0x21 && c <= 0x7E) || (c >= 0xFF66 && c <= 0xFF9D);
    return isNarrow ? 1 : 2;
}

// The ranges come before the measuring, so a lone surrogate, which UTF-8 cannot encode, never
// reaches toUtf8. For example U+1F600 fails for lying above 0xFFFF, and U+2122 fails in the symbol
// range, whatever the font can draw.
bool TitleUserNameSettingPopupUI::isValidChar(char32_t c, const Text* measurer) {
    // Nothing beyond the basic plane: the surrogates of other encodings, and what they would pair into.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0xFFFF)
        return false;
    // Letter-like symbols, number forms, arrows, box drawing and the like, up to the supplemental punctuation.
    if (c >= 0x2100 && c <= 0x2E7F)
        return false;
    // Enclosed letters and the squared compatibility forms.
    if (c >= 0x3200 && c <= 0x33FF)
        return false;
    if (std::ranges::find(_invalidChar, c) != _invalidChar.end())
        return false;
    // Without a measurer the font is not asked, and a character that passed the tests above is
    // accepted.
    return !measurer || measurer->measureWidth(toUtf8(std::u32string_view(&c, 1))) != 0;
}

std::u32string TitleUserNameSettingPopupUI::checkValidText(std::u32string_view text, const Text* measurer) {
    std::u32string kept;
    for (const char32_t c : text) {
        if (isValidChar(c, measurer))
            kept.push_back(c);
    }
    return kept;
}

// Stops at the first character that does not fit and does not look for a narrower one behind it.
// With maxLength 3, "aあb" adds up to 1, 3, 4: the third step breaks out, count is 2 and "aあ" is
// returned.
std::u32string TitleUserNameSettingPopupUI::checkTextLength(std::u32string_view text, int maxLength) {
    int width = 0;
    size_t count = 0;
    for (const char32_t c : text) {
        width += getCharaSize(c);
        if (width > maxLength)
            break;
        ++count;
    }
    return std::u32string(text.substr(0, count));
}

bool TitleUserNameSettingPopupUI::isBlankName(std::u32string_view text) {
    // all_of is true for an empty range, so an empty text is blank as well. U+3000 is the wide
    // ideographic space.
    return std::ranges::all_of(text, [](char32_t c) { return c == U' ' || c == U'\u3000'; });
}

InputField::Verdict TitleUserNameSettingPopupUI::judgeTyped(std::u32string_view text, int maxLength,
                                                            const Text* measurer) {
    // A character that no name holds is no part of the name's width: it goes, and the typing goes on.
    if (!std::ranges::all_of(text, [measurer](char32_t c) { return isValidChar(c, measurer); }))
        return InputField::Verdict::Drop;
    // The whole name is added up again, not just the new character. With a limit of 16, a name of
    // width 15 takes one more narrow letter (16, Take), but a wide one makes 17 and gives Full.
    int width = 0;
    for (const char32_t c : text)
        width += getCharaSize(c);
    return width > maxLength ? InputField::Verdict::Full : InputField::Verdict::Take;
}

// The panel.

void TitleUserNameSettingPopupUI::describe(Fields& fields) {
    NameInputPopupUI::describe(fields);
    fields("_maxNameLength", _maxNameLength)("_textUIs", _textUIs);
    fields.required("_input", _input)("_text2", _text2);
}

void TitleUserNameSettingPopupUI::processAwake() {
    NameInputPopupUI::processAwake();
    // End has no handler, so between two showings the update of the state controller has nothing
    // to run.
    _popupStateCtrl.registerState(State::In, {this, &TitleUserNameSettingPopupUI::stateIn});
    _popupStateCtrl.registerState(State::Stay, {this, &TitleUserNameSettingPopupUI::stateStay});
    _popupStateCtrl.registerState(State::Out, {this, &TitleUserNameSettingPopupUI::stateOut});
    // This text is the measurer for every validity check here. It stays null without a field, and
    // the width test is then skipped.
    if (_input)
        _textGenerator = _input->textComponent;
}

void TitleUserNameSettingPopupUI::processLoad() {
    NameInputPopupUI::processLoad();
    _baseButtonPrefab->setSceneObjectActive(false);
}

bool TitleUserNameSettingPopupUI::processLoadWait() {
    // The base class is asked first, and the buttons and texts only once it is ready.
    return NameInputPopupUI::processLoadWait() && isAllButtonReady() && isTextUIReady();
}

void TitleUserNameSettingPopupUI::processInitialize() {
    NameInputPopupUI::processInitialize();
    // Hidden from the beginning, just as stateOut leaves it after each use.
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void TitleUserNameSettingPopupUI::processUpdate() {
    NameInputPopupUI::processUpdate();
    _popupStateCtrl.update();
}

bool TitleUserNameSettingPopupUI::forceResumePause() {
    const bool wasPaused = NameInputPopupUI::forceResumePause();
    // The buttons are resumed along with the popup, but the answer is the base class's alone.
    for (const Ref<ButtonUI>& button : getButtons())
        button->forceResumePause();
    getCloseButton()->forceResumePause();
    return wasPaused;
}

bool TitleUserNameSettingPopupUI::isTextUIReady() const {
    // A text that is not set counts as ready, so an empty slot does not hold up the loading.
    return std::ranges::all_of(_textUIs,
                               [](const Ref<FwTextUIBase>& text) { return !text || text->isScriptReady(); }) &&
           (!_text2 || _text2->isScriptReady());
}

// `type` must be Notes or Placeholder, since Count would index past the two slots. A slot without
// a text is passed over.
void TitleUserNameSettingPopupUI::setText(TextType type, const std::string& text) {
    if (const Ref<FwTextUIBase>& ui = _textUIs[toIndex(type)])
        ui->setText(text);
}

void TitleUserNameSettingPopupUI::setTextActive(TextType type, bool isActive) {
    if (const Ref<FwTextUIBase>& ui = _textUIs[toIndex(type)])
        ui->setSceneObjectActive(isActive);
}

void TitleUserNameSettingPopupUI::startPopup(const UserNamePopupParam& param, SceneType /*sceneType*/) {
    // Kept as a member because the push methods empty its callbacks and stateOut runs the one that
    // remains.
    _userNameParam = param;
    // The frame leaves the back key alone: this popup's own answer is a cancel.
    PopupParam frame = param._popupParam;
    frame.disableBackButton = true;
    startPopupWindow(frame);
    if (_text2)
        _text2->setText(localText(TextGameMobile::Mobile_Title_UserName_Text2));
    // Confirm only shows the name: the field takes no input and has no filter. The labels follow
    // the button order, change on Button1 and OK on Button2, and callbackButtonClicked relies on
    // that order.
    if (param._mode == UserNameMode::Confirm) {
        setTextActive(TextType::Notes, false);
        setTextActive(TextType::Placeholder, false);
        _input->accepts = {};
        _input->setText(param._textName);
        _input->interactable = false;
        if (const Ref<ButtonUI> ok = getButton(Button2))
            ok->startIn();
        const std::string labels[] = {param._textButtonChange, localText(TextGameSystem::Sys_Ok)};
        SetButtonText(labels);
    } else {
        const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
        _input->interactable = true;
        // The limit and the measurer are read at each call, not fixed here, so the field judges by
        // the values that filterTyping also uses.
        _input->accepts = {
            this, [this](std::u32string_view text) { return judgeTyped(text, _maxNameLength, _textGenerator.get()); }};
        _input->setText(player ? player->getUserName() : std::string());
        // Reached without save data as well as with an empty stored name. The default then becomes
        // the field's real text, so pressing OK at once hands it over.
        if (_input->getText().empty()) {
            _userNameParam._textName = localText(TextGameMobile::Mobile_Title_UserName_DefaultName);
            _input->setText(_userNameParam._textName);
        }
        setTextActive(TextType::Notes, true);
        setText(TextType::Notes, param._textNotes);
        setTextActive(TextType::Placeholder, false);
        SetButtonType(OkButton, ButtonUI::ButtonType::Positive);
    }
    // Read back from the field, so filterTyping sees no change and leaves the opening text alone
    // until the player edits it.
    _prevText = _input->getText();
    _popupStateCtrl.changeState(State::In);
    // pushCancel acts only in Stay, so a back key pressed during either animation does nothing.
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &TitleUserNameSettingPopupUI::pushCancel});
}

void TitleUserNameSettingPopupUI::callbackButtonClicked(uint32_t index, Ref<ButtonUIBase> /*button*/) {
    if (!_popupStateCtrl.checkCurrentState(State::Stay))
        return;
    // A resting OK is ignored here. Cancel skips this test, so the player can leave even while the
    // field holds no name.
    if (index != Cancel && getButtonType(static_cast<int>(index)) == static_cast<int>(ButtonUI::ButtonType::Inactive))
        return;
    if (_userNameParam._mode == UserNameMode::Input) {
        if (index == Button1)
            pushDecide();
        else if (index == Cancel)
            pushCancel();
    } else if (index == Button1) {
        pushBack();
    } else if (index == Button2) {
        pushDecide();
    } else if (index == Cancel) {
        pushCancel();
    }
}

// The three push methods work alike: each keeps its own callback and empties the other two. The
// Stay test makes the first choice final, because end() leaves Stay at once and a second press
// finds the popup going out.
void TitleUserNameSettingPopupUI::pushDecide() {
    if (!_popupStateCtrl.checkCurrentState(State::Stay))
        return;
    _userNameParam._callbackCancel = {};
    _userNameParam._callbackBack = {};
    end();
}

void TitleUserNameSettingPopupUI::pushCancel() {
    if (!_popupStateCtrl.checkCurrentState(State::Stay))
        return;
    _userNameParam._callbackSuccess = {};
    _userNameParam._callbackBack = {};
    end();
}

void TitleUserNameSettingPopupUI::pushBack() {
    if (!_popupStateCtrl.checkCurrentState(State::Stay))
        return;
    _userNameParam._callbackSuccess = {};
    _userNameParam._callbackCancel = {};
    end();
}

// Only begins the way out. stateOut waits for the animation started here and then calls the caller
// back.
void TitleUserNameSettingPopupUI::end() {
    _input->deactivate();
    playOut();
    _popupStateCtrl.changeState(State::Out);
}

void TitleUserNameSettingPopupUI::filterTyping() {
    // The field drops what does not fit as it is typed; this only keeps anything else that reaches it a name.
    const std::string typed = _input->getText();
    if (typed == _prevText)
        return;
    const std::u32string name = checkTextLength(checkValidText(toUtf32(typed), _textGenerator.get()), _maxNameLength);
    // Stored before the field is rewritten, so the next update compares the cleaned name with
    // itself and stops there.
    _prevText = toUtf8(name);
    if (_prevText != typed)
        _input->setText(_prevText);
    // The button changes only when the name turns blank or stops being blank, not at each letter.
    // A type other than Positive or Inactive is left as it is.
    const auto type = static_cast<ButtonUI::ButtonType>(getButtonType(OkButton));
    if (type == ButtonUI::ButtonType::Positive && isBlankName(name))
        SetButtonType(OkButton, ButtonUI::ButtonType::Inactive);
    else if (type == ButtonUI::ButtonType::Inactive && !isBlankName(name))
        SetButtonType(OkButton, ButtonUI::ButtonType::Positive);
}

void TitleUserNameSettingPopupUI::stateIn() {
    if (!isAnimationOver())
        return;
    // From here on the buttons and the back key count, as their handlers act in Stay alone.
    _popupStateCtrl.changeState(State::Stay);
    // Ready for typing as soon as it has come in.
    if (_userNameParam._mode == UserNameMode::Input)
        _input->activate();
}

void TitleUserNameSettingPopupUI::stateStay() {
    if (_userNameParam._mode != UserNameMode::Input)
        return;
    // The field is the popup's whole point: a touch beside it, or on an OK that rests, leaves it ready for typing.
    if (!_input->isFocused())
        _input->activate();
    filterTyping();
}

void TitleUserNameSettingPopupUI::stateOut() {
    if (!isAnimationOver())
        return;
    // The state is End and the popup hidden before a callback runs, so a caller that asks
    // isPopupEnd() from inside gets true.
    _popupStateCtrl.changeState(State::End);
    setSceneObjectActive(false);
    FwInputManager::Instance()->setPreAndroidBackKey();
    // Taken out first: the caller destroys the popup from inside.
    const std::string name = _input->getText();
    const SuccessCallback success = std::exchange(_userNameParam._callbackSuccess, {});
    const Action cancel = std::exchange(_userNameParam._callbackCancel, {});
    const Action back = std::exchange(_userNameParam._callbackBack, {});
    // At most one of these still holds an action, since the push methods emptied the others. No
    // member may be touched from here on, because the popup may already be gone; that is why the
    // name is a local copy.
    success(name);
    cancel();
    back();
}

}  // namespace tide
