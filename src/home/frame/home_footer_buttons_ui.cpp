#include "home/frame/home_footer_buttons_ui.h"

#include <algorithm>

#include "data/sound/sound_acc.h"
#include "data/tables/home/shop_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "fish_book/book/fish_book_ui_param.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/script/fw_game_time.h"
#include "framework/util/fw_date_timer.h"
#include "messages/home/home_layout_messages.h"
#include "messages/popup/popup_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "ui/buttons/button_ui.h"
#include "ui/tabs/home_ui_utility.h"
#include "ui/widgets/home_roulette_text_ui.h"

namespace tide {

TIDE_TYPE(HomeFooterButtonUI);
TIDE_TYPE(HomeFooterButtonsUI);

namespace {

using ButtonId = HomeScreenType;
using Balloon = HomeRouletteTextUI::Type;

constexpr size_t RouletteBalloon = 0;
constexpr size_t RewardBalloon = 1;

/// The tabs' names, in the tabs' order.
constexpr std::array<TextGameMobile, HomeFooterButtonsUI::ButtonCount> TabNames{
    TextGameMobile::Mobile_HomeScreenTitle_Roulette, TextGameMobile::Mobile_HomeScreenTitle_Shop,
    TextGameMobile::Mobile_HomeScreenTitle_Home, TextGameMobile::Mobile_HomeScreenTitle_Book,
    TextGameMobile::Mobile_HomeScreenTitle_Footer_FishingInfo};

bool isInFirstTutorial() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isFirstTutorial();
}

/// Whether the guides' window takes words at all: outside the lessons it shows none.
bool isGuideShown() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial && (tutorial->isTutorialMode() || tutorial->isFirstTutorial());
}

/// The frames that the guides' box takes to leave, after which the balloons come back.
constexpr int64_t BalloonsBackFrames = 20;

/// During the first tutorial, a press of the tab that the guide points at moves the lesson on; true when it did.
bool advanceTutorialAt(TutorialStep at, TutorialStep next) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->isFirstTutorial() || tutorial->getTutorialStep() != at)
        return false;
    tutorial->setTutorialStep(next);
    return true;
}

}  // namespace

bool isRouletteBadge(DateTime enableTime, DateTime now) {
    return enableTime <= now;
}

bool isShopBuyList(const AppGameOpenData& open, int64_t medals) {
    for (const DataRecordShop& goods : AppGameOpenData::getAllRecordShopList()) {
        if (!open.isShopItemActive(goods.id) || open.IsShopItemBuy(goods.id))
            continue;
        const AppGameOpenData::ShopItemPriceData* price = open.GetShopItemPrice(goods.label);
        // A good without a price, or a free one, is nothing to point at.
        if (price && price->_price != 0 && price->_price <= medals)
            return true;
    }
    return false;
}

// One tab.

void HomeFooterButtonUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields.required("_button", _button)("_badge", _badge)("_animBadge", _animBadge)("_spriteList", _spriteList);
}

void HomeFooterButtonUI::processAwake() {
    AppAnimUIBase::processAwake();
    setUpdateFlag(UpdateType::Update, true);
}

bool HomeFooterButtonUI::processLoadWait() {
    return AppAnimUIBase::processLoadWait() && (!_button || _button->isScriptReady());
}

void HomeFooterButtonUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setActiveBadge(false);
}

void HomeFooterButtonUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    if (_stateCtrl.checkCurrentState(State::In)) {
        _stateCtrl.changeState(State::Stay);
    } else if (_stateCtrl.checkCurrentState(State::Out)) {
        _stateCtrl.changeState(State::End);
        setSceneObjectActive(false);
    }
}

void HomeFooterButtonUI::startIn() {
    setSceneObjectActive(true);
    _button->startIn(0, true);
    _stateCtrl.changeState(State::In);
}

void HomeFooterButtonUI::startOut() {
    _button->startOut();
    _stateCtrl.changeState(State::Out);
}

void HomeFooterButtonUI::setActiveBadge(bool isActive, BadgeType type) {
    if (!_badge)
        return;
    _badge->object().setActive(isActive);
    if (!isActive)
        return;
    const auto index = static_cast<size_t>(type);
    if (index < _spriteList.size() && _spriteList[index])
        _badge->sprite = _spriteList[index];
    if (!_animBadge)
        return;
    if (type == BadgeType::Lock)
        _animBadge->stopAnimationFrame(0);
    else
        _animBadge->play(0);
}

