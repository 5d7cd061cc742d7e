#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/ids/system_ids.h"
#include "data/tutorial_step.h"
#include "engine/render/sprite.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"
#include "messages/hud/tutorial_hand_param.h"

// The first tutorial's overlays on the tutorial canvas: the guides' message window, the pointing hand, the chapter
// card and the skip button. Each keeps running while the game is paused, and each hears its own messages.
namespace tide {

class ButtonUI;
class ButtonUIBase;
class CmnTapScreenUI;
class FwRichTextUI;
class FwUIButton;
class Image;
class Sprite;
enum class FwUIButtonEvent : int32_t;
struct AppInGameStartUIMessage;
struct AppMobileTutorialSkipButtonUIMessage;
struct AppMobileReelHandUIMessage;
struct AppMobileTutorialUIMessage;
struct AppNetStateMessage;
class AppFishStateMessage;
struct AppFishHitUICtrlMessage;
struct AppTapScreenUIMessage;

/// What every overlay here shares: the four usual states, in which it is hidden until it is started, comes in, stays,
/// goes out and ends; and it goes on while the game is paused.
class MobileTutorialPanelUI : public FwAnimUIBase {
public:
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    /// Hidden and ended at once.
    void forceEnd();
    void end() { setSceneObjectActive(false); }

protected:
    enum class State { In, Stay, Out, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    /// Stay follows In once the clip of coming in has ended.
    void registerInUntilClipEnds();
    /// While it stays, it plays `loopClip` again each time the clip has ended.
    void registerStayLooping(int loopClip);
    /// Out hides it at once, and it ends once the clip has ended.
    void registerOutHidden();

    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// One guide's picture beside the message box.
class MobileTutorialSetCharaUI final : public MobileTutorialPanelUI {
public:
    /// The four guides, in the order of their pictures; None shows none of them.
    enum class CharaType { Elder, Sage, Captain, Scout, None };

    void startIn(CharaType chara);
    void setChara(CharaType chara);

    void describe(Fields& fields) override;

private:
    enum class AnimId { In, Loop, Out };

    void processAwake() override;

    std::vector<Ref<SceneObject>> _charaList;
};

/// The box that holds the words: with a guide's name plate, or with the Skip and Play buttons of a system message.
class MobileTutorialSetMessageUI final : public MobileTutorialPanelUI {
public:
    enum class WindowType { None, Button, Chara };
    enum class FrameType { Captain, Sage, Elder, Scout, Count };
    enum class ButtonType { Skip, Play };

    void startIn(WindowType windowType, const std::string& message);
    void setLayoutWindow(WindowType windowType);
    void setCharaData(bool isActive, const std::string& charaName, FrameType frameType);
    void setButtonActive(bool isActive);
    /// Moves the name plate this far to the right of its own place along the box's top.
    void moveNameAlong(float by);

    void describe(Fields& fields) override;

private:
    enum class AnimId { In, Loop, Out };

    void processAwake() override;
    void onButton(uint32_t buttonId, Ref<ButtonUIBase> button);

    Vec2 _namePlace{0};
    Ref<SceneObject> _charaNameObj;
    Ref<FwRichTextUI> _charaNameText;
    Ref<FwRichTextUI> _messageText;
    std::vector<Ref<ButtonUI>> _buttonList;
    Ref<Image> _frameObj;
    std::array<Ref<Sprite>, toIndex(FrameType::Count)> _frameList;
};

/// The message window in which a guide speaks. A tap closes it, once it has been up for a moment. While a fish is on
/// the line or a catch is shown at the seat, the words open higher up, so that the fish, the controls at the foot of
/// the screen and the catch's card stay in sight.
class MobileTutorialUI final : public MobileTutorialPanelUI {
public:
    /// Who speaks and from which side: the system's own window with its buttons, or a guide on the right or the left.
    /// The numbers are those of the window types that the tutorial asks for.
    enum class CharaPosType {
        System = 1,
        Captain_Right,
        Scout_Right,
        Sage_Right,
        Elder_Right,
        Captain_Left,
        Scout_Left,
        Sage_Left,
        Elder_Left,
    };

    /// A hint takes no tap and stands above the controls at the foot; it leaves with the hand. One low at the foot
    /// stands along the very foot of the screen instead, wide and short.
    void startInWindow(TutorialWindowTypeId windowType, const std::string& messageText, bool isHint = false,
                       bool isLowAtFoot = false);
    /// Stands the words of the windows to come above a bar of buttons at the foot of the screen, such as home's, so
    /// that the buttons the guides speak of stay in sight.
    void setOverFooter(bool isOver);
    void startOut();
    void setDisplayPriority(bool isMove);

