/*
 * Runs the card album's backdrop, which fades between two looks, and its menu, a state machine
 * stepped at each update. Choosing a pack sends the list out, loads the card sprites and opens the
 * book at that pack; cancelling there closes the book and brings the list back, while cancelling
 * in the list leaves the menu. The waiting states poll a panel or a loader and start the next
 * stage when it is done. The counts in _album feed the rows, the length of the board and the place
 * where the book opens.
 */
#include "arcade/extras/cards/card_album_menu_ui.h"

#include "arcade/extras/cards/card_album_ui.h"
#include "data/ids/help_id.h"
#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_arcade.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/menus/guide_messages.h"
#include "messages/tutorial/help_messages.h"
#include "ui/buttons/button_variants.h"
#include "ui/cursor/menu_select_arrow_ui.h"
#include "ui/ui_input_def.h"

namespace tide {

TIDE_TYPE(ArcadeBGUI);
TIDE_TYPE(CardAlbumMenuUI);

namespace {

// The pack list shows seven packs at a time, with a spare button above and below.
constexpr int kShownButtons = 7;
constexpr int kMarginButtons = 1;
// The step from one row to the next, and so also what the board loses for each row that it does
// not need.
constexpr float kButtonSpacing = 85;
constexpr float kTopMargin = 55;
/// The board under a full list, as the layout has it.
constexpr float kListBoardHeight = 640;

// A panel that does not exist counts as ready, so that it cannot hold up the wait for loading.
bool isReady(const auto& panel) {
    return !panel || panel->isScriptReady();
}

void showTitle() {
    AppScreenTitleUICtrlMessage(AppScreenTitleUICtrlMessage::CtrlType::In, localText(TextGameArcade::Arc_CardAlbum))
        .send();
}

void hideTitle() {
    AppScreenTitleUICtrlMessage(AppScreenTitleUICtrlMessage::CtrlType::Out).send();
}

}  // namespace

// The backdrop.

void ArcadeBGUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_canvasGroup", _canvasGroup);
}

void ArcadeBGUI::processAwake() {
    FwAnimUIBase::processAwake();
    // Change is the one state with a handler here; in Stay and End the alpha keeps its last value.
    _stateCtrl.registerState(State::Change, {this, &ArcadeBGUI::stateChange});
}

void ArcadeBGUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void ArcadeBGUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void ArcadeBGUI::startIn() {
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::Stay);
}

void ArcadeBGUI::startBGChange() {
    // From the end values of the look it has, whatever a change under way shows.
    _changeTimer.initTimer(CHANGE_TIME);
    // The target is the look that is not current: Blur fades from 1 to 0, Normal from 0 to 1. The
    // current type flips only when a fade is over, so a call during a fade starts the same fade
    // again.
    const bool isBlur = _currentBgType == BGType::Blur;
    _currentAlphaValue = isBlur ? 1.0f : 0.0f;
    _targetAlphaValue = isBlur ? 0.0f : 1.0f;
    _stateCtrl.changeState(State::Change);
}

void ArcadeBGUI::stateChange() {
    const bool isOver = _changeTimer.update();
    // The last step takes a share of exactly 1, so the alpha lands on its target. From Blur, a
    // quarter of the way gives 1 + 0.25 * (0 - 1) = 0.75.
    const float share = isOver ? 1 : _changeTimer.getElapsedRate();
    _canvasGroup->alpha = _currentAlphaValue + share * (_targetAlphaValue - _currentAlphaValue);
    if (!isOver)
        return;
    _currentAlphaValue = _targetAlphaValue;
    _currentBgType = _currentBgType == BGType::Blur ? BGType::Normal : BGType::Blur;
    _stateCtrl.changeState(State::Stay);
}

// Hides the backdrop at once, without a fade.
void ArcadeBGUI::startOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// The album menu.

void CardAlbumMenuUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs)("_posObjects", _posObjects)("_buttonScroll", _buttonScroll);
    // Not required, unlike the fields above; showListBoard() does nothing when the layout has no
    // board.
    fields("_listBoard", _listBoard);
}

void CardAlbumMenuUI::showListBoard(bool isShown) {
    if (!_listBoard)
        return;
    _listBoard->setActive(isShown);
    // As long as the rows it holds: a list of three packs stands on a board of three.
    if (const Ref<RectTransform> board = _listBoard->rect(); board && isShown) {
        // Three packs leave 4 of the 7 rows unused, so the board is 640 - 4 * 85 = 300 high. Seven
        // packs or more keep the full 640, and an empty list is sized as one row: 640 - 6 * 85 =
        // 130.
        const int hidden = kShownButtons - std::clamp(_album.getOpendCardPackCount(), 1, kShownButtons);
        board->setSize(board->getSize().x, kListBoardHeight - static_cast<float>(hidden) * kButtonSpacing);
    }
}

void CardAlbumMenuUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &CardAlbumMenuUI::stateIn});
    _stateCtrl.registerState(State::StageSelect, {this, &CardAlbumMenuUI::stateStageSelect});
    _stateCtrl.registerState(State::StageSelectOut, {this, &CardAlbumMenuUI::stateStageSelectOut});
    _stateCtrl.registerState(State::AlbumReady, {this, &CardAlbumMenuUI::stateAlbumReady});
    _stateCtrl.registerState(State::AlbumOpen, {this, &CardAlbumMenuUI::stateAlbumOpen});
    _stateCtrl.registerState(State::AlbumView, {this, &CardAlbumMenuUI::stateAlbumView});
    _stateCtrl.registerState(State::AlbumClose, {this, &CardAlbumMenuUI::stateAlbumClose});
    // Shares its handler with In, which tells the two apart so that the help starts only on the
    // first way in.
    _stateCtrl.registerState(State::StageSelectIn, {this, &CardAlbumMenuUI::stateIn});
    _stateCtrl.registerState(State::Out, {this, &CardAlbumMenuUI::stateOut});
    _buttonScroll->initScript(
        kShownButtons, kMarginButtons, kButtonSpacing, kTopMargin, {this, &CardAlbumMenuUI::callbackButtonSelect},
        {this, &CardAlbumMenuUI::callbackButtonClicked}, {this, &CardAlbumMenuUI::callbackButtonUpdate},
        {this, &CardAlbumMenuUI::callbackScrollEvent});
}

void CardAlbumMenuUI::processPreLoad() {
    FwAnimUIBase::processPreLoad();
    _pictureBookLoader.startLoad(PicturebookModelLoader::BookType::Cardalbum);
}

// The book's data has to be there before processLoad() makes the model from it.
bool CardAlbumMenuUI::processPreLoadWait() {
    return FwAnimUIBase::processPreLoadWait() && _pictureBookLoader.isLoadEnd();
}

void CardAlbumMenuUI::processLoad() {
    FwAnimUIBase::processLoad();
    // The book opens and closes with its own sounds.
    SoundAcc::loadSE(
        {SoundSe::se_arcademenu_album_open, SoundSe::se_arcademenu_album_close, SoundSe::se_system_cancel});
    FwUIManager& ui = *FwUIManager::Instance();
    // Prefabs and parents are picked by enum value, so the lists in the layout have to follow the
    // order of PrefabType and PosObjType.
    _cardAlbumUI =
        ui.instantiate<CardAlbumUI>(_prefabs[toIndex(PrefabType::Album)], _posObjects[toIndex(PosObjType::Album)]);
    _selectArrowUI = ui.instantiate<MenuSelectArrowUI>(_prefabs[toIndex(PrefabType::SelectArrow)],
                                                       _posObjects[toIndex(PosObjType::SelectArrow)]);
    _pictureBookModel = _pictureBookLoader.instantiate<CardalbumModel>(ModelLayerType::Front);
}

// Waits for the sounds as well as the panels, so that the book does not open in silence.
bool CardAlbumMenuUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isReady(_buttonScroll) && isReady(_cardAlbumUI) &&
           isReady(_selectArrowUI) && isReady(_pictureBookModel) && SoundAcc::isLoadFinish();
}

void CardAlbumMenuUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void CardAlbumMenuUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void CardAlbumMenuUI::startIn() {
    setSceneObjectActive(true);
    if (_pictureBookModel)
        _pictureBookModel->startIn();
    _stateCtrl.changeState(State::In);
    // Read before the scroll takes its number of rows and the board its height, as both come from
    // these counts.
    _album = CardAlbumParam::createParamByDataTable();
    PicturebookModel::setupPicturebookCamera();
    // This light stays until stateOut() removes it.
    PicturebookModel::setupPicturebookLight();
    _buttonScroll->changeContentCount(_album.getOpendCardPackCount(), false);
    _buttonScroll->startIn();
    showListBoard(true);
    showTitle();
}

void CardAlbumMenuUI::callbackButtonUpdate(Ref<ButtonUIBase> button, int index) {
    const Ref<ButtonCollectUI> collect = button.as<ButtonCollectUI>();
    // The scroll counts rows among the opened packs, so the row is turned into a pack number
    // first. A negative number means that the row has no pack, and the button is left as it is.
    const int pack = _album.getOpendPackIndex(index);
    if (!collect || pack < 0)
        return;
    int total = 0;
    // Returns how many cards are collected and fills in the total through its second argument.
    const int collected = _album.getCardPackCollectedCount(pack, total);
    collect->setupCollectButton(_album.getCardPackName(pack), ButtonCollectUI::CollectParam(collected, total));
}

void CardAlbumMenuUI::callbackScrollEvent(ButtonUIScroll::ScrollEvent event) {
    if (_selectArrowUI)
        _buttonScroll->leadSelectArrows(*_selectArrowUI, event);
}

// Gives the list over to the player. The arrows come in only when there are more rows than fit.
void CardAlbumMenuUI::showList() {
    if (_buttonScroll->isScrollEnable() && _selectArrowUI)
        _selectArrowUI->startIn();
    _stateCtrl.changeState(State::StageSelect);
}

