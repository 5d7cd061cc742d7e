#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "data/sound/sound_acc.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_index.h"
#include "framework/util/fw_timer.h"

// The attention notices of a start-up by pad: a window walks through six pages (the screen, holding the controller,
// the controls, the strap, the room around, rest), a line over it says each page's words, and the root reads the line
// aloud and tells the pages when it has been read. Pages move on by their own timers; a decide press hurries each.
namespace tide {

class FwTextUIBase;
enum class TextGameStarting : uint32_t;
struct AppAttentionUICtrlMessage;
struct AppAttentionUIStateMessage;

/// One page of the window. A page ends itself by entering ContentEnd, and the window then starts the next.
class StartingAttentionContentUI : public FwAnimUIBase {
public:
    static constexpr float DEFAULT_WAIT_TIME = 2.0f;
    static constexpr float DEFAULT_WAITLONG_SEC = 5.0f;

    virtual void startIn();
    virtual void startOut();
    /// Ends the page's wait, so that it moves on at the next frame.
    virtual void skip() { _timeWaiter.end(); }
    bool isContentEnd() const { return _stateCtrl.checkCurrentState(State::ContentEnd); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

protected:
    enum class State { Content, ContentEnd, End };

    /// The page's work while it shows, by the step of its state.
    virtual void stateContent(int step) = 0;
    /// The root has read the page's line out, or the player cut it short.
    virtual void callbackVoiceEnded(bool /*isSkip*/) {}
    /// What most pages do when their line has been read: wait a little, or not at all once the player hurries.
    void waitAfterLine(bool isSkip);
    /// Whether the wait has run out; it runs in the calling frame.
    bool isWaitOver() { return _timeWaiter.update(); }
    void setWait(float seconds) { _timeWaiter.setWaitTime(seconds); }
    int step() const { return _stateCtrl.getStateStep(); }
    void nextStep() { _stateCtrl.nextStep(); }
    void endContent() { _stateCtrl.changeState(State::ContentEnd); }
    /// The page's own words, one label for each of its text fields in order, written when it has loaded.
    virtual std::span<const TextGameStarting> textLabels() const { return {}; }

    void describe(Fields& fields) override;
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

private:
    void callbackAttentionUIState(AppAttentionUIStateMessage& message);

    std::vector<Ref<FwTextUIBase>> _textUIs;
    FwStateSimpleController<State> _stateCtrl{State::End};
    FwTimeWaiter _timeWaiter;
};

/// The window of the six pages.
class StartingAttentionWindowUI final : public FwAnimUIBase {
public:
    enum class ContentType { Screen, Hold, Control, Strap, Around, Rest, Count };

    void startIn();
    void startOut();
    bool isAllContentEnd() const { return _stateCtrl.checkCurrentState(State::AllContentEnd); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    /// The page on show.
    ContentType getContentType() const { return static_cast<ContentType>(_contentIndex.getIndex()); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, AllContentEnd, End };
    enum class AnimId { In };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateStay();

    std::array<Ref<SceneObject>, toIndex(ContentType::Count)> _prefabs;
    std::array<Ref<SceneObject>, 1> _posObjects;
    FwStateSimpleController<State> _stateCtrl{State::End};
    std::array<Ref<StartingAttentionContentUI>, toIndex(ContentType::Count)> _contentUIs;
    FwIndex _contentIndex;
};

/// The line over the window, which changes with a turn of its board.
class StartingAttentionTextUI final : public FwAnimUIBase {
public:
    static constexpr float STAY_TIME = 1.0f;

    void startIn();
    void startOut();
    /// An empty text changes nothing.
    void changeText(const std::string& text);
    /// Shows the line at once.
    void skip();
    bool isChanging() const { return _stateCtrl.checkCurrentState(State::Changing); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Changing, End };
    enum class AnimId { In, ChangeIn, ChangeOut };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateChanging();

    std::array<Ref<FwTextUIBase>, 1> _textUIs;
    FwStateSimpleController<State> _stateCtrl{State::End};
    std::string dispText;
    FwTimeWaiter _timeWaiter;
};

/// The root of the sequence: it starts the window and the line, reads each line out and reports when it is read.
/// Its owner starts it, waits for isAllContentEnd and then calls startOut.
class StartingAttentionUI final : public FwAnimUIBase {
public:
    void startIn();
    void startOut();
    bool isAllContentEnd() const { return _stateCtrl.checkCurrentState(State::AllContentEnd); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    Ref<StartingAttentionWindowUI> getWindowUI() const { return _windowUI; }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, TextDisp, Out, AllContentEnd, End };
    enum class PrefabType { Window, Text, Count };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateStay();
    void stateTextDisp();
    void endLine(bool isSkip);
    void callbackAttentionUICtrl(AppAttentionUICtrlMessage& message);

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _posObjects;
    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<StartingAttentionWindowUI> _windowUI;
    Ref<StartingAttentionTextUI> _textUI;
    SoundHandle _voiceHandleId;
    int32_t _textCount = 0;
};

}  // namespace tide
