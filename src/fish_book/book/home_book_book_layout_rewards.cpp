// The book's payouts: a tapped fish, the whole book at once, and the crown bonuses; and the help that lists them.

#include "data/sound/sound_acc.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/fishbook_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "fish_book/book/fish_book_rewards.h"
#include "fish_book/book/home_book_book_layout_ui.h"
#include "fish_book/spreads/home_book_book_ui.h"
#include "fish_book/top/home_book_add_medal.h"
#include "messages/home/home_layout_messages.h"
#include "messages/popup/popup_messages.h"
#include "messages/tutorial/help_messages.h"
#include "messages/ui/overlay_messages.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/tutorial_manager.h"
#include "ui/buttons/button_ui.h"

namespace tide {

namespace {

using BonusType = FishBookUIParam::FishBookBonusType;

// The longest that step 1 of a payout waits for the fade before it goes on by itself.
constexpr float FadeWaitSeconds = 0.4f;

using ClassRewardType = HomeBookBookLayoutUI::ClassRewardType;

// The order here is the order of the lines in the help. bonusHelpMessage() also uses the index
// into this table as the index into _fishBookFishList, so the two must keep the same slots. Each
// class stands here once, so a fish can fill one slot at most.
constexpr std::array<HomeBookBookLayoutUI::ClassReward, static_cast<size_t>(ClassRewardType::Count)> ClassRewards{{
    {FishClassId::NORMAL, TextGameMobile::Mobile_FishBook_BonusPopup_ClassNormal},
    {FishClassId::SUPER, TextGameMobile::Mobile_FishBook_BonusPopup_ClassSuper},
    {FishClassId::GOLD, TextGameMobile::Mobile_FishBook_BonusPopup_ClassGold},
    {FishClassId::GREAT, TextGameMobile::Mobile_FishBook_BonusPopup_ClassGrate},
    {FishClassId::MONSTER, TextGameMobile::Mobile_FishBook_BonusPopup_ClassMonster},
    {FishClassId::GOLD_MONSTER, TextGameMobile::Mobile_FishBook_BonusPopup_ClassGoldMonster},
    {FishClassId::OTAKARA, TextGameMobile::Mobile_FishBook_BonusPopup_ClassRare},
    {FishClassId::SHACHIHOKO, TextGameMobile::Mobile_FishBook_BonusPopup_ClassRareShachihoko},
}};

}  // namespace

const std::array<HomeBookBookLayoutUI::ClassReward, static_cast<size_t>(HomeBookBookLayoutUI::ClassRewardType::Count)>&
HomeBookBookLayoutUI::classRewards() {
    return ClassRewards;
}

// Starts the payout of the rewards named in a message; onBookMessage() lets it through only while
// the book rests and no detail page is open. The list is copied because the payout runs on over
// many updates after the message has gone.
void HomeBookBookLayoutUI::getReward(const std::vector<AppHomeBookCtrlMessage::GetRewardData>& items) {
    _getRewardDatas = items;
    _fishSaveList.clear();
    for (const auto& item : _getRewardDatas) {
        // An entry without a fish still counts towards the medals, but there is no fish to mark as
        // paid for it.
        if (isValidId(item._fishId))
            _fishSaveList.push_back(item._fishId);
    }
    _stateCtrl.changeState(State::GetReward);
}

// Collects the whole book, not just the open spread. The open spread's entries come from _bookUI;
// the spreads before and after it are summed into one entry each, placed at the arrow that leads
// to them. With five spreads and _currentPage 2, the left sum covers spreads 0 and 1 and the right
// one 3 and 4. Both sums are taken before the loop below marks the fish as paid.
void HomeBookBookLayoutUI::startAllGetReward() {
    _getRewardDatas.clear();
    _bookUI->addGetRewardData(_getRewardDatas);
    const int spreads = static_cast<int>(_bookData->getFishBookPageDataArray().size());
    if (const int before = getPageMedalNum(0, _currentPage); before > 0) {
        // This amount stands for several fish, so it carries no id; the loop below puts the fish
        // themselves on the save list.
        _getRewardDatas.push_back({_buttons[toIndex(ButtonId::ArrowL)]->getPosition(), before, FishId::Invalid});
        _medals[toIndex(MedalId::Left)]->setActive(false);
    }
    if (const int after = getPageMedalNum(_currentPage + 1, spreads); after > 0) {
        _getRewardDatas.push_back({_buttons[toIndex(ButtonId::ArrowR)]->getPosition(), after, FishId::Invalid});
        _medals[toIndex(MedalId::Right)]->setActive(false);
    }
    _results.clear();
    _fishSaveList.clear();
    for (auto& spread : _bookData->getFishBookPageDataArray()) {
        for (auto& fish : spread.getFishDataArray()) {
            if (!fish.canGetReward())
                continue;
            // From here on canGetReward() is false for this fish, so another pass over the book
            // leaves it out.
            fish.finishGetReward();
            _results.push_back({fish._fishId, AppGameOpenData::getFishBookMedal(fish._fishId)});
            _fishSaveList.push_back(fish._fishId);
        }
    }
    updateGetAllButton();
    _stateCtrl.changeState(State::GetRewardAll);
}

// One step of the sequence that both payouts share, run from the state's update: fade in, wait,
// pay, wait for the medals to be counted, fade out. A single payout ends at step 4; collecting
// everything goes on to a dialog, waits at step 5 and finishes in the default branch.
void HomeBookBookLayoutUI::payout(int step, bool isAll) {
    switch (step) {
        case 0:
            AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::Main);
            _fadeTimer.initTimer(FadeWaitSeconds);
            _stateCtrl.nextStep();
            break;
        // Either the timer or onHalfFade() ends this step. onHalfFade() acts only while the step
        // is 1, so an answer that comes after the timer has run out cannot skip a later step.
        case 1:
            // The fade answers when it is done; a missing fade does not hold the payout.
            if (_fadeTimer.update())
                _stateCtrl.nextStep();
            break;
        case 2: {
            AppHomeLayoutCtrlMessage::sendMsg_DispMedal();
            // The save is written before the medal display is refreshed and before the animation
            // starts. The step moves on in the same call, so this runs once per payout, and a book
            // closed during the animation has already been paid.
            saveBookData();
            AppHomeLayoutCtrlMessage::sendMsg_UpdateMedal();
            SoundAcc::playSE(SoundSe::se_arcademenu_roulette_get002);
            _addMedalUI->startIn(getAllGetMedal());
            _stateCtrl.nextStep();
            break;
        }
        case 3:
            if (_addMedalUI->isEnd())
                _stateCtrl.nextStep();
            break;
        case 4:
            AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::Main);
            AppHomeLayoutCtrlMessage::sendMsg_HideMedal();
            // The list has to last until here: step 2 needs it both for the save and for the sum
            // that the animation shows.
            _getRewardDatas.clear();
            checkArrow();
            if (!isAll) {
                _stateCtrl.changeState(State::Stay);
                AppHomeFooterButtonUICtrlMessage::sendMsg_UpdateBadge();
                updateGetAllButton();
                break;
            }
            AppMobileCommonPopupUICtrlMessage::startPopupIn(
                {.titleText = localText(TextGameMobile::Mobile_Book_GetRewardAll_Title),
                 .msgText = rewardAllMessage(),
                 .action = {this, &HomeBookBookLayoutUI::onRewardAllClosed},
                 .cancelAction = {this, &HomeBookBookLayoutUI::onRewardAllClosed}},
                true);
            _stateCtrl.nextStep();
            break;
        case 5: break;  // The dialog's OK moves on.
        // Reached only through onRewardAllClosed(), so the badge is refreshed after the dialog has
        // gone.
        default:
            AppHomeFooterButtonUICtrlMessage::sendMsg_UpdateBadge();
            _stateCtrl.changeState(State::Stay);
            break;
    }
}

