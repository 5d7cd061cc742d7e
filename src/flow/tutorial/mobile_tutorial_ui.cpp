#include "flow/tutorial/mobile_tutorial_ui.h"

#include <algorithm>
#include <cmath>

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile_chara.h"
#include "data/text/labels/text_game_system.h"
#include "data/text/labels/text_game_tutorial.h"
#include "engine/platform/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_button.h"
#include "messages/hud/button_messages.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/notice_messages.h"
#include "messages/hud/seat_messages.h"
#include "messages/menus/menu_messages.h"
#include "messages/play/fish_state_message.h"
#include "messages/popup/popup_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "player_data/tutorial_manager.h"
#include "ui/buttons/button_ui.h"
#include "ui/overlays/cmn_tap_screen_ui.h"
#include "ui/ui_def.h"

namespace tide {

TIDE_TYPE(MobileTutorialSetCharaUI);
TIDE_TYPE(MobileTutorialSetMessageUI);
TIDE_TYPE(MobileTutorialUI);
TIDE_TYPE(MobileTutorialSetHandUI);
TIDE_TYPE(MobileTutorialChapterUI);
TIDE_TYPE(MobileTutorialSkipButtonUI);

namespace {

using Frame = MobileTutorialSetMessageUI::FrameType;
using CharaType = MobileTutorialSetCharaUI::CharaType;
using CharaPosType = MobileTutorialUI::CharaPosType;

// The window is placed by the number of the window type that the tutorial asks for.
static_assert(toIndex(CharaPosType::System) == toIndex(TutorialWindowTypeId::System));
static_assert(toIndex(CharaPosType::Captain_Right) == toIndex(TutorialWindowTypeId::captain_r));
static_assert(toIndex(CharaPosType::Elder_Right) == toIndex(TutorialWindowTypeId::elder_r));
static_assert(toIndex(CharaPosType::Captain_Left) == toIndex(TutorialWindowTypeId::captain_l));
static_assert(toIndex(CharaPosType::Elder_Left) == toIndex(TutorialWindowTypeId::elder_l));

struct CharaLook {
    TextGameMobileChara name;
    Frame frame;
};

/// By CharaType.
constexpr CharaLook CharaLooks[] = {
    {TextGameMobileChara::Mobile_Chara_Elder, Frame::Elder},
    {TextGameMobileChara::Mobile_Chara_Sage, Frame::Sage},
    {TextGameMobileChara::Mobile_Chara_Captain, Frame::Captain},
    {TextGameMobileChara::Mobile_Chara_Scout, Frame::Scout},
};

/// The three lines of the chapter card of each playing phase.
constexpr std::array<std::array<TextGameTutorial, 3>, 4> ChapterTexts{{
    {TextGameTutorial::Phase1_1_start_6_1, TextGameTutorial::Phase1_1_start_6_2, TextGameTutorial::Phase1_1_start_6_3},
    {TextGameTutorial::Phase2_start_2_1, TextGameTutorial::Phase2_start_2_2, TextGameTutorial::Phase2_start_2_3},
    {TextGameTutorial::Phase3_start_2_1, TextGameTutorial::Phase3_start_2_2, TextGameTutorial::Phase3_start_2_3},
    {TextGameTutorial::Phase4_1_1_2_1, TextGameTutorial::Phase4_1_1_2_2, TextGameTutorial::Phase4_1_1_2_3},
}};

constexpr std::array OverlaySounds{SoundSe::se_system_decide};

const TutorialManager* tutorial() {
    return TutorialManager::checkInstance() ? TutorialManager::Instance().get() : nullptr;
}

bool isTutorialMode() {
    return tutorial() && tutorial()->isTutorialMode();
}

bool isTutorialShown() {
    return tutorial() && (tutorial()->isTutorialMode() || tutorial()->isFirstTutorial());
}

void moveToFront(FwScriptBase& panel) {
    if (const Ref<SceneObject> parent = panel.getParent())
        panel.setHierarchyIndex(parent->getChildCount() - 1);
}

/// How far a ray from a point inside a control runs before it leaves it. A control is taken as round at its ends, as
/// this game's buttons, tabs and badges are: a rectangle whose shorter sides are half circles.
float exitDistance(const Rect& edge, Vec2 from, Vec2 way) {
    const float radius = std::min(edge.width, edge.height) / 2;
    const Vec2 centre = edge.center();
    const Vec2 half = (edge.size() - Vec2(2 * radius)) / 2.f;
    const auto holds = [&](Vec2 point) {
        const Vec2 core = glm::clamp(point, centre - half, centre + half);
        return glm::length(point - core) <= radius;
    };
    if (radius <= 0 || !holds(from))
        return 0;
    float inside = 0;
    float outside = glm::length(edge.size()) / std::max(glm::length(way), 1e-6f);
    for (int step = 0; step < 24; ++step) {
        const float middle = (inside + outside) / 2;
        (holds(from + way * middle) ? inside : outside) = middle;
    }
    return inside;
}

}  // namespace

float leanTowardsUpright(float degrees, float lean) {
    // The nearer of upright (0) and straight down (180 or -180), and never past it.
    const float upright = std::abs(degrees) <= 90 ? 0.f : (degrees > 0 ? 180.f : -180.f);
    const float gap = upright - degrees;
    return degrees + std::copysign(std::min(std::abs(lean), std::abs(gap)), gap);
}

TutorialWindowLook tutorialWindowLook(CharaPosType pos) {
    using enum CharaPosType;
    using enum CharaType;
    switch (pos) {
        case Captain_Right: return {Captain, true};
        case Scout_Right: return {Scout, true};
        case Sage_Right: return {Sage, true};
        case Elder_Right: return {Elder, true};
        case Captain_Left: return {Captain, false};
        case Scout_Left: return {Scout, false};
        case Sage_Left: return {Sage, false};
        case Elder_Left: return {Elder, false};
        default: return {};
    }
}

// What the overlays share.

void MobileTutorialPanelUI::processAwake() {
    FwAnimUIBase::processAwake();
    setPauseNG(true);
    _stateCtrl.registerState(State::End, {});
}

void MobileTutorialPanelUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void MobileTutorialPanelUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void MobileTutorialPanelUI::forceEnd() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void MobileTutorialPanelUI::registerInUntilClipEnds() {
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
}

void MobileTutorialPanelUI::registerStayLooping(int loopClip) {
    _stateCtrl.registerState(State::Stay, {this, [this, loopClip] {
                                               if (!isPlayingAnimation())
                                                   playAnimation(loopClip);
                                           }});
}

void MobileTutorialPanelUI::registerOutHidden() {
    _stateCtrl.registerState(State::Out, {this, [this] {
                                              setSceneObjectActive(false);
                                              if (!isPlayingAnimation())
                                                  _stateCtrl.changeState(State::End);
                                          }});
}

// A guide's picture.

void MobileTutorialSetCharaUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_charaList", _charaList);
}

