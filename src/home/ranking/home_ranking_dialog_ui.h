#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/ids/home_ids.h"
#include "data/ids/stage_ids.h"
#include "engine/core/callback.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/ui/fw_ui_base.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwTextUIBase;
class Image;
class Sprite;

/// How a choice of the ranking dialog looks: locked behind a padlock, under the name of a stage still to be found,
/// and whether it can be chosen.
struct RankingButtonLook {
    bool isLocked = false;
    bool isPlaceholderName = false;
    bool isEnable = true;

    bool operator==(const RankingButtonLook&) const = default;
};

/// The rule behind it. `stage` is 0 for the sum of all stages, which is always open; `isOnSale` whether the good that
/// opens the stage can be bought; the treasure stage opens by being played once it has been revealed.
RankingButtonLook rankingButtonLook(ArcadeStageId stage, bool isOpen, bool isOnSale, int playCount,
                                    bool isTreasureRevealed);

/// One choice of the dialog: a board of high scores.
class HomeRankingDialogButtonUI final : public FwUIBase {
public:
    using ClickListener = Callback<void(uint32_t, Ref<ButtonUIBase>)>;

    /// Names it, decides its look from the stage's state and brings it in.
    void startIn(uint32_t buttonId, std::string_view name, ClickListener onClick, ArcadeStageId stageId,
                 RankingTypeId rankingType);
    void startOut() {}
    /// Lights it when it is the board shown; a locked one keeps its look.
    void checkRankingType(RankingTypeId type);
    bool isEnable() const { return _enable; }
    RankingTypeId getRankingType() const { return _rankingType; }
    Ref<ButtonUI> getButton() const { return _button; }

    void describe(Fields& fields) override;

private:
    bool processLoadWait() override;

    Ref<ButtonUI> _button;
    Ref<Image> _imageIcon;
    Ref<Sprite> _spriteLock;
    Ref<Sprite> _spriteShop;  ///< Kept for the look of goods on sale, which the dialog does not show.
    RankingTypeId _rankingType = RankingTypeId::Invalid;
    bool _enable = false;
};

/// The dialog over the hall of fame that chooses the board: the medals gained, the sum of all stages, or one stage.
/// Choosing tells the screen by `AppHomeRankingUICtrlMessage`; closed either way, it calls its owner back.
class HomeRankingDialogUI final : public FwAnimUIBase {
public:
    enum class TextType { Title, CaptionMedal, CaptionHighScore, Count };
    enum class ButtonId : uint32_t {
        Colse,
        TotalMedal,
        HighScoreTotal,
        HighScoreSango,
        HighScoreBlueHole,
        HighScoreRuins,
        HighScoreShip,
        HighScoreDeepSea,
        HighScoreRock,
        HighScoreTreasure
    };
    /// The ids of the high-score choices run from here, for this many.
    static constexpr uint32_t HighScoreStart = 2;
    static constexpr uint32_t HighScoreEnd = 10;
    static constexpr uint32_t HighScoreNum = 8;

    void startIn(RankingTypeId type, Action onEnded);
    void startOut();
    void checkButtonType(RankingTypeId type);
    /// Lets go of the high-score choices.
    void Release();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    void setText(TextType type, std::string_view text);
    void setTextActive(TextType type, bool active);
    bool isTextUIReady() const;

    /// The board that a choice shows; Invalid for the close button and anything else.
    static RankingTypeId rankingTypeOf(ButtonId id);
    const std::vector<Ref<HomeRankingDialogButtonUI>>& getHighScoreButtons() const { return _buttonHighScoreList; }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;
    void init();
    void stateOut();
    void onClick(uint32_t id, Ref<ButtonUIBase> button);
    void onBackKey();

    std::array<Ref<FwTextUIBase>, static_cast<size_t>(TextType::Count)> _textUIs;
    Ref<ButtonUI> _buttonClose;
    Ref<ButtonUI> _buttonMedal;
    Ref<HomeRankingDialogButtonUI> _buttonHighScoreCopy;
    std::vector<Ref<HomeRankingDialogButtonUI>> _buttonHighScoreList;
    FwStateSimpleController<State> _stateCtrl{State::End};
    RankingTypeId _rankingType = RankingTypeId::HighScoreSango;
    Action _callback;
};

}  // namespace tide
