/*
 * Draws the shelf of stage books and the total of fish collected. The shelf's startIn() gives each
 * book widget a reference to its stage record; the book keeps a pointer to it and reads it again
 * for badges and taps, so the vector of records must stay alive and must not reallocate while the
 * shelf is in use. A tap on an open book sends a ClickBook message and, at one tutorial step, also
 * moves the lesson on. The total is worked out on its own from a list of records and keeps none of
 * them.
 */
#include "fish_book/shelf/home_book_top_stage_books_ui.h"

#include <optional>

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/problems.h"
#include "engine/ui/image.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "messages/home/home_book_messages.h"
#include "messages/home/home_layout_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "messages/ui/overlay_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "ui/buttons/button_ui.h"
#include "ui/tabs/home_ui_utility.h"
#include "ui/widgets/home_roulette_text_ui.h"

namespace tide {

TIDE_TYPE(HomeBookTopStageBookUI);
TIDE_TYPE(HomeBookTopStageBooksUI);
TIDE_TYPE(HomeBookTopAchievementUI);

namespace {

using SpriteBook = HomeBookTopStageBookUI::SpriteBook;

// Inactive doubles as the answer for a stage without a cover, which pictureOf() relies on to
// return nothing.
SpriteBook coverOf(ArcadeStageId stage) {
    switch (stage) {
        case ArcadeStageId::Sango: return SpriteBook::Sango;
        case ArcadeStageId::Bluehole: return SpriteBook::BlueHole;
        case ArcadeStageId::Ruins: return SpriteBook::Ruins;
        case ArcadeStageId::Ship: return SpriteBook::Ship;
        case ArcadeStageId::DeepSea: return SpriteBook::DeepSea;
        case ArcadeStageId::Rock: return SpriteBook::Rock;
        case ArcadeStageId::Otakara: return SpriteBook::Treasure;
        default: return SpriteBook::Inactive;
    }
}

/// The stage's own picture; none for a stage that has no book picture.
std::optional<HomeBookTopStageBookUI::SpriteStage> pictureOf(ArcadeStageId stage) {
    const SpriteBook cover = coverOf(stage);
    if (cover == SpriteBook::Inactive)
        return std::nullopt;
    // SpriteStage lists the same stages in the same order as SpriteBook but has no leading
    // Inactive, hence the minus one: Ship is 4 as a cover and 3 as a picture. A stage added to one
    // enum must be added at the same place in the other, or the pictures shift.
    return static_cast<HomeBookTopStageBookUI::SpriteStage>(static_cast<int>(cover) - 1);
}

}  // namespace

// A book.

void HomeBookTopStageBookUI::describe(Fields& fields) {
    // The required fields are used below without a null check. The two plain ones at the end, the
    // badge animation and the glow, are tested before each use.
    AppAnimUIBase::describe(fields);
    fields.required("_textUIs", _textUIs)("_button", _button)("_imageBook", _imageBook)("_imageStage", _imageStage);
    fields.required("_imageLock", _imageLock);
    fields.required("_objUnlockCondition", _objUnlockCondition)("_objFishCountLock", _objFishCountLock);
    fields.required("_objFishCountNormal", _objFishCountNormal)("_objFishCountComplete", _objFishCountComplete);
    fields.required("_imageBadge", _imageBadge)("_spriteBooks", _spriteBooks)("_spriteStages", _spriteStages);
    fields.required("_spriteBadges", _spriteBadges)("_crownList", _crownList)("_noticeReward", _noticeReward);
    fields("_animBadge", _animBadge)("_noticeRewardEffect", _noticeRewardEffect);
}

bool HomeBookTopStageBookUI::processLoadWait() {
    // startIn() writes to the text widgets and may start the balloon, so the book is not ready
    // before they are.
    return AppAnimUIBase::processLoadWait() && isScriptsReady(_textUIs) && _noticeReward->isScriptReady();
}

void HomeBookTopStageBookUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &HomeBookTopStageBookUI::stateIn});
}

void HomeBookTopStageBookUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    _button->addButtonEventClickListner({this, &HomeBookTopStageBookUI::callbackButtonClick});
    // The book answers a press itself: with the opening sound, or the closed one.
    _button->setPressSE(SoundSe::Invalid);
    // The state is still End only if startIn() has not run yet. A book started before its
    // initialize is already in In and must not be hidden again.
    if (_stateCtrl.checkCurrentState(State::End))
        setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeBookTopStageBookUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeBookTopStageBookUI::stateIn() {
    // In lasts only until the controller runs this handler. Taps are accepted from Stay onwards.
    _stateCtrl.changeState(State::Stay);
}

