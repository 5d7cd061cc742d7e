#include "home/select_stage/home_select_stage_panel_ui.h"

#include "data/sound/sound_acc.h"
#include "data/tables/play/ingame_event_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "messages/home/select_stage_messages.h"
#include "player_data/missions/ingame_event_manager.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/buttons/button_variants.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {

TIDE_TYPE(HomeSelectStagePanelUI);

namespace {

/// Stamps that fill the card and open the treasure stage.
constexpr int TreasureStampGoal = 7;

bool isTreasureStage(const StageInfo& info) {
    return info.arcadeStage == ArcadeStageId::Otakara;
}

template <class T>
void setObjectActive(const Ref<T>& script, bool isActive) {
    if (script)
        script->object().setActive(isActive);
}

}  // namespace

void HomeSelectStagePanelUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_panelType", _panelType)("_textUIs", _textUIs).required("_button", _button);
    fields("_iconRoot", _iconRoot)("_iconImage", _iconImage)("_bgImage", _bgImage);
    fields("_spritesNormal", _spritesNormal)("_spritesSelect", _spritesSelect)("_spritesIcon", _spritesIcon);
    fields("_materialsStageName", _materialsStageName)("_animIcon", _animIcon)("_animPanel", _animPanel);
    fields("_animIconLoop", _animIconLoop)("_animTextWindow", _animTextWindow)("_buttonTextWindow", _buttonTextWindow);
}

void HomeSelectStagePanelUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, [this] { _stateCtrl.changeState(State::Stay); }});
    _stateCtrl.registerState(State::Out, {this, [this] {
                                              _stateCtrl.changeState(State::End);
                                              setSceneObjectActive(false);
                                          }});
    if (_button)
        _button->addButtonEvent({this, &HomeSelectStagePanelUI::OnClick});
    OnClickEvent.add({this, &HomeSelectStagePanelUI::onPanelClick});
    if (_buttonTextWindow)
        _buttonTextWindow->addButtonEventClickListner({this, &HomeSelectStagePanelUI::onTextWindowClick});
}

bool HomeSelectStagePanelUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isTextUIReady();
}

void HomeSelectStagePanelUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    if (const Ref<SceneObject> parent = object().getParent())
        _contentRect = parent->rect();
    _rect = object().rect();
    if (_bgImage)
        _iamgeRect = _bgImage->object().rect();
    // The speech bubble is drawn over the panel's neighbours too.
    if (_animTextWindow)
        _animTextWindow->object().setHierarchyIndex(-1);
    if (_button)
        _button->setPressSE(SoundSe::Invalid);
}

void HomeSelectStagePanelUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeSelectStagePanelUI::processOnDestroy() {
    OnClickEvent.remove({this, &HomeSelectStagePanelUI::onPanelClick});
    FwAnimUIBase::processOnDestroy();
}

// What it shows.

ArcadeStageId HomeSelectStagePanelUI::getArcadeStage() const {
    return _info ? _info->arcadeStage : ArcadeStageId::Invalid;
}