bool HomeFooterButtonUI::isBadgeActive() const {
    return _badge && _badge->object().isActive();
}

void HomeFooterButtonUI::setInactive() {
    _button->setButtonType(ButtonType::Inactive);
    _button->setButtonName(localText(TextGameMobile::Mobile_ShopGoods_NameNone));
    setActiveBadge(true, BadgeType::Lock);
}

void HomeFooterButtonUI::setActive() {
    _button->setButtonType(ButtonType::Home);
}

// The bar.

void HomeFooterButtonsUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_buttons", _buttons)("_textWindows", _textWindows)("_balloonGroup", _balloonGroup);
}

void HomeFooterButtonsUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &HomeFooterButtonsUI::stateIn});
    _stateCtrl.registerState(State::Out, {this, &HomeFooterButtonsUI::stateOut});
    listen(&HomeFooterButtonsUI::onFooterMessage);
    listen(&HomeFooterButtonsUI::onTutorialCanvas);
    listen(&HomeFooterButtonsUI::onTutorialUI);
    listen(&HomeFooterButtonsUI::onWayBack);
}

bool HomeFooterButtonsUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_buttons) && isScriptsReady(_textWindows);
}

void HomeFooterButtonsUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    for (size_t index = 0; index < _buttons.size(); ++index) {
        const Ref<ButtonUI> button = _buttons[index]->getButton();
        button->setButtonId(static_cast<uint32_t>(index));
        button->addButtonEventClickListner({this, &HomeFooterButtonsUI::pushButton});
        button->setPressSE(SoundSe::se_system_decide);
        button->setFailSE(SoundSe::se_system_beep);
    }
    setButtonName();
    setUpdateFlag(UpdateType::Update, true);
}

void HomeFooterButtonsUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
    if (_balloonsBackFrame && FwGameTime::getFrameCount() >= *_balloonsBackFrame) {
        _balloonsBackFrame.reset();
        _isUnderGuideWords = false;
        showBalloons();
    }
}

void HomeFooterButtonsUI::startIn(HomeScreenType screen) {
    setSceneObjectActive(true);
    for (const Ref<HomeFooterButtonUI>& button : _buttons)
        button->startIn();
    _screen = screen;
    changeButtonType(screen);
    _stateCtrl.changeState(State::In);
    if (_screen != ButtonId::Roulette)
        _textWindows[RouletteBalloon]->startIn(Balloon::Roulette);
    if (canGetRewardBook() && _screen != ButtonId::Book)
        _textWindows[RewardBalloon]->startIn(Balloon::Reward);
    updateButtonBadge();
}

bool HomeFooterButtonsUI::canGetRewardBook() {
    const std::vector<FishBookUIParam::FishBookStageData> books = FishBookUIParam().createFishBookStageData();
    return std::ranges::any_of(books, [](const FishBookUIParam::FishBookStageData& book) {
        return book.canGetReward() || book.isBonusCompleteReward();
    });
}

void HomeFooterButtonsUI::startInRewardBalloon() {
    if (canGetRewardBook() && !_textWindows[RewardBalloon]->isSceneObjectActive())
        _textWindows[RewardBalloon]->startIn(Balloon::Reward);
}

void HomeFooterButtonsUI::placeRouletteBalloon() {
    const Ref<HomeRouletteTextUI>& balloon = _textWindows[RouletteBalloon];
    if (_screen == ButtonId::Roulette) {
        if (balloon->isSceneObjectActive() && !balloon->isEnd())
            balloon->startOut();
        return;
    }
    // A locked tab calls for no visit; a balloon that stands already is left as it is.
    const bool isLocked = std::ranges::find(_inactiveList, ButtonId::Roulette) != _inactiveList.end();
    if (!isLocked && !balloon->isSceneObjectActive())
        balloon->startIn(Balloon::Roulette);
}

void HomeFooterButtonsUI::startOut() {
    for (const Ref<HomeFooterButtonUI>& button : _buttons)
        button->startOut();
    for (const Ref<HomeRouletteTextUI>& balloon : _textWindows)
        balloon->startOut();
    _stateCtrl.changeState(State::Out);
}

void HomeFooterButtonsUI::stateIn() {
    if (std::ranges::all_of(_buttons, [](const auto& button) { return button->isStay(); }))
        _stateCtrl.changeState(State::Stay);
}