void MobileTutorialSetCharaUI::processAwake() {
    MobileTutorialPanelUI::processAwake();
    // The picture stays at once: its clip of coming in plays on while it stays.
    _stateCtrl.registerState(State::In, {this, [this] { _stateCtrl.changeState(State::Stay); }});
    registerStayLooping(toIndex(AnimId::Loop));
}

void MobileTutorialSetCharaUI::startIn(CharaType chara) {
    setSceneObjectActive(true);
    setChara(chara);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

void MobileTutorialSetCharaUI::setChara(CharaType chara) {
    for (size_t i = 0; i < _charaList.size(); ++i) {
        if (_charaList[i])
            _charaList[i]->setActive(chara != CharaType::None && i == toIndex(chara));
    }
}

// The message box.

void MobileTutorialSetMessageUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_charaNameObj", _charaNameObj).required("_charaNameText", _charaNameText);
    fields.required("_messageText", _messageText)("_buttonList", _buttonList);
    fields.required("_frameObj", _frameObj)("_frameList", _frameList);
}

void MobileTutorialSetMessageUI::processAwake() {
    MobileTutorialPanelUI::processAwake();
    registerInUntilClipEnds();
    registerStayLooping(toIndex(AnimId::Loop));
    registerOutHidden();
    SoundAcc::loadSE(OverlaySounds);
    if (_charaNameObj->rect())
        _namePlace = _charaNameObj->rect()->getAnchoredPosition();
}

void MobileTutorialSetMessageUI::startIn(WindowType windowType, const std::string& message) {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _messageText->setText(message);
    setLayoutWindow(windowType);
    _stateCtrl.changeState(State::In);
}

void MobileTutorialSetMessageUI::setLayoutWindow(WindowType windowType) {
    switch (windowType) {
        case WindowType::None:
            _charaNameObj->setActive(false);
            setButtonActive(false);
            break;
        case WindowType::Chara: setButtonActive(false); break;
        case WindowType::Button:
            _charaNameObj->setActive(false);
            setButtonActive(true);
            for (size_t i = 0; i < _buttonList.size(); ++i) {
                const Ref<ButtonUI>& button = _buttonList[i];
                if (!button)
                    continue;
                button->setPauseNG(true);
                button->startIn();
                button->setButtonId(static_cast<uint32_t>(i));
                button->addButtonEventClickListner({this, &MobileTutorialSetMessageUI::onButton});
                button->setButtonName(
                    localText(i == 0 ? TextGameTutorial::Tutorial_Skip : TextGameTutorial::Tutorial_Play));
            }
            break;
    }
}

