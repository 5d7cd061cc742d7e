#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "framework/script/fw_state_controller.h"
#include "home/ranking/home_ranking_data.h"
#include "menus/launcher/launcher_menu_ui.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwTextUIBase;
class HomeRankingBoardUI;
class HomeRankingDialogUI;
class HomeTitleUI;
class ScrollRect;
struct AppHomeRankingUICtrlMessage;

/// The hall of fame, which the home menu opens: the boards that ship with the game, one kind at a time, with the
/// player's own score under them. The kind button opens the dialog that chooses another; the one chosen last shows
/// first next time. Leaving goes back to the home menu.
class HomeRankingUI final : public LauncherMenuUI {
public:
    enum class TextType { UpdateDate, UpdateTime, NoRanking, Count };
    enum class ButtonId { RankingType, Close };
    /// The most boards kept for a kind of board.
    static constexpr int _boardMax = 100;

    void startIn(Action onClosed) override;
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    /// Builds the boards of the current kind afresh.
    void createRankingBoard();
    void openDialogNoRanking();
    void setText(TextType type, std::string_view text);
    void setTextActive(TextType type, bool active);
    bool isTextUIReady() const;
    /// Lets go of the copied boards.
    void Release();

    // What the screen shows, for those who check it.
    RankingTypeId getRankingType() const { return _rankingType; }
    const std::vector<Ref<HomeRankingBoardUI>>& getBoards() const { return _boards; }
    Ref<HomeRankingBoardUI> getOwnBoard() const { return _rankingBoardOwn; }
    bool isNoRanking() const { return _openNoRankingDialog; }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;
    void changeState(State state);
    void stateOut();
    void onRankingCtrl(AppHomeRankingUICtrlMessage& message);
    void onTypeButton();
    void onCloseButton();
    void onDialogMade(Ref<HomeRankingDialogUI> dialog);
    void onDialogEnded();
    void bindBackKey();
    void onBackKey();
    void setTypeButtonName();

    std::array<Ref<FwTextUIBase>, static_cast<size_t>(TextType::Count)> _textUIs;
    Ref<HomeTitleUI> _titleText;
    Ref<FwTextUIBase> _text;
    Ref<HomeRankingBoardUI> _rankingBoardCopy;
    Ref<HomeRankingBoardUI> _rankingBoardOwn;
    Ref<ButtonUI> _button;
    Ref<ButtonUI> _closeButton;
    Ref<SceneObject> _ownBoardBg;
    Ref<ScrollRect> _scrollRect;
    bool _preScreenDispMedal = false;
    FwStateSimpleController<State> _stateCtrl{State::End};
    RankingTypeId _rankingType = RankingTypeId::TotalGetMedal;
    std::vector<Ref<HomeRankingBoardUI>> _boards;
    bool _openNoRankingDialog = false;
    HomeRankingData::Ranking _ranking;
    Ref<HomeRankingDialogUI> _dialog;
    bool _isDialogRequested = false;
    Action _onClosed;
};

}  // namespace tide
