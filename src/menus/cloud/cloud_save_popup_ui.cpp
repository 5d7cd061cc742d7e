/*
 * Runs a popup that compares the local save with its cloud copy and carries out an upload or a
 * download between them. Each frame polls the pending service handle first and then runs the state
 * controller, so an answer moves the states in the same frame that finds it. _isLoadData is the
 * shared gate: while it is set, button clicks are ignored and the waiting steps stay put. Clicks
 * on Save, Load and Yes only pick a step, which the next state update turns into a layout or a
 * wait. The window goes from In to SaveOrLoadStay or NotLoadStay, and leaves through Out and End.
 */
#include "menus/cloud/cloud_save_popup_ui.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_system.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/popup/popup_messages.h"
#include "messages/ui/overlay_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/buttons/button_ui.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {

TIDE_TYPE(CloudDataListText);
TIDE_TYPE(CloudDataWindow);
TIDE_TYPE(CloudSavePopupUI);

namespace {

// False also when there is no mobile save data at all. The answer decides whether a local record
// is built and whether a failed first read counts as an error.
bool hasValidUserName() {
    const MobileComSaveData* mobile = AppSaveDataManager::GetMobileComSaveData();
    return mobile && mobile->isValidUserName();
}

void setText(const Ref<FwRichTextUI>& text, const std::string& value) {
    if (text)
        text->setText(value);
}

void setShown(const Ref<FwRichTextUI>& text, bool isShown) {
    if (text)
        text->setSceneObjectActive(isShown);
}

}  // namespace

// The local side is tested first, so two missing records give NoExistLocalSaveData, not the
// identical result.
CloudSaveComparison compareCloudSaves(const std::optional<CloudSaveData>& local,
                                      const std::optional<CloudSaveData>& cloud) {
    if (!local)
        return CloudSaveComparison::NoExistLocalSaveData;
    if (cloud && local->hasSameCounters(*cloud))
        return CloudSaveComparison::IdenticallyCloudLocalSaveData;
    // Covers both a missing cloud copy and one whose counters differ. With 120 plays locally and
    // 119 in the cloud the result is this value, although a cloud copy exists; whether Load is
    // usable is therefore decided from _cloudSaveData itself, in stateIn.
    return CloudSaveComparison::NoExistCloudSaveLoad;
}

// One row.

void CloudDataListText::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields.required("_NameText", _NameText).required("_dateText", _dateText);
}

void CloudDataListText::SetName(const std::string& name) {
    setText(_NameText, name);
}

void CloudDataListText::SetData(const std::string& value) {
    setText(_dateText, value);
}

// One summary.

void CloudDataWindow::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    // The strings are keys separate from the member names, so renaming a member such as _tileText
    // does not rename its key.
    fields.required("_tileText", _tileText).required("_notDataText", _notDataText).required("_textPos", _textPos);
    fields.required("_fishNumText", _fishNumText).required("_medalNumText", _medalNumText);
    fields.required("_playNumText", _playNumText).required("_loginText", _loginText);
}

void CloudDataWindow::setup(const std::string& title, const std::optional<CloudSaveData>& record) {
    setText(_tileText, title);
    // Exactly one of the two is on: _textPos with a record, the no-data text without one.
    _textPos->setActive(record.has_value());
    setShown(_notDataText, !record);
    setText(_notDataText, localText("Title_CloudWindow_NoData"));
    // The members and rows keep the values of an earlier record here; _textPos has just been
    // switched off.
    if (!record)
        return;
    _fishNum = record->totalFishGetNum;
    _medalNum = record->totalMedalNum;
    _playNum = record->PlayCount;
    _login = record->LoginDayCounter;
    // Grouped by thousands, as the player's own page writes the same counters.
    const std::pair<CloudDataListText*, std::pair<const char*, std::string>> rows[] = {
        {_fishNumText.get(), {"Title_CloudWindow_Fish", HomeUIUtility::getCommaText(_fishNum)}},
        {_medalNumText.get(), {"Title_CloudWindow_Medal", HomeUIUtility::getCommaText(_medalNum)}},
        {_playNumText.get(), {"Title_CloudWindow_Play", HomeUIUtility::getCommaText(_playNum)}},
        {_loginText.get(), {"Title_CloudWindow_Login", HomeUIUtility::getCommaText(_login)}},
    };
    for (const auto& [row, content] : rows) {
        row->SetName(localText(content.first));
        row->SetData(content.second);
    }
}

