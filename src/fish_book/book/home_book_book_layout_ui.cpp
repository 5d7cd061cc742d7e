#include "fish_book/book/home_book_book_layout_ui.h"

#include "data/sound/sound_acc.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/fishbook_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "data/text/labels/text_game_tutorial.h"
#include "engine/core/problems.h"
#include "engine/render/sprite.h"
#include "fish_book/book/fish_book_rewards.h"
#include "fish_book/detail/home_book_detail_layout_ui.h"
#include "fish_book/spreads/home_book_book_ui.h"
#include "fish_book/spreads/home_book_spread_info_ui.h"
#include "fish_book/top/home_book_add_medal.h"
#include "framework/input/fw_input_manager.h"
#include "framework/input/fw_touch_message.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_ui_button.h"
#include "messages/home/home_layout_messages.h"
#include "messages/popup/popup_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "messages/ui/overlay_messages.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/tutorial_manager.h"
#include "ui/buttons/button_ui.h"

namespace tide {

TIDE_TYPE(HomeBookBookLayoutUI);

namespace {

const FwResourceLoadData DetailResource{
    "download/_res_/ui/mobile/screenr/r_000/prefabs/pf_mobile_fishbook_detail_lay_screenr",
    "Pf_Mobile_FishBook_Detail_Lay_ScreenR"};
const FwResourceLoadData DetailBgResource{
    "download/_res_/ui/mobile/screenr/r_000/prefabs/pf_mobile_fishbookdetailbg_screenr",
    "Pf_Mobile_FishBookDetailBG_ScreenR"};
/// How much nearer to upright than usual the hand reaches up to the back button, from the page below it.
constexpr float BackHandLean = 55;
/// How much nearer to straight down than usual the hand reaches down to the collect button, which stands near the
/// screen's corner: leaning in from the side, the hand would stand half off the screen.
constexpr float CollectHandLean = 40;

/// The height that a UI object's rectangle spans in the world, from its foot to its top.
Vec2 worldHeightOf(const SceneObject& object) {
    const Rect own = object.rect() ? object.rect()->getRect() : Rect{};
    const float foot = object.transformPoint(Vec3(own.min(), 0)).y;
    const float top = object.transformPoint(Vec3(own.max(), 0)).y;
    return {std::min(foot, top), std::max(foot, top)};
}

constexpr std::array<SoundSe, 5> SE_IDS{SoundSe::se_common_infight_max, SoundSe::arc_st_se_00_036,
                                        SoundSe::se_storyaquarium_clear, SoundSe::arc_st_se_medal_get2,
                                        SoundSe::se_arcademenu_roulette_get002};

}  // namespace

void HomeBookBookLayoutUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_bookUI", _bookUI)("_buttons", _buttons)("_medals", _medals)("_addMedalUI", _addMedalUI);
    fields("_animIcons", _animIcons)("_getAllEffect", _getAllEffect)("_getAllButtonTexts", _getAllButtonTexts);
    fields("_pagesTouch", _pagesTouch)("_rewardsPicture", _rewardsPicture);
}

void HomeBookBookLayoutUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &HomeBookBookLayoutUI::stateIn});
    _stateCtrl.registerState(State::Stay, {this, &HomeBookBookLayoutUI::stateStay});
    _stateCtrl.registerState(State::Out, {this, &HomeBookBookLayoutUI::stateOut});
    _stateCtrl.registerState(State::GetReward, {this, &HomeBookBookLayoutUI::stateGetReward});
    _stateCtrl.registerState(State::GetRewardAll, {this, &HomeBookBookLayoutUI::stateGetRewardAll});
    _stateCtrl.registerState(State::GetBonusReward, {this, &HomeBookBookLayoutUI::stateGetBonusReward});
    listen(&HomeBookBookLayoutUI::onBookMessage);
    listen(&HomeBookBookLayoutUI::onHalfFade);
    listen(&HomeBookBookLayoutUI::onTouch);
    listen(&HomeBookBookLayoutUI::onWayBack);
}

void HomeBookBookLayoutUI::processLoad() {
    FwAnimUIBase::processLoad();
    SoundAcc::loadSE(SE_IDS);
}

bool HomeBookBookLayoutUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && _bookUI->isScriptReady() && isScriptsReady(_buttons);
}

void HomeBookBookLayoutUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    listenButtonClicksByIndex(_buttons, {this, &HomeBookBookLayoutUI::callbackButtonClick});
    if (_pagesTouch)
        _pagesTouch->setButton({this, &HomeBookBookLayoutUI::onPagesTouched}, 0);
    // A page turn has its own sound.
    _buttons[toIndex(ButtonId::ArrowL)]->setPressSE(SoundSe::Invalid);
    _buttons[toIndex(ButtonId::ArrowR)]->setPressSE(SoundSe::Invalid);
    if (_getAllButtonTexts[0])
        _getAllButtonTexts[0]->setText(localText(TextGameMobile::Mobile_Book_GetRewardAllButton_Name1));
    if (_getAllButtonTexts[1])
        _getAllButtonTexts[1]->setText(localText(TextGameMobile::Mobile_Book_GetRewardAllButton_Name2));
    _buttons[toIndex(ButtonId::Help)]->setButtonName(localText(TextGameMobile::Mobile_FishBook_BonusPoup_Help));
    if (isEnd())
        setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeBookBookLayoutUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeBookBookLayoutUI::processOnDestroy() {
    FwAnimUIBase::processOnDestroy();
    forgetDetail();
    // A book closed in the middle of a bonus gives back the input it held.
    if (_stateCtrl.checkCurrentState(State::GetBonusReward))
        AppHomeScreenUICtrlMessage::sendMsg_SubProhibitInputCount();
}

// Opening and closing.

void HomeBookBookLayoutUI::startIn(FishBookUIParam::FishBookStageData& book) {
    _bookData = &book;
    _currentPage = 0;
    _isDetilOpen = false;
    _isDispGuide = false;
    _isGetAllGuide = false;
    setSceneObjectActive(true);
    _bookUI->startIn(book, 0, HomeBookBookUI::PageType::None);
    for (const Ref<ButtonUI>& button : _buttons) {
        button->setSceneObjectActive(true);
        button->startIn();
    }
    checkArrow();
    playAnimation(AnimId::In);
    updateGetAllButton();
    setBackKey();
    _stateCtrl.changeState(State::In);
}

void HomeBookBookLayoutUI::stateIn() {
    if (!_bookUI->isStay() || isPlayingAnimation())
        return;
    _stateCtrl.changeState(State::GetBonusCheck);
    startGetBonusRewardCheck();
}

void HomeBookBookLayoutUI::startOut() {
    if (!_bookUI->isStay())
        return;
    _bookUI->startOut();
    if (_detailBgUI)
        _detailBgUI->startOut();
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void HomeBookBookLayoutUI::stateOut() {
    if (!_bookUI->isEnd() || isPlayingAnimation())
        return;
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
    _isGetReawrd = false;
    SoundAcc::stopVoice(SoundVoice::vo_arc_fishsel_lead);
    AppHomeBookCtrlMessage::sendMsg_CloseBook();
    forgetDetail();
    AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
    AppHomeLayoutCtrlMessage::sendMsg_DispTitle();
    AppHomeLayoutCtrlMessage::sendMsg_DispMenuButton();
    AppHomeLayoutCtrlMessage::sendMsg_DispFooterButtons();
    AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(true);
    // In the lesson the hand leaves the book's back button for the stage board's tab.
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->isFirstTutorial())
        return;
    if (tutorial->getGuideStateBookBack() == GuideState::Show)
        AppMobileTutorialUIMessage::sendMsg_HandOut();
    if (tutorial->getGuideStateFishing() == GuideState::Start) {
        AppMobileTutorialUIMessage::sendMsg_HandIconMenuFishing();
        tutorial->showGuideFishing();
    }
}