void MobileTutorialSetMessageUI::setCharaData(bool isActive, const std::string& charaName, FrameType frameType) {
    _charaNameObj->setActive(isActive);
    if (!isActive)
        return;
    _charaNameText->setText(charaName);
    if (const Ref<Sprite>& frame = _frameList[toIndex(frameType)])
        _frameObj->sprite = frame;
}

void MobileTutorialSetMessageUI::moveNameAlong(float by) {
    if (RectTransform* plate = _charaNameObj->rect())
        plate->setAnchoredPosition(_namePlace + Vec2(by, 0));
}

void MobileTutorialSetMessageUI::setButtonActive(bool isActive) {
    for (const Ref<ButtonUI>& button : _buttonList) {
        if (button)
            button->setSceneObjectActive(isActive);
    }
}

void MobileTutorialSetMessageUI::onButton(uint32_t buttonId, Ref<ButtonUIBase>) {
    AppMobileTutorialMessage::sendMsg_setup(AppMobileTutorialMessage::MsgType::NextSmallStep);
    SoundAcc::playSE(SoundSe::se_system_decide);
    if (buttonId == toIndex(ButtonType::Skip))
        AppMobileTutorialUIMessage::sendMsg_MessageTutorialSkip();
    else
        AppMobileTutorialUIMessage::sendMsg_MessageTutorialPlay();
}

// The message window.

void MobileTutorialUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_messageUI", _messageUI).required("_charaRightUI", _charaRightUI);
    fields.required("_charaLeftUI", _charaLeftUI).required("_tapUI", _tapUI)("_tapTime", _tapTime);
    fields("_talkObj", _talkObj)("_raiseOverCatch", _raiseOverCatch)("_raiseOverFooter", _raiseOverFooter);
    fields("_guideObjs", _guideObjs)("_guideScaleOverCatch", _guideScaleOverCatch);
    fields("_guideBehindBox", _guideBehindBox)("_guideSinkOnBox", _guideSinkOnBox);
    fields("_guideInsetOnBox", _guideInsetOnBox)("_nameAsideOfGuide", _nameAsideOfGuide);
    fields("_sizeOverFooter", _sizeOverFooter)("_guideInsetOverFooter", _guideInsetOverFooter);
    fields("_isGuideOnBoxAtFoot", _isGuideOnBoxAtFoot);
    fields("_guideScaleOverFooter", _guideScaleOverFooter)("_hintRaiseOverFooter", _hintRaiseOverFooter);
    fields("_hintAboveMiddle", _hintAboveMiddle)("_hintHeight", _hintHeight);
    fields("_placeLowAtFoot", _placeLowAtFoot)("_sizeLowAtFoot", _sizeLowAtFoot);
    fields("_guideScaleLowAtFoot", _guideScaleLowAtFoot);
}

void MobileTutorialUI::processAwake() {
    MobileTutorialPanelUI::processAwake();
    listen(&MobileTutorialUI::onTap);
    listen(&MobileTutorialUI::onTutorialUI);
    listen(&MobileTutorialUI::onNetState);
    listen(&MobileTutorialUI::onFishState);
    listen(&MobileTutorialUI::onFishHit);
    registerInUntilClipEnds();
    _stateCtrl.registerState(State::Stay, {this, &MobileTutorialUI::stateStay});
    _stateCtrl.registerState(State::Out, {this, &MobileTutorialUI::stateOut});
}

void MobileTutorialUI::processInitialize() {
    MobileTutorialPanelUI::processInitialize();
    _tapUI->setPauseNG(true);
    if (_talkObj)
        _messagePlace = _talkObj->rect()->getAnchoredPosition();
    _messageSize = _messageUI->getSceneObject()->rect()->getSizeDelta();
    _tapPlace = _tapUI->getAnchoredPosition();
    for (size_t i = 0; i < _guideObjs.size(); ++i)
        if (_guideObjs[i])
            _guidePlaces[i] = _guideObjs[i]->rect()->getAnchoredPosition();
}

void MobileTutorialUI::processOnDestroy() {
    stopListening(&MobileTutorialUI::onTap);
    stopListening(&MobileTutorialUI::onTutorialUI);
    stopListening(&MobileTutorialUI::onNetState);
    stopListening(&MobileTutorialUI::onFishState);
    stopListening(&MobileTutorialUI::onFishHit);
    FwAnimUIBase::processOnDestroy();
}

