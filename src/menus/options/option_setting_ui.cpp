/*
 * Runs a pad-driven settings list whose changes take effect at once but reach the save only on
 * decide. The list turns input into cursor moves and value steps; the row under the cursor keeps
 * the value as an index, and the list passes that on to the sound and input managers. Leaving with
 * changes goes through a popup, whose answer either drops them or returns to the list. Opening
 * reads the stored values into the rows again, so what an earlier visit dropped does not linger.
 * The rows and their children must have loaded before `startIn`, which uses them without a check.
 */
#include "menus/options/option_setting_ui.h"

#include "data/sound/sound_acc.h"
#include "data/sound/voice_priority_player.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_system.h"
#include "engine/scene/rect_transform.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/sound/fw_mw_audio_manager.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "messages/popup/popup_window_request.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/ui_def.h"
#include "ui/ui_input_def.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(OptionSettingSelectSliderUI);
TIDE_TYPE(OptionSettingSelectOnOffUI);
TIDE_TYPE(OptionSettingItemUI);
TIDE_TYPE(OptionSettingUI);

namespace {

constexpr float VOLUME_MAX = 100.0f;
constexpr std::string_view NO_NAME = "No Name";
/// The answer of the question on leaving that drops the changes.
constexpr auto DISCARD_BUTTON = Popups::ButtonType::Yes;

using Category = FwMwDef::SoundCategory;

bool isVibration(OptionSettingType type) {
    return type == OptionSettingType::Vibration;
}

}  // namespace

// The row's parameters.

void OptionSettingItemParam::updateParam() {
    _initValue = UISDDef::sd_getOptionSettingValue(_settingType);
}

std::vector<std::shared_ptr<OptionSettingItemParam>> OptionSettingItemParam::createParams() {
    std::vector<std::shared_ptr<OptionSettingItemParam>> params;
    for (size_t type = 0; type < toIndex(OptionSettingType::Count); ++type) {
        const auto setting = static_cast<OptionSettingType>(type);
        params.push_back(std::make_shared<OptionSettingItemParam>(setting, UIDef::getOptionSettingName(setting),
                                                                  UISDDef::sd_getOptionSettingValue(setting)));
    }
    return params;
}

void OptionSettingItemParam::updateParams(const std::vector<std::shared_ptr<OptionSettingItemParam>>& params) {
    for (const auto& param : params)
        param->updateParam();
}

// A volume's bar.

void OptionSettingSelectSliderUI::describe(Fields& fields) {
    ShownPanelUI::describe(fields);
    fields.required("_sliderHandleParentObj", _sliderHandleParentObj)("_sliderHandleObj", _sliderHandleObj);
}

// The ratio is clamped first, so the bar stays between nothing and its full width: 0.7 gives 420
// of the 600, and 1.2 gives 600.
void OptionSettingSelectSliderUI::setSliderRatio(float ratio) {
    if (const Ref<RectTransform> rect = _sliderHandleParentObj->getComponent<RectTransform>())
        rect->setWidth(std::clamp(ratio, 0.0f, 1.0f) * MAX_SLIDER_WIDTH);
}

// One choice of the vibration row.

void OptionSettingSelectOnOffUI::describe(Fields& fields) {
    ShownPanelUI::describe(fields);
    fields.required("_textUIs", _textUIs).required("_buttonObjects", _buttonObjects);
}

bool OptionSettingSelectOnOffUI::processLoadWait() {
    return ShownPanelUI::processLoadWait() && isScriptsReady(_textUIs);
}

// Both looks carry the same name because only one of them is shown at a time. The choice starts
// unlit; the row's `updateDisp` lights the right one later.
void OptionSettingSelectOnOffUI::processInitialize() {
    ShownPanelUI::processInitialize();
    const std::string name = _buttonName.empty() ? std::string(NO_NAME) : _buttonName;
    setText(TextType::buttonNameForOff, name);
    setText(TextType::buttonNameForOn, name);
    changeButtonType(ButtonType::Off);
}

void OptionSettingSelectOnOffUI::changeButtonType(ButtonType type) {
    for (size_t i = 0; i < _buttonObjects.size(); ++i)
        _buttonObjects[i]->setActive(i == toIndex(type));
}

void OptionSettingSelectOnOffUI::setText(TextType type, const std::string& text) {
    _textUIs[toIndex(type)]->setText(text);
}

// One row.

void OptionSettingItemUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs).required("_posObjects", _posObjects).required("_textUIs", _textUIs);
}