void HomeBookBookLayoutUI::stateStay() {
    // Once the lesson's help has closed the hand shows the way on: first to the button that collects the book's
    // first catches, then, once nothing is left to pay, back out of the book.
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->isFirstTutorial() || tutorial->getGuideStateBookBack() != GuideState::Start)
        return;
    const TutorialStep step = tutorial->getTutorialStep();
    if (step < TutorialStep::Phase6_6_fishBook_play || step > TutorialStep::Phase6_9_playGame)
        return;
    using Hand = MobileTutorialSetHandUIInitParam;
    // The Elder says what the hand points at, in words that leave the press to the button.
    if (_bookData && _bookData->canGetReward()) {
        if (!std::exchange(_isGetAllGuide, true)) {
            AppMobileTutorialUIMessage::sendMsg_HandIn({Hand::HandType::HandOnly,
                                                        Hand::HandAngleType::LeftDown,
                                                        _buttons[toIndex(ButtonId::GetAll)]->getSceneObject(),
                                                        {62, 30, 0},
                                                        CollectHandLean});
            // The words stand low at the foot, under the pages, so that the new fish they speak of stay in sight. The
            // Elder stands at their right-hand end, facing the button he speaks of: at the left he would stand over the
            // left page's number.
            AppMobileTutorialUIMessage::sendMsg_HintIn(TutorialWindowTypeId::elder_r,
                                                       localText(TextGameTutorial::Phase6_6_4), true);
        }
        return;
    }
    // The back button sits in the corner at the top. When the book's count stands beside it, in the same bar, the
    // hand reaches up to it from the page below, off the count; when the count stands below it, as on a squarer
    // screen, the hand comes in from the side, along the empty bar.
    const Ref<SceneObject> back = _buttons[toIndex(ButtonId::Back)]->getSceneObject();
    const Ref<HomeBookSpreadCatchBoardUI> count =
        getSceneObject()->getComponentInChildren<HomeBookSpreadCatchBoardUI>();
    bool isCountBeside = false;
    if (count) {
        const Vec2 backSpan = worldHeightOf(*back);
        const Vec2 countSpan = worldHeightOf(*count->getSceneObject());
        isCountBeside = countSpan.x < backSpan.y && backSpan.x < countSpan.y;
    }
    AppMobileTutorialUIMessage::sendMsg_HandIn(
        {Hand::HandType::HandOnly, Hand::HandAngleType::LeftUp, back, {0, -30, 0}, isCountBeside ? BackHandLean : 0});
    // Once the player has collected what the book held, the Elder says well done, not that there was nothing.
    const TextGameTutorial words = _isGetAllGuide ? TextGameTutorial::Phase6_6_7 : TextGameTutorial::Phase6_6_5;
    AppMobileTutorialUIMessage::sendMsg_HintIn(TutorialWindowTypeId::elder_l, localText(words));
    tutorial->showGuideBookBack();
    _isDispGuide = true;
}

bool HomeBookBookLayoutUI::isCollectLessonShown() const {
    return _isGetAllGuide && !_isDispGuide && getAllMedalNum() > 0;
}

void HomeBookBookLayoutUI::putLessonWordsAside() {
    // The Elder's words stand over the middle of the pages. A player who turns a page or opens a fish has read them
    // and looks for the catches: the words leave the book in sight, and the hand stays on what they spoke of.
    if (_isGetAllGuide || _isDispGuide)
        AppMobileTutorialUIMessage::sendMsg_HintOut();
}

// Turning pages.

bool HomeBookBookLayoutUI::movePage(int step) {
    if (_isDetilOpen || !_bookUI->isStay() || !_bookData)
        return false;
    const int target = _currentPage + step;
    if (target < 0 || target >= static_cast<int>(_bookData->getFishBookPageDataArray().size()))
        return false;
    _bookUI->startIn(*_bookData, target, step < 1 ? HomeBookBookUI::PageType::Back : HomeBookBookUI::PageType::Next);
    _currentPage = target;
    checkArrow();
    putLessonWordsAside();
    SoundAcc::playSE(SoundSe::se_arcademenu_album_page);
    return true;
}

void HomeBookBookLayoutUI::checkArrow() {
    const int spreads = _bookData ? static_cast<int>(_bookData->getFishBookPageDataArray().size()) : 0;
    const bool hasLeft = _currentPage != 0;
    const bool hasRight = _currentPage + 1 < spreads;
    _buttons[toIndex(ButtonId::ArrowL)]->setSceneObjectActive(hasLeft);
    _buttons[toIndex(ButtonId::ArrowR)]->setSceneObjectActive(hasRight);
    const std::array<bool, 2> shown{hasLeft && getPageMedalNum(0, _currentPage) > 0,
                                    hasRight && getPageMedalNum(_currentPage + 1, spreads) > 0};
    for (const MedalId side : {MedalId::Left, MedalId::Right}) {
        _medals[toIndex(side)]->setActive(shown[toIndex(side)]);
        if (shown[toIndex(side)] && _animIcons[toIndex(side)])
            _animIcons[toIndex(side)]->play(0);
    }
}

