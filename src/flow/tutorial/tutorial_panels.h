#pragma once

#include <array>
#include <string>

#include "data/ids/help_id.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

// The two panels of the tutorial scene: the frame of the help window, and one line of tutorial text.
namespace tide {

class FwPlayableAnimator;
class FwRichTextUI;
class HelpWindowUI;

/// The frame around a help window. It comes in over a half fade once the window has its pages, goes out when the
/// window has ended, and then tells the play that a help page has closed.
class TutorialHelpUI final : public FwAnimUIBase {
public:
    enum class PrefabType { HelpWindow, Count };
    enum class PosObjType { HelpWindow, Count };

    void startIn(HelpId helpId, bool isMedalFade = true);
    /// The window's call once its pages are laid out.
    void startInPlayInAnim();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isWait() const { return _stateCtrl.checkCurrentState(State::Wait); }
    Ref<HelpWindowUI> getHelpWindow() const { return _helpWindowUI; }

    bool forceResumePause() override;
    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End, Wait };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateStay();
    void stateOut();
    void stateWait();
    void end();

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    FwStateSimpleController<State> _stateCtrl{State::Wait};
    Ref<HelpWindowUI> _helpWindowUI;
    bool _isFaded = false;
};

/// One line of tutorial text. A new line while it shows is swapped in with the text clips, without the sound.
class TutorialTextUI final : public FwAnimUIBase {
public:
    enum class PrefabType { TextOK, Count };
    enum class PosObjType { TextOK, Count };
    enum class TextType { TutorialText, Count };

    void startIn(const std::string& text);
    void setText(TextType type, const std::string& text);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isTextUIReady() const;

    bool forceResumePause() override;
    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, TextChange, Out, End };
    enum class AnimId { In, Out };
    enum class TextChangeAnimId { In, Out };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateTextChange();
    bool isTextChangeOver() const;

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    std::array<Ref<FwRichTextUI>, toIndex(TextType::Count)> _textUIs;
    Ref<FwPlayableAnimator> _textChangePlayableAnimator;
    FwStateSimpleController<State> _stateCtrl{State::End};
    std::string _changeText;
};

}  // namespace tide
