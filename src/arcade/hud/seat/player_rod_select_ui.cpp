/*
 * Runs a seat's rod choice: a strip builds one icon per owned rod, takes touches or pad steps, and
 * plays out the confirmation. A touch passes from the icon's button to the strip, which checks the
 * medals, remembers the rod and sends a message; a later call to confirm starts the Confirm state,
 * which sends the final report and returns to Stay. The touched rod and the highest enabled rod
 * together decide how each icon looks. Touches and pad input count only in Stay, so start has to
 * run after end before the strip reacts again. A separate tab shows a single rod with its own in
 * and out animations.
 */
#include "arcade/hud/seat/player_rod_select_ui.h"

#include <algorithm>

#include "arcade/hud/stage/rod_confirm_ui.h"
#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/hud/rod_select_messages.h"
#include "messages/play/player_messages.h"
#include "messages/popup/cmn_message_request.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(PlayerRodSelectIconUI);
TIDE_TYPE(PlayerRodSelectArrowUI);
TIDE_TYPE(PlayerRodSelectUI);
TIDE_TYPE(PlayerRodTabUI);

using RodType = AppDef::RodType;

namespace {

constexpr Color White{1, 1, 1, 1};
// The grey for the cost in changeTone. Names use the lighter ToneDownColor there, while
// changeRodView tones down with the darker _toneDownColor.
constexpr Color CostToneDown{0.5f, 0.5f, 0.5f, 1};

void setImage(const Ref<Image>& image, const PlayerRodSelectIconUI::RodSprites& sprites, RodType rod) {
    // The range check also turns away Count, which an icon holds until changeRod is called. A
    // missing sprite leaves the old picture in place.
    if (image && toIndex(rod) < sprites.size() && sprites[toIndex(rod)])
        image->sprite = sprites[toIndex(rod)];
}

void setColor(const Ref<Image>& image, Color color) {
    if (image)
        image->color = color;
}

void setColor(const Ref<FwTextUIBase>& text, Color color) {
    if (text)
        text->setTextColor(color);
}

int costOf(RodType rod) {
    // With nothing chosen yet the earlier cost is 0, so the affordability check compares the
    // medals alone with the new cost.
    return rod == RodType::Invalid ? 0 : AppDef::getRodCost(rod);
}

/// The steps of the tutorial in which the strip does not take a touch.
bool isTouchLockedStep() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->isTutorialMode())
        return false;
    const TutorialStep step = tutorial->getTutorialStep();
    // Both ends are included, and the test relies on the order of the enum: a step inserted
    // between these two is locked as well.
    return step >= TutorialStep::Phase3_1_2_not_play && step <= TutorialStep::Phase3_3_2_msg;
}

int seatMedals() {
    const MobileComSaveData* save = AppSaveDataManager::GetMobileComSaveData();
    // Without save data the seat counts as having no medals, so a rod dearer than the one already
    // touched is refused.
    return save ? save->getMedalNum() : 0;
}

}  // namespace

// Values 2 and 3 share a sound; a value of 6 or more gives SoundSe::Invalid instead of reading
// past the table.
SoundSe rodMedalSe(RodType rodType) {
    const size_t rod = static_cast<size_t>(toUnderlying(rodType));
    return rodType != RodType::Invalid && rod < MEDAL_SE_IDS.size() ? MEDAL_SE_IDS[rod] : SoundSe::Invalid;
}

// An icon.

void PlayerRodSelectIconUI::changeRod(RodType rodType, bool /*isLarge*/) {
    _rodType = rodType;
    _isLargeSize = true;
    setImage(_rodIconImage, _rodLargeIconSprites, rodType);
    // Has to follow the sprite change, so that the size is taken from the new rod's picture.
    if (_rodIconImage)
        _rodIconImage->setNativeSize();
    if (_buttonEvent)
        _buttonEvent->getSceneObject()->setLocalScale(Vec3(ButtonEventSize[1]));
    if (_rodNameImage) {
        _rodNameImage->getSceneObject()->setActive(true);
        setImage(_rodNameImage, _rodNameSprites, rodType);
    }
    if (_rodNameText)
        _rodNameText->setText(rodNameText(rodType));
    if (_smallCostObject)
        _smallCostObject->setActive(false);
    if (_largeCostObject)
        _largeCostObject->setActive(true);
    if (_rodIconImage)
        _rodIconImage->getSceneObject()->setLocalScale(Vec3(1));
    // The lines above put in the normal picture, so the remembered tone is applied last; otherwise
    // a toned-down icon would turn bright again when its rod changes.
    changeTone(_isToneUp);
}