void HomeBookBookLayoutUI::updateGetAllButton() {
    const bool any = getAllMedalNum() > 0;
    const Ref<ButtonUI>& button = _buttons[toIndex(ButtonId::GetAll)];
    button->setButtonType(any ? ButtonType::Positive : ButtonType::Inactive);
    // The button glows while there is something to collect, and rests on its last look when not.
    if (_getAllEffect) {
        if (any)
            _getAllEffect->play(static_cast<int>(EffectAnimId::loop));
        else
            _getAllEffect->stopAnimationLastFrame();
        _getAllEffect->getSceneObject()->setActive(any);
    }
    for (const Ref<FwRichTextUI>& text : _getAllButtonTexts) {
        if (text)
            button->SetTextColor(button->getButtonType(), text);
    }
}

int HomeBookBookLayoutUI::getPageMedalNum(int first, int end) const {
    return _bookData ? FishBookRewards::pageMedalNum(*_bookData, first, end) : 0;
}

int HomeBookBookLayoutUI::getAllMedalNum() const {
    return _bookData ? FishBookRewards::allMedalNum(*_bookData) : 0;
}

int HomeBookBookLayoutUI::getAllGetMedal() const {
    return FishBookRewards::totalMedal(_getRewardDatas);
}

int HomeBookBookLayoutUI::getBonusMedal() const {
    return _bookData ? FishBookRewards::bonusMedal(_bookData->getStageId(), _bonusRewardSaveType) : 0;
}

bool HomeBookBookLayoutUI::checkPageNew(int first, int end) const {
    if (!_bookData)
        return false;
    const auto& spreads = _bookData->getFishBookPageDataArray();
    for (int spread = std::max(first, 0); spread < std::min<int>(end, std::ssize(spreads)); ++spread) {
        if (std::ranges::any_of(spreads[static_cast<size_t>(spread)].getFishDataArray(),
                                &FishBookUIParam::FishBookFishData::isNew))
            return true;
    }
    return false;
}

// Input.

void HomeBookBookLayoutUI::setBackKey() {
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &HomeBookBookLayoutUI::onBackKey});
}

void HomeBookBookLayoutUI::onBackKey() {
    if (!acceptsInput())
        return;
    SoundAcc::playSE(SoundSe::se_system_decide);
    startOut();
}

void HomeBookBookLayoutUI::onWayBack(AppTutorialWayBackMessage& message) {
    // The Elder's words and hand send the player out of the book: the back key is the way they point.
    message.isWayBack = message.isWayBack || (_isDispGuide && acceptsInput() && isSceneObjectActive());
}

void HomeBookBookLayoutUI::callbackButtonClick(uint32_t id, Ref<ButtonUIBase> button) {
    if (!acceptsInput() || !button->isActive())
        return;
    switch (static_cast<ButtonId>(id)) {
        case ButtonId::ArrowL: movePage(-1); break;
        case ButtonId::ArrowR: movePage(1); break;
        case ButtonId::Back:
        case ButtonId::BG:
            // While the lesson's hand is on the collect button the book stays open: closing it would leave the
            // medals behind and the lesson would go on as if they had been taken.
            if (isCollectLessonShown())
                break;
            // Once they are in, the Elder bids the player look through the book and then press its back button. A
            // tap on his words or round the book is someone looking: his words make way, and the book stays open.
            if (_isDispGuide && static_cast<ButtonId>(id) == ButtonId::BG) {
                putLessonWordsAside();
                break;
            }
            startOut();
            break;
        case ButtonId::GetAll:
            // The lesson's hand leaves the button it pointed at while the medals are counted.
            if (_isGetAllGuide)
                AppMobileTutorialUIMessage::sendMsg_HandOut();
            startAllGetReward();
            break;
        case ButtonId::Help:
            // The list of rewards would open under the Elder's words: while his hand is on the collect button it
            // waits, and once the medals are in his words make way for it, as they do for a page.
            if (isCollectLessonShown())
                break;
            putLessonWordsAside();
            openBonusData();
            break;
        case ButtonId::Count: break;
    }
}

void HomeBookBookLayoutUI::onPagesTouched(FwUIButtonEvent event, uint32_t /*id*/) {
    // In the lesson his words stand over the pages: a tap on them is someone looking, and the words make way.
    if (event == FwUIButtonEvent::Click && acceptsInput() && _isDispGuide && !isCollectLessonShown())
        putLessonWordsAside();
}

void HomeBookBookLayoutUI::onTouch(FwTouchMessage& message) {
    if (message.msgType != FwTouchMessage::MsgType::TouchResultJudged || !acceptsInput())
        return;
    using Result = FwFingerResult::Result;
    if (message.fingerResult.result == Result::FlickLeft)
        movePage(1);
    else if (message.fingerResult.result == Result::FlickRight)
        movePage(-1);
}