// The window.

void CloudSavePopupUI::describe(Fields& fields) {
    LauncherMenuUI::describe(fields);
    fields.required("_buttonList", _buttonList).required("_titleText", _titleText).required("_mainText", _mainText);
    fields.required("_mainNotSaveText", _mainNotSaveText).required("_attentionText", _attentionText);
    fields.required("_arrowList", _arrowList).required("_cloudDataWindow", _cloudDataWindow);
}

void CloudSavePopupUI::processAwake() {
    LauncherMenuUI::processAwake();
    _stateCtrl.registerState(State::In, {this, &CloudSavePopupUI::stateIn});
    _stateCtrl.registerState(State::SaveOrLoadStay, {this, &CloudSavePopupUI::stateSaveOrLoadStay});
    _stateCtrl.registerState(State::NotLoadStay, {this, &CloudSavePopupUI::stateNotLoadStay});
    _stateCtrl.registerState(State::Error, {this, &CloudSavePopupUI::stateError});
    _stateCtrl.registerState(State::Out, {this, &CloudSavePopupUI::stateOut});
    _stateCtrl.registerState(State::End, {this, &CloudSavePopupUI::stateEnd});
    // A button's id is its place in _buttonList, so the list must hold the buttons in ButtonId
    // order: Yes, No, Save, Load, Cancel. The click callback gets the same id back.
    for (uint32_t id = 0; id < ButtonCount; ++id) {
        _buttonList[id]->setButtonId(id);
        _buttonList[id]->addButtonEventClickListner({this, &CloudSavePopupUI::callbackButtonClicked});
    }
}

bool CloudSavePopupUI::processLoadWait() {
    return LauncherMenuUI::processLoadWait() && isScriptsReady(_buttonList) && isScriptsReady(_cloudDataWindow);
}

// The window stays hidden through the first cloud read; stateIn shows it once both records are
// known.
void CloudSavePopupUI::processInitialize() {
    LauncherMenuUI::processInitialize();
    setSceneObjectActive(false);
}

void CloudSavePopupUI::processUpdate() {
    LauncherMenuUI::processUpdate();
    // Polling comes before the state update, so an Error set by a failed answer takes effect
    // before a waiting step can see _isLoadData cleared and announce success.
    pollCommunication();
    _stateCtrl.update();
}

// Opening.

void CloudSavePopupUI::setupStartPopup(Action callbackCloseWindow) {
    _callbackCloseWindow = std::move(callbackCloseWindow);
    // Without a valid user name _nowSaveData is not filled; for a new window that leaves it empty,
    // and stateIn then makes Save inactive.
    if (hasValidUserName())
        _nowSaveData = AppSaveDataManager::CreateCloudSaveDataTemporary();
    // The current listener has to be fetched before the next line replaces it, because stateEnd
    // hands it back.
    _preBackKey = FwInputManager::Instance()->getBackKeyAction();
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &CloudSavePopupUI::onBackKey});
    // Started before the change to In, so that step 0 of stateIn finds _isLoadData set and waits
    // for the answer.
    startCommunication(Operation::FirstRead, AppSaveDataManager::GetCloudSaveData());
    _stateCtrl.changeState(State::In, 0);
}

// Communication. The service answers between frames, so the answer is looked for once a frame, on the game's thread.

void CloudSavePopupUI::startCommunication(Operation operation, std::shared_ptr<CloudSaveDataHandle> handle) {
    // Remembers what the answer is for, since the handle itself does not say. The handle must not
    // be null: pollCommunication ends the wait only through one.
    _operation = operation;
    _handle = std::move(handle);
    _isLoadData = true;
    AppLoadingBMessage::sendMsg_setupRequestIn();
    for (uint32_t id = 0; id < ButtonCount; ++id) {
        // Load needs no hiding here. Before an upload or download layoutDecide has hidden it,
        // before the re-read only Cancel was showing, and during the first read the whole window
        // is inactive.
        if (id != Load)
            _buttonList[id]->setSceneObjectActive(false);
    }
}

