/*
 * Runs the small animated parts that the arcade menu is assembled from. The panels begin hidden:
 * processInitialize switches the object off, and startIn switches it on, starts a clip where there
 * is one and moves the state controller. Where a part has an out clip, startOut only starts it,
 * and a state handler polled from processUpdate waits for the clip before the state becomes End
 * and the object is hidden. The owner therefore has to call startIn first and watch isEnd to know
 * when a part is gone. Parts created from prefabs or bound by the layout must report ready in
 * processLoadWait before they are used.
 */
#include "arcade/menu/main/arcade_main_menu_widgets.h"

#include "arcade/menu/arcade_menu_input.h"
#include "data/text/data_table_text_manager.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_sprite_reference.h"
#include "framework/ui/fw_ui_manager.h"
#include "ui/panels/panel_templates.h"

namespace tide {

TIDE_TYPE(ArcadeMainMenuButtonNoticeUI);
TIDE_TYPE(ArcadeMainMenuButtonUI);
TIDE_TYPE(ArcadeMainMenuButtonParentUI);
TIDE_TYPE(ArcadeMainMenuExplainUI);
TIDE_TYPE(ArcadeMainMenuPictureUI);
TIDE_TYPE(ArcadeMainMenuInfoTimerUI);
TIDE_TYPE(ArcadeMainMenuInfoMedalUI);
TIDE_TYPE(ArcadeMainMenuPMCUI);
TIDE_TYPE(ArcadeMainMenuNoticeContentUI);

namespace {

using MenuType = UIDef::ArcadeMenuType;
using NoticeType = UIDef::ArcadeMenuNoticeType;

// An empty slot is skipped, so the callers below can pass a text that the layout left out without
// checking it first.
void setText(const Ref<FwTextUIBase>& text, std::string_view words) {
    if (text)
        text->setText(words);
}

}  // namespace

// The badge.

void ArcadeMainMenuButtonNoticeUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_noticeImage", _noticeImage)("_noticeSprites", _noticeSprites);
}

void ArcadeMainMenuButtonNoticeUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// Calling this on a badge that already shows restarts its clip and swaps the picture. The state
// serves purely as a shown flag, since no handler is registered for it.
void ArcadeMainMenuButtonNoticeUI::startIn(NoticeType type) {
    setSceneObjectActive(true);
    playAnimation(AnimId::Notice);
    changeNotice(type);
    _stateCtrl.changeState(State::Stay);
}

void ArcadeMainMenuButtonNoticeUI::changeNotice(NoticeType type) {
    if (!_noticeImage)
        return;
    // Invalid hides just the image here, while the state stays at Stay and isEnd() stays false. To
    // take the whole badge down, the button sends Invalid to startOut instead.
    _noticeImage->object().setActive(type != NoticeType::Invalid);
    setSpriteAt(_noticeImage, _noticeSprites, toUnderlying(type));
}