void HomeBookTopStageBookUI::setText(TextType type, const std::string& text) {
    _textUIs[toIndex(type)]->setText(text);
}

void HomeBookTopStageBookUI::startIn(FishBookUIParam::FishBookStageData& data) {
    // The record is kept by address, not copied, so later badge updates and taps see its current
    // values.
    _data = &data;
    const bool enabled = data.getEnable();
    const bool isTreasure = data.getStageIndex() == AppDef::StageIdx::Otakara;
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    const bool treasureShown = isTreasure && player && player->isTreasureOpenDirection();
    const int selectIndex = HomeUIUtility::getSelectIndex(data.getStageIndex());

    // Cover and name.
    _imageBook->sprite = _spriteBooks[toIndex(enabled ? coverOf(data.getArcadeStage()) : SpriteBook::Inactive)];
    // An open book shows its name. A closed ordinary stage shows it once the shop offers it, but
    // the treasure stage waits for the player's treasure flag: closed, on offer and with the flag
    // unset, it still gets the unknown name.
    const bool named = enabled || treasureShown || (!isTreasure && data.getShopEnable());
    setText(TextType::StageName,
            named ? localText(data.getTextStageLabel()) : HomeUIUtility::getUnknownStageName(selectIndex));

    // The stage's picture; a stage without one keeps what it shows.
    if (const auto picture = pictureOf(data.getArcadeStage()))
        _imageStage->sprite = _spriteStages[toIndex(*picture)];

    // Lock, or what opens the stage.
    const bool buyable = !enabled && data.getShopEnable();
    // A closed book shows either the lock with its question mark or the condition that opens it,
    // not both; an open book shows neither. For a closed stage on offer in the shop, buyable is
    // true, so the lock goes off and the condition comes on.
    _imageLock->getSceneObject()->setActive(!enabled && !buyable);
    _objUnlockCondition->setActive(buyable);
    _textUIs[toIndex(TextType::Question)]->getSceneObject()->setActive(!enabled && !buyable);
    if (buyable) {
        setText(TextType::UnlockCaption, localText(TextGameMobile::Mobile_SelectStage_StageButton_OpenCondition));
        setText(TextType::UnlockText, localText(TextGameMobile::Mobile_SelectStage_StageButton_BuyShop));
    }
    setText(TextType::Question, "？");

    // How many fish are in.
    const bool complete = enabled && data.getcollectCount() == data.getStageMaxCount();
    // Exactly one of the three count displays is active. With 30 fish in the book, 30 collected
    // gives the complete one and 29 the normal one; a closed book gets the lock one whatever its
    // count. An open book with 0 of 0 counts as complete.
    _objFishCountComplete->setActive(complete);
    _objFishCountNormal->setActive(enabled && !complete);
    _objFishCountLock->setActive(!enabled);
    // The texts of all three displays are written each time; the active flags above decide which
    // of them is seen.
    setText(TextType::FishCountComplete, localText(TextGameMobile::Mobile_Book_FishCount_Complete));
    setText(TextType::FishCountNormalNum, data.getcollectString());
    setText(TextType::FishCountNormalSlash, localText(TextGameMobile::Mobile_Book_PageNum_Slash));
    setText(TextType::FishCountNormalMax, data.getStageMaxString());
    setText(TextType::FishCountLock, localText(TextGameMobile::Mobile_SelectStage_StageButton_NotOpen));

    // Reads _data, so it has to come after the assignment at the top.
    updateDispBadge();

    // Crowns, each only when every fish of the book has it.
    using Crown = FishBookUIParam::FishBookBonusType;
    // The book can be started again with other data. Base and Bronze are only ever switched on
    // below, so they would stay lit from the previous start without this reset.
    for (const Ref<SceneObject>& crown : _crownList)
        crown->setActive(false);
    // A book with no bonus slots gets no crown, whatever its counts say.
    const bool hasSlots = !data.getBonusTypeList().empty();
    const auto full = [&](Crown crown) { return hasSlots && data.getBonusCount(crown) == data.getStageMaxCount(); };
    if (full(Crown::Bronze)) {
        // Base is lit together with Bronze and has no condition of its own. Silver and Gold are
        // each judged by their own count.
        _crownList[toIndex(CrownBonusType::Base)]->setActive(true);
        _crownList[toIndex(CrownBonusType::Bronze)]->setActive(true);
    }
    _crownList[toIndex(CrownBonusType::Silver)]->setActive(full(Crown::Silver));
    _crownList[toIndex(CrownBonusType::Gold)]->setActive(full(Crown::Gold));

    _button->setButtonType(enabled ? ButtonType::Positive : ButtonType::Inactive);
    _button->startIn();
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::In);
}