void PlayerRodSelectIconUI::changeRod(RodType rodType, int cost, bool isLarge) {
    changeRod(rodType, isLarge);
    setCost(cost);
}

void PlayerRodSelectIconUI::setCost(int cost) {
    if (_largeCostScoreText)
        _largeCostScoreText->setText(std::to_string(cost));
}

// Sets the look for the current rod without touching _isToneUp, so of this method and changeTone
// the later call wins. Select leaves the cost and medal colours as the view before it set them.
void PlayerRodSelectIconUI::changeRodView(RodViewType type) {
    switch (type) {
        case RodViewType::Default:
            setImage(_rodIconImage, _isLargeSize ? _rodLargeIconSprites : _rodSmallIconSprites, _rodType);
            setImage(_rodNameImage, _rodNameSprites, _rodType);
            // Undoes the tint that changeTone may have put on the name plate; ToneDown below dims
            // the plate by swapping its picture instead.
            setColor(_rodNameImage, White);
            setColor(_rodNameText, White);
            if (_largeCostScoreText)
                _largeCostScoreText->setTextColor(White);
            setColor(_medalImage, White);
            setEffectShown(RodType::Invalid);
            break;
        case RodViewType::Select:
            setImage(_rodIconImage, _rodLargeSelectIconSprites, _rodType);
            setImage(_rodNameImage, _rodSelectNameSprites, _rodType);
            setColor(_rodNameImage, White);
            setColor(_rodNameText, White);
            setEffectShown(_rodType);
            break;
        case RodViewType::ToneDown:
            setImage(_rodIconImage, _isLargeSize ? _rodLargeDisableIconSprites : _rodSmallDisableIconSprites, _rodType);
            setImage(_rodNameImage, _rodDisableNameSprites, _rodType);
            setColor(_rodNameText, _toneDownColor);
            if (_largeCostScoreText)
                _largeCostScoreText->setTextColor(_toneDownColor);
            setColor(_medalImage, _toneDownColor);
            setEffectShown(RodType::Invalid);
            break;
    }
}

void PlayerRodSelectIconUI::changeTone(bool isToneUp) {
    // Kept so that changeRod can bring the tone back after it swaps the picture.
    _isToneUp = isToneUp;
    if (isToneUp) {
        setImage(_rodIconImage, _rodLargeIconSprites, _rodType);
        setColor(_rodNameImage, White);
        setColor(_rodNameText, White);
    } else {
        setImage(_rodIconImage, _rodLargeDisableIconSprites, _rodType);
        setColor(_rodNameImage, ToneDownColor);
        setColor(_rodNameText, ToneDownColor);
    }
    if (_largeCostScoreText)
        _largeCostScoreText->setTextColor(isToneUp ? White : CostToneDown);
}

void PlayerRodSelectIconUI::setEffectShown(RodType rodType) {
    // Walks all the effects, so switching one on also switches the others off; Invalid switches
    // off the whole set.
    for (size_t rod = 0; rod < _selectRodEffectObject.size(); ++rod) {
        if (_selectRodEffectObject[rod])
            _selectRodEffectObject[rod]->setActive(rodType != RodType::Invalid && rod == toIndex(rodType));
    }
}

void PlayerRodSelectIconUI::startWaitAnimation() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Wait);
    _stateCtrl.changeState(State::Wait);
}

// The icon ignores its button until the animation is over and stateSelect moves it on to Stay.
void PlayerRodSelectIconUI::startSelect() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Select);
    _stateCtrl.changeState(State::Select);
}

void PlayerRodSelectIconUI::startStayAnimation() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Stay);
    _stateCtrl.changeState(State::Stay);
}

// This state does not end by itself: the strip's stateConfirm waits for the animation and then
// calls startStayAnimation.
void PlayerRodSelectIconUI::startConfirmAnimation() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Confirm);
    changeRodView(RodViewType::Select);
    _stateCtrl.changeState(State::Confirm);
}