void MobileTutorialUI::startInWindow(TutorialWindowTypeId windowType, const std::string& messageText, bool isHint,
                                     bool isLowAtFoot) {
    setSceneObjectActive(true);
    moveToFront(*this);
    playAnimation(AnimId::In);
    _messageText = messageText;
    _isHint = isHint;
    _hintFrame = FwGameTime::getFrameCount();
    // Over a play the words stand clear of what they speak of: above a catch's card, above a fish on the line in the
    // lower water, and above the controls at the foot that a hint points at. A fish on the line in the upper water
    // keeps them at the foot, the guide on top of them, off the corners' controls. Over home's footer they stand as
    // home's words do, and a hint low at the foot stands there wherever it is asked for.
    const bool isFishHigh = _isFishOn && isHookedFishHigh();
    using enum WordsPlace;
    const WordsPlace place = isHint && isLowAtFoot                         ? LowAtFoot
                             : _isCatchShown || (_isFishOn && !isFishHigh) ? OverCatch
                             : isHint && !_isFishOn && !_isOverFooter      ? OverMiddle
                                                                           : Foot;
    placeWords(place, isFishHigh);
    _charaRightUI->forceEnd();
    _charaLeftUI->forceEnd();
    using WindowType = MobileTutorialSetMessageUI::WindowType;
    const auto pos = static_cast<CharaPosType>(windowType);
    const TutorialWindowLook look = tutorialWindowLook(pos);
    if (pos == CharaPosType::System) {
        _messageUI->startIn(WindowType::Button, messageText);
        _tapUI->forceEnd();
    } else if (look.chara != CharaType::None) {
        (look.isRight ? _charaRightUI : _charaLeftUI)->startIn(look.chara);
        _messageUI->startIn(WindowType::Chara, messageText);
        const CharaLook& chara = CharaLooks[toIndex(look.chara)];
        _messageUI->setCharaData(true, localText(chara.name), chara.frame);
        // The name plate stands at the box's left: a guide on the box's left end would stand behind it.
        _messageUI->moveNameAlong(_isGuideOnBox && !look.isRight ? _nameAsideOfGuide : 0);
        if (isHint) {
            _tapUI->forceEnd();
        } else {
            _tapUI->startInNoDisplay();
            _tapTimer.initTimer(_tapTime);
        }
    }
    _isTapTaken = look.chara != CharaType::None && !isHint;
    _stateCtrl.changeState(State::In);
    _waitTimer.initTimer(_tapTime);
    isLoopAnim = false;
}

void MobileTutorialUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void MobileTutorialUI::setOverFooter(bool isOver) {
    // Taken up when the next window opens.
    _isOverFooter = isOver;
}

