/*
 * Runs a pack shop as a state machine that processUpdate ticks, with a handler for every state but
 * End. startIn enters through the chooser of payment or straight at the packs; from there the
 * player scrolls, answers a question and watches the pack open, and then the carousel takes over
 * again. cardPackIndex holds the chosen pack, and updateCardPackDisp refills the nine boards
 * around it and works out whether its price can be met. Payment is taken once the question is
 * answered with yes, and a black mask covers the changeover between shop and opening.
 */
#include "arcade/extras/cards/card_pack_shop_ui.h"

#include "arcade/extras/cards/card_pack_open_ui.h"
#include "arcade/extras/cards/card_pack_select_ui.h"
#include "arcade/extras/cards/card_pack_shop_panels.h"
#include "data/ids/help_id.h"
#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_arcade.h"
#include "data/text/labels/text_game_cmn.h"
#include "engine/core/problems.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/menus/guide_messages.h"
#include "messages/tutorial/help_messages.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/cursor/menu_select_arrow_ui.h"
#include "ui/overlays/mask_ui.h"
#include "ui/ui_def.h"
#include "ui/ui_input_def.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(CardPackShopUI);

namespace {

// The distance of each place from the chosen pack. With pack 2 chosen, place 4 shows pack 2 and
// place 3 shows pack 1, while place 0 works out to -2, which is no pack, so its board is hidden.
constexpr std::array<int, CardPackShopUI::MAX_PLACE_COUNT> PLACE_OFFSET_INDEXES{-4, -3, -2, -1, 0, 1, 2, 3, 4};
// The two outer places are where the boards wait, unseen, to come round.
const std::array<CardPackShopUI::CardPackPlaceInfo, CardPackShopUI::MAX_PLACE_COUNT> INIT_PLACE_INFOS{{
    {-1320, 0.85f, 0},
    {-1000, 0.85f, 1},
    {-680, 0.85f, 1},
    {-360, 0.85f, 1},
    {0, 1, 1},
    {360, 0.85f, 1},
    {680, 0.85f, 1},
    {1000, 0.85f, 1},
    {1320, 0.85f, 0},
}};
constexpr float kMaskTime = 0.25f;
/// The largest amount a display holds.
constexpr int kMaxShown = 999999999;

// Accepts a negative shift too. With nine items, by = 1 starts the row at item 8, so item 0 lands
// at 1; by = -1 gives (9 + 1) % 9 = 1, so item 0 lands at 8. The last modulo also keeps by = 0
// from naming the end of the array.
template <class T, size_t N>
void rotate(std::array<T, N>& items, int by) {
    // A cyclic shift by `by` moves the entry at i to (i + by) mod N.
    const int n = static_cast<int>(N);
    std::ranges::rotate(items, items.begin() + ((n - by % n) % n));
}

// An empty reference is passed over, so callers need not test the text first.
void setText(const Ref<FwRichTextUI>& text, std::string_view words) {
    if (text)
        text->setText(words);
}

}  // namespace

void CardPackShopUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    // The prefabs are not marked as required: processLoad accepts a layout with no chooser prefab.
    fields("_prefabs", _prefabs);
    fields.required("_posObjects", _posObjects)("_topTextObjects", _topTextObjects)("_textUIs", _textUIs);
    fields.required("_dispObjects", _dispObjects)("_medalText", _medalText);
    fields.required("_blackMaskPrefab", _blackMaskPrefab);
}

// End has no handler here, so the shop has nothing of its own to run before startIn and after
// stateOut.
void CardPackShopUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &CardPackShopUI::stateIn});
    _stateCtrl.registerState(State::CardPackSelect, {this, &CardPackShopUI::stateCardPackSelect});
    _stateCtrl.registerState(State::Scroll, {this, &CardPackShopUI::stateScroll});
    _stateCtrl.registerState(State::Reconfirm, {this, &CardPackShopUI::stateReconfirm});
    _stateCtrl.registerState(State::CardPackOpen, {this, &CardPackShopUI::stateCardPackOpen});
    _stateCtrl.registerState(State::CardPackOpenEnd, {this, &CardPackShopUI::stateCardPackOpenEnd});
    _stateCtrl.registerState(State::Out, {this, &CardPackShopUI::stateOut});
    _stateCtrl.registerState(State::HowToBuyUpdate, {this, &CardPackShopUI::stateHowToBuyUpdate});
}

