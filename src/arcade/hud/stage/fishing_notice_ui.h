#pragma once

#include <array>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"
#include "messages/hud/notice_messages.h"

namespace tide {

class FwTextUIBase;
class Image;
class Sprite;

/// The banner that tells the player, in the middle of a play, that something waits outside it: a mission cleared, the
/// medal roulette ready again, a card pack or a machine upgrade. It slides in, stays two seconds, slides out and tells
/// the stage that it has gone, so that the stage can show the next.
class ArcadeFishingNoticeUI final : public FwAnimUIBase {
public:
    enum class TextType { NoticeContent, Count };
    /// The calm board for news of the play, the bright one for something to spend medals on.
    enum class BoardType { Normal, Important, Count };

    /// The board of each kind of notice.
    static constexpr std::array<BoardType, toIndex(ArcadeFishingNoticeType::Count)> BOARD_TYPES{
        BoardType::Normal, BoardType::Normal, BoardType::Important, BoardType::Important};
    static constexpr float STAY_TIME = 2.0f;

    void initScript() {}
    /// Shows the notice's words on its board, drawn over its neighbours. Called again while it shows, it starts over.
    void startIn(ArcadeFishingNoticeType noticeType);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    /// Coming in or standing, not yet on its way out.
    bool isShowing() const {
        return _stateCtrl.checkCurrentState(State::In) || _stateCtrl.checkCurrentState(State::Stay);
    }
    BoardType getBoardType() const { return _boardType; }

    void setText(TextType textType, std::string_view text);
    bool isTextUIReady() const;

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateOut();

    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    Ref<Image> _boardImage;
    std::array<Ref<Sprite>, toIndex(BoardType::Count)> _boardSprites;
    Ref<Image> _boardEffImage;
    std::array<Ref<Sprite>, toIndex(BoardType::Count)> _boardEffSprites;
    FwStateSimpleController<State> _stateCtrl{State::End};
    FwTimeWaiter _timeWaiter;
    BoardType _boardType = BoardType::Normal;
};

}  // namespace tide