void HomeFooterButtonsUI::stateOut() {
    if (std::ranges::none_of(_buttons, [](const auto& button) { return button->isStay(); })) {
        _stateCtrl.changeState(State::End);
        setSceneObjectActive(false);
    }
}

void HomeFooterButtonsUI::changeButtonType(HomeScreenType screen) {
    for (size_t index = 0; index < _buttons.size(); ++index) {
        const bool isShown = static_cast<HomeScreenType>(index) == screen;
        _buttons[index]->getButton()->setButtonType(isShown ? ButtonType::Payment : ButtonType::Home);
    }
    if (isInFirstTutorial())
        applyInactiveButtonList();
}

void HomeFooterButtonsUI::updateButtonBadge() {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    const auto badge = [this](HomeScreenType screen, bool isActive) {
        _buttons[static_cast<size_t>(screen)]->setActiveBadge(isActive);
    };
    badge(ButtonId::Roulette, player && isRouletteBadge(player->getMedalRouletteEnableTime(), FwDateTimer::Now()));
    badge(ButtonId::Shop, player && open && isShopBuyList(*open, player->getMedalNum()));
    const bool bookReward = canGetRewardBook();
    badge(ButtonId::Book, bookReward);
    if (bookReward && !_textWindows[RewardBalloon]->isSceneObjectActive() && _screen != ButtonId::Book)
        _textWindows[RewardBalloon]->startIn(Balloon::Reward);
    badge(ButtonId::Home, player && player->isStageBadge());
    badge(ButtonId::FishingInfo, false);
    applyInactiveButtonList();
}

bool HomeFooterButtonsUI::isBadgeActive(HomeScreenType screen) const {
    const auto index = static_cast<size_t>(screen);
    return index < _buttons.size() && _buttons[index]->isBadgeActive();
}

void HomeFooterButtonsUI::addInactiveList(std::span<const HomeScreenType> screens) {
    for (const HomeScreenType screen : screens) {
        if (std::ranges::find(_inactiveList, screen) == _inactiveList.end())
            _inactiveList.push_back(screen);
    }
    applyInactiveButtonList();
}

void HomeFooterButtonsUI::clearInactiveList() {
    _inactiveList.clear();
    setButtonName();
    updateButtonBadge();
}

void HomeFooterButtonsUI::applyInactiveButtonList() {
    for (size_t index = 0; index < _buttons.size(); ++index) {
        const auto screen = static_cast<HomeScreenType>(index);
        if (std::ranges::find(_inactiveList, screen) != _inactiveList.end()) {
            _buttons[index]->setInactive();
            // A locked tab does not call for a visit.
            if (screen == ButtonId::Roulette)
                _textWindows[RouletteBalloon]->setSceneObjectActive(false);
            else if (screen == ButtonId::Book)
                _textWindows[RewardBalloon]->setSceneObjectActive(false);
        } else {
            _buttons[index]->setActive();
            if (screen == _screen)
                _buttons[index]->getButton()->setButtonType(ButtonType::Payment);
        }
    }
}

void HomeFooterButtonsUI::setButtonsEnable(bool enable) {
    for (const Ref<HomeFooterButtonUI>& button : _buttons)
        button->getButton()->setButtonEnable(enable);
}

void HomeFooterButtonsUI::setBalloonsSeen(bool isSeen) {
    // The frame stands in front of the tabs' pages, so a balloon would cover their windows and the wheel at its turn.
    // A switch of tab covers nothing of the footer: there they stay, or they would blink away and back.
    if (isSeen || !_isSwitchingTab)
        _isBalloonsSeen = isSeen;
    showBalloons();
}

void HomeFooterButtonsUI::showBalloons() {
    _balloonGroup->alpha = _isBalloonsSeen && !_isUnderGuideWords ? 1.0f : 0.0f;
}

void HomeFooterButtonsUI::setButtonEnable(HomeScreenType screen, bool enable) {
    const auto index = static_cast<size_t>(screen);
    if (index < _buttons.size())
        _buttons[index]->getButton()->setButtonEnable(enable);
}

void HomeFooterButtonsUI::setButtonName() {
    for (size_t index = 0; index < _buttons.size(); ++index)
        _buttons[index]->getButton()->setButtonName(localText(TabNames[index]));
}