// A row with no parameter keeps its defaults, and `processLoad` then makes up a BGM one. The item
// type has to be settled here, before loading, because it decides which prefab is made and how the
// value counts: 101 positions that stop at the ends for a volume, 2 that go round for vibration.
void OptionSettingItemUI::initScript(std::shared_ptr<OptionSettingItemParam> param) {
    if (isScriptReady() || !param)
        return;
    _settingItemParam = std::move(param);
    _itemType = isVibration(_settingItemParam->getSettingType()) ? ItemType::OnOffButton : ItemType::Slider;
    _selectValue = FwIndex(SELECT_COUNTS[toIndex(_itemType)], _itemType == ItemType::OnOffButton);
    _selectValue.jumpTo(_settingItemParam->getInitValue());
}

void OptionSettingItemUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Off, {});
    // The Select clip leads into On by itself: when it ends, `startOn` runs, so `startSelect` is
    // all that a cursor move has to call.
    registerStateAfterClipThen(*this, _stateCtrl, State::Select, {this, &OptionSettingItemUI::startOn});
    _stateCtrl.registerState(State::On, {});
    _stateCtrl.registerState(State::End, {});
}

void OptionSettingItemUI::processLoad() {
    FwAnimUIBase::processLoad();
    if (!_settingItemParam)
        _settingItemParam = std::make_shared<OptionSettingItemParam>(OptionSettingType::BGM, std::string(NO_NAME), 0);
    if (_itemType == ItemType::OnOffButton) {
        // The order fixes the meaning of the stored value: index 0 is On and index 1 is Off, which
        // `updateDisp` and the list's `setVibrationEnable(value == 0)` both rely on.
        constexpr std::array NAMES{TextGameSystem::Sys_On, TextGameSystem::Sys_Off};
        for (size_t i = 0; i < _onOffUIs.size(); ++i) {
            _onOffUIs[i] =
                instantiate<OptionSettingSelectOnOffUI>(toIndex(PrefabType::OnOffButton), toIndex(PosObjType::Select));
            if (_onOffUIs[i])
                _onOffUIs[i]->initScript(localText(NAMES[i]));
        }
    } else {
        _sliderUI = instantiate<OptionSettingSelectSliderUI>(toIndex(PrefabType::Slider), toIndex(PosObjType::Select));
    }
}

bool OptionSettingItemUI::processLoadWait() {
    if (!FwAnimUIBase::processLoadWait() || !isScriptsReady(_textUIs))
        return false;
    // A bar that could not be made counts as ready, so it does not hold up the whole list.
    return _itemType == ItemType::OnOffButton ? isScriptsReady(_onOffUIs) : !_sliderUI || _sliderUI->isScriptReady();
}

void OptionSettingItemUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setText(TextType::ItemNameOff, _settingItemParam->getSettingName());
    setText(TextType::ItemNameOn, _settingItemParam->getSettingName());
    setSceneObjectActive(false);
}

void OptionSettingItemUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

OptionSettingType OptionSettingItemUI::getSettingType() const {
    return _settingItemParam ? _settingItemParam->getSettingType() : OptionSettingType::BGM;
}

void OptionSettingItemUI::reloadValue() {
    _settingItemParam->updateParam();
    _selectValue.jumpTo(_settingItemParam->getInitValue());
    updateDisp();
}

// The values are read last, once the children have started, so the bar or the two choices show
// what is stored now rather than what the row held when it was last closed.
void OptionSettingItemUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Off);
    _stateCtrl.changeState(State::Off);
    if (_sliderUI)
        _sliderUI->startIn();
    for (const auto& choice : _onOffUIs) {
        if (choice)
            choice->startIn();
    }
    reloadValue();
}

void OptionSettingItemUI::startOff() {
    playAnimation(AnimId::Off);
    _stateCtrl.changeState(State::Off);
}

void OptionSettingItemUI::startSelect() {
    playAnimation(AnimId::Select);
    _stateCtrl.changeState(State::Select);
}

void OptionSettingItemUI::startOn() {
    playAnimation(AnimId::On);
    _stateCtrl.changeState(State::On);
}

void OptionSettingItemUI::startOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// The move is judged by comparing the index before and after, not by the step. A volume at 95
// moved on goes to 100 and answers true with a ratio of 1.0; moved on again it stays at 100 and
// answers false. Vibration at 1 moved on comes round to 0. `value` and `ratio` are filled in
// either way.
bool OptionSettingItemUI::nextSelectValue(bool isBack, int& value, float& ratio) {
    const int before = _selectValue.getIndex();
    const int step = SELECT_ADD_VALUE[toIndex(_itemType)];
    if (_itemType == ItemType::OnOffButton)
        _selectValue.next(isBack ? -step : step);
    else
        // A step that would pass an end stops at it, and that part of a step counts as a move.
        _selectValue.setIndex(before + (isBack ? -step : step));
    value = _selectValue.getIndex();
    ratio = getSelectValueRatio();
    return value != before;
}

