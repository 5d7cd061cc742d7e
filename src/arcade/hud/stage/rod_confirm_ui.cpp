/*
 * Fills two rod panels from a rod type: one that just shows the picked rod, and one with a cost
 * and a cancel label that can be clicked. Pictures come from sprite arrays indexed by the rod
 * type's number, and names from the localized texts. On the cancel panel, changeRod sets the look
 * and ends in changeTone, while the start methods pick the clip and the state. That state also
 * decides whether a click reaches the callback given to setIconTouchedCallback.
 */
#include "arcade/hud/stage/rod_confirm_ui.h"

#include "arcade/hud/stage/arcade_number_ui.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_text_ui_base.h"

namespace tide {

TIDE_TYPE(MobileRodConfirmSelectUI);
TIDE_TYPE(MobileRodCancelButtonUI);

namespace {

constexpr Color CostColor{1, 1, 1, 1};
constexpr Color CostToneDownColor{0.5f, 0.5f, 0.5f, 1};

// Takes arrays of any length and turns a rod type outside them into a null sprite instead of an
// invalid read: with six slots, 0 to 5 are looked up, while -1 or 6 gives null.
template <class Sprites>
Ref<Sprite> spriteOf(const Sprites& sprites, AppDef::RodType rodType) {
    const int index = static_cast<int>(rodType);
    return index >= 0 && index < std::ssize(sprites) ? sprites[index] : nullptr;
}

}  // namespace

std::string rodNameText(AppDef::RodType rodType) {
    using Rod = AppDef::RodType;
    using enum TextGameMobile;
    switch (rodType) {
        case Rod::Normal: return localText(Mobile_RodName_Normal);
        case Rod::Super: return localText(Mobile_RodName_Super);
        case Rod::Ultra: return localText(Mobile_RodName_Ultra);
        case Rod::Legend: return localText(Mobile_RodName_Legend);
        case Rod::Devil: return localText(Mobile_RodName_Devil);
        // Types without a case get an empty name, so setSelectRod clears the name of the rod shown
        // before.
        default: return "";
    }
}

// The picked rod.

void MobileRodConfirmSelectUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields("_rodIconImage", _rodIconImage)("_rodNameText", _rodNameText)("_rodUkiImage", _rodUkiImage);
    fields("_rodIconSprites", _rodIconSprites)("_rodUkiSprites", _rodUkiSprites);
}

void MobileRodConfirmSelectUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// Each part is optional and set on its own. The panel is hidden at initialization and this call
// does not show it; the owner has to activate it.
void MobileRodConfirmSelectUI::setSelectRod(AppDef::RodType rodType) {
    if (_rodIconImage)
        _rodIconImage->sprite = spriteOf(_rodIconSprites, rodType);
    if (_rodUkiImage)
        _rodUkiImage->sprite = spriteOf(_rodUkiSprites, rodType);
    if (_rodNameText)
        _rodNameText->setText(rodNameText(rodType));
}

// The rod with a cancel label.

void MobileRodCancelButtonUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields("_rodIconImage", _rodIconImage)("_rodNameImage", _rodNameImage);
    fields("_rodLargeIconSprites", _rodLargeIconSprites)("_rodLargeDisableIconSprites", _rodLargeDisableIconSprites);
    fields("_rodIconFlameImage", _rodIconFlameImage)("_rodIconFlameSprites", _rodIconFlameSprites);
    fields("_rodNameSprites", _rodNameSprites)("_smallCostObject", _smallCostObject)("_largeCostObject",
                                                                                     _largeCostObject);
    fields("_smallCostScoreUI", _smallCostScoreUI)("_largeCostScoreUI", _largeCostScoreUI);
    fields("_buttonEvent", _buttonEvent)("_rodCancelImage", _rodCancelImage)("_rodCancelText", _rodCancelText);
}

void MobileRodCancelButtonUI::processAwake() {
    AppAnimUIBase::processAwake();
    // Select is the one state that moves on by itself, to Stay when its clip ends. The others have
    // no handler and last until a start method is called.
    _stateCtrl.registerState(State::Select, {this, [this] {
                                                 if (!isPlayingAnimation())
                                                     enter(State::Stay, AnimId::Stay);
                                             }});
}

// Holds back the end of loading until the cost displays and the button report ready, as
// processInitialize goes on to set up the button.
bool MobileRodCancelButtonUI::processLoadWait() {
    return AppAnimUIBase::processLoadWait() &&
           isScriptsReady(std::array<Ref<FwScriptBase>, 3>{_smallCostScoreUI, _largeCostScoreUI, _buttonEvent});
}

void MobileRodCancelButtonUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    if (_buttonEvent)
        _buttonEvent->setButton({this, &MobileRodCancelButtonUI::callbackButtonEvent}, 0);
    if (_rodCancelText)
        _rodCancelText->setText(localText(TextGameMobile::Mobile_RodCancel));
}