void HomeFooterButtonsUI::pushButton(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    if (!isStay() || !AppHomeScreenUICtrlMessage::sendMsg_IsInputable())
        return;
    const auto screen = static_cast<HomeScreenType>(id);
    // While the lesson's hand shows the way back to the harbour, the other tabs would open under the guide's words.
    if (_isHandOnHarbour && _screen != ButtonId::Home && screen != ButtonId::Home && isInFirstTutorial())
        return;
    switch (screen) {
        case ButtonId::Roulette:
            setToHomeBackKey();
            if (advanceTutorialAt(TutorialStep::Phase8_3_roulette_button, TutorialStep::Phase8_4_tips))
                setRevertCanvas(ButtonId::Roulette);
            break;
        case ButtonId::Shop:
            setToHomeBackKey();
            if (advanceTutorialAt(TutorialStep::Phase7_3_shop_button, TutorialStep::Phase7_4_tips))
                setRevertCanvas(ButtonId::Shop);
            break;
        case ButtonId::Home: setInHomeBackKey(); break;
        case ButtonId::Book:
            setToHomeBackKey();
            if (advanceTutorialAt(TutorialStep::Phase6_3_fishBook_button, TutorialStep::Phase6_4_fishBook_Sango))
                setRevertCanvas(ButtonId::Book);
            break;
        case ButtonId::FishingInfo: setToHomeBackKey(); break;
        default: return;
    }
    // The tab that shows starts no switch.
    if (screen != _screen)
        switchTo(screen);
    if (screen == ButtonId::Book) {
        if (_textWindows[RewardBalloon]->isSceneObjectActive())
            _textWindows[RewardBalloon]->startOut();
    } else {
        startInRewardBalloon();
    }
}

void HomeFooterButtonsUI::switchTo(HomeScreenType screen) {
    // The switch is asked for last: a tab that cannot come answers at once, and puts the old one back.
    _screen = screen;
    changeButtonType(screen);
    placeRouletteBalloon();
    // Only the switch's own rest of the buttons keeps the balloons; a window that opens while the pages change still
    // sends them back.
    _isSwitchingTab = true;
    AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(false);
    AppHomeTransitionScreenUIMessage::sendMsg_transition(screen);
    _isSwitchingTab = false;
}

void HomeFooterButtonsUI::onFooterMessage(AppHomeFooterButtonUICtrlMessage& message) {
    using MsgType = AppHomeFooterButtonUICtrlMessage::MsgType;
    switch (message.msgType) {
        case MsgType::SetBackKey: _screen == ButtonId::Home ? setInHomeBackKey() : setToHomeBackKey(); break;
        case MsgType::UpdateBadge:
            // An advert's spin makes the wheel free while its tab is open: the balloon waits for the player to leave.
            if (_screen != ButtonId::Roulette)
                _textWindows[RouletteBalloon]->startIn(Balloon::Roulette);
            updateButtonBadge();
            break;
        case MsgType::SetParticleActive:
            for (const Ref<HomeRouletteTextUI>& balloon : _textWindows) {
                if (balloon->isSceneObjectActive())
                    balloon->setParticleActive(message.isParticleActive);
            }
            break;
        case MsgType::V2OmitUpdateBadgeFishBook:
            _buttons[static_cast<size_t>(ButtonId::Book)]->setActiveBadge(canGetRewardBook());
            break;
        case MsgType::Wait: break;
    }
}

void HomeFooterButtonsUI::onWayBack(AppTutorialWayBackMessage& message) {
    // From another screen the back key goes to the harbour, as the tab that the hand points at does.
    message.isWayBack = message.isWayBack || (_isHandOnHarbour && _screen != ButtonId::Home && isInFirstTutorial());
}

bool HomeFooterButtonsUI::isAnyButtonDisabled() const {
    return std::ranges::any_of(_buttons, [](const auto& button) { return !button->getButton()->isEnable(); });
}

void HomeFooterButtonsUI::setInHomeBackKey() {
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &HomeFooterButtonsUI::onInHomeBackKey});
}

void HomeFooterButtonsUI::setToHomeBackKey() {
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &HomeFooterButtonsUI::onToHomeBackKey});
}

void HomeFooterButtonsUI::onInHomeBackKey() {
    // Not during a switch of tab, nor over a popup.
    if (isAnyButtonDisabled())
        return;
    AppMobileCommonPopupUICtrlMessage::startPopupIn({
        .buttontype = PopupParam::ButtonType::YesNo,
        .isCloseButton = true,
        .titleText = localText(TextGameMobile::Mobile_Title_AppEndTitle),
        .msgText = localText(TextGameMobile::Mobile_Title_AppEndSubtitle),
        .action = {this, &HomeFooterButtonsUI::onQuitDecided},
        .cancelAction = {this, &HomeFooterButtonsUI::setInHomeBackKey},
    });
}