// Counterpart of startCommunication: each request-in message needs this request-out, on success,
// on failure and when close() abandons the request.
void CloudSavePopupUI::endCommunication() {
    _isLoadData = false;
    AppLoadingBMessage::sendMsg_setupRequestOut();
    const bool shown[ButtonCount] = {_isDecideWindow, !_isDecideWindow, !_isDecideWindow, false, true};
    for (uint32_t id = 0; id < ButtonCount; ++id) {
        if (id != Load)
            _buttonList[id]->setSceneObjectActive(shown[id]);
    }
}

void CloudSavePopupUI::pollCommunication() {
    if (!_handle || !_handle->IsEnd())
        return;
    // The member is emptied before the answer is applied, so one answer is handled once and
    // close() no longer sees a request in flight.
    const std::shared_ptr<CloudSaveDataHandle> handle = std::exchange(_handle, nullptr);
    applyOutcome(_operation, *handle);
}

// Turns an answer into new data or the Error state. It ends the communication last in every case,
// so when _isLoadData drops the data and the state are already settled.
void CloudSavePopupUI::applyOutcome(Operation operation, const CloudSaveDataHandle& handle) {
    const bool failed = handle.IsError();
    switch (operation) {
        case Operation::FirstRead:
            // Without a player there is nothing to sign in for: a failed read is an empty cloud.
            if (failed && hasValidUserName())
                _stateCtrl.changeState(State::Error, 0);
            _cloudSaveData = failed ? std::nullopt : handle.getCloudSaveData();
            break;
        // Success changes nothing here. _cloudSaveData still holds the old copy until the ReRead
        // that follows the success message.
        case Operation::Upload:
            if (failed)
                _stateCtrl.changeState(State::Error, 0);
            break;
        case Operation::Download: {
            const std::optional<CloudSaveData>& record = handle.getCloudSaveData();
            // A copy that does not hold a readable save is no download: the local save stays as it was.
            if (failed || !record || !AppSaveDataManager::ApplyCloudSaveData(*record)) {
                _stateCtrl.changeState(State::Error, 0);
                break;
            }
            // Reached only once the record has been applied, so both calls work on the downloaded
            // save.
            AppSaveDataManager::appGameOpenDataInitialize();
            AppSaveDataManager::GetAllItems();
            break;
        }
        case Operation::ReRead:
            if (failed)
                _stateCtrl.changeState(State::Error, 0);
            else
                _cloudSaveData = handle.getCloudSaveData();
            break;
    }
    endCommunication();
}

// Layouts.

Ref<ButtonUI> CloudSavePopupUI::button(ButtonId id) const {
    return _buttonList[id];
}

// Left always shows _nowSaveData and right _cloudSaveData, as they stand at the call; whoever
// changes either must call this again.
void CloudSavePopupUI::refreshPanels() {
    _cloudDataWindow[toIndex(CloudDataList::Left)]->setup(localText("Title_CloudWindow_LocalDataTitle"), _nowSaveData);
    _cloudDataWindow[toIndex(CloudDataList::Right)]->setup(localText("Title_CloudWindow_CloudDataTitle"),
                                                           _cloudSaveData);
}

void CloudSavePopupUI::hideArrowsAndNotices() {
    for (const Ref<SceneObject>& arrow : _arrowList)
        arrow->setActive(false);
    for (const Ref<FwRichTextUI>& notice : _attentionText)
        setShown(notice, false);
}

// Leaves exactly the listed buttons visible: all are hidden first, then the listed ones are shown
// and started. An empty list would hide them all.
void CloudSavePopupUI::showButtons(std::initializer_list<ButtonId> ids) {
    for (const Ref<ButtonUI>& each : _buttonList)
        each->setSceneObjectActive(false);
    for (const ButtonId id : ids) {
        button(id)->setSceneObjectActive(true);
        button(id)->startIn();
    }
}

void CloudSavePopupUI::layoutChoice() {
    refreshPanels();
    hideArrowsAndNotices();
    setText(_mainText, localText("Title_CloudWindow_Main_Start"));
    showButtons({Cancel, Save, Load});
    setShown(_mainNotSaveText, false);
}