void MobileTutorialUI::placeWords(WordsPlace place, bool isGuideOnWords) {
    const bool isRaised = place != WordsPlace::Foot;
    float lift = place == WordsPlace::OverCatch ? _raiseOverCatch : 0;
    Vec2 size = _isOverFooter && _sizeOverFooter.x > 0 ? _sizeOverFooter : _messageSize;
    if (place == WordsPlace::OverMiddle && _talkObj) {
        // The middle lies higher on a taller screen: the lift follows it, from where the box's foot stands.
        const Ref<SceneObject> screen = _talkObj->getParent();
        const float middle = screen && screen->rect() ? screen->rect()->getSize().y / 2 : 0;
        const float foot = _messagePlace.y + _messageUI->getSceneObject()->rect()->getAnchoredPosition().y;
        lift = std::max(0.f, middle + _hintAboveMiddle - foot);
        if (_hintHeight > 0)
            size.y = _hintHeight;
    }
    // Over a footer a hint's words stand higher still, clear of the hand that points at a tab. Low at the foot they
    // stand where the layout puts them, footer or none.
    const bool isLow = place == WordsPlace::LowAtFoot;
    if (isLow && _sizeLowAtFoot.x > 0)
        size = _sizeLowAtFoot;
    const float footerRaise = _isOverFooter ? _raiseOverFooter + (_isHint ? _hintRaiseOverFooter : 0) : 0;
    const Vec2 raise = isLow ? _placeLowAtFoot : Vec2{0, lift + footerRaise};
    if (_talkObj)
        _talkObj->rect()->setAnchoredPosition(_messagePlace + raise);
    _messageUI->getSceneObject()->rect()->setSizeDelta(size);
    // The box keeps its foot and its middle; the arrow that asks for a tap keeps to its right-hand corner.
    _tapUI->setAnchoredPosition(_tapPlace + raise + Vec2{(size.x - _messageSize.x) / 2, 0});
    // Each guide is a bust, cut off at its foot: it sits on the box, the cut always hidden. At the foot of the screen
    // it stands full size beside the box's end, its inner side behind it and its cut at the screen's foot; anywhere
    // else, smaller, it stands behind the box's end, inside its width, and shows over its top from the shoulders up.
    // Either way it keeps to the box, not to the screen's edge, which lies far off on a wide screen.
    const float boxFoot = _messagePlace.y + raise.y + _messageUI->getSceneObject()->rect()->getAnchoredPosition().y;
    const float boxTop = boxFoot + size.y;
    const bool isOnBox = isRaised || isGuideOnWords || _isOverFooter || _isGuideOnBoxAtFoot;
    _isGuideOnBox = isOnBox;
    const bool isOnFooterBox = isOnBox && _isOverFooter && !isRaised;
    const float scale = !isOnBox        ? 1
                        : isLow         ? _guideScaleLowAtFoot
                        : isOnFooterBox ? _guideScaleOverFooter
                                        : _guideScaleOverCatch;
    for (size_t i = 0; i < _guideObjs.size(); ++i) {
        if (!_guideObjs[i])
            continue;
        RectTransform& place = *_guideObjs[i]->rect();
        const float edge = place.getAnchorMin().x;  // 0 for the left guide, 1 for the right
        const float half = place.getSizeDelta().x / 2 * scale;
        const float inset =
            _guideInsetOnBox + (isOnFooterBox ? (edge < 0.5f ? _guideInsetOverFooter.x : _guideInsetOverFooter.y) : 0);
        const float fromMiddle = isOnBox ? size.x / 2 - half - inset : size.x / 2 + half - _guideBehindBox;
        const float screenWidth = _guideObjs[i]->getParent()->rect()->getSize().x;
        const float x = (edge < 0.5f ? -fromMiddle : fromMiddle) - (edge - 0.5f) * screenWidth + raise.x;
        const float sink = _guideSinkOnBox * place.getSizeDelta().y * scale;
        place.setAnchoredPosition({x, isOnBox ? boxTop - sink : _guidePlaces[i].y});
        _guideObjs[i]->setLocalScale(Vec3(scale));
    }
}

bool MobileTutorialUI::isHookedFishHigh() const {
    // The float hangs at the hooked fish's mouth.
    const Ref<FwCamera> camera = FwCameraManager::findCamera(CameraType::Main);
    if (!_hookedFloat || !camera)
        return false;
    return camera->worldToScreenPoint(_hookedFloat->getPosition()).y > static_cast<float>(Screen::height()) / 2;
}

void MobileTutorialUI::onNetState(AppNetStateMessage& message) {
    // From the moment the catch lies in the net until the net has gone, its card is up at the foot of the screen.
    using State = AppNetStateMessage::NetState;
    if (message.netState == State::StorageInEnd)
        _isCatchShown = true;
    else if (message.netState == State::StorageOutFinish)
        _isCatchShown = false;
}

void MobileTutorialUI::onFishHit(AppFishHitUICtrlMessage& message) {
    if (message.playerIndex == 0)
        _hookedFloat = message.attachTarget;
}

void MobileTutorialUI::onFishState(AppFishStateMessage& message) {
    // A fish on the line fights over the lower water and is reeled to the net at its foot, between the reel and
    // the skill button in the corners: the words stand above them all until the fish is landed or lost.
    using State = AppFishStateMessage::State;
    if (message.playerIndex != 0)
        return;
    if (message.state == State::Hit)
        _isFishOn = true;
    else if (message.state == State::Get || message.state == State::Lost || message.state == State::PreGet ||
             message.state == State::PreLost)
        _isFishOn = false;
}

void MobileTutorialUI::setDisplayPriority(bool isMove) {
    if (isMove)
        moveToFront(*this);
    else
        setHierarchyIndex(0);
}

void MobileTutorialUI::stateStay() {
    if (!isPlayingAnimation())
        playAnimation(AnimId::Loop);
    const float delta = FwGameTime::getUnscaledDeltaTime();
    _waitTimer.update(delta);
    _tapTimer.update(delta);
    if (_tapTimer.isTimerEnd() && !isLoopAnim && !_isHint) {
        _tapUI->SetPlayAnim();
        isLoopAnim = true;
    }
}