void CardPackShopUI::processLoad() {
    FwAnimUIBase::processLoad();
    SoundAcc::loadSE({SoundSe::se_arcademenu_card_select, SoundSe::se_system_decide, SoundSe::se_system_cancel});
    FwUIManager& ui = *FwUIManager::Instance();
    const auto prefab = [&](PrefabType type) { return _prefabs[toIndex(type)]; };
    const auto place = [&](PosObjType type) { return _posObjects[toIndex(type)]; };
    // All nine boards are created under the same parent object; processInitialize spreads them
    // along the row.
    for (auto& board : _cardPackBoardUIs)
        board = ui.instantiate<CardPackBoardUI>(prefab(PrefabType::CardPackBoard), place(PosObjType::CardPackBoard));
    _selectArrowUI = ui.instantiate<MenuSelectArrowUI>(prefab(PrefabType::SelectArrow), place(PosObjType::SelectArrow));
    _reconfirmUI = ui.instantiate<CardPackShopReconfirmUI>(prefab(PrefabType::Reconfirm), place(PosObjType::Reconfirm));
    _cardPackOpenUI = ui.instantiate<CardPackOpenUI>(prefab(PrefabType::CardPackOpen), CanvasType::Main);
    if (prefab(PrefabType::CardPackHowToBuy))
        _cardPackHowToSelectUI =
            ui.instantiate<CardPackSelectUI>(prefab(PrefabType::CardPackHowToBuy), place(PosObjType::CardPackSelect));
    // The mask covers everything, the opening too, while the shop changes over to it and back.
    _blackMask = ui.instantiate<MaskUI>(_blackMaskPrefab, CanvasType::Front);
    // Only the panels that later code uses without a null test are checked. The arrows and the
    // chooser may be absent, and their uses test for that.
    if (!_reconfirmUI || !_cardPackOpenUI || std::ranges::any_of(_cardPackBoardUIs, [](auto& board) { return !board; }))
        Problems::report("The card pack shop lacks a board, its question or its opening");
}

bool CardPackShopUI::processLoadWait() {
    // An absent panel counts as ready, otherwise a layout without the chooser or the arrows would
    // never finish loading.
    const auto ready = [](const auto& panel) { return !panel || panel->isScriptReady(); };
    return FwAnimUIBase::processLoadWait() && std::ranges::all_of(_textUIs, ready) &&
           std::ranges::all_of(_cardPackBoardUIs, ready) && ready(_selectArrowUI) && ready(_cardPackHowToSelectUI) &&
           ready(_reconfirmUI) && ready(_cardPackOpenUI) && ready(_blackMask) && SoundAcc::isLoadFinish();
}

void CardPackShopUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setText(_textUIs[toIndex(TextType::EnoughExplanation0)], localText(TextGameCmn::After_001));
    setText(_textUIs[toIndex(TextType::EnoughExplanation1)], localText(TextGameArcade::Arc_CardPackBuyCan));
    setText(_textUIs[toIndex(TextType::Shortage)], localText(TextGameArcade::Arc_CardPackBuyCanNot));
    // A first size taken from the pack types; setupCardPackShop replaces the index with one sized
    // by the packs on sale.
    cardPackIndex.setIndexCount(static_cast<int>(UIDef::CardPackType::Count));
    for (int i = 0; i < MAX_PLACE_COUNT; ++i) {
        if (const auto& board = _cardPackBoardUIs[static_cast<size_t>(i)]) {
            board->setAnchoredPositionX(INIT_PLACE_INFOS[static_cast<size_t>(i)].getPosX());
            board->object().setLocalScale(Vec3(INIT_PLACE_INFOS[static_cast<size_t>(i)].getScale()));
        }
    }
    // At rest the targets must equal the home places, because startScroll makes its targets by
    // shifting this array by one.
    _currentPlaceInfos = INIT_PLACE_INFOS;
    _targetPlaceInfos = INIT_PLACE_INFOS;
    _blackMask->initScript(Color(0, 0, 0, 1), MaskUI::MaskType::Invalid, kMaskTime);
    setSceneObjectActive(false);
}

void CardPackShopUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// Coming in and going out.

void CardPackShopUI::startIn() {
    // Without a chooser of what to pay with, the shop goes straight to its packs, which cost medals.
    if (_cardPackHowToSelectUI)
        startInHowToBuy();
    else
        startInCardSelect();
}

// Turns the shop on with its displays off, so that the chooser stands without the carousel.
// startInCardSelect turns the displays on again.
void CardPackShopUI::startInHowToBuy() {
    setSceneObjectActive(true);
    for (const auto& shown : _dispObjects)
        shown->setActive(false);
    _cardPackHowToSelectUI->startIn();
    _stateCtrl.changeState(State::HowToBuyUpdate);
}

void CardPackShopUI::stateHowToBuyUpdate() {
    if (_cardPackHowToSelectUI && !_cardPackHowToSelectUI->isEnd())
        return;
    // The result is 0 for medals, above 0 for the other way to pay, and negative when nothing was
    // chosen. A missing chooser is treated like the last case.
    const int decided = _cardPackHowToSelectUI ? _cardPackHowToSelectUI->result() : -1;
    if (decided < 0) {
        // Backed out of the chooser: the shop ends at once, with no clip of its own to play.
        _stateCtrl.changeState(State::Out);
        return;
    }
    _BuyWithMedalFlag = decided == 0;
    startInCardSelect();
}

void CardPackShopUI::startInCardSelect() {
    // The packs come first: the board lookup, the price and the refill below all read the group
    // and the index set here.
    setupCardPackShop(CardPackParamGroup::createParamByDataTable());
    for (const auto& board : _cardPackBoardUIs)
        board->startIn();
    if (const auto board = getCenterCardPackBoardUI())
        board->startSelect();
    for (const auto& shown : _dispObjects)
        shown->setActive(true);
    setText(_textUIs[toIndex(TextType::Shortage)],
            localText(_BuyWithMedalFlag ? TextGameArcade::Arc_CardPackBuyCanNotMedal
                                        : TextGameArcade::Arc_CardPackBuyCanNot));
    _currentFishCount = 0;
    AppScreenTitleUICtrlMessage(AppScreenTitleUICtrlMessage::CtrlType::In, localText(TextGameArcade::Arc_CardPackBuy))
        .send();
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    // The state is not yet CardPackSelect or Scroll, so this call keeps the arrows away. stateIn
    // brings them in when the clip is over.
    updateCardPackDisp();
    _stateCtrl.changeState(State::In);
}

void CardPackShopUI::stateIn() {
    if (isPlayingAnimation())
        return;
    showArrows(true);
    _stateCtrl.changeState(State::CardPackSelect);
    AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(HelpId::ArcadeMenu_CardPack, false, true);
}

void CardPackShopUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
    AppScreenTitleUICtrlMessage(AppScreenTitleUICtrlMessage::CtrlType::Out).send();
    AppBottomGuideUICtrlMessage::sendMsg_setupOut();
    // Saves once per visit, and only if offCardPackNew cleared a mark during it. The exchange
    // resets the flag, so the next visit starts with nothing to save.
    if (std::exchange(_isOffNew, false))
        AppSaveDataManager::trySave();
}