// Builds the confirmation for one direction. SaveWindow turns on the right arrow and notice 0,
// since data goes from the left panel to the right; LoadWindow turns on the left arrow and notice
// 1.
void CloudSavePopupUI::layoutDecide(SaveOrLoadStayState window) {
    _isDecideWindow = true;
    refreshPanels();
    hideArrowsAndNotices();
    const bool isUpload = window == SaveOrLoadStayState::SaveWindow;
    _arrowList[toIndex(isUpload ? ArrowList::ArrowRight : ArrowList::ArrowLeft)]->setActive(true);
    setShown(_attentionText[isUpload ? 0 : 1], true);
    setText(_mainText,
            localText(isUpload ? "Title_CloudWindow_Main_Local_Update" : "Title_CloudWindow_Main_Cloud_Update"));
    showButtons({Cancel, Yes, No});
    // The step returns to Wait right after this layout, so the direction is kept here for the Yes
    // button to read.
    _preSaveOrLoadStayState = window;
}

void CloudSavePopupUI::openMessage(const std::string& title, const std::string& message, Action onOk) {
    AppMobileCommonPopupUICtrlMessage::startPopupIn({
        .buttontype = PopupParam::ButtonType::OK,
        .titleText = title,
        .msgText = message,
        .action = std::move(onOk),
    });
}

// States.

void CloudSavePopupUI::stateIn(int step) {
    // Holds the opening until the first read has been answered. A failed read with a valid user
    // name has switched to Error by then, so the window itself never appears.
    if (step == 0) {
        if (!_isLoadData)
            _stateCtrl.nextStep();
        return;
    }
    if (step == 1) {
        refreshPanels();
        hideArrowsAndNotices();
        setText(_attentionText[0], localText("Title_CloudWindow_Attention_Save"));
        setText(_attentionText[1], localText("Title_CloudWindow_Attention_Load"));
        setText(_mainText, localText("Title_CloudWindow_Main_Start"));
        setText(_titleText, localText("Title_CloudWindow_Title"));
        setText(_mainNotSaveText, localText("Title_CloudWindow_Identically"));
        const std::pair<ButtonId, std::string> labels[] = {
            {Yes, localText(TextGameSystem::Sys_Yes)},
            {No, localText(TextGameSystem::Sys_No)},
            {Save, localText("Title_CloudWindow_SaveButton")},
            {Load, localText("Title_CloudWindow_LoadButton")},
        };
        for (const auto& [id, label] : labels)
            button(id)->setButtonName(label);
        button(Yes)->setButtonType(ButtonUI::ButtonType::Positive);
        button(No)->setButtonType(ButtonUI::ButtonType::Negative);
        showButtons({Cancel});
        // Num means that no comparison has been made yet. Only a missing local record makes Save
        // inactive; a missing cloud copy leaves it positive, as there is something to upload.
        if (_saveDataEnum == SaveDataEnum::Num) {
            _saveDataEnum = compareCloudSaves(_nowSaveData, _cloudSaveData);
            button(Save)->setButtonType(_saveDataEnum == SaveDataEnum::NoExistLocalSaveData
                                            ? ButtonUI::ButtonType::Inactive
                                            : ButtonUI::ButtonType::Positive);
        }
        // Two equal saves leave nothing to transfer, so Save and Load are hidden and the notice
        // takes their place. Otherwise both join the Cancel button shown above.
        const bool isIdentical = _saveDataEnum == SaveDataEnum::IdenticallyCloudLocalSaveData;
        setShown(_mainNotSaveText, isIdentical);
        for (const ButtonId id : {Save, Load}) {
            button(id)->setSceneObjectActive(!isIdentical);
            if (!isIdentical)
                button(id)->startIn();
        }
        button(Load)->setButtonType(_cloudSaveData ? ButtonUI::ButtonType::Positive : ButtonUI::ButtonType::Inactive);
        setSceneObjectActive(true);
        playAnimation(AnimId::In);
        object().setHierarchyIndex(FwUIManager::Last);
        forceResumePause();
        for (const Ref<ButtonUI>& each : _buttonList)
            each->forceResumePause();
        SoundAcc::playSE(SoundSe::se_system_window0_open);
        _stateCtrl.nextStep();
        return;
    }
    // The choice opens only after the entry animation; until then Save and Load clicks are
    // ignored, because the state is still In. Wait has index 0, which is also the first step of
    // NotLoadStay.
    if (step == 2 && !isPlayingAnimation())
        _stateCtrl.changeState(
            _saveDataEnum == SaveDataEnum::IdenticallyCloudLocalSaveData ? State::NotLoadStay : State::SaveOrLoadStay,
            toIndex(SaveOrLoadStayState::Wait));
}