void MobileTutorialUI::stateOut() {
    if (isPlayingAnimation())
        return;
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void MobileTutorialUI::onTap(AppTapScreenUIMessage&) {
    // A tap counts only once the window has settled and stood for a moment, so that a tap meant for what came
    // before does not skip the words unread.
    if (!_isTapTaken || !_waitTimer.isTimerEnd() || !isStay() || !_messageUI->isStay())
        return;
    AppMobileTutorialUIMessage::sendMsg_MessageOut();
}

void MobileTutorialUI::onTutorialUI(AppMobileTutorialUIMessage& message) {
    using enum AppMobileTutorialUIMessage::MsgType;
    switch (message.type) {
        case MessageIn:
            if (isTutorialShown())
                startInWindow(message.windowType, message.text, message.isHint, message.isLowAtFoot);
            break;
        case HandIn:
        case HandOut:
            // The hint's words go with the hand, or when it moves on to point at something else, later than the
            // words came; the lesson waits on no tap for them.
            if (_isHint && !isEnd() && !_stateCtrl.checkCurrentState(State::Out) &&
                (message.type == HandOut || FwGameTime::getFrameCount() > _hintFrame))
                startOut();
            break;
        case MessageOut:
            if (isEnd() || _stateCtrl.checkCurrentState(State::Out))
                break;
            // A hint's words leave by themselves, and the lesson waits on the press they asked for.
            if (message.isHint) {
                if (_isHint)
                    startOut();
                break;
            }
            _tapUI->forceEnd();
            AppMobileTutorialMessage::sendMsg_setup(AppMobileTutorialMessage::MsgType::NextSmallStep);
            startOut();
            break;
        case ChangeDisplayPriority: setDisplayPriority(message.isTutorialUIMove); break;
        default: break;
    }
}

// The hand.

void MobileTutorialSetHandUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_ringObj", _ringObj).required("_arrowObj", _arrowObj).required("_handObj", _handObj);
    fields("_handAngleList", _handAngleList).required("_buttonEvent", _buttonEvent);
    fields("_handPicture", _handPicture)("_tipReach", _tipReach);
}

void MobileTutorialSetHandUI::processAwake() {
    MobileTutorialPanelUI::processAwake();
    // Drawn for a moment behind the curtain as its screen loads, even in a play past the lessons, the hand would keep
    // the tutorial's whole atlas in the graphics memory for as long as the screen: its pictures are the parts of the
    // atlas around them instead (Sprite::cutOut).
    for (const Ref<SceneObject>& part : {_ringObj, _arrowObj, _handPicture}) {
        const Ref<Image> image = part ? part->getComponent<Image>() : nullptr;
        if (Sprite::CutOut cut = image && image->sprite ? image->sprite->cutOut() : Sprite::CutOut{}; cut.sprite) {
            image->sprite = cut.sprite.get();
            _cutOuts.push_back(std::move(cut));
        }
    }
    listen(&MobileTutorialSetHandUI::onTutorialUI);
    listen(&MobileTutorialSetHandUI::onReelHand);
    _stateCtrl.registerState(State::In, {this, &MobileTutorialSetHandUI::stateIn});
    _stateCtrl.registerState(State::Stay, {this, &MobileTutorialSetHandUI::stateStay});
    registerStateAfterClip(*this, _stateCtrl, State::Out, State::End);
}

void MobileTutorialSetHandUI::processLoad() {
    MobileTutorialPanelUI::processLoad();
    _buttonEvent->setButton({this, &MobileTutorialSetHandUI::onRing}, 0);
    _ringObj->setActive(false);
    if (_handPicture && _handPicture->rect())
        _pictureRest = _handPicture->rect()->getAnchoredPosition();
}

void MobileTutorialSetHandUI::startIn(HandType type, Ref<SceneObject> parent, HandAngleType angleType, float lean) {
    _type = type;
    _angleType = angleType;
    setSceneObjectActive(true);
    const auto turnTo = [&](size_t index, float towardsUpright = 0) {
        const float degrees = index < _handAngleList.size() ? static_cast<float>(_handAngleList[index]) : 0.f;
        setLocalRotation(angleAxis(leanTowardsUpright(degrees, towardsUpright), {0, 0, 1}));
    };
    switch (type) {
        case HandType::HandOnly:
            // A plain hand points at a control, which the player must be able to press: a ring left over from an
            // earlier cast would take the press.
            turnTo(toIndex(angleType), lean);
            _ringObj->setActive(false);
            playAnimation(AnimId::HandIn);
            break;
        case HandType::HandRing:
            turnTo(0);
            _ringObj->setActive(true);
            playAnimation(AnimId::HandRingIn);
            break;
        case HandType::HandReel:
            turnTo(0);
            playAnimation(AnimId::HandRingReel);
            break;
        case HandType::Count: break;
    }
    _stateCtrl.changeState(State::In);
    if (parent) {
        if (!_preParent)
            _preParent = getParent();
        setParent(parent, true);
    }
    moveToFront(*this);
    setRayCast();
}