void OptionSettingItemUI::setSelectValue(int value, float& ratio) {
    _selectValue.jumpTo(value);
    ratio = getSelectValueRatio();
}

float OptionSettingItemUI::getSelectValueRatio() const {
    return static_cast<float>(_selectValue.getIndex()) / VOLUME_MAX;
}

void OptionSettingItemUI::updateDisp() {
    if (_itemType == ItemType::Slider) {
        if (_sliderUI)
            _sliderUI->setSliderRatio(getSelectValueRatio());
        return;
    }
    using ButtonType = OptionSettingSelectOnOffUI::ButtonType;
    const int value = _selectValue.getIndex();
    for (size_t i = 0; i < _onOffUIs.size(); ++i) {
        if (_onOffUIs[i])
            _onOffUIs[i]->changeButtonType(static_cast<int>(i) == value ? ButtonType::On : ButtonType::Off);
    }
}

void OptionSettingItemUI::setText(TextType type, const std::string& text) {
    _textUIs[toIndex(type)]->setText(text);
}

// The list.

void OptionSettingUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs).required("_posObjects", _posObjects);
}

void OptionSettingUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Selecting);
    _stateCtrl.registerState(State::Selecting, {this, &OptionSettingUI::stateSelecting});
    _stateCtrl.registerState(State::SelectingCancel, {this, &OptionSettingUI::stateSelectingCancel});
    _stateCtrl.registerState(State::SelectingDecided, {this, &OptionSettingUI::stateSelectingDecided});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
    _stateCtrl.registerState(State::End, {});
}

void OptionSettingUI::processLoad() {
    FwAnimUIBase::processLoad();
    const auto params = OptionSettingItemParam::createParams();
    // One number serves as row, position and setting, so `PosObjType` has to follow the order of
    // `OptionSettingType`, and there must be at least as many settings as rows for `params[row]`
    // to stay in range.
    for (size_t row = 0; row < _settingItemUIs.size(); ++row) {
        _settingItemUIs[row] =
            instantiate<OptionSettingItemUI>(toIndex(PrefabType::SettingItem), static_cast<int>(row));
        if (_settingItemUIs[row])
            _settingItemUIs[row]->initScript(params[row]);
    }
    SoundAcc::loadSE({SoundSe::se_system_decide, SoundSe::se_system_cancel, SoundSe::se_system_move});
    SoundAcc::loadVoice(SoundVoice::vo_arc_fish_stagecall_sango);
}

bool OptionSettingUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_settingItemUIs);
}

void OptionSettingUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    _settingIndex.setIndexCount(static_cast<int>(_settingItemUIs.size()));
    setSceneObjectActive(false);
}

void OptionSettingUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// The cursor keeps the row of the last visit. Every row starts unlit, so the current one is lit
// after the loop; done before, its light would be put out again. It goes straight to On, without
// the Select clip.
void OptionSettingUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _isSettingChanged = false;
    _stateCtrl.changeState(State::In);
    for (const auto& row : _settingItemUIs)
        row->startIn();
    _settingItemUIs[_settingIndex.getIndex()]->startOn();
}

void OptionSettingUI::moveCursor(int step) {
    _settingIndex.next(step);
    for (const auto& row : _settingItemUIs)
        row->startOff();
    _settingItemUIs[_settingIndex.getIndex()]->startSelect();
    SoundAcc::playSE(SoundSe::se_system_move);
}

// Cursor and value are tested apart, so up and left in the same frame move the cursor first and
// then change the row it has reached. In the second chain only the first match counts, from left
// and right through X and cancel to decide.
void OptionSettingUI::stateSelecting() {
    using namespace UIInputDef;
    if (isSelectUp(false))
        moveCursor(-1);
    else if (isSelectDown(false))
        moveCursor(+1);

    if (isSelectLeft(false)) {
        nextSelectValue(true);
    } else if (isSelectRight(false)) {
        nextSelectValue(false);
    } else if (isSelectX(false)) {
        resetSettings();
    } else if (isCancelAndSE()) {
        leave();
    } else if (isDecide()) {
        SoundAcc::playSE(SoundSe::se_system_decide);
        _timeWaiter.setWaitTime(DECIDED_TIME);
        _stateCtrl.changeState(State::SelectingDecided);
    }
}

void OptionSettingUI::leave() {
    if (!_isSettingChanged) {
        startOut();
        return;
    }
    Popups::PopupTextContentParam question(localText(TextGameSystem::Sys_Confirm),
                                           DataTableTextManager::getDataText("Ui_OptionSetting_Discard"), false);
    question.setupButton_Yes();
    question.setupButton_No();
    question.setFirstSelectedButtonType(Popups::ButtonType::No);
    // Without a window to ask with, the list stays open with its changes rather than wait for an answer.
    _popupResult = AppPopupWindowRequest::sendMsg_open(question);
    if (_popupResult)
        _stateCtrl.changeState(State::SelectingCancel);
}