// Steps here act as one-time commands: a click sets one, it runs on the next update, and the step
// falls back to Wait, which does nothing. Save, for example, goes SaveWindow, Wait, then after Yes
// SaveWait, Wait, and after the message's OK End.
void CloudSavePopupUI::stateSaveOrLoadStay(int step) {
    switch (static_cast<SaveOrLoadStayState>(step)) {
        case SaveOrLoadStayState::SaveWindow:
        case SaveOrLoadStayState::LoadWindow:
            layoutDecide(static_cast<SaveOrLoadStayState>(step));
            _stateCtrl.setStep(toIndex(SaveOrLoadStayState::Wait));
            break;
        case SaveOrLoadStayState::SaveWait:
        case SaveOrLoadStayState::LoadWait: {
            // Runs every frame until the answer is in. A failure never gets past this point, as
            // applyOutcome has moved the state to Error.
            if (_isLoadData)
                return;
            showButtons({Cancel});
            _isDecideWindow = false;
            const bool isUpload = step == toIndex(SaveOrLoadStayState::SaveWait);
            openMessage(localText("Title_CloudWindow_SubWindow_Title"),
                        localText(isUpload ? "Title_CloudWindow_Popup_Save" : "Title_CloudWindow_Popup_Load"),
                        {this, [this] {
                             // The window can be closed while the message is open, by the back key
                             // for instance. Without this check a late OK would set a step on the
                             // Out or End state.
                             if (_stateCtrl.checkCurrentState(State::SaveOrLoadStay))
                                 _stateCtrl.setStep(toIndex(SaveOrLoadStayState::End));
                         }});
            // Going back to Wait keeps the message from being opened again on the next frame.
            _stateCtrl.setStep(toIndex(SaveOrLoadStayState::Wait));
            break;
        }
        // Both records are taken anew, so the panels show the result of the transfer. Moving to
        // NotLoadStay means that one opening allows one completed save or load.
        case SaveOrLoadStayState::End:
            if (hasValidUserName())
                _nowSaveData = AppSaveDataManager::CreateCloudSaveDataTemporary();
            startCommunication(Operation::ReRead, AppSaveDataManager::GetCloudSaveData());
            _stateCtrl.changeState(State::NotLoadStay, 0);
            break;
        default: break;
    }
}

// Step 0 waits for the re-read, if one is running, and draws the final layout with Cancel alone.
// Step 1 locks Save and Load, and later steps do nothing.
void CloudSavePopupUI::stateNotLoadStay(int step) {
    if (step == 0) {
        if (_isLoadData)
            return;
        refreshPanels();
        hideArrowsAndNotices();
        setText(_mainText, localText("Title_CloudWindow_Main_Start"));
        showButtons({Cancel});
        setShown(_mainNotSaveText, true);
        _stateCtrl.nextStep();
    } else if (step == 1) {
        FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &CloudSavePopupUI::onBackKey});
        for (const ButtonId id : {Save, Load}) {
            button(id)->setButtonEnable(false);
            button(id)->setButtonType(ButtonUI::ButtonType::Inactive);
        }
        _stateCtrl.nextStep();
    }
}

void CloudSavePopupUI::stateError(int step) {
    if (step != 0)
        return;
    // Advanced before the message opens, so it opens once and a close() from its OK is not
    // followed by a step change.
    _stateCtrl.nextStep();
    openMessage(localText("Title_CloudWindow_OpenError_Title"), localText("Title_CloudWindow_OpentError_Text"),
                {this, [this] { close(); }});
}