void MobileTutorialSetHandUI::setRayCast() {
    if (const Ref<Image> ring = _buttonEvent->getComponent<Image>())
        ring->raycastTarget = isTutorialMode();
}

int MobileTutorialSetHandUI::loopClip() const {
    switch (_type) {
        case HandType::HandOnly: return toIndex(AnimId::HandLoop);
        case HandType::HandRing: return toIndex(AnimId::HandRingLoop);
        case HandType::HandReel: return toIndex(AnimId::HandRingReel);
        case HandType::Count: break;
    }
    return -1;
}

Ref<SceneObject> MobileTutorialSetHandUI::pointedAt() const {
    // What a plain hand moved under a control points at: that control, or, under a control's holder, the control
    // at the place given.
    const Ref<SceneObject> parent = getParent();
    if (_type != HandType::HandOnly || !_preParent || !parent)
        return nullptr;
    const Vec3 place = getSceneObject()->getPosition();
    const auto holds = [&](const SceneObject& object) {
        return object.rect() && object.rect()->getRect().contains(Vec2(object.inverseTransformPoint(place)));
    };
    if (holds(*parent))
        return parent;
    for (const auto& child : parent->children()) {
        if (child.get() != getSceneObject().get() && child->isActiveInHierarchy() && holds(*child))
            return child.get();
    }
    return nullptr;
}

void MobileTutorialSetHandUI::reachForTarget() {
    // The place given lies on the control, often at its middle: the finger tip is drawn back along the way it
    // points to the control's edge, so that the hand stands beside the control and leaves its words in sight.
    if (!_handPicture || !_handPicture->rect())
        return;
    float back = 0;
    if (const Ref<SceneObject> target = pointedAt()) {
        const SceneObject& self = *getSceneObject();
        const Vec2 tip(target->inverseTransformPoint(self.getPosition()));
        const Vec2 way(target->worldToLocal() * (self.localToWorld() * Vec4(0, -1, 0, 0)));
        back = std::max(0.f, exitDistance(target->rect()->getRect(), tip, way) - _tipReach);
    }
    _handPicture->rect()->setAnchoredPosition(_pictureRest - Vec2(0, back));
}

void MobileTutorialSetHandUI::stateIn() {
    reachForTarget();
    if (isPlayingAnimation())
        return;
    if (loopClip() >= 0)
        playAnimation(loopClip());
    _stateCtrl.changeState(State::Stay);
}

void MobileTutorialSetHandUI::stateStay() {
    reachForTarget();
    if (!isPlayingAnimation() && loopClip() >= 0)
        playAnimation(loopClip());
}

void MobileTutorialSetHandUI::revertParent() {
    if (_preParent)
        setParent(_preParent, true);
    _preParent = nullptr;
}

void MobileTutorialSetHandUI::startOut() {
    if (isEnd())
        return;
    revertParent();
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void MobileTutorialSetHandUI::onRing(FwUIButtonEvent event, uint32_t) {
    if (event == FwUIButtonEvent::Down || event == FwUIButtonEvent::LongPress || event == FwUIButtonEvent::Click)
        AppMobileTutorialUIMessage::sendMsg_HandRingClick();
}

void MobileTutorialSetHandUI::onTutorialUI(AppMobileTutorialUIMessage& message) {
    using enum AppMobileTutorialUIMessage::MsgType;
    if (message.type == HandOut) {
        startOut();
    } else if (message.type == HandIn && isTutorialShown()) {
        // Without a parent the pointer stays under its own, where the position is a place on the screen: the ring
        // of the first cast stands at its centre, over the water.
        startIn(message.handParam.getType(), message.handParam.getParent(), message.handParam.getAngleType(),
                message.handParam.getLean());
        setLocalPosition(message.handParam.getPos());
        reachForTarget();
    }
}

void MobileTutorialSetHandUI::onReelHand(AppMobileReelHandUIMessage& message) {
    // The hint on the reel button, which a play shows when the player does not reel.
    if (message.type == AppMobileReelHandUIMessage::MsgType::HandOut) {
        startOut();
    } else {
        startIn(message.handParam.getType(), message.handParam.getParent(), message.handParam.getAngleType(),
                message.handParam.getLean());
        setLocalPosition(message.handParam.getPos());
        reachForTarget();
    }
}

// The chapter card.

void MobileTutorialChapterUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_chapterTextList", _chapterTextList);
}