    void describe(Fields& fields) override;

private:
    enum class AnimId { In, Loop, Out };

    void processAwake() override;
    void processInitialize() override;
    void processOnDestroy() override;
    void stateStay();
    void stateOut();
    void onTap(AppTapScreenUIMessage& message);
    void onTutorialUI(AppMobileTutorialUIMessage& message);
    void onNetState(AppNetStateMessage& message);
    void onFishState(AppFishStateMessage& message);
    void onFishHit(AppFishHitUICtrlMessage& message);
    /// Where the box of words stands: at the foot; raised by `_raiseOverCatch` over a catch or a fish on the line in
    /// the lower water; as a hint that points at the water's middle or at the controls at the foot, lower and just
    /// above the middle of the screen, between those and the medal counter at the top; or, as a hint over a screen
    /// full of things to see, low and wide along its very foot (`_placeLowAtFoot`).
    enum class WordsPlace { Foot, OverCatch, OverMiddle, LowAtFoot };
    /// The words and their tap prompt, in their place, and the guides on the box: at the foot beside its end; raised,
    /// over a footer, or with `isGuideOnWords` at the foot, smaller, behind its end and over its top, so that whoever
    /// speaks stays by the words and off the catch, the fish high on the line and the controls in the corners.
    void placeWords(WordsPlace place, bool isGuideOnWords = false);
    /// Whether the fish on the seat's line is in the upper half of the screen.
    bool isHookedFishHigh() const;

    Ref<MobileTutorialSetMessageUI> _messageUI;
    Ref<SceneObject> _talkObj;  ///< What holds the box of words, and rises with it.
    Ref<MobileTutorialSetCharaUI> _charaRightUI;
    Ref<MobileTutorialSetCharaUI> _charaLeftUI;
    std::array<Ref<SceneObject>, 2> _guideObjs;  ///< What holds each guide's picture, and rises over a catch.
    Ref<CmnTapScreenUI> _tapUI;
    std::string _messageText;
    float _tapTime = 0.25f;
    FwTimer _waitTimer;
    FwTimer _tapTimer;
    bool isLoopAnim = false;
    bool _isTapTaken = false;   ///< A system window answers with its buttons only.
    float _raiseOverCatch = 0;  ///< How far the words rise over a catch being shown.
    /// Over the middle, how far above the middle of the screen the foot of the box stands, clear of the ring there, and
    /// how tall the box is, for the one or two lines of a hint.
    float _hintAboveMiddle = 0;
    float _hintHeight = 0;
    float _raiseOverFooter = 0;       ///< How far the words rise over a bar of buttons at the foot.
    float _guideScaleOverCatch = 1;   ///< The guides' size while they stand on the box anywhere but over a footer.
    float _guideScaleOverFooter = 1;  ///< Their size on the box over a footer.
    float _hintRaiseOverFooter = 0;   ///< How much higher a hint's words stand over a footer than other words there.
    /// At the foot of the screen, how much of a guide's picture stands behind the end of the box.
    float _guideBehindBox = 0;
    /// Standing on the box, how far below its top the guide's foot stands, hidden, as a share of the guide's height;
    /// and how far in from the box's end it stands.
    float _guideSinkOnBox = 0;
    float _guideInsetOnBox = 0;
    /// Over a footer, how much further in each guide stands, left and right: home's list of stages, and the bubbles
    /// that hang from its left side, stand close to the box's right-hand end.
    Vec2 _guideInsetOverFooter{0};
    /// How far the name plate moves along the box's top, to stand beside a guide who stands on the box's left end.
    float _nameAsideOfGuide = 0;
    bool _isGuideOnBox = false;
    /// Whether the guides stand on the box at the foot of the screen too. Full size beside the box's ends they would
    /// cover whatever stands in the screen's lower corners, as a play's skill and reel buttons do.
    bool _isGuideOnBoxAtFoot = false;
    /// The box of words over a bar of buttons at the foot, which is where home's panels stand at either side: narrower,
    /// to keep between them, and taller for the lines that then wrap. Nothing set keeps the box's own size.
    Vec2 _sizeOverFooter{0};
    /// Low at the foot: how far the box stands from its place at the foot, along and up; its size, short and wide
    /// enough for the words in one or two lines; and the guides' size on it, small enough to stay under what stands
    /// just above the box. Nothing set keeps the box's own size.
    Vec2 _placeLowAtFoot{0};
    Vec2 _sizeLowAtFoot{0};
    float _guideScaleLowAtFoot = 1;
    bool _isCatchShown = false;
    bool _isHint = false;    ///< The words go with the hand, and take no tap.
    int64_t _hintFrame = 0;  ///< The frame in which the words came, with the hand that they speak of.
    bool _isFishOn = false;  ///< A fish is on the seat's line, as it is while the guides speak of hooking and reeling.
    Ref<SceneObject> _hookedFloat;  ///< The float of the last bite, at the hooked fish's mouth.
    bool _isOverFooter = false;
    Vec2 _messagePlace{0};
    Vec2 _messageSize{0};
    Vec2 _tapPlace{0};
    std::array<Vec2, 2> _guidePlaces{};
};

/// Who speaks in a window placed so, and from which side; None for the system's own window.
struct TutorialWindowLook {
    MobileTutorialSetCharaUI::CharaType chara = MobileTutorialSetCharaUI::CharaType::None;
    bool isRight = false;
};
TutorialWindowLook tutorialWindowLook(MobileTutorialUI::CharaPosType pos);

/// A hand's turn in degrees (counter-clockwise from a finger pointing up), moved `lean` degrees nearer to upright or
/// to straight down, whichever is nearer, and never past it.
float leanTowardsUpright(float degrees, float lean);

/// The hand that points at what to press. Its ring, when shown, can itself be pressed.
class MobileTutorialSetHandUI final : public MobileTutorialPanelUI {
public:
    using HandType = MobileTutorialSetHandUIInitParam::HandType;
    using HandAngleType = MobileTutorialSetHandUIInitParam::HandAngleType;