void HomeBookBookLayoutUI::saveBookData() {
    // The medals and the marks of what they pay for reach the save together: a save between them would pay twice,
    // or not at all.
    FishBookRewards::payFish(_getRewardDatas, _fishSaveList);
    // Only the fish list is emptied. The medal list is still needed by getAllGetMedal() later in
    // the same step.
    _fishSaveList.clear();
}

void HomeBookBookLayoutUI::stateGetReward() {
    payout(_stateCtrl.getStateStep(), false);
}

void HomeBookBookLayoutUI::stateGetRewardAll() {
    payout(_stateCtrl.getStateStep(), true);
}

// Both the dialog's OK and its cancel end here. The first call moves past step 5, so a second one,
// or one that comes in another state, does nothing.
void HomeBookBookLayoutUI::onRewardAllClosed() {
    if (!_stateCtrl.checkCurrentState(State::GetRewardAll) || _stateCtrl.getStateStep() != 5)
        return;
    _stateCtrl.nextStep();
    setBackKey();
}

std::string HomeBookBookLayoutUI::rewardAllMessage() const {
    // One fish pays "its" medals, more pay "their".
    std::string text =
        (_results.size() == 1 ? localText(TextGameMobile::Mobile_Book_GetRewardAll_Text1One)
                              : localText(TextGameMobile::Mobile_Book_GetRewardAll_Text1, _results.size())) +
        "\n";
    // The heading ends in a line break and each fish starts with one, which leaves an empty line
    // between them. A fish without a table row keeps its line and its medals, with an empty name.
    for (const GetRewardResult& result : _results) {
        const auto* fish = DataTableFish::find(result._fishId);
        text += "\n" + localText(TextGameMobile::Mobile_Book_GetRewardAll_Text2,
                                 fish ? localText(fish->name_label) : std::string(), result._medal);
    }
    return text + "\n";
}