void HomeBookTopStageBookUI::updateDispBadge() {
    // Before the first startIn() there is no record, and a refresh of the whole shelf passes over
    // such a book.
    if (!_data)
        return;
    if (!_data->getEnable()) {
        _imageBadge->sprite = _spriteBadges[toIndex(SpriteBadge::Lock)];
        return;
    }
    // Only the sprite is chosen here; whether the badge is seen is decided by the reward checks
    // that follow.
    _imageBadge->sprite = _spriteBadges[toIndex(SpriteBadge::Updated)];
    if (_data->canGetReward()) {
        _imageBadge->getSceneObject()->setActive(true);
        if (_animBadge)
            _animBadge->play(0);
        // The balloon's object is activated before its startIn(), and a repeated refresh with the
        // reward still waiting starts it again.
        _noticeReward->setSceneObjectActive(true);
        if (_noticeRewardEffect)
            _noticeRewardEffect->setActive(true);
        _noticeReward->startIn(HomeRouletteTextUI::Type::Reward);
    } else {
        // This may be undone at the end of the method: a book with only a crown bonus waiting
        // shows the badge without the balloon or the glow. The crown check therefore has to stay
        // after this branch.
        _imageBadge->getSceneObject()->setActive(false);
        // The glow goes with the balloon: it only ever shines behind it.
        if (_noticeRewardEffect)
            _noticeRewardEffect->setActive(false);
        // A balloon that is already hidden is not sent out again, so repeated refreshes are
        // harmless.
        if (_noticeReward->isSceneObjectActive())
            _noticeReward->startOut();
    }
    // A crown bonus waiting inside calls too.
    if (_data->isBonusCompleteReward())
        _imageBadge->getSceneObject()->setActive(true);
}

void HomeBookTopStageBookUI::updateDispNoticeRewardEffect(bool isActive) {
    // Passing true is only a request: the glow comes on just for an open book with a reward to
    // collect. Passing false always puts it out.
    if (_noticeRewardEffect)
        _noticeRewardEffect->setActive(isActive && _data && _data->getEnable() && _data->canGetReward());
}

void HomeBookTopStageBookUI::callbackButtonClick(uint32_t /*id*/, Ref<ButtonUIBase> /*button*/) {
    // A tap counts only once the book has settled in Stay, has a record, and the home screen
    // accepts input. The message asking the screen is sent last, after the two local checks have
    // passed.
    if (!isStay() || !_data || !AppHomeScreenUICtrlMessage::sendMsg_IsInputable())
        return;
    // On the way back from the lesson's book, a book opened again would stand between the Elder's words and the
    // Harbour tab that his hand points at.
    const Ref<TutorialManager> lesson = TutorialManager::Instance();
    if (lesson && lesson->isHandOnHarbour())
        return;
    if (!_data->getEnable()) {
        SoundAcc::playSE(SoundSe::se_system_cancel);
        return;
    }
    SoundAcc::playSE(SoundSe::se_system_decide);
    AppHomeBookCtrlMessage::sendMsg_ClickBook(_data->getArcadeStage());
    // The lesson's book goes back to the shelf once it is tapped.
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // Both checks are needed, so that a tap at any other time or step simply opens the book. The
    // block takes back the dimming, the pointing hand and the lifted book, then sets the next
    // step, which keeps it from running again on a later tap.
    if (tutorial && tutorial->isFirstTutorial() &&
        tutorial->getTutorialStep() == TutorialStep::Phase6_4_fishBook_Sango) {
        AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
        AppMobileTutorialUIMessage::sendMsg_HandOut();
        revertParent();
        tutorial->setTutorialStep(TutorialStep::Phase6_5_tips);
    }
}

// The shelf.

void HomeBookTopStageBooksUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_books", _books);
}

void HomeBookTopStageBooksUI::processAwake() {
    FwAnimUIBase::processAwake();
    listen(&HomeBookTopStageBooksUI::onTutorialCanvas);
}