    /// With a lean, the finger stands that many degrees nearer to the upright, or to straight down, than the angle's
    /// usual slant.
    void startIn(HandType type, Ref<SceneObject> parent, HandAngleType angleType, float lean = 0);
    void startOut();
    void revertParent();
    void setRayCast();

    void describe(Fields& fields) override;

private:
    enum class AnimId { HandRingIn, HandRingLoop, HandRingOut, HandIn, HandLoop, HandOut, HandRingReel };

    void processAwake() override;
    void processLoad() override;
    void stateIn();
    void stateStay();
    int loopClip() const;
    Ref<SceneObject> pointedAt() const;
    /// Draws the picture back so that the finger tip rests at the edge of what the hand points at.
    void reachForTarget();
    void onRing(FwUIButtonEvent event, uint32_t buttonId);
    void onTutorialUI(AppMobileTutorialUIMessage& message);
    void onReelHand(AppMobileReelHandUIMessage& message);

    Ref<SceneObject> _ringObj;
    Ref<SceneObject> _arrowObj;
    Ref<SceneObject> _handObj;
    /// The hand's picture. Its finger tip, at rest, is the origin of the pointer.
    Ref<SceneObject> _handPicture;
    std::vector<int32_t> _handAngleList;
    /// How far the finger tip reaches in past the edge of what it points at, so that it plainly touches it.
    float _tipReach = 0;
    Vec2 _pictureRest{0};
    std::vector<Sprite::CutOut> _cutOuts;  ///< What the ring, the arrow and the hand show.
    Ref<FwUIButton> _buttonEvent;
    HandType _type = HandType::Count;
    HandAngleType _angleType = HandAngleType::Count;
    Ref<SceneObject> _preParent;
};

/// The card that names a tutorial phase at the start of its play.
class MobileTutorialChapterUI final : public MobileTutorialPanelUI {
public:
    enum class TextType { PhaseName, PhaseNo, PhaseTitle, Count };

    void startIn(TutorialPhase phase);

    void describe(Fields& fields) override;

private:
    enum class AnimId { In, Out };

    void processAwake() override;
    void stateStay();
    void stateOut();
    void onInGameStart(AppInGameStartUIMessage& message);

    std::array<Ref<FwRichTextUI>, toIndex(TextType::Count)> _chapterTextList;
};

/// The button that leaves the tutorial play, after a question.
class MobileTutorialSkipButtonUI final : public MobileTutorialPanelUI {
public:
    void startIn();
    void startOut();

    void setPauseNG(bool isNG) override;
    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void onPress();
    void onYes();
    void onNo();
    void onSkipButtonMessage(AppMobileTutorialSkipButtonUIMessage& message);

    Ref<ButtonUI> _tutorialSkipButton;
    bool _isAsking = false;
};

}  // namespace tide