// There is no out clip, so the badge vanishes at once. A second call finds the state at End and
// does nothing.
void ArcadeMainMenuButtonNoticeUI::startOut() {
    if (isEnd())
        return;
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// The button.

void ArcadeMainMenuButtonUI::describe(Fields& fields) {
    CursorButtonUI::describe(fields);
    fields("_iconImages", _iconImages)("_iconSprites", _iconSprites)("_noticeUI", _noticeUI);
}

// All the icon images get the same sprite. The enum's value is the index, so the sprites have to
// be listed in the order of ArcadeMenuType.
void ArcadeMainMenuButtonUI::changeIcon(MenuType type) {
    for (const auto& icon : _iconImages)
        setSpriteAt(icon, _iconSprites, toUnderlying(type));
}

void ArcadeMainMenuButtonUI::changeNotice(NoticeType type) {
    if (!_noticeUI)
        return;
    if (type == NoticeType::Invalid)
        _noticeUI->startOut();
    else
        _noticeUI->startIn(type);
}

bool ArcadeMainMenuButtonUI::isNoticeShown() const {
    return _noticeUI && !_noticeUI->isEnd();
}

// The frame of a list's button.

void ArcadeMainMenuButtonParentUI::describe(Fields& fields) {
    ButtonParentUI::describe(fields);
    fields("_prefabObjects", _prefabObjects)("_posObjects", _posObjects);
}

// A part is made only when the layout gives both its prefab and its place, which share one index.
// Otherwise its reference stays null, and the methods below treat it as absent.
void ArcadeMainMenuButtonParentUI::processLoad() {
    ButtonParentUI::processLoad();
    const Ref<FwUIManager> ui = FwUIManager::Instance();
    const auto make = [&](PrefabType type) -> Ref<SceneObject> {
        const auto& prefab = _prefabObjects[toIndex(type)];
        const auto& place = _posObjects[toIndex(type)];
        return prefab && place ? ui->instantiate(prefab, place) : nullptr;
    };
    if (const Ref<SceneObject> notice = make(PrefabType::MenuNotice))
        _menuNoticeUI = notice->getComponent<MenuNoticeUI>();
    if (const Ref<SceneObject> mark = make(PrefabType::NewIcon))
        _newIconUI = mark->getComponent<MenuNewIconUI>();
}

// A part that was never made counts as ready, so leaving it out of the layout can't hold up the
// loading.
bool ArcadeMainMenuButtonParentUI::processLoadWait() {
    const auto ready = [](const auto& script) { return !script || script->isScriptReady(); };
    return ButtonParentUI::processLoadWait() && ready(_menuNoticeUI) && ready(_newIconUI);
}

// Sets x outright and keeps y and z, so repeated calls don't add up. A wide button puts the badge
// at x 50 and the new-mark at x 57; a normal one puts both back at 0.
void ArcadeMainMenuButtonParentUI::setup(bool isWideButton) {
    const auto placeX = [](const Ref<SceneObject>& place, float x) {
        if (place) {
            const Vec3 at = place->getLocalPosition();
            place->setLocalPosition(Vec3(x, at.y, at.z));
        }
    };
    placeX(_posObjects[toIndex(PrefabType::MenuNotice)], isWideButton ? WIDE_BUTTON_NOTICE_OFFSET : 0);
    placeX(_posObjects[toIndex(PrefabType::NewIcon)], isWideButton ? WIDE_BUTTON_NEW_OFFSET : 0);
}

void ArcadeMainMenuButtonParentUI::startNoticeInOrOut(bool isIn) {
    if (_menuNoticeUI)
        _menuNoticeUI->startInOrOut(isIn);
}

void ArcadeMainMenuButtonParentUI::startNewIconInOrOut(bool isIn) {
    if (_newIconUI)
        _newIconUI->startInOrOut(isIn);
}

bool ArcadeMainMenuButtonParentUI::isNoticeShown() const {
    return _menuNoticeUI && _menuNoticeUI->isStay();
}

// The explanation.

void ArcadeMainMenuExplainUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("explainText", explainText);
}

// In needs nothing but a wait for its clip, so the shared helper serves it. Out has a handler of
// its own because the words must be cleared as well.
void ArcadeMainMenuExplainUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    _stateCtrl.registerState(State::Out, {this, &ArcadeMainMenuExplainUI::stateOut});
}

void ArcadeMainMenuExplainUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setText(explainText, "");
    setSceneObjectActive(false);
}

void ArcadeMainMenuExplainUI::setExplainText(std::string_view text) {
    setText(explainText, text);
}

void ArcadeMainMenuExplainUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

void ArcadeMainMenuExplainUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// The words stay up while the out clip runs and are cleared once it has ended, so the line doesn't
// go blank while still in view. The next startIn then begins with no old words unless new ones are
// set.
void ArcadeMainMenuExplainUI::stateOut() {
    if (isPlayingAnimation())
        return;
    setText(explainText, "");
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// The picture.

void ArcadeMainMenuPictureUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_picImage", _picImage)("_picSprites", _picSprites);
}

// In has its own handler because a further clip, Stay, must be started when it ends. Out just has
// to wait and hide, which the helper does.
void ArcadeMainMenuPictureUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &ArcadeMainMenuPictureUI::stateIn});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void ArcadeMainMenuPictureUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// Runs the entrance again from the start. To swap the picture of one already on screen,
// changePicture alone is enough: it touches neither clip nor state.
void ArcadeMainMenuPictureUI::startIn(MenuType type) {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    changePicture(type);
}

// Indexed by the enum's value, so the sprites follow the order of ArcadeMenuType.
void ArcadeMainMenuPictureUI::changePicture(MenuType type) {
    setSpriteAt(_picImage, _picSprites, toUnderlying(type));
}

void ArcadeMainMenuPictureUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void ArcadeMainMenuPictureUI::stateIn() {
    if (isPlayingAnimation())
        return;
    playAnimation(AnimId::Stay);
    _stateCtrl.changeState(State::Stay);
}

// The wheel's countdown.

void ArcadeMainMenuInfoTimerUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_textUIs", _textUIs);
}

void ArcadeMainMenuInfoTimerUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Stay, {this, &ArcadeMainMenuInfoTimerUI::stateStay});
}

bool ArcadeMainMenuInfoTimerUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs);
}

void ArcadeMainMenuInfoTimerUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// The qualifier is needed: inside the class this member hides the free function of the same name,
// and an unqualified call would not find the one that takes a text slot.
void ArcadeMainMenuInfoTimerUI::setText(TextType type, std::string_view text) {
    tide::setText(_textUIs[toIndex(type)], text);
}

