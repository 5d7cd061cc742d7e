#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "home/ranking/home_ranking_data.h"

namespace tide {

class FwTextUIBase;
class Image;
class Sprite;

/// One row of the hall of fame: the place (a medal for the first three), the name and the score, with a coin for the
/// medal board and a trophy for the others. The player's own board is the same without a place.
class HomeRankingBoardUI final : public FwAnimUIBase {
public:
    enum class TextType { Rank, OutOfRank, Name, Score, Count };
    enum class BaseSpriteType { Normal, Mine, Count };
    // Places: a medal for the first three, the number up to 10,000; and the place of a board that has no row.
    static constexpr int64_t _rank1 = 1;
    static constexpr int64_t _rank2 = 2;
    static constexpr int64_t _rank3 = 3;
    static constexpr int64_t _rank10000 = 10000;
    static constexpr int64_t _noRanking = 99999;

    /// How a place is shown.
    enum class RankLook { Icon, Number, OutOfRank };
    static RankLook rankLook(int64_t rank);

    /// Shows a row of a kind of board; without a row, the player's name at no place. Filled before the board has
    /// initialised, it shows once it has.
    void init(RankingTypeId type, std::optional<HomeRankingData::RankingData> row, bool isOwn);
    void setRank(int64_t rank, bool isOwn);
    void setText(TextType type, std::string_view text);
    void setTextActive(TextType type, bool active);

    void startIn();
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isTextUIReady() const;

    /// What the board shows, for those who check it.
    const std::optional<HomeRankingData::RankingData>& getData() const { return _data; }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void stateOut();
    void apply();

    std::array<Ref<FwTextUIBase>, static_cast<size_t>(TextType::Count)> _textUIs;
    Ref<Image> _imageRank;
    std::array<Ref<Sprite>, 3> _spriteRankIcon;
    Ref<Image> _imageBase;
    std::array<Ref<Sprite>, static_cast<size_t>(BaseSpriteType::Count)> _spriteBase;
    Ref<SceneObject> _iconMedal;
    Ref<SceneObject> _iconHighScore;
    FwStateSimpleController<State> _stateCtrl{State::End};
    RankingTypeId _type = RankingTypeId::Invalid;
    std::optional<HomeRankingData::RankingData> _data;
    bool _isOwn = false;
    bool _initialized = false;
};

}  // namespace tide