void HomeBookTopStageBooksUI::onTutorialCanvas(AppMobileTutorialCanvasCtrlMessage& message) {
    using Message = AppMobileTutorialCanvasCtrlMessage;
    // The same message type serves other prefabs of the tutorial too; those are ignored.
    if (message.prefab != Message::PrefabType::FishBookSango)
        return;
    // The book is found by its stage, not by its position on the shelf. A book not yet started
    // reports Invalid, so before the shelf's startIn() nothing matches and the message has no
    // effect.
    const auto found = std::ranges::find_if(
        _books, [](const Ref<HomeBookTopStageBookUI>& book) { return book->getArcadeStage() == ArcadeStageId::Sango; });
    if (found == _books.end())
        return;
    HomeBookTopStageBookUI& book = **found;
    if (message.msg == Message::MsgType::SetTutorialCanvas) {
        // The index is read before setTutorialCanvas() moves the book, while it still tells the
        // place on the shelf. It is then given to the copy, so that the row keeps its order.
        const int place = book.getSceneObject()->getHierarchyIndex();
        book.setTutorialCanvas(false, false);
        book.setCopyObjectHierarchyIndex(place);
        AppMobileTutorialUIMessage::sendMsg_HandIn({MobileTutorialSetHandUIInitParam::HandType::HandOnly,
                                                    MobileTutorialSetHandUIInitParam::HandAngleType::RightUp,
                                                    book.getSceneObject(),
                                                    {0, -30, 0}});
    } else if (message.msg == Message::MsgType::RevertTutorialCanvas) {
        book.revertParent();
    }
}

bool HomeBookTopStageBooksUI::processLoadWait() {
    // startIn() calls straight into every book, so the shelf waits for all of them.
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_books);
}

void HomeBookTopStageBooksUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void HomeBookTopStageBooksUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    // In lasts until the first update. The state is switched by hand here, so this controller
    // needs no registered handlers.
    if (_stateCtrl.checkCurrentState(State::In))
        _stateCtrl.changeState(State::Stay);
}

void HomeBookTopStageBooksUI::startIn(std::vector<FishBookUIParam::FishBookStageData>& books) {
    // A shortage of records is reported but does not stop the shelf. With 7 books and 5 records,
    // books 0 to 4 start and books 5 and 6 are hidden. Records beyond the number of books are not
    // drawn.
    if (books.size() < _books.size())
        Problems::report("fish book: the shelf has {} books but the tables {}", _books.size(), books.size());
    for (size_t i = 0; i < _books.size(); ++i) {
        if (i < books.size())
            _books[i]->startIn(books[i]);
        else
            _books[i]->setSceneObjectActive(false);
    }
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::In);
}

void HomeBookTopStageBooksUI::updateDispBadge() {
    for (const Ref<HomeBookTopStageBookUI>& book : _books)
        book->updateDispBadge();
}

void HomeBookTopStageBooksUI::updateDispNoticeRewardEffect(bool isActive) {
    for (const Ref<HomeBookTopStageBookUI>& book : _books)
        book->updateDispNoticeRewardEffect(isActive);
}

// The total.

void HomeBookTopAchievementUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_textUIs", _textUIs)("_rootNormal", _rootNormal)("_rootComplete", _rootComplete);
}

bool HomeBookTopAchievementUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs);
}

void HomeBookTopAchievementUI::startIn(const std::vector<FishBookUIParam::FishBookStageData>& books) {
    int collected = 0;
    int all = 0;
    for (const auto& book : books) {
        collected += book.getcollectCount();
        all += book.getStageMaxCount();
    }
    // The sums over all books are compared: 120 of 150 is shown as normal, 150 of 150 as complete.
    // An empty list gives 0 of 0 and also counts as complete.
    const bool complete = collected == all;
    _rootComplete->setActive(complete);
    _rootNormal->setActive(!complete);
    using enum TextType;
    // Each root has its own four text widgets. Only the set under the visible root is written, so
    // the hidden one keeps its old texts.
    const auto set = [&](TextType type, const std::string& text) { _textUIs[toIndex(type)]->setText(text); };
    const std::string slash = localText(TextGameMobile::Mobile_Book_PageNum_Slash);
    const std::string caption = localText(TextGameMobile::Mobile_Book_Achievement_Caption);
    set(complete ? NumComplete : NumNormal, std::to_string(collected));
    set(complete ? SlashComplete : SlashNormal, slash);
    set(complete ? MaxComplete : MaxNormal, std::to_string(all));
    set(complete ? CaptionComplete : CaptionNormal, caption);
    setSceneObjectActive(true);
}

}  // namespace tide