// Closing.

bool CloudSavePopupUI::isClosing() const {
    return _stateCtrl.checkCurrentState(State::Out) || _stateCtrl.checkCurrentState(State::End);
}

// Shared by Cancel, the back key, decideButton and the error message's OK. The back key does not
// check _isLoadData, so this can run in the middle of a request. Repeated calls are ignored once
// Out has begun.
void CloudSavePopupUI::close() {
    if (isClosing())
        return;
    _buttonResult = ButtonResult::Cancel;
    if (_callbackButtonDecided)
        _callbackButtonDecided();
    _callbackButtonDecided = {};
    // Whatever the service answers from now on is not applied.
    if (std::exchange(_handle, nullptr))
        endCommunication();
    // After a failed first read the window was never shown, so there is no exit animation or
    // sound, and stateOut passes straight on to End.
    const bool hasComeIn = isSceneObjectActive();
    if (hasComeIn) {
        playAnimation(AnimId::Out);
        SoundAcc::playSE(SoundSe::se_system_window0_close);
    }
    _stateCtrl.changeState(State::Out, 0);
}

void CloudSavePopupUI::stateOut(int /*step*/) {
    if (isSceneObjectActive() && isPlayingAnimation())
        return;
    _stateCtrl.changeState(State::End, 0);
    setSceneObjectActive(false);
}

void CloudSavePopupUI::stateEnd(int step) {
    if (step != 0)
        return;
    // The step moves on first so that this runs once. The back key is returned before the
    // callback, so a listener that the callback installs is not overwritten.
    _stateCtrl.nextStep();
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener(std::exchange(_preBackKey, {}));
    // The callback is moved to a local, which leaves the member empty and keeps the callable alive
    // while it runs.
    if (const Action callback = std::exchange(_callbackCloseWindow, {}))
        callback();
}

// Buttons.

void CloudSavePopupUI::callbackButtonClicked(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    if (_isLoadData || isClosing())
        return;
    switch (id) {
        case Save:
        case Load:
            if (!_stateCtrl.checkCurrentState(State::SaveOrLoadStay))
                return;
            _buttonResult = id == Save ? ButtonResult::Save : ButtonResult::Load;
            _stateCtrl.setStep(toIndex(id == Save ? SaveOrLoadStayState::SaveWindow : SaveOrLoadStayState::LoadWindow));
            break;
        case Yes:
            _buttonResult = ButtonResult::Ok;
            // Yes counts only while a confirmation is laid out; the result is recorded even if the
            // click goes no further.
            if (!_isDecideWindow || !_stateCtrl.checkCurrentState(State::SaveOrLoadStay))
                return;
            if (_preSaveOrLoadStayState == SaveOrLoadStayState::LoadWindow) {
                // The cloud copy is fetched again rather than taken from _cloudSaveData, so what
                // gets applied is the content at the time of confirming.
                startCommunication(Operation::Download, AppSaveDataManager::GetCloudSaveData());
                _stateCtrl.setStep(toIndex(SaveOrLoadStayState::LoadWait));
            } else if (_preSaveOrLoadStayState == SaveOrLoadStayState::SaveWindow) {
                // Built anew so that the upload carries the save as it is now, not as it was when
                // the window opened. No record means Error, with nothing sent.
                _nowSaveData = AppSaveDataManager::CreateCloudSaveDataTemporary();
                if (!_nowSaveData) {
                    _stateCtrl.changeState(State::Error, 0);
                    return;
                }
                startCommunication(Operation::Upload, AppSaveDataManager::SaveCloudSaveData(*_nowSaveData));
                _stateCtrl.setStep(toIndex(SaveOrLoadStayState::SaveWait));
            }
            break;
        // Returns to the choice without a state change, since the step is already Wait. Clearing
        // _isDecideWindow stops Yes from acting.
        case No:
            _buttonResult = ButtonResult::No;
            _isDecideWindow = false;
            layoutChoice();
            break;
        case Cancel: close(); break;
        default: break;
    }
}

void CloudSavePopupUI::forceEndAllButton() {
    for (const Ref<ButtonUI>& each : _buttonList)
        each->forceEnd();
}

}  // namespace tide