// Crown bonuses.

void HomeBookBookLayoutUI::startGetBonusRewardCheck() {
    // Called when the book has opened and again after each bonus, so several due crowns play one
    // after another until none is left. Each crown takes one hold on the input, given back at the
    // end of stateGetBonusReward() or, if the book is destroyed first, in processOnDestroy().
    if (const auto crown = FishBookRewards::nextDueBonus(*_bookData)) {
        AppHomeScreenUICtrlMessage::sendMsg_AddProhibitInputCount();
        _isGetReawrd = true;
        _bonusRewardSaveType = *crown;
        _stateCtrl.changeState(State::GetBonusReward);
        return;
    }
    _stateCtrl.changeState(State::Stay);
    // The flag lasts until the book closes, so the voice stays silent once a bonus has been shown
    // in this opening.
    if (!_isGetReawrd)
        SoundAcc::playVoice(SoundVoice::vo_arc_fishsel_lead);
    // The lesson's book explains itself once it has opened; the help of the book's rewards comes with it.
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->isFirstTutorial() && tutorial->getTutorialStep() == TutorialStep::Phase6_5_tips) {
        AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(HelpId::TipsMobile_018_ScreenO, true, false);
        AppTutorialCtrlMessage::sendMsg_setupTutorialHelpReed({HelpId::TipsMobile_014_ScreenO});
    }
}

// Plays and pays one crown: its effect, the completion display, the payment, the medal count, then
// the clean-up. Unlike payout(), it doesn't wait for the fade's answer; steps 1, 3 and 5 wait for
// the effects themselves.
void HomeBookBookLayoutUI::stateGetBonusReward() {
    const BonusType crown = _bonusRewardSaveType;
    switch (_stateCtrl.getStateStep()) {
        case 0:
            _bookUI->startCrownEffect(true, crown);
            SoundAcc::playSE(SoundSe::se_common_infight_max);
            _stateCtrl.nextStep();
            break;
        case 1:
            if (_bookUI->isEndCrownEffect(crown))
                _stateCtrl.nextStep();
            break;
        case 2:
            AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::Main);
            _bookUI->startCompleteUI(getBonusMedal(), crown);
            _stateCtrl.nextStep();
            break;
        case 3:
            if (_bookUI->isCompleteEffect())
                _stateCtrl.nextStep();
            break;
        case 4: {
            AppHomeLayoutCtrlMessage::sendMsg_DispMedal();
            // Read once, so that the amount saved and the amount animated are the same.
            const int medals = getBonusMedal();
            // The bonus and its mark reach the save together.
            FishBookRewards::payBonus(_bookData->getStageId(), crown, medals);
            AppHomeLayoutCtrlMessage::sendMsg_UpdateMedal();
            SoundAcc::playSE(SoundSe::se_arcademenu_roulette_get002);
            _addMedalUI->startIn(medals);
            _stateCtrl.nextStep();
            break;
        }
        case 5:
            if (_addMedalUI->isEnd())
                _stateCtrl.nextStep();
            break;
        default:
            AppHomeLayoutCtrlMessage::sendMsg_HideMedal();
            AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::Main);
            _bookUI->deleteCompleteEffect();
            _bookUI->startCrownEffect(false, crown);
            _stateCtrl.changeState(State::GetBonusCheck);
            // The check comes before the hold is given back. If another crown is due it takes its
            // own hold first, so the count goes from 1 to 2 and back to 1, and input does not open
            // between two crowns.
            startGetBonusRewardCheck();
            AppHomeScreenUICtrlMessage::sendMsg_SubProhibitInputCount();
            break;
    }
}

