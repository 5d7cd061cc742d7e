#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/ui/fw_shown_panel_ui.h"
#include "framework/util/fw_timer.h"
#include "ui/buttons/button_ui.h"
#include "ui/ui_def.h"

// The panels of a title screen played with a pad: the logo with its press-start prompt and the splash of the press,
// and the menu of three modes made of picture buttons, with an explanation and a backdrop.
namespace tide {

class FwTextUIBase;
class Image;
class Sprite;
class TutorialHelpUI;
struct FwTouchMessage;

/// One entry of the title menu: its mode, its name and what it is for.
class TitleMenuModeParam {
public:
    /// Arcade, story and options, in that order.
    static std::vector<TitleMenuModeParam> createParams();

    UIDef::TitleMenuMode getTitleMenuMode() const { return static_cast<UIDef::TitleMenuMode>(_titleMenuMode); }
    const std::string& getTitleMenuModeName() const { return titleMenuModeName; }
    const std::string& getTitleMenuModeExplanation() const { return titleMenuModeExplanation; }

    int32_t _titleMenuMode = -1;
    std::string titleMenuModeName;
    std::string titleMenuModeExplanation;
};

/// "Press a button": it waits, answers the press with a little jump, and says when that is over.
class TitleLogoPressStartUI final : public FwAnimUIBase {
public:
    void startIn();
    void startPush();
    void startOut();
    bool isPushed() const { return _stateCtrl.checkCurrentState(State::Pushed); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

private:
    enum class State { Stay, Push, Pushed, End };
    enum class AnimId { Stay, Push };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// The splash of a press. It stays shown once it has played, until it is taken out.
class TitlePushSplashEffUI final : public FwAnimUIBase {
public:
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

private:
    enum class State { Splash, End };
    enum class AnimId { Splash };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// The game's name over the sea, the prompt, the version and the copyright. It waits for a decide press, the two
/// shoulder buttons together, or a touch, which is the press of a screen without a pad.
class TitleLogoUI final : public FwAnimUIBase {
public:
    static constexpr float STAY_TIME = 10.0f;
    enum class TextType { ApplicationVersion, Copyright, Count };
    /// The voices of a press, one at random.
    static const std::array<SoundVoice, 3> DECIDE_VOICES;

    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isPushWait() const { return _stateCtrl.checkCurrentState(State::PushWait); }
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool startHelp() { return false; }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, PushWait, Out, End, Deals };
    enum class AnimId { In, Out };
    enum class PrefabType { PressStart, Splash, TutorialHelp, Count };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void stateStay();
    void statePushWait();
    bool takePress();
    void callbackTouch(FwTouchMessage& message);

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _posObjects;
    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<TitleLogoPressStartUI> _pressStartUI;
    Ref<TitlePushSplashEffUI> _splashUI;
    FwTimeWaiter _stayTimer;
    Ref<TutorialHelpUI> _tutorialHelpUI;
    bool _isTouched = false;
};

/// The sea behind the title menu.
class TitleMenuBGUI final : public FwShownPanelUI {
public:
    /// Shows the sea, moving.
    void startIn();

private:
    enum class AnimId { Stay };
};

/// The picture of a mode on its button, which lights up as the button is chosen.
class TitleMenuButtonPictureUI final : public FwAnimUIBase {
public:
    void setupPicture(UIDef::TitleMenuMode mode);
    void startOff();
    void startSelect();
    void startOn();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isOn() const { return _stateCtrl.checkCurrentState(State::On); }

    void describe(Fields& fields) override;

private:
    enum class State { Off, Select, On, End };
    enum class AnimId { Off, Select, On };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    std::array<Ref<SceneObject>, toIndex(UIDef::TitleMenuMode::Count)> _pictureRoots;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// What the chosen mode is for. A change shows its words at once, under a little turn.
class TitleMenuExplanationUI final : public FwAnimUIBase {
public:
    void startIn(const TitleMenuModeParam& modeParam);
    void startChange(const TitleMenuModeParam& modeParam);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { Stay, Change, End };
    enum class AnimId { Stay, Change };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    std::array<Ref<FwTextUIBase>, 1> _textUIs;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// A mode's button: its picture, its name in two looks, and a splash when it is pushed.
class TitleMenuButtonUI final : public ButtonUI {
public:
    void setupTitleMenuButton(const TitleMenuModeParam& modeParam);
    const TitleMenuModeParam& getModeParam() const { return _modeParam; }
    Ref<TitleMenuButtonPictureUI> getPictureUI() const { return _pictureUI; }

    void startOff() override;
    void startSelect(bool isAnimEnable = true) override;
    /// From a finished push back to the chosen look, ready to be pushed again.
    void release();

    void describe(Fields& fields) override;

protected:
    void playInAnimation() override {}
    void playOutAnimation() override {}
    void callbackPushed() override;

private:
    enum class PrefabType { Picture, Splash, Count };
    enum class ModeTextType { Off, On, Count };

    void processLoad() override;
    bool processLoadWait() override;
    /// The mode's badge: dim while another is chosen, bright on the chosen one.
    void showModeText(ModeTextType shown);

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _posObjects;
    std::array<Ref<Image>, toIndex(ModeTextType::Count)> _modeTextImages;
    std::array<Ref<Sprite>, 2 * toIndex(UIDef::TitleMenuMode::Count)> _modeTextSprites;
    TitleMenuModeParam _modeParam;
    Ref<TitleMenuButtonPictureUI> _pictureUI;
    Ref<TitlePushSplashEffUI> _splashUI;
};

}  // namespace tide