// Plays the Wait animation but enters Stay, and unlike the other start methods it does not switch
// the object on.
void PlayerRodSelectIconUI::startEndAnimation() {
    playAnimation(AnimId::Wait);
    _stateCtrl.changeState(State::Stay);
    setEffectShown(RodType::Invalid);
}

void PlayerRodSelectIconUI::setIconTouchedCallback(IconClickedCallback callback) {
    if (_buttonEvent)
        _iconTouchedCallback = std::move(callback);
}

void PlayerRodSelectIconUI::setButtonEnable(bool isEnable) {
    if (_buttonEvent)
        _buttonEvent->getSceneObject()->setActive(isEnable);
}

float PlayerRodSelectIconUI::getPressScale() const {
    // The shrink grows evenly with the press time: 0 s gives 1, 1/24 s gives 0.975 and the full
    // 1/12 s gives 0.95.
    return 1 - (1 - PRESS_ANIM_SCALE) * _pressTime / PRESS_ANIM_TIME;
}

void PlayerRodSelectIconUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields.required("_rodIconImage", _rodIconImage).required("_rodNameImage", _rodNameImage);
    fields("_rodNameText", _rodNameText);
    fields("_rodSmallIconSprites", _rodSmallIconSprites).required("_rodLargeIconSprites", _rodLargeIconSprites);
    fields("_rodSmallDisableIconSprites", _rodSmallDisableIconSprites);
    fields.required("_rodLargeDisableIconSprites", _rodLargeDisableIconSprites);
    fields.required("_rodLargeSelectIconSprites", _rodLargeSelectIconSprites);
    fields.required("_rodNameSprites", _rodNameSprites).required("_rodSelectNameSprites", _rodSelectNameSprites);
    fields.required("_rodDisableNameSprites", _rodDisableNameSprites);
    fields("_smallCostObject", _smallCostObject).required("_largeCostObject", _largeCostObject);
    fields.required("_largeCostScoreText", _largeCostScoreText).required("_buttonEvent", _buttonEvent);
    fields("_medalImage", _medalImage)("_selectRodEffectObject", _selectRodEffectObject);
}

void PlayerRodSelectIconUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Select, {this, &PlayerRodSelectIconUI::stateSelect});
}

void PlayerRodSelectIconUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    if (_buttonEvent)
        _buttonEvent->setButton({this, &PlayerRodSelectIconUI::callbackButtonEvent}, 0);
}

void PlayerRodSelectIconUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
    // Unscaled time keeps the press moving at the same speed when game time is slowed or stopped.
    const float step = FwGameTime::getUnscaledDeltaTime();
    // Time runs up while pressed and down after release, so a press let go halfway returns from
    // the size it had reached. The clamp keeps the scale between 0.95 and 1.
    _pressTime = std::clamp(_pressTime + (_isPress ? step : -step), 0.f, PRESS_ANIM_TIME);
    const float scale = getPressScale();
    setLocalScale(Vec3(scale, scale, 1));
}

void PlayerRodSelectIconUI::stateSelect() {
    if (!isPlayingAnimation())
        startStayAnimation();
}

void PlayerRodSelectIconUI::callbackButtonEvent(FwUIButtonEvent event, uint32_t /*buttonId*/) {
    // Select and Confirm are left out, so a click during those animations neither reports a rod
    // nor changes the press.
    const bool isTouchable = _stateCtrl.checkCurrentState(State::Wait) || _stateCtrl.checkCurrentState(State::Stay);
    if (!isTouchable || !isActiveInHierarchy())
        return;
    switch (event) {
        // Enter counts as a press too, so a finger that slides onto the icon shrinks it, and one
        // that slides off releases it.
        case FwUIButtonEvent::Enter:
        case FwUIButtonEvent::Down: _isPress = true; break;
        case FwUIButtonEvent::Exit:
        case FwUIButtonEvent::Up: _isPress = false; break;
        case FwUIButtonEvent::Click:
            // In the tutorial, an icon marked through SetSelectRod no longer reports clicks.
            if (!(_isTutorial && _isSelectRod))
                _iconTouchedCallback(_rodType, getScriptUniqueId());
            break;
        case FwUIButtonEvent::LongPress: break;
    }
}

// The arrow.