// Waits in two steps: first for the popup to be decided or on its way out, then for it to have
// ended, so that the list reads no input while the window is still there. Any answer but Yes goes
// back to the list with the changes kept.
void OptionSettingUI::stateSelectingCancel() {
    using Popups::PopupStatus;
    if (!_popupResult)
        return _stateCtrl.changeState(State::Selecting);
    switch (_stateCtrl.getStateStep()) {
        case 0:
            if (_popupResult->getPopupStatus() == PopupStatus::ButtonDecided ||
                _popupResult->getPopupStatus() == PopupStatus::Out ||
                _popupResult->getPopupStatus() == PopupStatus::Ended)
                _stateCtrl.nextStep();
            break;
        default:
            if (_popupResult->getPopupStatus() != PopupStatus::Ended)
                return;
            if (std::exchange(_popupResult, nullptr)->getDecidedButton() == DISCARD_BUTTON) {
                // The changes are already live in the sound and input managers though not in the
                // save, so dropping them takes more than closing the list.
                UISDDef::sd_applyOptionSettingValue();
                startOut();
            } else {
                _stateCtrl.changeState(State::Selecting);
            }
            break;
    }
}

// The step check lets the save run once only. The rows are written to the save data before
// `trySave`, or the save would miss them.
void OptionSettingUI::stateSelectingDecided() {
    if (_stateCtrl.getStateStep() != 0 || !_timeWaiter.update())
        return;
    saveSelectValue();
    AppSaveDataManager::trySave();
    _stateCtrl.nextStep();
    startOut();
}

// A row already at its end answers false and stops here, so pushing against 0 or 100 plays no
// sample and does not count as a change.
void OptionSettingUI::nextSelectValue(bool isBack) {
    const Ref<OptionSettingItemUI>& row = _settingItemUIs[_settingIndex.getIndex()];
    if (!row->nextSelectValue(isBack, _out_currentSelectValue, _out_currentSelectValueRatio))
        return;
    row->updateDisp();
    updateSelectValue(row->getSettingType(), _out_currentSelectValue, _out_currentSelectValueRatio);
}

void OptionSettingUI::updateSelectValue(OptionSettingType type, int value, float ratio) {
    // Set by any move and cleared only by `startIn`, so going from 70 to 80 and back to 70 still
    // brings up the question on leaving.
    _isSettingChanged = true;
    const auto sound = FwMwAudioManager::Instance();
    switch (type) {
        case OptionSettingType::BGM:
            if (sound) {
                sound->setCategoryVolume(Category::BGM, ratio);
                // Jingles have no row of their own and follow the music's volume.
                sound->setCategoryVolume(Category::JINGLE, ratio);
            }
            break;
        case OptionSettingType::SE:
            if (sound)
                sound->setCategoryVolume(Category::SE, ratio);
            // The last sample is stopped first so that quick steps do not pile up, and the new one
            // is played after the volume is set, so it is heard at that level.
            SoundAcc::stopSE(_seHandleId);
            _seHandleId = SoundAcc::playSE(SoundSe::se_system_decide);
            break;
        case OptionSettingType::Voice:
            if (sound)
                sound->setCategoryVolume(Category::VOICE, ratio);
            SoundAcc::stopVoice(_voiceHandleId);
            _voiceHandleId = VoicePriorityPlayer::playVoice(SoundVoice::vo_arc_fish_stagecall_sango);
            break;
        case OptionSettingType::Vibration:
            if (const auto input = FwInputManager::Instance())
                input->setVibrationEnable(value == 0);
            break;
        default: break;
    }
}

// Every row goes through `updateSelectValue`, even one already at its default, so a reset counts
// as a change and plays both samples. Like any other change it is not saved until decide.
void OptionSettingUI::resetSettings() {
    for (const auto& row : _settingItemUIs) {
        const OptionSettingType type = row->getSettingType();
        float ratio = 0;
        row->setSelectValue(UIDef::getOptionSettingDefaultValue(type), ratio);
        row->updateDisp();
        updateSelectValue(type, row->getSelectValue(), ratio);
    }
}

// Writes all rows, moved or not; the others still hold the value that `startIn` read.
void OptionSettingUI::saveSelectValue() {
    for (const auto& row : _settingItemUIs)
        UISDDef::sd_setOptionSettingValue(row->getSettingType(), row->getSelectValue());
}

void OptionSettingUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

}  // namespace tide