void MobileTutorialChapterUI::processAwake() {
    MobileTutorialPanelUI::processAwake();
    listen(&MobileTutorialChapterUI::onInGameStart);
    registerInUntilClipEnds();
    _stateCtrl.registerState(State::Stay, {this, &MobileTutorialChapterUI::stateStay});
    _stateCtrl.registerState(State::Out, {this, &MobileTutorialChapterUI::stateOut});
}

void MobileTutorialChapterUI::startIn(TutorialPhase phase) {
    setSceneObjectActive(true);
    moveToFront(*this);
    playAnimation(AnimId::In);
    const int index = static_cast<int>(phase);
    if (index >= 0 && index < std::ssize(ChapterTexts)) {
        for (size_t line = 0; line < _chapterTextList.size(); ++line)
            _chapterTextList[line]->setText(localText(ChapterTexts[index][line]));
    }
    _stateCtrl.changeState(State::In);
}

void MobileTutorialChapterUI::stateStay() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void MobileTutorialChapterUI::stateOut() {
    if (isPlayingAnimation())
        return;
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
    AppInGameStartUIMessage::sendMsg_setupStateEnded();
}

void MobileTutorialChapterUI::onInGameStart(AppInGameStartUIMessage& message) {
    if (message.msgType == AppInGameStartUIMessage::MsgType::RequestTutorialChapterIn && tutorial())
        startIn(tutorial()->getTutorialPhase());
}

// The skip button.

void MobileTutorialSkipButtonUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_tutorialSkipButton", _tutorialSkipButton);
}

void MobileTutorialSkipButtonUI::processAwake() {
    MobileTutorialPanelUI::processAwake();
    listen(&MobileTutorialSkipButtonUI::onSkipButtonMessage);
    _tutorialSkipButton->addButtonEventClickListner({this, &MobileTutorialSkipButtonUI::onPress});
    registerInUntilClipEnds();
    // The guides' words come to the front as each line opens, and their tap covers the whole screen: the button stays
    // in front of them, so that a press on it asks its question instead of moving the talk on.
    _stateCtrl.registerState(State::Stay, {this, [this] {
                                               if (const Ref<SceneObject> parent = getParent();
                                                   parent && getHierarchyIndex() != parent->getChildCount() - 1)
                                                   moveToFront(*this);
                                           }});
    registerOutHidden();
}

void MobileTutorialSkipButtonUI::processInitialize() {
    MobileTutorialPanelUI::processInitialize();
    _tutorialSkipButton->setButtonName(localText(TextGameTutorial::Tutorial_Skip));
}

void MobileTutorialSkipButtonUI::setPauseNG(bool isNG) {
    MobileTutorialPanelUI::setPauseNG(isNG);
    if (_tutorialSkipButton)
        _tutorialSkipButton->setPauseNG(isNG);
}

void MobileTutorialSkipButtonUI::startIn() {
    setSceneObjectActive(true);
    _tutorialSkipButton->startIn();
    _stateCtrl.changeState(State::In);
}

void MobileTutorialSkipButtonUI::startOut() {
    _stateCtrl.changeState(State::Out);
}

void MobileTutorialSkipButtonUI::onPress() {
    if (_isAsking)
        return;
    _isAsking = true;
    FwGameTime::pauseGame(UIDef::PAUSEMENU_SCRIPT_KINDS, 1.0f);
    SoundAcc::pauseAllSE();
    const bool isFirst = tutorial() && tutorial()->isFirstTutorial();
    AppMobileCommonPopupUICtrlMessage::startPopupIn({
        .buttontype = PopupParam::ButtonType::YesNo,
        .titleText = localText(TextGameSystem::Sys_Confirm_001),
        .msgText = localText(isFirst ? TextGameTutorial::Tutorial_Skip_First : TextGameTutorial::Tutorial_Skip_Replay),
        .action = {this, &MobileTutorialSkipButtonUI::onYes},
        .cancelAction = {this, &MobileTutorialSkipButtonUI::onNo},
        .mode = PopupParam::Mode::System,
    });
}

void MobileTutorialSkipButtonUI::onYes() {
    onNo();
    AppMobileTutorialSkipButtonUIMessage::sendMsg_MessageTutorialSkipClick();
}

void MobileTutorialSkipButtonUI::onNo() {
    _isAsking = false;
    FwGameTime::resumeGame();
    SoundAcc::unpauseAllSE();
}

void MobileTutorialSkipButtonUI::onSkipButtonMessage(AppMobileTutorialSkipButtonUIMessage& message) {
    if (message.type == AppMobileTutorialSkipButtonUIMessage::MsgType::In && isTutorialMode())
        startIn();
}

}  // namespace tide