void HomeSelectStagePanelUI::init(std::shared_ptr<StageInfo> info) {
    _info = std::move(info);
    if (!_info)
        return;
    const StageInfo& stage = *_info;
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    const bool isTreasure = isTreasureStage(stage);

    // The speech bubble: the stamps still missing for the treasure stage, an event's rewards for the others.
    if (isTreasure) {
        const int missing = TreasureStampGoal - (player ? player->getUserTreasureStampNum() : 0);
        setText(TextType::TextWindow, localText(TextGameMobile::Mobile_TreasureStampCard_TextWindow, missing));
        if (_buttonTextWindow) {
            _buttonTextWindow->setButtonEnable(true);
            _buttonTextWindow->setButtonEventEnable(true);
        }
    } else {
        const DataRecordIngameEventType* mission = IngameEventManager::getEventType(IngameEventTypeId::Mission);
        setText(TextType::TextWindow,
                localText(TextGameMobile::Mobile_Event_Reward_TextWindow, mission ? mission->reward_rate : 1.f));
        if (_buttonTextWindow) {
            _buttonTextWindow->setButtonEnable(false);
            _buttonTextWindow->setButtonEventEnable(false);
        }
    }
    setObjectActive(_animTextWindow, false);
    _isTextWindow = false;

    // A newly opened stage looks locked until its unlocking has been shown.
    const bool isActive = stage.isEnable && !stage.newOpen;
    const bool isNamed = stage.isEnable || stage.isActiveShop;
    const int selectIndex = HomeUIUtility::getSelectIndex(stage.stageIndex);
    std::string name = stage.name;
    // While the treasure stage waits for its play, the other stages the player has opened can still be played from
    // the stage button, so they look as open as ever: a padlock would say they were shut.
    if (_mode == Mode::UnlockTreasure && (isTreasure || !isActive)) {
        setLook(isTreasure);
        if (isTreasure) {
            hideIcon();
        } else {
            showIcon(IconType::Lock, false);
            if (!isNamed)
                name = HomeUIUtility::getUnknownStageName(selectIndex);
        }
    } else if (isActive) {
        setLook(true);
        if (player && player->isStageBadge(stage.arcadeStage))
            showIcon(IconType::Updated, true);
        else
            hideIcon();
    } else {
        setLook(false);
        if (_animIcon)
            _animIcon->play(toIndex(IconAnimId::Loop));
        showIcon(IconType::Lock, false);
        if (!isTreasure && !isNamed)
            name = HomeUIUtility::getUnknownStageName(selectIndex);
    }
    // An event's rewards are told beside a stage that can be played, never beside a padlock.
    if (!isTreasure) {
        if (isActive)
            setEventWindow(stage);
    } else if (player && player->isTreasureStageEnable()) {
        setEventWindow(stage);
    } else {
        _isTextWindow = true;
    }
    // While the treasure stage waits for its play, a stage the player has opened points the way to it in its bubble.
    _isTreasureWaits = _mode == Mode::UnlockTreasure && !isTreasure && isActive && !_isTextWindow;
    if (_isTreasureWaits) {
        setText(TextType::TextWindow, localText("Ui_SelectStage_TreasureWaits"));
        _isTextWindow = true;
    }

    setText(TextType::Name, name);
    const bool showsLevel = !isTreasure && isNamed && stage.stageLevel > 0;
    setTextActive(TextType::Level, showsLevel);
    if (showsLevel) {
        setText(TextType::Level, stage.stageLevel >= _stageLevelMax
                                     ? localText(TextGameMobile::Mobile_SelectStage_StagePanel_LVMAX)
                                     : localText(TextGameMobile::Mobile_SelectStage_StagePanel_LV, stage.stageLevel));
    }
}

void HomeSelectStagePanelUI::setLook(bool isActive) {
    _bActive = isActive;
    const bool isSelect = _panelType == PanelType::Select;
    const auto state = toIndex(isActive ? PanelState::Active : PanelState::Inactive);
    if (_bgImage) {
        const auto& sprites = isSelect ? _spritesSelect : _spritesNormal;
        if (sprites[state])
            _bgImage->sprite = sprites[state];
    }
    setTextMaterial(!isActive ? TextMaterialType::Inactive
                              : (isSelect ? TextMaterialType::Select : TextMaterialType::Active));
}

void HomeSelectStagePanelUI::setTextMaterial(TextMaterialType type) {
    const Ref<TextMaterial>& material = _materialsStageName[toIndex(type)];
    if (!material)
        return;
    for (const TextType text : {TextType::Name, TextType::Level}) {
        if (const Ref<FwTextUIBase>& ui = _textUIs[toIndex(text)])
            ui->getTextComponent().material = material;
    }
}

void HomeSelectStagePanelUI::showIcon(IconType type, bool isLoop) {
    _isLockShown = type == IconType::Lock;
    if (_iconRoot)
        _iconRoot->setActive(true);
    if (_iconImage && _spritesIcon[toIndex(type)])
        _iconImage->sprite = _spritesIcon[toIndex(type)];
    if (!_animIconLoop)
        return;
    if (isLoop)
        _animIconLoop->play(0);
    else
        _animIconLoop->stopAnimationFrame(0);
}

void HomeSelectStagePanelUI::hideIcon() {
    _isLockShown = false;
    if (_iconRoot)
        _iconRoot->setActive(false);
}

void HomeSelectStagePanelUI::setEventWindow(const StageInfo& info) {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    if (!player)
        return;
    const auto events = player->getEventList();
    if (std::ranges::find(events, info.arcadeStage) != events.end())
        _isTextWindow = true;
}

// Coming and going.

void HomeSelectStagePanelUI::startIn() {
    setSceneObjectActive(true);
    if (_button)
        _button->startIn();
    _stateCtrl.changeState(State::In);
}