void PlayerRodSelectArrowUI::startStayAnimation() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Stay);
}

// The strip.

void PlayerRodSelectUI::start() {
    // A strip that is already running is left alone, so a repeated call does not clear the touched
    // rod.
    if (!isEnd())
        return;
    setSceneObjectActive(true);
    for (const auto& icon : _rodIconUIs)
        icon->startWaitAnimation();
    // Forgetting the last rod also makes its cost 0 in the next affordability check.
    _touchedRodType = RodType::Invalid;
    if (_rodSelectArrowUI)
        _rodSelectArrowUI->end();
    _stateCtrl.changeState(State::Stay);
    if (_canvasGroup)
        _canvasGroup->blocksRaycasts = true;
}

// Ends the input, not the display: the icons stay on screen, but the canvas group stops taking
// touches and the state turns select and touches away.
void PlayerRodSelectUI::end() {
    for (const auto& icon : _rodIconUIs)
        icon->startEndAnimation();
    _stateCtrl.changeState(State::End);
    if (_canvasGroup)
        _canvasGroup->blocksRaycasts = false;
}

void PlayerRodSelectUI::applyView(PlayerRodSelectIconUI& icon) const {
    using View = PlayerRodSelectIconUI::RodViewType;
    // The touched rod is tested first, so it keeps the Select view even when it lies above the
    // enabled one. The other rods compare by RodType value: those above _enableRodType are toned
    // down, those equal or below look normal.
    if (icon.getRodType() == _touchedRodType && _touchedRodType != RodType::Invalid)
        icon.changeRodView(View::Select);
    else if (_enableRodType == RodType::Invalid || icon.getRodType() > _enableRodType)
        icon.changeRodView(View::ToneDown);
    else
        icon.changeRodView(View::Default);
}

void PlayerRodSelectUI::setEnableRod(RodType enableRodType) {
    // Stored as well as applied, so a call made before the icons exist still counts:
    // processInitialize applies the stored value.
    _enableRodType = enableRodType;
    for (const auto& icon : _rodIconUIs)
        applyView(*icon);
}

void PlayerRodSelectUI::select(bool isLeftSelect) {
    if (!isStay())
        return;
    // Set before the count is checked: with a single rod the pad has nothing to move to, but
    // confirm should still take the pad's rod.
    _isPadUsed = true;
    if (_rodOwnedCount < 2)
        return;
    // Left steps the index up by one and right steps it down.
    _padSelectIndex.next(isLeftSelect ? 1 : -1);
}

void PlayerRodSelectUI::confirm(bool isGoldRod, bool isReelBack) {
    if (!isStay())
        return;
    // The flag starts out true, so a confirm with neither a touch nor a pad step takes index 0,
    // the Normal rod. An index outside RodTypes gives Invalid.
    if (_isPadUsed) {
        const size_t index = static_cast<size_t>(_padSelectIndex.getIndex());
        _touchedRodType = index < RodTypes.size() ? RodTypes[index] : RodType::Invalid;
    }
    // Kept for stateConfirm, which leaves out the medal sound when this is set.
    _isReelBack = isReelBack;
    confirmIcon(getRodSelectIcon(_touchedRodType), isGoldRod);
}

void PlayerRodSelectUI::confirm(RodType rodType, bool isGoldRod) {
    // This form takes the rod from the caller and does not ask for Stay, so it also works while
    // the pad or an earlier touch points elsewhere.
    _touchedRodType = rodType;
    confirmIcon(getRodSelectIcon(rodType), isGoldRod);
}

void PlayerRodSelectUI::confirmIcon(Ref<PlayerRodSelectIconUI> chosen, bool isGoldRod) {
    using View = PlayerRodSelectIconUI::RodViewType;
    // A rod without an icon ends the call here: the state does not change and no confirmation is
    // reported.
    if (!chosen)
        return;
    for (const auto& icon : _rodIconUIs) {
        // Both calls are needed: the first switches the icon's object on, the second leaves it in
        // Stay with its effect off.
        icon->startWaitAnimation();
        icon->startEndAnimation();
        // applyView is not used here because it would give the touched rod the Select view; the
        // reset is meant to leave no icon selected.
        const bool isToneDown = _enableRodType == RodType::Invalid || icon->getRodType() > _enableRodType;
        icon->changeRodView(isToneDown ? View::ToneDown : View::Default);
    }
    if (_rodSelectArrowUI)
        _rodSelectArrowUI->end();
    _isGoldRod = isGoldRod;
    // Comes after the loop, which would otherwise wipe out the chosen icon's animation and Select
    // view.
    chosen->startConfirmAnimation();
    _stateCtrl.changeState(State::Confirm);
    SoundAcc::playSE(SoundSe::arc_sys_se_002);
}

