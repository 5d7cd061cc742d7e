/*
 * Shows a window around a native advert when the application goes to sleep, and holds the game
 * paused until that window has closed. The controller listens for the sleep message, checks its
 * two switches, its settle timer and the pause state, then calls the window's startIn and takes
 * over the back key. The window goes from End to Stay, to Out and back to End, and the controller
 * polls isEnd to return to AdWait. A window button and the back key both close through startOut,
 * and each hands the back key back once.
 */
#include "services/adverts/app_open_ad.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/scene/rect_transform.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/system/application_messages.h"
#include "services/adverts/ad_manager_base.h"
#include "ui/buttons/button_ui.h"
#include "ui/ui_def.h"

namespace tide {

TIDE_TYPE(AppOpenAdUI);
TIDE_TYPE(AppOpenAdController);

namespace {

// How long the window stays visible after startOut, in unscaled seconds.
constexpr float OutSeconds = 0.2f;
// How much time the timer must gather in AdWait, since a switch was last set, before the window
// may open.
constexpr float SettleSeconds = 1.0f;

}  // namespace

void AppOpenAdUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefab", _prefab)
        .required("_centerObj", _centerObj)("_buttons", _buttons)("_rangeObj", _rangeObj)("_animators", _animators);
}

// A button's id is its index in the list. The sounds go by position too, and the size checks let a
// window have fewer than two buttons.
void AppOpenAdUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Stay, {this, [] {}});
    _stateCtrl.registerState(State::Out, {this, &AppOpenAdUI::stateOut});
    _stateCtrl.registerState(State::End, {this, [] {}});
    for (size_t id = 0; id < _buttons.size(); ++id) {
        _buttons[id]->setButtonId(static_cast<uint32_t>(id));
        _buttons[id]->addButtonEventClickListner({this, &AppOpenAdUI::onButton});
        _buttons[id]->setButtonEnable(true);
    }
    if (_buttons.size() > 0)
        _buttons[0]->setPressSE(SoundSe::se_system_window0_close);
    if (_buttons.size() > 1)
        _buttons[1]->setPressSE(SoundSe::se_system_window0_open);
}

// Without a parent the canvas transform stays null, and computeFrame then yields an empty
// rectangle.
void AppOpenAdUI::processLoad() {
    FwAnimUIBase::processLoad();
    if (const Ref<SceneObject> parent = object().getParent())
        _canvasTransform = parent->getComponent<RectTransform>();
}

void AppOpenAdUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    if (_buttons.size() > 1)
        _buttons[1]->setButtonName(localText(TextGameMobile::Mobile_FishingMenu_FishingContinue_Button));
    _prefab->setActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

// A window destroyed while open would leave the game paused, so the pause it still holds is
// released here.
void AppOpenAdUI::processOnDestroy() {
    if (AdManagerBase::checkInstance())
        AdManagerBase::Instance()->Hide();
    if (_isPausing)
        FwGameTime::resumeGame();
    FwAnimUIBase::processOnDestroy();
}

void AppOpenAdUI::processUpdate() {
    _stateCtrl.update();
}

// Corners are measured from the canvas centre with y upwards; the canvas sides must not be zero,
// as both divide. On a 1000 by 2000 canvas and a 500 by 1000 screen, x from -200 to 200 and y from
// -100 to 300 give left 150, right 350, top 350 and bottom 550, so the result is {150, 350, 200,
// 200}.
Rect AppOpenAdUI::frameInScreen(const std::array<Vec3, 4>& corners, Vec2 screen, Vec2 canvas) {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec3& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    const float left = screen.x / canvas.x * minX + screen.x * 0.5f;
    const float right = screen.x / canvas.x * maxX + screen.x * 0.5f;
    const float top = screen.y - (screen.y / canvas.y * maxY + screen.y * 0.5f);
    const float bottom = screen.y - (screen.y / canvas.y * minY + screen.y * 0.5f);
    return {left, top, right - left, bottom - top};
}

Rect AppOpenAdUI::computeFrame() const {
    const Ref<RectTransform> centre = _centerObj->getComponent<RectTransform>();
    if (!centre || !_canvasTransform)
        return {};
    // World corners are brought into the canvas's own space, the space in which frameInScreen
    // expects them.
    std::array<Vec3, 4> corners = centre->getWorldCorners();
    for (Vec3& corner : corners)
        corner = _canvasTransform->object().inverseTransformPoint(corner);
    const Vec2 canvas = _canvasTransform->getSize();
    return frameInScreen(corners, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, canvas);
}

// Refusing any state but End means the pause is taken once per opening, even if a call comes while
// the window is still going out.
bool AppOpenAdUI::startIn() {
    if (!_stateCtrl.checkCurrentState(State::End))
        return false;
    _stateCtrl.changeState(State::Stay);
    _prefab->setActive(true);
    for (const Ref<FwPlayableAnimator>& animator : _animators) {
        animator->setAnimSpeed(1);
        animator->play(0);
    }
    for (const Ref<ButtonUI>& button : _buttons)
        button->startIn(0, false);
    if (const Ref<AdManagerBase> adverts = AdManagerBase::Instance()) {
        const Rect frame = computeFrame();
        adverts->SetRect(frame.x, frame.y, frame.width, frame.height);
        adverts->Show();
    }
    FwGameTime::pauseGame(UIDef::PAUSEMENU_SCRIPT_KINDS);
    // Records that this window owes one resumeGame, which either stateOut or processOnDestroy
    // pays.
    _isPausing = true;
    // The window, its buttons and its clips go on through the pause that it holds: paused, the buttons would never
    // come in, and nothing could close the window.
    forceResumePause();
    for (const Ref<ButtonUI>& button : _buttons)
        button->forceResumePause();
    for (const Ref<FwPlayableAnimator>& animator : _animators)
        animator->forceResumePause();
    return true;
}