void CardPackShopUI::stateOut() {
    if (isPlayingAnimation())
        return;
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// The packs and the carousel.

void CardPackShopUI::setupCardPackShop(CardPackParamGroup group) {
    _cardPackParamGroup = std::move(group);
    const int count = _cardPackParamGroup.getCardPackParamCount();
    // Read before the index is rebuilt, so that the selection carries over to the new list. If the
    // list has shrunk it moves to the last pack: 5 chosen with 4 packs left becomes 3. The count
    // is kept at 1 or more even for an empty group.
    const int selected = cardPackIndex.getIndex();
    cardPackIndex = FwIndex(std::max(count, 1), true);
    cardPackIndex.setIndex(std::min(selected, count - 1));
}

// A place outside 0 to 8 gives null. A valid place near either end of the list can still point
// past the packs, so callers test the result before using it.
std::shared_ptr<CardPackParam> CardPackShopUI::getCardPackParamByPlaceIndex(int place) const {
    if (place < 0 || place >= MAX_PLACE_COUNT)
        return nullptr;
    return _cardPackParamGroup.getCardPackParam(cardPackIndex.getIndex() +
                                                PLACE_OFFSET_INDEXES[static_cast<size_t>(place)]);
}

Ref<CardPackBoardUI> CardPackShopUI::getCardPackBoardUIByPlaceIndex(int place) const {
    return place >= 0 && place < MAX_PLACE_COUNT ? _cardPackBoardUIs[static_cast<size_t>(place)] : nullptr;
}

std::optional<std::array<int, CardPackShopUI::MAX_PLACE_COUNT>> CardPackShopUI::calcBoardIndex(int index) const {
    if (index < 0 || index >= _cardPackParamGroup.getCardPackParamCount())
        return std::nullopt;
    // Only the chosen index is checked against the packs. The entries may fall outside them: index
    // 1 gives -3 to 5, whatever the count.
    std::array<int, MAX_PLACE_COUNT> indexes{};
    for (size_t place = 0; place < indexes.size(); ++place)
        indexes[place] = index + PLACE_OFFSET_INDEXES[place];
    return indexes;
}

// Gives 0 when no pack stands in the middle, which updateCardPackDisp takes as nothing to buy.
int CardPackShopUI::price() const {
    const auto pack = getCenterCardPackParam();
    return pack ? pack->getCardPackPriceParam(_BuyWithMedalFlag) : 0;
}

// Brings everything on show in line with cardPackIndex and the medals held. It has to run again
// after either changes, as it does after a scroll and after an opening.
void CardPackShopUI::updateCardPackDisp() {
    const int count = _cardPackParamGroup.getCardPackParamCount();
    for (size_t place = 0; place < _cardPackBoardUIs.size(); ++place) {
        const int index = cardPackIndex.getIndex() + PLACE_OFFSET_INDEXES[place];
        _currentCardPackIndexes[place] = index;
        const auto& board = _cardPackBoardUIs[place];
        // Boards past either end of the list are switched off rather than wrapped round. With pack
        // 0 chosen, places 0 to 3 stand for -4 to -1 and stay hidden.
        const bool isShown = index >= 0 && index < count;
        board->object().setActive(isShown);
        if (const auto pack = isShown ? _cardPackParamGroup.getCardPackParam(index) : nullptr)
            board->setupCardPackBoard(pack->getCardPackIndex(), *pack, _BuyWithMedalFlag);
    }
    // What the player holds buys the packs; the medal count is the medals in hand.
    if (_BuyWithMedalFlag)
        _currentFishCount = UISDDef::sd_getArcadeMoney(ArcadeMedalBoxType::Medal);
    const int cost = price();
    // The test on the cost prevents a division by zero and means that a price of 0 cannot be
    // bought. Otherwise whole packs are counted: 250 held at a price of 100 gives 2, and 99 held
    // gives 0, which switches to the shortage line.
    const int affordable = cost > 0 ? _currentFishCount / cost : 0;
    _canPurchased = affordable > 0;
    setText(_textUIs[toIndex(TextType::EnoughPackCount)], std::to_string(affordable));
    // Only the shown number is limited; the count of packs above uses the full amount.
    setText(_medalText, std::to_string(std::clamp(_currentFishCount, 0, kMaxShown)));
    showTopText(_canPurchased);
    // Arrows belong to the carousel alone. A refill during the entry or on the way back from an
    // opening therefore hides them, and the state that follows shows them.
    showArrows(_stateCtrl.checkCurrentState(State::CardPackSelect) || _stateCtrl.checkCurrentState(State::Scroll));
}

void CardPackShopUI::showTopText(bool isEnough) {
    _topTextObjects[toIndex(TextTopType::Enough)]->setActive(isEnough);
    _topTextObjects[toIndex(TextTopType::Shortage)]->setActive(!isEnough);
}

void CardPackShopUI::showArrows(bool isShown) {
    if (!_selectArrowUI)
        return;
    if (!isShown) {
        _selectArrowUI->startOut();
        return;
    }
    // The arrows are started first and then set one by one, so that none points past the first or
    // the last pack.
    _selectArrowUI->startIn();
    _selectArrowUI->setArrowDisp(0, !cardPackIndex.isMin());
    _selectArrowUI->setArrowDisp(1, !cardPackIndex.isMax());
}

// Called whenever the player moves off a pack, asks to buy it or leaves, so a pack loses its mark
// once it has been in the middle. The flag gathers the results, and startOut does the saving.
void CardPackShopUI::offCardPackNew() {
    if (const auto pack = getCenterCardPackParam())
        _isOffNew |= pack->offNew();
}

// Choosing the pack on the left moves the row to the right, hence the opposite direction. Returns
// false at the first pack without a sound or a scroll, which the held-direction code relies on.
bool CardPackShopUI::selectLeft() {
    if (cardPackIndex.isMin())
        return false;
    SoundAcc::playSE(SoundSe::se_arcademenu_card_select);
    if (_selectArrowUI)
        _selectArrowUI->startSelect(MenuSelectArrowUI::ArrowType::UpOrLeft);
    offCardPackNew();
    startScroll(ScrollDir::Right);
    return true;
}

bool CardPackShopUI::selectRight() {
    if (cardPackIndex.isMax())
        return false;
    SoundAcc::playSE(SoundSe::se_arcademenu_card_select);
    if (_selectArrowUI)
        _selectArrowUI->startSelect(MenuSelectArrowUI::ArrowType::DownOrRight);
    offCardPackNew();
    startScroll(ScrollDir::Left);
    return true;
}

// Inputs are read in a fixed order: a fresh press, a held direction, decide, then cancel. Each
// branch returns, so decide and cancel are not read while a direction is held, and left wins over
// right.
void CardPackShopUI::stateCardPackSelect() {
    if (UIInputDef::isSelectLeft(false)) {
        selectLeft();
        _repeatSelectTimer.initTimer(UIDef::REPEAT_SELECT_TIME);
        return;
    }
    if (UIInputDef::isSelectRight(false)) {
        selectRight();
        _repeatSelectTimer.initTimer(UIDef::REPEAT_SELECT_TIME);
        return;
    }
    const bool isHeldLeft = UIInputDef::isSelectLeft(true);
    const bool isHeldRight = UIInputDef::isSelectRight(true);
    if (isHeldLeft || isHeldRight) {
        // A held direction steps again once the delay is over, and then after every finished step.
        if (_repeatSelectTimer.update() && (isHeldLeft ? selectLeft() : selectRight()))
            _repeatSelectTimer.initTimer(0);
        return;
    }
    if (UIInputDef::isDecide()) {
        // Short of medals the decide is ignored: the shortage line already says why.
        if (_canPurchased)
            startReconfirm();
        return;
    }
    if (UIInputDef::isCancelAndSE()) {
        offCardPackNew();
        startOut();
    }
}

void CardPackShopUI::startScroll(ScrollDir dir) {
    _currentScrollDir = dir;
    // Entry i becomes the home of the neighbour the board moves to. For a left scroll the shift is
    // +1, so board 4 gets place 3 and heads for -360, while board 0 gets place 8.
    rotate(_targetPlaceInfos, isLeftScroll(dir) ? 1 : -1);
    for (const auto& board : _cardPackBoardUIs)
        board->startScroll();
    _scrollTimer.initTimer(SCROLL_TIME);
    _stateCtrl.changeState(State::Scroll);
}

void CardPackShopUI::setCardPackPlace(CardPackBoardUI& board, const CardPackPlaceInfo& place) {
    board.setAnchoredPositionX(place.getPosX());
    board.object().setLocalScale(Vec3(place.getScale()));
    board.setBoardAlpha(place.getAlpha());
}

// Moves each board from its home to its target in a straight line. Halfway through a left scroll
// the middle board is at -180 with scale 0.925. The board going round crosses the whole row from
// -1320 to 1320, but its alpha is 0 at both ends and so all the way.
void CardPackShopUI::stateScroll() {
    const bool isOver = _scrollTimer.update();
    // The last step uses exactly 1, so the boards finish on their targets whatever rate the timer
    // reports.
    const float rate = isOver ? 1 : _scrollTimer.getElapsedRate();
    for (size_t i = 0; i < _cardPackBoardUIs.size(); ++i) {
        const CardPackPlaceInfo& home = INIT_PLACE_INFOS[i];
        const CardPackPlaceInfo& target = _targetPlaceInfos[i];
        _currentPlaceInfos[i].set(home.getPosX() + rate * (target.getPosX() - home.getPosX()),
                                  home.getScale() + rate * (target.getScale() - home.getScale()),
                                  home.getAlpha() + rate * (target.getAlpha() - home.getAlpha()));
        setCardPackPlace(*_cardPackBoardUIs[i], _currentPlaceInfos[i]);
    }
    if (!isOver)
        return;
    // The board now standing at place p is stored at p, and every board is back at its home place.
    const bool isLeft = isLeftScroll(_currentScrollDir);
    rotate(_cardPackBoardUIs, isLeft ? -1 : 1);
    // Undoes the shift made by startScroll, which returns the targets to the home places for the
    // next scroll.
    rotate(_targetPlaceInfos, isLeft ? -1 : 1);
    for (size_t i = 0; i < _cardPackBoardUIs.size(); ++i)
        setCardPackPlace(*_cardPackBoardUIs[i], INIT_PLACE_INFOS[i]);
    _stateCtrl.changeState(State::CardPackSelect);
    // The index moves together with the boards. After a left scroll from pack 2 it is 3, and the
    // board that showed pack 3 at place 5 is now at place 4, so the refill gives it the same pack.
    // Only the board that went round receives a different one.
    cardPackIndex.setIndex(cardPackIndex.getIndex() + (isLeft ? 1 : -1));
    updateCardPackDisp();
    if (const auto board = getCenterCardPackBoardUI())
        board->startSelect();
}

// Buying and opening.

void CardPackShopUI::startReconfirm() {
    const auto pack = getCenterCardPackParam();
    const auto board = getCenterCardPackBoardUI();
    if (!pack || !board)
        return;
    AppBottomGuideUICtrlMessage::sendMsg_setupOut();
    offCardPackNew();
    showArrows(false);
    SoundAcc::playSE(SoundSe::se_system_decide);
    _reconfirmUI->startIn(board->getCardPackSprite(), pack->getCardPackName(), price(), _BuyWithMedalFlag);
    // A fresh result for each question, so that the previous answer cannot settle this one.
    _popupResult = std::make_shared<Popups::PopupResult>();
    _popupResult->setPopupStatus(Popups::PopupStatus::None);
    callbackPopupInEnded();
    _stateCtrl.changeState(State::Reconfirm);
}

// startReconfirm sent the guide away; a button index other than 0 brings it back. Index 0 leaves
// it out.
void CardPackShopUI::callbackPopupButtonDecided(int buttonIndex) {
    if (buttonIndex != 0)
        AppBottomGuideUICtrlMessage::sendMsg_setupResumePause();
}

void CardPackShopUI::stateReconfirm() {
    // The question takes its answer from the pad: decide buys, cancel does not.
    if (_popupResult->getPopupStatus() != Popups::PopupStatus::Ended) {
        // Decide is read first, and cancel is only read without it, so both pressed together count
        // as yes.
        const bool isYes = UIInputDef::isDecide();
        if (!isYes && !UIInputDef::isCancelAndSE())
            return;
        const auto button = isYes ? Popups::ButtonType::Yes : Popups::ButtonType::No;
        if (isYes)
            SoundAcc::playSE(SoundSe::se_system_decide);
        _popupResult->setDecidedButton(button);
        _popupResult->setPopupStatus(Popups::PopupStatus::Ended);
        callbackPopupButtonDecided(static_cast<int>(button));
    }
    _reconfirmUI->startOut();
    if (_popupResult->getDecidedButton() != Popups::ButtonType::Yes) {
        showArrows(true);
        _stateCtrl.changeState(State::CardPackSelect);
        return;
    }
    // The pack is paid for here, once, before anything of it is shown.
    const int cost = price();
    if (_BuyWithMedalFlag)
        UISDDef::sd_addArcadeMoney(ArcadeMedalBoxType::Medal, -cost);
    _openCardPackParam = getCenterCardPackParam();
    _blackMask->startIn();
    _stateCtrl.changeState(State::CardPackOpen);
}

// Goes through numbered steps: cover and load, uncover, draw and start the opening, then wait for
// its end or for a skip. The final step is reached only by skipping.
void CardPackShopUI::stateCardPackOpen() {
    switch (_stateCtrl.getStateStep()) {
        case 0:
            if (!_blackMask->isStay())
                return;
            // Loading begins only when the mask covers the screen, and the next step holds the
            // cover until the card pictures are there.
            fishCardSpriteLoader.startLoad(_openCardPackParam->getCardPackId());
            _stateCtrl.nextStep();
            return;
        case 1:
            if (!fishCardSpriteLoader.isLoadEnded())
                return;
            _blackMask->startOut();
            setSceneObjectActive(false);
            AppScreenTitleUICtrlMessage(AppScreenTitleUICtrlMessage::CtrlType::Out).send();
            _stateCtrl.nextStep();
            return;
        case 2: {
            if (!_blackMask->isEnd())
                return;
            _openCardPackId = _openCardPackParam->getCardPackId();
            // The drawn cards are kept in a member because a skip has to present this same draw,
            // not a new one.
            _openFishCardParams = _openCardPackParam->randomSelectFishCard(&fishCardSpriteLoader, true);
            if (!_cardPackOpenUI->startIn(_openCardPackParam->getCardPackType(), _openFishCardParams)) {
                // A pack that cannot be opened is not sold: the medals go back and the shop carries on.
                if (_BuyWithMedalFlag)
                    UISDDef::sd_addArcadeMoney(ArcadeMedalBoxType::Medal, _openCardPackParam->getCardPackMedalPrice());
                AppSaveDataManager::trySave();
                setSceneObjectActive(true);
                updateCardPackDisp();
                _stateCtrl.changeState(State::CardPackSelect);
                return;
            }
            _stateCtrl.nextStep();
            return;
        }
        case 3:
            if (_cardPackOpenUI->isPackOpenEnd()) {
                _stateCtrl.changeState(State::CardPackOpenEnd);
                return;
            }
            // The mask is raised only if the opening agrees to skip; otherwise the press has no
            // effect here and the opening plays on.
            if (UIInputDef::isSelectPlusMinus() && _cardPackOpenUI->skipSchedule()) {
                _blackMask->startIn();
                _stateCtrl.nextStep();
            }
            return;
        default:
            if (!_blackMask->isStay())
                return;
            // Jumps ahead under full cover, so the cut is not seen.
            _cardPackOpenUI->skip(_openCardPackParam->getCardPackType(), _openFishCardParams);
            _blackMask->startOut();
            _stateCtrl.changeState(State::CardPackOpenEnd);
            return;
    }
}

// Reached both from an opening that played out and from a skipped one, so it first checks that the
// opening is over. The shop is then restored under the mask.
void CardPackShopUI::stateCardPackOpenEnd() {
    switch (_stateCtrl.getStateStep()) {
        case 0:
            if (!_cardPackOpenUI->isPackOpenEnd())
                return;
            _blackMask->startIn();
            _stateCtrl.nextStep();
            return;
        case 1:
            if (!_blackMask->isStay())
                return;
            _blackMask->startOut();
            setSceneObjectActive(true);
            _currentFishCount = 0;
            AppScreenTitleUICtrlMessage(AppScreenTitleUICtrlMessage::CtrlType::In,
                                        localText(TextGameArcade::Arc_CardPackBuy))
                .send();
            _cardPackOpenUI->startOut();
            _stateCtrl.nextStep();
            // Reads the medals again after the payment, so the count, the number of affordable
            // packs and the top line are right when the mask lifts.
            updateCardPackDisp();
            return;
        default:
            if (!_blackMask->isEnd())
                return;
            // The refill hid the arrows because the state was not the carousel's; they come back
            // once the mask is gone.
            showArrows(true);
            _stateCtrl.changeState(State::CardPackSelect);
            return;
    }
}

}  // namespace tide