void HomeFooterButtonsUI::onQuitDecided() {
    Application::quit();
}

void HomeFooterButtonsUI::onToHomeBackKey() {
    if (isAnyButtonDisabled() || _screen == ButtonId::Home)
        return;
    switchTo(ButtonId::Home);
    SoundAcc::playSE(SoundSe::se_system_decide);
    setInHomeBackKey();
    startInRewardBalloon();
}

// The tutorial.

void HomeFooterButtonsUI::setTutorialCanvas(HomeScreenType screen, bool isHandIcon) {
    const auto index = static_cast<size_t>(screen);
    if (index >= _buttons.size())
        return;
    HomeFooterButtonUI& button = *_buttons[index];
    const int place = button.getHierarchyIndex();
    button.setTutorialCanvas(false, false);
    button.setCopyObjectHierarchyIndex(place);
    if (isHandIcon)
        setHandIcon(screen);
}

void HomeFooterButtonsUI::setRevertCanvas(HomeScreenType screen) {
    const auto index = static_cast<size_t>(screen);
    if (index >= _buttons.size())
        return;
    HomeFooterButtonUI& button = *_buttons[index];
    const int place = button.getCopyObjectHierarchyIndex();
    button.revertParent();
    button.setHierarchyIndex(place);
}

void HomeFooterButtonsUI::setHandIcon(HomeScreenType screen) {
    const auto index = static_cast<size_t>(screen);
    if (index >= _buttons.size())
        return;
    using Hand = MobileTutorialSetHandUIInitParam;
    // The tab stands on its foot. Under a balloon the hand's place is taken from low on the tab, so that the finger
    // comes to its upper corner beside the balloon and leaves the balloon's words in sight; elsewhere from its
    // middle, so that the finger comes down on its top edge near the middle, plainly on this tab and not between two.
    const Ref<SceneObject> tab = _buttons[index]->getSceneObject();
    const bool isUnderBalloon = (screen == ButtonId::Book && _textWindows[RewardBalloon]->isSceneObjectActive()) ||
                                (screen == ButtonId::Roulette && _textWindows[RouletteBalloon]->isSceneObjectActive());
    const Vec2 middle = tab->rect() && !isUnderBalloon ? tab->rect()->getRect().center() : Vec2(0);
    AppMobileTutorialUIMessage::sendMsg_HandIn(
        {Hand::HandType::HandOnly, Hand::HandAngleType::LeftDown, tab, Vec3(middle, 0) + Vec3(0, 30, 0)});
}

void HomeFooterButtonsUI::onTutorialCanvas(AppMobileTutorialCanvasCtrlMessage& message) {
    using Message = AppMobileTutorialCanvasCtrlMessage;
    if (message.prefab != Message::PrefabType::FooterButtons)
        return;
    const HomeScreenType screen = message.homeScreenType;
    if (message.msg == Message::MsgType::SetTutorialCanvas) {
        // The tabs that lead into a lesson of their own show the hand; the others are only shown.
        const bool isHand = screen == ButtonId::Roulette || screen == ButtonId::Shop || screen == ButtonId::Book;
        setTutorialCanvas(screen, isHand);
    } else if (message.msg == Message::MsgType::RevertTutorialCanvas) {
        setRevertCanvas(screen);
    }
}

void HomeFooterButtonsUI::onTutorialUI(AppMobileTutorialUIMessage& message) {
    using enum AppMobileTutorialUIMessage::MsgType;
    if (message.type == HandInMenuFishing && isInFirstTutorial()) {
        setHandIcon(ButtonId::Home);
        _isHandOnHarbour = true;
    } else if (message.type == HandIn || message.type == HandOut) {
        _isHandOnHarbour = false;
    }
    // A guide's talk stands over the footer's middle, and a balloon would peek out from under his box. The words
    // that go with the hand leave the balloons be: they may be what the hand points at.
    if (message.type == MessageIn && !message.isHint && isGuideShown()) {
        _isUnderGuideWords = true;
        _balloonsBackFrame.reset();
        showBalloons();
    } else if (message.type == MessageOut && !message.isHint && _isUnderGuideWords) {
        // Once the box has gone: between two lines of a talk they would blink.
        _balloonsBackFrame = FwGameTime::getFrameCount() + BalloonsBackFrames;
    }
}

}  // namespace tide