// The help.

void HomeBookBookLayoutUI::openBonusData() {
    AppMobileCommonPopupUICtrlMessage::startPopupIn(
        {.titleText = localText(TextGameMobile::Mobile_FishBook_BonusPopup_Title),
         .msgText = bonusHelpMessage(),
         .action = {this, &HomeBookBookLayoutUI::onPopupClosed},
         .cancelAction = {this, &HomeBookBookLayoutUI::onPopupClosed},
         .picture = _rewardsPicture},
        true);
    // processAwake() registers no handler for this state, so the book waits in it until
    // onPopupClosed() brings it back to Stay.
    _stateCtrl.changeState(State::GetBonusRewardPopup);
}

void HomeBookBookLayoutUI::onPopupClosed() {
    if (_stateCtrl.checkCurrentState(State::GetBonusRewardPopup))
        _stateCtrl.changeState(State::Stay);
}

// Builds the help text. The first book row found for a class, in table order, gives the medals
// shown for that class. The rows found are kept in _fishBookFishList as pointers into the table,
// so the table must keep its rows in place as long as this object uses them.
std::string HomeBookBookLayoutUI::bonusHelpMessage() {
    for (const auto& row : DataTableArcadeFishbookFish::getAllRecord()) {
        const auto* fish = DataTableFish::find(row.fish_id);
        if (!fish)
            break;
        for (size_t slot = 0; slot < ClassRewards.size(); ++slot) {
            // A slot filled earlier, even by a previous opening of the help, is left as it is.
            if (ClassRewards[slot].fishClass == fish->class_id && !_fishBookFishList[slot])
                _fishBookFishList[slot] = &row;
        }
        if (std::ranges::all_of(_fishBookFishList, [](const auto* filled) { return filled != nullptr; }))
            break;
    }
    const std::string separator = localText(TextGameMobile::Mobile_FishBook_BonusPopup_Line);
    std::vector<std::string> lines{localText(TextGameMobile::Mobile_FishBook_BonusPopup_ClassReward), separator};
    for (size_t slot = 0; slot < ClassRewards.size(); ++slot) {
        // A class without a fish in any book pays nothing, and shows so.
        const int medals = _fishBookFishList[slot] ? _fishBookFishList[slot]->get_medal : 0;
        lines.push_back(localText(ClassRewards[slot].line, medals));
    }
    lines.push_back(separator);
    lines.push_back(localText(TextGameMobile::Mobile_FishBook_BonusPopup_CrownComplete));
    lines.push_back(separator);
    const auto bonuses = DataTableArcadeFishbookBonus::getAllRecord();
    // The help shows the first bonus row for all books, while the bonus paid is looked up by the
    // book's own id in getBonusMedal(). An empty table gives a default record, since front() needs
    // at least one row.
    const DataRecordArcadeFishbookBonus first = bonuses.empty() ? DataRecordArcadeFishbookBonus{} : bonuses.front();
    lines.push_back(localText(TextGameMobile::Mobile_FishBook_BonusPopup_CrownBonze, first.bronze_bonus_medal));
    lines.push_back(localText(TextGameMobile::Mobile_FishBook_BonusPopup_CrownSilver, first.silver_bonus_medal));
    lines.push_back(localText(TextGameMobile::Mobile_FishBook_BonusPopup_CrownGold, first.gold_bonus_medal));
    lines.push_back(separator);
    // The text opens with an empty line and ends without a break: lines a, b and c become
    // "\na\nb\nc".
    std::string text = "\n";
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    return text;
}

}  // namespace tide