// Clicks count in Wait and Stay alone, so a tap during the select or confirm clip, or after the
// end, is dropped. The script's unique id goes along with the rod, which lets one receiver tell
// several panels apart.
void MobileRodCancelButtonUI::callbackButtonEvent(FwUIButtonEvent buttonEvent, uint32_t /*buttonId*/) {
    const bool isWaiting = _stateCtrl.checkCurrentState(State::Wait) || _stateCtrl.checkCurrentState(State::Stay);
    if (buttonEvent == FwUIButtonEvent::Click && isWaiting && isActiveInHierarchy())
        _iconTouchedCallback(_rodType, static_cast<int>(getScriptUniqueId()));
}

void MobileRodCancelButtonUI::changeRod(AppDef::RodType rodType, int cost, bool isLarge) {
    changeRod(rodType, isLarge);
    setCost(cost);
}

void MobileRodCancelButtonUI::changeRod(AppDef::RodType rodType, bool /*isLarge*/) {
    // The phone's seat shows every rod in its large form.
    _rodType = rodType;
    if (_rodIconImage) {
        _rodIconImage->sprite = spriteOf(_rodLargeIconSprites, rodType);
        // The size is taken from the normal icon; changeTone may then swap in the disabled sprite
        // without resizing.
        _rodIconImage->setNativeSize();
    }
    if (_rodIconFlameImage)
        _rodIconFlameImage->sprite = spriteOf(_rodIconFlameSprites, rodType);
    if (_buttonEvent)
        _buttonEvent->setLocalScale(Vec3(ButtonEventSize[1]));
    if (_rodNameImage) {
        _rodNameImage->getSceneObject()->setActive(true);
        _rodNameImage->sprite = spriteOf(_rodNameSprites, rodType);
    }
    if (_smallCostObject)
        _smallCostObject->setActive(false);
    if (_largeCostObject)
        _largeCostObject->setActive(true);
    setLocalScale(Vec3(1));
    // The icon was just given its normal sprite, so the current tone is applied again; otherwise a
    // toned-down panel would light up on a change of rod.
    changeTone(_isToneUp);
}

void MobileRodCancelButtonUI::setCost(int cost) {
    // Both displays get the cost, so the number is right whichever of the two objects is active.
    for (const auto& score : {_smallCostScoreUI, _largeCostScoreUI}) {
        if (score)
            score->setScore(cost);
    }
}

// The icon changes its sprite, while the name and the numbers are tinted: the name to 0.7 and the
// numbers to 0.5. The tone is remembered for the next changeRod.
void MobileRodCancelButtonUI::changeTone(bool isToneUp) {
    _isToneUp = isToneUp;
    if (_rodIconImage)
        _rodIconImage->sprite = spriteOf(isToneUp ? _rodLargeIconSprites : _rodLargeDisableIconSprites, _rodType);
    if (_rodNameImage)
        _rodNameImage->color = isToneUp ? Color(1, 1, 1, 1) : ToneDownColor;
    for (const auto& score : {_smallCostScoreUI, _largeCostScoreUI}) {
        if (score)
            score->setNumberColor(isToneUp ? CostColor : CostToneDownColor);
    }
}

void MobileRodCancelButtonUI::setIconTouchedCallback(IconClickedCallback callback) {
    // Without a button no click can arrive, so the callback is not kept.
    if (_buttonEvent)
        _iconTouchedCallback = std::move(callback);
}

void MobileRodCancelButtonUI::setButtonEnable(bool isEnable) {
    // Without a button the cancel label is left as it is, too.
    if (!_buttonEvent)
        return;
    _buttonEvent->setSceneObjectActive(isEnable);
    setRodCancellImage(isEnable);
}

void MobileRodCancelButtonUI::setRodCancellImage(bool isEnable) {
    if (_rodCancelImage)
        _rodCancelImage->setEnabled(isEnable);
    if (_rodCancelText)
        _rodCancelText->setSceneObjectActive(isEnable);
}

void MobileRodCancelButtonUI::setCancelButtonOff() {
    setSceneObjectActive(true);
    // Called directly as well, since setButtonEnable returns early when there is no button and the
    // label would then stay visible.
    setRodCancellImage(false);
    setButtonEnable(false);
}

// Shared by the start methods that show the panel, so that clip and state change together. State
// and AnimId number their entries differently, which is why both are passed.
void MobileRodCancelButtonUI::enter(State state, AnimId clip) {
    setSceneObjectActive(true);
    playAnimation(clip);
    _stateCtrl.changeState(state);
}

void MobileRodCancelButtonUI::startWaitAnimation() {
    enter(State::Wait, AnimId::Wait);
}

void MobileRodCancelButtonUI::startSelect() {
    enter(State::Select, AnimId::Select);
}

void MobileRodCancelButtonUI::startStayAnimation() {
    enter(State::Stay, AnimId::Stay);
}

void MobileRodCancelButtonUI::startConfirmAnimation() {
    enter(State::Confirm, AnimId::Confirm);
}

// Does not go through enter, so a hidden panel stays hidden. It shows the Wait clip again, but in
// state End, where clicks are ignored.
void MobileRodCancelButtonUI::startEndAnimation() {
    playAnimation(AnimId::Wait);
    _stateCtrl.changeState(State::End);
}

}  // namespace tide
