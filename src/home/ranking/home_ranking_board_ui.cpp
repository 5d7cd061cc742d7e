/*
 * Fills one row of a ranking list from a place, a name and a score. init stores the data and calls
 * apply, which spreads it over the texts and icons. Until the board has initialised, setText
 * writes empty strings and setTextActive keeps the texts active, so processInitialize calls apply
 * again to put the real values in. Showing and hiding go through the state controller, without
 * clips.
 */
#include "home/ranking/home_ranking_board_ui.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {

TIDE_TYPE(HomeRankingBoardUI);

void HomeRankingBoardUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_textUIs", _textUIs)("_imageRank", _imageRank)("_spriteRankIcon", _spriteRankIcon);
    fields("_imageBase", _imageBase)("_spriteBase", _spriteBase);
    fields("_iconMedal", _iconMedal)("_iconHighScore", _iconHighScore);
}

void HomeRankingBoardUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &HomeRankingBoardUI::stateIn});
    _stateCtrl.registerState(State::Out, {this, &HomeRankingBoardUI::stateOut});
}

bool HomeRankingBoardUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isTextUIReady();
}

bool HomeRankingBoardUI::isTextUIReady() const {
    return isScriptsReady(_textUIs);
}

void HomeRankingBoardUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    _initialized = true;
    // A board filled before now shows its row only now; the player's board stays the player's, without a place.
    if (_type != RankingTypeId::Invalid)
        apply();
    setUpdateFlag(UpdateType::Update, true);
}

void HomeRankingBoardUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeRankingBoardUI::startIn() {
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::In);
}

void HomeRankingBoardUI::startOut() {
    _stateCtrl.changeState(State::Out);
}

// There is no clip to wait for, so the board goes on to Stay as soon as this state runs.
void HomeRankingBoardUI::stateIn() {
    _stateCtrl.changeState(State::Stay);
}

void HomeRankingBoardUI::stateOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

void HomeRankingBoardUI::init(RankingTypeId type, std::optional<HomeRankingData::RankingData> row, bool isOwn) {
    // An Invalid type changes nothing: what an earlier call stored stays on the board.
    if (type == RankingTypeId::Invalid)
        return;
    _type = type;
    _data = std::move(row);
    _isOwn = isOwn;
    apply();
}

void HomeRankingBoardUI::apply() {
    // Without a row the place is 99999, which lies beyond 10,000 and so reads as out of rank; the
    // score is 0 and the name comes from the save, or is empty without one.
    const int64_t rank = _data ? _data->_rank : _noRanking;
    const int64_t score = _data ? _data->_score : 0;
    std::string name;
    if (_data)
        name = _data->_name;
    else if (const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData())
        name = player->getUserName();
    setRank(rank, _isOwn);
    setText(TextType::Name, name);
    // The two icons exclude each other: each type of board lights exactly one.
    if (_iconMedal)
        _iconMedal->setActive(_type == RankingTypeId::TotalGetMedal);
    if (_iconHighScore)
        _iconHighScore->setActive(_type != RankingTypeId::TotalGetMedal);
    setText(TextType::Score, HomeUIUtility::getCommaText(score));
    if (_imageBase && _spriteBase[toIndex(BaseSpriteType::Normal)])
        _imageBase->sprite = _spriteBase[toIndex(BaseSpriteType::Normal)];
}

// Place 3 gives Icon, 4 and 10,000 give Number, 10,001 gives OutOfRank. Place 0 also gives Number,
// since only the upper bound is tested after the icons.
HomeRankingBoardUI::RankLook HomeRankingBoardUI::rankLook(int64_t rank) {
    if (rank >= _rank1 && rank <= _rank3)
        return RankLook::Icon;
    return rank <= _rank10000 ? RankLook::Number : RankLook::OutOfRank;
}

void HomeRankingBoardUI::setRank(int64_t rank, bool isOwn) {
    const RankLook look = rankLook(rank);
    if (_imageRank) {
        _imageRank->object().setActive(look == RankLook::Icon);
        // Places start at 1 and the sprites at 0, so place 3 takes sprite 2. The test for Icon
        // must come first, as it keeps the index within 0 to 2.
        if (look == RankLook::Icon && _spriteRankIcon[static_cast<size_t>(rank - 1)])
            _imageRank->sprite = _spriteRankIcon[static_cast<size_t>(rank - 1)];
    }
    // The player's own board hides the number but not the out-of-rank text. An own row ranked 0
    // therefore shows no place at all.
    setTextActive(TextType::Rank, look == RankLook::Number && !isOwn);
    setTextActive(TextType::OutOfRank, look == RankLook::OutOfRank);
    if (look == RankLook::Number)
        setText(TextType::Rank, HomeUIUtility::getCommaText(rank));
    if (look == RankLook::OutOfRank)
        setText(TextType::OutOfRank, localText(TextGameMobile::Mobile_Ranking_OutOfRank));
}

void HomeRankingBoardUI::setText(TextType type, std::string_view text) {
    if (const Ref<FwTextUIBase>& field = _textUIs[toIndex(type)])
        field->setText(_initialized ? text : std::string_view());
}

void HomeRankingBoardUI::setTextActive(TextType type, bool active) {
    if (const Ref<FwTextUIBase>& field = _textUIs[toIndex(type)])
        field->setSceneObjectActive(_initialized ? active : true);
}

}  // namespace tide