Ref<PlayerRodSelectIconUI> PlayerRodSelectUI::getRodSelectIcon(RodType rodType) const {
    // The first match wins; a rod that is not in the strip gives null, which confirmIcon and
    // stateConfirm both allow for.
    for (const auto& icon : _rodIconUIs) {
        if (icon && icon->getRodType() == rodType)
            return icon;
    }
    return nullptr;
}

std::map<int, Vec2> PlayerRodSelectUI::getRodButtonPositionList() const {
    std::map<int, Vec2> positions;
    const Ref<FwUIManager> ui = FwUIManager::Instance();
    if (!ui)
        return positions;
    // The icons are measured with the camera of the WorldFront canvas and converted to the
    // Tutorial canvas. The map is keyed by the number of the rod type and is empty without a UI
    // manager.
    const CameraType camera = FwUIManager::CANVAS_CAMTYPE[toIndex(CanvasType::WorldFront)];
    for (const auto& icon : _rodIconUIs) {
        if (icon)
            positions[toUnderlying(icon->getRodType())] =
                ui->worldToLocalCanvasPoint(icon->getPosition(), camera, CanvasType::Tutorial);
    }
    return positions;
}

void PlayerRodSelectUI::callbackIconTouched(RodType rodType, uint32_t /*scriptUId*/) {
    // A named object, because the answer is read back from isDo after sending; a set isDo refuses
    // the touch.
    AppPlayerStateMessage query(AppPlayerStateMessage::StateType::NotThrow);
    query.send();
    if (isTouchLockedStep() || query.isDo || !isStay())
        return;
    // Touching the chosen rod again only clicks; no second message goes out for the same choice.
    if (rodType == _touchedRodType) {
        SoundAcc::playSE(SoundSe::arc_sys_se_002);
        return;
    }
    // With 50 medals left and a rod of 100 touched, a rod of 120 passes, since 50 + 100 = 150,
    // while one of 160 is refused.
    if (!isRodAffordable(seatMedals(), costOf(_touchedRodType), costOf(rodType))) {
        AppCmnMessageRequest(localText(TextGameMobile::Mobile_RodSelect_NotEnoughMedel), CanvasType::FrontMost).send();
        SoundAcc::playSE(SoundSe::se_system_beep);
        return;
    }
    // Hands the choice from the pad to the touch. Both fields are set before the message goes out,
    // so a listener that calls confirm straight away gets the new rod.
    _isPadUsed = false;
    _touchedRodType = rodType;
    AppRodSelectUIStateMessage(_selfPlayerIndex).setupIconClicked(rodType).send();
}

void PlayerRodSelectUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_rodIconPrefab", _rodIconPrefab).required("_rodIconPosObj", _rodIconPosObj);
    fields("_rodSelectArrowUI", _rodSelectArrowUI)("_canvasGroup", _canvasGroup);
}

void PlayerRodSelectUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Stay, {});
    _stateCtrl.registerState(State::Confirm, {this, &PlayerRodSelectUI::stateConfirm});
    _stateCtrl.registerState(State::End, {});
}

void PlayerRodSelectUI::processLoad() {
    FwAnimUIBase::processLoad();
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const bool isTutorial = tutorial && tutorial->isTutorialMode();
    _rodList = isTutorial ? UISDDef::sd_getTutorialArcadeRodOwnedList() : UISDDef::sd_getArcadeRodOwnedList();
    _rodOwnedCount = static_cast<int>(_rodList.size());
    // The pad's index runs over as many places as there are owned rods.
    _padSelectIndex.setIndexCount(_rodOwnedCount);
    setRectTransWidth(490);
    FwUIManager& ui = *FwUIManager::Instance();
    for (size_t rod = 0; rod < _rodList.size(); ++rod) {
        const Ref<PlayerRodSelectIconUI> icon =
            ui.instantiate<PlayerRodSelectIconUI>(_rodIconPrefab, _rodIconPosObj, 0);
        if (!icon)
            continue;
        icon->setPlayerIndex(_selfPlayerIndex);
        icon->setTutorial(isTutorial);
        // processInitialize matches icons to _rodList by position, so they have to be added in
        // list order.
        _rodIconUIs.push_back(icon);
    }
}