void CardAlbumMenuUI::stateIn() {
    if (!_buttonScroll->isSelecting())
        return;
    // Asked before showList(), which moves the state on to StageSelect.
    const bool isFirst = _stateCtrl.checkCurrentState(State::In);
    showList();
    if (isFirst)
        AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(HelpId::ArcadeMenu_CardAlbum, false, true);
}

void CardAlbumMenuUI::stateStageSelect() {
    // When the scroll answers true for this update, neither decide nor cancel is read.
    if (!_buttonScroll->isSelecting() || _buttonScroll->updateButtonSelecting())
        return;
    if (UIInputDef::isDecide())
        decide();
    else if (UIInputDef::isCancelAndSE())
        startOut();
}

// A click comes from the scroll, outside the state handlers, so the state is checked here: a click
// while the list is on its way in or out has no effect. Keys and clicks then share decide().
void CardAlbumMenuUI::callbackButtonClicked(Ref<ButtonUIBase>, int) {
    if (_stateCtrl.checkCurrentState(State::StageSelect))
        decide();
}

void CardAlbumMenuUI::decide() {
    if (!_buttonScroll->isSelecting())
        return;
    // Nothing has changed up to this point, so a negative answer leaves the player in the list.
    const int index = _buttonScroll->decideButton();
    if (index < 0)
        return;
    // Kept as a row, because the pack is needed only when the album opens, several states later.
    _decideButtonIndex = index;
    if (_buttonScroll->isScrollEnable() && _selectArrowUI)
        _selectArrowUI->startOut();
    _buttonScroll->startOut();
    showListBoard(false);
    _stateCtrl.changeState(State::StageSelectOut);
    hideTitle();
    AppBottomGuideUICtrlMessage::sendMsg_setupOut();
}

void CardAlbumMenuUI::stateStageSelectOut() {
    if (!_buttonScroll->isEnd())
        return;
    // The card sprites are requested once the list has gone, and AlbumReady waits for them.
    FishCardParam::startAllFishCardSpriteLoader();
    _stateCtrl.changeState(State::AlbumReady);
}

void CardAlbumMenuUI::stateAlbumReady() {
    if (!FishCardParam::isLoaderLoadEnded())
        return;
    // The loaded sprites are handed to the cards before the album shows any of them.
    FishCardParam::updateAllFishCardSprite();
    const int pack = _album.getOpendPackIndex(_decideButtonIndex);
    if (_pictureBookModel)
        _pictureBookModel->startOpen();
    // The album opens at the first card of the chosen pack.
    _cardAlbumUI->startIn(_album.getCardPackStartingIndex(pack));
    _stateCtrl.changeState(State::AlbumOpen);
    AppBottomGuideUICtrlMessage::sendMsg_setupOut();
    hideTitle();
}

// Cancel is not read until the album lets the player choose a pocket, so the book cannot be closed
// while it is still opening.
void CardAlbumMenuUI::stateAlbumOpen() {
    if (_cardAlbumUI->isPocketSelect())
        _stateCtrl.changeState(State::AlbumView);
}

void CardAlbumMenuUI::stateAlbumView() {
    // The pocket test comes first, so cancel is not even asked for while the album is busy with
    // something else.
    if (!_cardAlbumUI->isPocketSelect() || !UIInputDef::isCancelAndSE())
        return;
    if (_pictureBookModel)
        _pictureBookModel->startClose();
    _cardAlbumUI->startOut();
    _stateCtrl.changeState(State::AlbumClose);
}

void CardAlbumMenuUI::stateAlbumClose() {
    // The list waits until the closed book is at rest; without a model it comes back at once.
    if (_pictureBookModel && !_pictureBookModel->isWait())
        return;
    // The counts follow what was seen in the album.
    _album = CardAlbumParam::createParamByDataTable();
    // Refreshes what the rows say from the new counts; how many rows there are stays as startIn()
    // set it.
    _buttonScroll->forceUpdateAllButton();
    _buttonScroll->startIn();
    showListBoard(true);
    // Not In, which would start the help again.
    _stateCtrl.changeState(State::StageSelectIn);
    showTitle();
}

// Leaves the whole menu, where decide() sends out only the list. The book goes too, and stateOut()
// finishes once everything has gone.
void CardAlbumMenuUI::startOut() {
    if (_buttonScroll->isScrollEnable() && _selectArrowUI)
        _selectArrowUI->startOut();
    _buttonScroll->startOut();
    showListBoard(false);
    if (_pictureBookModel)
        _pictureBookModel->startOut();
    _stateCtrl.changeState(State::Out);
    hideTitle();
    AppBottomGuideUICtrlMessage::sendMsg_setupOut();
}

void CardAlbumMenuUI::stateOut() {
    if (isPlayingAnimation() || (_pictureBookModel && !_pictureBookModel->isEnd()))
        return;
    // Removed only after the book has ended, so that it stays lit while it leaves.
    PicturebookModel::removePicturebookLight();
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

}  // namespace tide