// Ignored while the countdown is showing, so a new title or target takes effect only after
// startOut or after the time has run out. The timer is set up before its string is read, or the
// first text would not belong to this target.
void ArcadeMainMenuInfoTimerUI::startIn(std::string_view title, DateTime target, float coolTimeMinutes) {
    if (!isEnd())
        return;
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::Stay);
    _dateTimer.initTimer(target, coolTimeMinutes);
    setText(TextType::TimerTitle, title);
    setText(TextType::Time, _dateTimer.getRestTimeString());
}

void ArcadeMainMenuInfoTimerUI::startOut() {
    if (isEnd())
        return;
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// Polled each update while shown. When the timer's update reports the end, the panel hides itself
// without the owner's help; until then the remaining time is written again. A timer that already
// reads as ended is left alone.
void ArcadeMainMenuInfoTimerUI::stateStay() {
    if (_dateTimer.isTimerEnd())
        return;
    if (_dateTimer.update())
        startOut();
    else
        setText(TextType::Time, _dateTimer.getRestTimeString());
}

// The medals.

void ArcadeMainMenuInfoMedalUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_textUIs", _textUIs);
}

bool ArcadeMainMenuInfoMedalUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs);
}

void ArcadeMainMenuInfoMedalUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// Unlike the countdown, this may be called again while shown, which simply rewrites the title and
// the count. Nothing is polled here, so a changed count appears only through another call.
void ArcadeMainMenuInfoMedalUI::startIn(std::string_view title, int medalCount) {
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::Stay);
    setText(_textUIs[toIndex(TextType::MedalTitle)], title);
    setText(_textUIs[toIndex(TextType::MedalCount)], std::to_string(medalCount));
}

void ArcadeMainMenuInfoMedalUI::startOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// A machine's development, for a popup.

ArcadeMainMenuPMCSetupParam ArcadeMainMenuPMCSetupParam::createDummy() {
    // The explicit std::string picks the constructor that takes a sprite's name rather than a
    // sprite. The picture is then looked up as "Update_Rod0".
    return {std::string("Rod0"), "ダミータイトル", 500};
}

void ArcadeMainMenuPMCUI::describe(Fields& fields) {
    PopupMsgContentUIBase::describe(fields);
    fields("_thumbnailImage", _thumbnailImage).required("_textUIs", _textUIs);
    fields("_developThumbnailSpriteRef", _developThumbnailSpriteRef);
}

bool ArcadeMainMenuPMCUI::processLoadWait() {
    return PopupMsgContentUIBase::processLoadWait() && isScriptsReady(_textUIs);
}

// The popup hands over the base type, so the cast finds out whether this is a development. For
// other parameters just the base setup runs, and the picture and texts keep what they had.
void ArcadeMainMenuPMCUI::setup(const PMCSetupParam& param, Ref<SceneObject> defaultParent) {
    PopupMsgContentUIBase::setup(param, defaultParent);
    const auto* develop = dynamic_cast<const ArcadeMainMenuPMCSetupParam*>(&param);
    if (!develop)
        return;
    if (_thumbnailImage && _developThumbnailSpriteRef)
        _thumbnailImage->sprite = _developThumbnailSpriteRef->getSprite(develop->getDevelopSpriteName());
    setText(_textUIs[toIndex(TextType::DevelopTitle)], develop->getDevelopTitle());
    setText(_textUIs[toIndex(TextType::Next)], localText(TextGameArcade::Arc_NextMachineDev_Needmedal_000));
    setText(_textUIs[toIndex(TextType::NextMedalCount)], develop->getNextMedalCountString());
}

// A sub-menu that is not in this build.

void ArcadeMainMenuNoticeContentUI::describe(Fields& fields) {
    ArcadeMainMenuContentUIBase::describe(fields);
}

// Runs In, Stay, Out and End in that order. The helpers carry it over the two clips, and stateStay
// decides when the middle part is over.
void ArcadeMainMenuNoticeContentUI::processAwake() {
    ArcadeMainMenuContentUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    _stateCtrl.registerState(State::Stay, {this, &ArcadeMainMenuNoticeContentUI::stateStay});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void ArcadeMainMenuNoticeContentUI::processInitialize() {
    ArcadeMainMenuContentUIBase::processInitialize();
    setSceneObjectActive(false);
}

// The waiting time is armed here but polled only in stateStay, after the in clip has ended.
void ArcadeMainMenuNoticeContentUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stayWaiter.setWaitTime(STAY_TIME);
    _stateCtrl.changeState(State::In);
}

void ArcadeMainMenuNoticeContentUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// Cancel is read in this state alone, so a press during the in or out clip changes nothing.
// startOut leaves the state, so it is called once per showing.
void ArcadeMainMenuNoticeContentUI::stateStay() {
    // Back and B hand back at once; else it hands back by itself.
    if (_stayWaiter.update() || ArcadeMenuInput::isCancel())
        startOut();
}

}  // namespace tide