void AppOpenAdUI::startOut() {
    if (!_stateCtrl.checkCurrentState(State::Stay))
        return;
    // The native advert goes at once, while the window around it stays for OutSeconds more.
    if (AdManagerBase::checkInstance())
        AdManagerBase::Instance()->Hide();
    _outTimer = 0;
    _stateCtrl.changeState(State::Out);
}

void AppOpenAdUI::stateOut() {
    // Unscaled time does not depend on the time scale, so the delay runs under the window's own
    // pause. With frames of 0.03 s, six give 0.18 and the seventh, at 0.21, ends it.
    _outTimer += Time::unscaledDeltaTime();
    if (_outTimer <= OutSeconds)
        return;
    _prefab->setActive(false);
    // The exchange clears the flag along with the resume, so a later processOnDestroy does not
    // resume a second time.
    if (std::exchange(_isPausing, false))
        FwGameTime::resumeGame();
    _stateCtrl.changeState(State::End);
}

// Both buttons close the window in the same way. A second click finds the state at Out and is
// ignored, so the back key is not handed back twice.
void AppOpenAdUI::onButton(uint32_t /*id*/, Ref<ButtonUIBase>) {
    if (!_stateCtrl.checkCurrentState(State::Stay))
        return;
    startOut();
    // Either button hands the back key back to the screen under the window.
    FwInputManager::Instance()->setPreAndroidBackKey();
}

// Setting a switch restarts the settle time even when its value does not change; setActive2 does
// the same.
void AppOpenAdController::setActive(bool isActive) {
    _isActive = isActive;
    _activeTimer = 0;
}

void AppOpenAdController::setScreenAllowed(bool isAllowed) {
    if (const Ref<AppOpenAdController> adverts = Instance())
        adverts->setActive(isAllowed);
}

void AppOpenAdController::setActive2(bool isActive) {
    _isActive2 = isActive;
    _activeTimer = 0;
}

void AppOpenAdController::processAwake() {
    FwScriptSingletonBase::processAwake();
    listen(&AppOpenAdController::onApplicationState);
}

void AppOpenAdController::processPreLoad() {
    _assetRequestPack.setup({{"BuiltIn/_res_/ui/mobile/ScreenP/P_030/prefabs/Pf_Mobile_AdStart_ScreenP_Parent",
                              "Pf_Mobile_AdStart_ScreenP_Parent", true}});
}

bool AppOpenAdController::processPreLoadWait() {
    return _assetRequestPack.isDone();
}

void AppOpenAdController::processLoad() {
    _adUI = _assetRequestPack.instantiateUI<AppOpenAdUI>(0, CanvasType::System);
}

// A window that could not be made does not hold up loading; onApplicationState then never opens
// anything.
bool AppOpenAdController::processLoadWait() {
    return !_adUI || _adUI->isScriptReady();
}

void AppOpenAdController::processInitialize() {
    // Time gathers in AdWait while the second switch is on, whatever the first one says. It stands
    // still while the window is up.
    _stateCtrl.registerState(State::AdWait, {this, [this] {
                                                 if (_isActive2)
                                                     _activeTimer += Time::deltaTime();
                                             }});
    // Covers the close by button, which the window handles without telling the controller.
    _stateCtrl.registerState(State::AdPlaying, {this, [this] {
                                                    if (!_adUI || _adUI->isEnd())
                                                        _stateCtrl.changeState(State::AdWait);
                                                }});
    setUpdateFlag(UpdateType::Update, true);
}

void AppOpenAdController::processUpdate() {
    _stateCtrl.update();
}

void AppOpenAdController::onApplicationState(AppMobileApplicationStateMessage& message) {
    // All conditions must hold together: with both switches on, 0.4 s after the last change
    // nothing opens, after 1.2 s it may. The pause check keeps the window from opening over
    // another pause.
    if (!_isActive || !_isActive2 || _activeTimer < SettleSeconds || !_stateCtrl.checkCurrentState(State::AdWait) ||
        FwGameTime::isPause() || !_adUI)
        return;
    if (message.msgType != AppMobileApplicationStateMessage::MsgType::StartSleep)
        return;
    if (_adUI->startIn()) {
        _stateCtrl.changeState(State::AdPlaying);
        // The listener is set after a successful opening alone, so each one set is matched by one
        // setPreAndroidBackKey on closing.
        FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &AppOpenAdController::closeByBackKey});
    }
}

void AppOpenAdController::closeByBackKey() {
    if (!_stateCtrl.checkCurrentState(State::AdPlaying))
        return;
    if (_adUI)
        _adUI->startOut();
    FwInputManager::Instance()->setPreAndroidBackKey();
    // The controller waits again while the window is still going out. Until that ends, the
    // window's pause and the End check in startIn both prevent a new opening.
    _stateCtrl.changeState(State::AdWait);
}

}  // namespace tide
