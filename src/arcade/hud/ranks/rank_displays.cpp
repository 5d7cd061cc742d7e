/*
 * Turns medal numbers into rank names and drives three small panels that show them. Two free
 * functions do the ranking; the panels hand them medal counts and write the results into their
 * text slots. Each panel hides itself at initialization and is shown by a start call, while its
 * per-frame update advances a state controller. The rank panel leaves the announcement to a panel
 * of its own, which counts down and goes away by itself.
 */
#include "arcade/hud/ranks/rank_displays.h"

#include "data/tables/home/stage_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_panel_states.h"
#include "player_data/save_data.h"

namespace tide {

TIDE_TYPE(CmnMedalRankUI);
TIDE_TYPE(FishingAnnounceRankUI);
TIDE_TYPE(FishingRankUI);

// Stops at the first rank that needs more than bestMedals, so the records must be sorted by rising
// need. With needs of 0, 100 and 300, a best of 150 gives the second as current and the third as
// next; exactly 100 already reaches the second. An empty table leaves both pointers null and isTop
// false.
UserRankStanding userRankStanding(std::span<const DataRecordUserRankEmpiricalValue> ranks, int bestMedals) {
    UserRankStanding standing;
    for (const auto& rank : ranks) {
        if (rank.needful_empirical_value > bestMedals) {
            standing.next = &rank;
            return standing;
        }
        standing.current = &rank;
    }
    standing.next = standing.current;
    standing.isTop = standing.current != nullptr;
    return standing;
}

// The thresholds fall from high to low and the first one met wins, so a new entry has to keep that
// order. A balance of 49 gets A, -1 gets C and -51 gets D.
std::string fishingRankLetter(int medal) {
    static constexpr struct {
        int from;
        const char* letter;
    } Letters[] = {{100, "SS"}, {50, "S"}, {30, "A"}, {0, "B"}, {-50, "C"}, {-100, "D"}};
    for (const auto& rank : Letters) {
        if (medal >= rank.from)
            return rank.letter;
    }
    return {};
}

// The user rank.

void CmnMedalRankUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_text", _text);
}

void CmnMedalRankUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Wait);
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void CmnMedalRankUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// The rank follows the most medals ever held, but the shortfall follows those held now: with a
// next need of 600, a best of 500 and 200 in hand, 400 are missing. Without save data or a first
// rank the texts stay as they are.
void CmnMedalRankUI::TextUpdate() {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    if (!player)
        return;
    const int medals = player->getMedalNum();
    const UserRankStanding standing =
        userRankStanding(DataTableUserRankEmpiricalValue::getAllRecord(), player->getMedalTillNowMaxNum());
    // Once current is set, next is set too, at the top to the same record, so the texts below read
    // it without a check.
    if (!standing.current)
        return;
    const auto set = [this](TextType type, const std::string& text) {
        if (const auto& slot = _text[toIndex(type)])
            slot->setText(text);
    };
    set(TextType::Medal,
        localText(TextGameMobile::Mobile_MedalPossession, medals, int{standing.next->needful_empirical_value}));
    set(TextType::UserLevel, localText(TextGameMobile::Mobile_UserLevel, standing.current->id + 1));
    set(TextType::NextMedal, standing.isTop ? localText(TextGameMobile::Mobile_UserLevelMaxText)
                                            : localText(TextGameMobile::Mobile_NextUserLevelMedal,
                                                        int{standing.next->needful_empirical_value} - medals));
}

void CmnMedalRankUI::startIn() {
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::In);
}

void CmnMedalRankUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// The announcement of a play's rank.

void FishingAnnounceRankUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_announceObj", _announceObj);
}

void FishingAnnounceRankUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &FishingAnnounceRankUI::stateIn});
    _stateCtrl.registerState(State::AnnounceWait, {this, &FishingAnnounceRankUI::stateAnnounceWait});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void FishingAnnounceRankUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// The countdown is set afresh on each call, so a second call during the wait gives the words their
// full five seconds again.
void FishingAnnounceRankUI::startInAnnounce() {
    setSceneObjectActive(true);
    stateIn();
    _stateCtrl.changeState(State::AnnounceWait);
    _announceDisplayWaitTime = _announceDisplayWait;
}

void FishingAnnounceRankUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void FishingAnnounceRankUI::stateIn() {
    if (!isPlayingAnimation())
        _stateCtrl.changeState(State::Wait);
}

void FishingAnnounceRankUI::stateAnnounceWait() {
    _announceDisplayWaitTime -= FwGameTime::getDeltaTime();
    if (_announceDisplayWaitTime <= 0)
        startOut();
}

// A play's rank.

void FishingRankUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_rankText", _rankText)("_announceObj", _announceObj);
}

void FishingRankUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Wait);
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void FishingRankUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void FishingRankUI::startInAnnounce() {
    if (_announceObj)
        _announceObj->startInAnnounce();
}

void FishingRankUI::setRank(int medal) {
    if (_rankText)
        _rankText->setText(fishingRankLetter(medal));
}

}  // namespace tide
