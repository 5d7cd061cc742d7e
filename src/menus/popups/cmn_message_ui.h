#pragma once

#include <array>
#include <string>

#include "data/sound/sound_ids.h"
#include "framework/media/assets/fw_resource_load_data.h"
#include "framework/system/fw_placement.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/ui/fw_ui_button.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwRichTextUI;
struct AppCmnMessageRequest;

/// A short notice: one text, shown for the length of its one clip, which brings it in, holds it and takes it out. A
/// tap on it plays a sound and starts the clip again, unless touches pass through it. It runs through pauses.
class CmnMessageUI final : public FwAnimUIBase {
public:
    enum class TextType { Message, Count };

    void startIn(const std::string& message, Action callback, bool isTouchThrough = false);
    void setText(TextType type, const std::string& text);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, End };
    enum class AnimId { InOut };

    void processAwake() override;
    bool processLoadWait() override;
    void processUpdate() override;
    void onButtonEvent(FwUIButtonEvent event, uint32_t id, Ref<ButtonUIBase> button);

    std::array<Ref<FwRichTextUI>, toIndex(TextType::Count)> _textUIs;
    Ref<ButtonUI> _button;
    FwStateSimpleController<State> _stateCtrl{State::End};
    SoundSe _seId = SoundSe::se_system_decide;
    Action _callback;
};

/// Keeps at most one simple message window open, for whoever sends AppCmnMessageRequest. A new request takes the old
/// window away without its end being told.
class CmnMessageHost final : public FwScriptBase {
public:
    static inline const FwResourceLoadData WindowResource{
        "builtin/_res_/ui/mobile/screenw/w_000/prefabs/pf_mobile_message_screenw", "Pf_Mobile_Message_ScreenW"};

    void OpenCmnMessage(const std::string& text, Action callback, CanvasType canvas, bool isTouchThrough = false);
    void CloseCmnMessage();
    bool isOpen() const { return _isWaiting || _cmnMessageUI; }

private:
    void processAwake() override;
    void onRequest(AppCmnMessageRequest& request);
    void onWindowMade(Ref<CmnMessageUI> window);
    void onWindowEnd();

    Ref<CmnMessageUI> _cmnMessageUI;
    std::string _cmnMessageText;
    Action _callback;
    bool _isTouchThrough = false;
    bool _isWaiting = false;  ///< A window has been asked for and has not come yet.
};

}  // namespace tide