bool PlayerRodSelectUI::processLoadWait() {
    // The icons must be ready first, because processInitialize sets their rods and starts their
    // animations.
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_rodIconUIs) &&
           (!_rodSelectArrowUI || _rodSelectArrowUI->isScriptReady());
}

void PlayerRodSelectUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    if (_rodIconPosObj)
        _rodIconPosObj->setLocalScale(Vec3(IconDispScale));
    const int count = std::ssize(_rodIconUIs);
    for (int i = 0; i < count; ++i) {
        const Ref<PlayerRodSelectIconUI>& icon = _rodIconUIs[i];
        const RodType rod = AppDef::getRodType(_rodList[i]);
        // Has to happen before setEnableRod below, which compares each icon's rod type; until now
        // that is still Count.
        icon->changeRod(rod, AppDef::getRodCost(rod), true);
        // Centres the row on 0: three icons stand at -290, 0 and 290, two at -145 and 145. The
        // parent's scale of 0.75 brings the visible spacing to 217.5.
        icon->setLocalPosition(Vec3(i * IconInterval - (count - 1) * IconInterval / 2, 0, 0));
        icon->startWaitAnimation();
        icon->setIconTouchedCallback({this, &PlayerRodSelectUI::callbackIconTouched});
    }
    setEnableRod(_enableRodType);
    setSceneObjectActive(false);
    // The state controller begins in End, so start goes through, switches the object back on and
    // leaves the strip in Stay.
    start();
}

void PlayerRodSelectUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void PlayerRodSelectUI::stateConfirm(int step) {
    // Looked up again on every update, so the touched rod has to stay the same until the
    // confirmation has been reported.
    const Ref<PlayerRodSelectIconUI> icon = getRodSelectIcon(_touchedRodType);
    if (step == 0) {
        // Step 0 holds until the chosen icon's animation is over. The report follows in a later
        // update, as this step always returns.
        if (icon && icon->isPlayingAnimation())
            return;
        if (icon)
            icon->startStayAnimation();
        _timer.initTimer(0);
        _stateCtrl.nextStep();
        return;
    }
    _timer.update();
    if (!_timer.isTimerEnd())
        return;
    if (!_isReelBack)
        SoundAcc::playSE(rodMedalSe(_touchedRodType));
    // Sent while the state is still Confirm, so a touch or pad step made by a listener during the
    // message is ignored.
    AppRodSelectUIStateMessage(_selfPlayerIndex).setupConfirmd(_touchedRodType, _isGoldRod).send();
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::Stay);
}

// The tab.

void PlayerRodTabUI::startIn(RodType rodType, bool isGold) {
    setSceneObjectActive(true);
    changeRodTab(rodType, isGold);
    playAnimation(AnimId::In);
}

void PlayerRodTabUI::changeRodTab(RodType rodType, bool isGold) {
    // Only the picture changes here, without an animation, so the rod can be swapped while the tab
    // is already in view.
    setImage(_rodTabImage, isGold ? _goldRodTabSprites : _rodTabSprites, rodType);
    if (isGold && _tabEff) {
        _tabEff->getSceneObject()->setActive(true);
        _tabEff->play(0);
    }
}

void PlayerRodTabUI::startOut() {
    // The tab's object stays active so that the Out animation can be seen; only the effect is
    // switched off at once.
    playAnimation(AnimId::Out);
    if (_tabEff) {
        _tabEff->getSceneObject()->setActive(false);
        _tabEff->stop();
    }
}

void PlayerRodTabUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // Hidden until the first startIn switches it on.
    setSceneObjectActive(false);
}

void PlayerRodTabUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_rodTabImage", _rodTabImage).required("_rodTabSprites", _rodTabSprites);
    fields.required("_goldRodTabSprites", _goldRodTabSprites)("_tabEff", _tabEff);
}

}  // namespace tide