void HomeSelectStagePanelUI::startOut() {
    if (_animTextWindow && _isTextWindow)
        _animTextWindow->play(toIndex(TextWindowAnimId::Out));
    _isInAnimTextWindow = false;
    if (_button)
        _button->startOut();
    _stateCtrl.changeState(State::Out);
}

bool HomeSelectStagePanelUI::isStay() const {
    if (!_stateCtrl.checkCurrentState(State::Stay))
        return false;
    // The bubble keeps bobbing once it has come in.
    if (_isTextWindow && _isInAnimTextWindow && _animTextWindow && !_animTextWindow->isPlayingAnimation())
        _animTextWindow->play(toIndex(TextWindowAnimId::Loop));
    return true;
}

// The unlock presentation.

void HomeSelectStagePanelUI::playAnimIcon() {
    if (_animIcon)
        _animIcon->play(toIndex(IconAnimId::Unlock));
}

void HomeSelectStagePanelUI::playAnimPanel() {
    if (_animPanel)
        _animPanel->play(0);
}

bool HomeSelectStagePanelUI::isPlayAnimIcon() const {
    return _animIcon && _animIcon->isPlayingAnimation();
}

bool HomeSelectStagePanelUI::isPlayAnimPanel() const {
    return _animPanel && _animPanel->isPlayingAnimation();
}

void HomeSelectStagePanelUI::dispUpdateIcon() {
    showIcon(IconType::Updated, true);
    if (_animIcon)
        _animIcon->play(toIndex(IconAnimId::Loop));
}

void HomeSelectStagePanelUI::setTextWindowPlayAnim() {
    if (_isTextWindow && _animTextWindow) {
        _animTextWindow->object().setActive(true);
        _animTextWindow->play(toIndex(TextWindowAnimId::In));
    }
    _isInAnimTextWindow = true;
}

// Its place and size.

void HomeSelectStagePanelUI::updatePanel() {
    if (!_stateCtrl.checkCurrentState(State::Stay) || !_contentRect || !_rect || !_iamgeRect)
        return;
    const float y = _contentRect->getAnchoredPosition().y + _rect->getAnchoredPosition().y;
    const carousel::PanelSizeParam size = carousel::panelSizeAt(y);
    object().setLocalScale(size._scale);
    _rect->setSizeDelta(size._imageSize);
    _iamgeRect->setAnchoredPosition(Vec2(size._imagePos));
    _iamgeRect->setSizeDelta(size._imageSize);
    if (_isInAnimTextWindow && _isTextWindow && _animTextWindow)
        _animTextWindow->object().setActive(true);
}

void HomeSelectStagePanelUI::setDefaultPos(int panelIndex) {
    if (_rect)
        _rect->setAnchoredPosition(Vec2(carousel::defaultPanelPos(panelIndex)));
}

// Words.

void HomeSelectStagePanelUI::setText(TextType type, std::string_view text) {
    if (const Ref<FwTextUIBase>& ui = _textUIs[toIndex(type)])
        ui->setText(text);
}

void HomeSelectStagePanelUI::setTextActive(TextType type, bool isActive) {
    if (const Ref<FwTextUIBase>& ui = _textUIs[toIndex(type)])
        ui->object().setActive(isActive);
}

bool HomeSelectStagePanelUI::isTextUIReady() const {
    return isScriptsReady(_textUIs);
}

// Presses.

void HomeSelectStagePanelUI::OnClick() {
    OnClickEvent();
}

void HomeSelectStagePanelUI::onPanelClick() {
    if (!_stateCtrl.checkCurrentState(State::Stay) || !_info)
        return;
    AppHomeSelectStageUICtrlMessage::sendMsg_pushPanel(*_info, _panelType == PanelType::Select);
    SoundAcc::playSE(SoundSe::se_system_decide);
}

void HomeSelectStagePanelUI::sayTreasureWaits() {
    if (!_isTreasureWaits || !_isInAnimTextWindow || !_animTextWindow)
        return;
    _animTextWindow->object().setActive(true);
    _animTextWindow->play(toIndex(TextWindowAnimId::In));
}

void HomeSelectStagePanelUI::onTextWindowClick() {
    if (_stateCtrl.checkCurrentState(State::Stay) && _info && isTreasureStage(*_info))
        AppHomeSelectStageUICtrlMessage::sendMsg_pushTextWindow();
}

}  // namespace tide