void HomeBookBookLayoutUI::onBookMessage(AppHomeBookCtrlMessage& message) {
    using MsgType = AppHomeBookCtrlMessage::MsgType;
    if (message._msgType == MsgType::CanTapFish) {
        message._canTapFish = isStay();
        return;
    }
    if (!isStay())
        return;
    switch (message._msgType) {
        case MsgType::OpenDetail:
            if (!_isDetilOpen)
                _isDetilOpen = openDetail(message._fishId);
            break;
        case MsgType::DetailStartIn: _bookUI->getSceneObject()->setActive(false); break;
        case MsgType::DetailStartOut:
            _isDetilOpen = false;
            _bookUI->getSceneObject()->setActive(true);
            _bookUI->refreshTexts();
            break;
        // The list is the sender's: keep a copy.
        case MsgType::GetReward:
            if (!_isDetilOpen)
                getReward(message._getRewardDatas);
            break;
        case MsgType::SetBackKey: setBackKey(); break;
        default: break;
    }
}

void HomeBookBookLayoutUI::onHalfFade(AppHalfFadeMessage& message) {
    const bool paying =
        _stateCtrl.checkCurrentState(State::GetReward) || _stateCtrl.checkCurrentState(State::GetRewardAll);
    if (message.msgType == AppHalfFadeMessage::MsgType::EndAnim && paying && _stateCtrl.getStateStep() == 1)
        _stateCtrl.nextStep();
}

bool HomeBookBookLayoutUI::openDetail(FishId fishId) {
    const FishBookUIParam::FishBookFishData* fish = _bookData ? _bookData->getFishData(fishId) : nullptr;
    if (!fish || fish->getState() != FishBookUIParam::FishBookFishData::State::Normal)
        return false;
    FishBookUIParam::FishBookPageData* page = _bookData->getFishBookPageData(_currentPage);
    if (!page || page->getFishIndex(fishId) < 0)
        return false;
    _detailFishId = fishId;
    putLessonWordsAside();
    if (_detailUI) {
        startDetail();
    } else if (!_isDetailRequested) {
        _isDetailRequested = true;
        FwUIInstManager::Instance()->startRequest<HomeBookDetailLayoutUI>(
            {DetailResource, CanvasType::Front, {this, &HomeBookBookLayoutUI::onDetailMade}});
    }
    if (_detailBgUI) {
        _detailBgUI->startIn();
    } else if (!_isDetailBgRequested) {
        _isDetailBgRequested = true;
        FwUIInstManager::Instance()->startRequest<HomeBookDetailBgUI>(
            {DetailBgResource, CanvasType::Main, {this, &HomeBookBookLayoutUI::onDetailBgMade}});
    }
    return true;
}

void HomeBookBookLayoutUI::onDetailMade(Ref<HomeBookDetailLayoutUI> detail) {
    _isDetailRequested = false;
    if (!detail) {
        // The book stays usable without the page.
        Problems::report("fish book: the detail page could not be made");
        _isDetilOpen = false;
        if (_detailBgUI)
            _detailBgUI->startOut();
        return;
    }
    _detailUI = detail;
    startDetail();
}

void HomeBookBookLayoutUI::onDetailBgMade(Ref<HomeBookDetailBgUI> background) {
    _isDetailBgRequested = false;
    _detailBgUI = background;
    if (!background)
        Problems::report("fish book: the detail page's backdrop could not be made");
    else if (_isDetilOpen)
        background->startIn();
}

void HomeBookBookLayoutUI::startDetail() {
    FishBookUIParam::FishBookPageData* page = _bookData ? _bookData->getFishBookPageData(_currentPage) : nullptr;
    if (!page)
        return;
    _detailUI->startIn(*page, page->getFishIndex(_detailFishId), _bookData->getTextStageLabel());
}

void HomeBookBookLayoutUI::forgetDetail() {
    const Ref<FwUIInstManager> panels = FwUIInstManager::Instance();
    if (_detailUI && panels)
        panels->destroyRequest(_detailUI->getSceneObject());
    if (_detailBgUI && panels)
        panels->destroyRequest(_detailBgUI->getSceneObject());
    _detailUI = nullptr;
    _detailBgUI = nullptr;
}

}  // namespace tide
