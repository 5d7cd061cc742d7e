/*
 * Runs the list of books and the 3D book model as one state machine, advanced in processUpdate.
 * startIn rebuilds _fishBookStageDataArray, the buttons are drawn from it, and the chosen element
 * is lent to FishBookUI, which keeps a pointer to it. The list goes from In to Select, then
 * through Open, Stay and Close while a book is up and back to In, or through Out to End when the
 * player leaves. Open, Close and Out wait for a panel to report that it has finished, so each
 * start call belongs with the check that follows it.
 */
#include "fish_book/arcade/arcade_book_stage_list.h"

#include "data/ids/help_id.h"
#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_arcade.h"
#include "fish_book/arcade/arcade_book_ui.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/menus/guide_messages.h"
#include "messages/tutorial/help_messages.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/buttons/button_variants.h"
#include "ui/cursor/menu_select_arrow_ui.h"
#include "ui/ui_def.h"
#include "ui/ui_input_def.h"

namespace tide {

TIDE_TYPE(FishBookUIController);

namespace {

// Seven books at a time, with a spare button above and below.
constexpr int kShownButtons = 7;
constexpr int kMarginButtons = 1;
constexpr float kButtonSpacing = 85;
constexpr float kTopMargin = 55;

// The list's own and those of the book it opens: the 3D book's opening and closing, the turn of a spread, its voice.
const SoundAcc::Cues SE_IDS{
    SoundSe::se_system_move,           SoundSe::se_system_decide,          SoundSe::se_system_cancel,
    SoundSe::se_arcademenu_album_open, SoundSe::se_arcademenu_album_close, SoundSe::se_arcademenu_album_page};
// FishBookUI plays this voice and the page-turn sound but loads nothing itself, so a cue added to
// the book has to be added to these sets too.
const SoundAcc::Cues VOICE_IDS{SoundVoice::vo_arc_fishsel_lead};

// A null panel counts as not ready, so loading goes on waiting instead of finishing without it.
bool isReady(const auto& panel) {
    return panel && panel->isScriptReady();
}

void showTitle() {
    AppScreenTitleUICtrlMessage::sendMsg_setupIn(localText(TextGameArcade::Arc_FishBook));
}

}  // namespace

void FishBookUIController::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs)("_posObjects", _posObjects)("_buttonScroll", _buttonScroll);
    fields("_listDispObjects", _listDispObjects);
}

void FishBookUIController::showListParts(bool isShown) {
    for (const Ref<SceneObject>& part : _listDispObjects) {
        // _listDispObjects is not among the required fields and an entry may be empty, hence the
        // test.
        if (part)
            part->setActive(isShown);
    }
}

void FishBookUIController::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &FishBookUIController::stateIn});
    _stateCtrl.registerState(State::Select, {this, &FishBookUIController::stateSelect});
    _stateCtrl.registerState(State::Open, {this, &FishBookUIController::stateOpen});
    _stateCtrl.registerState(State::Stay, {this, &FishBookUIController::stateStay});
    _stateCtrl.registerState(State::Close, {this, &FishBookUIController::stateClose});
    _stateCtrl.registerState(State::Out, {this, &FishBookUIController::stateOut});
    _buttonScroll->initScript(
        kShownButtons, kMarginButtons, kButtonSpacing, kTopMargin, {this, &FishBookUIController::callbackButtonSelect},
        {this, &FishBookUIController::callbackButtonClicked}, {this, &FishBookUIController::callbackButtonUpdate},
        {this, &FishBookUIController::callbackScrollEvent});
}

void FishBookUIController::processPreLoad() {
    FwAnimUIBase::processPreLoad();
    _pictureBookLoader.startLoad(PicturebookModelLoader::BookType::PictureBook);
    SoundAcc::loadSE(SE_IDS);
    SoundAcc::loadVoice(VOICE_IDS);
}

bool FishBookUIController::processPreLoadWait() {
    // processLoad instantiates the book model from the loader, so the loader has to be finished by
    // then.
    return FwAnimUIBase::processPreLoadWait() && _pictureBookLoader.isLoadEnd() && SoundAcc::isLoadFinish();
}

void FishBookUIController::processLoad() {
    FwAnimUIBase::processLoad();
    FwUIManager& ui = *FwUIManager::Instance();
    _fishBookUI =
        ui.instantiate<FishBookUI>(_prefabs[toIndex(PrefabType::FishBook)], _posObjects[toIndex(PosObjType::FishBook)]);
    _selectArrowUI = ui.instantiate<MenuSelectArrowUI>(_prefabs[toIndex(PrefabType::Arrow)],
                                                       _posObjects[toIndex(PosObjType::Arrow)]);
    _pictureBookModel = _pictureBookLoader.instantiate(ModelLayerType::Front);
}

bool FishBookUIController::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isReady(_fishBookUI) && isReady(_selectArrowUI) &&
           isReady(_buttonScroll) && isReady(_pictureBookModel);
}

void FishBookUIController::processInitialize() {
    FwAnimUIBase::processInitialize();
    // Loaded but out of sight: the list and the model stay hidden until startIn shows them.
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
    _pictureBookModel->getSceneObject()->setActive(false);
    rebuildSnapshot();
}

void FishBookUIController::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// Assigning the array destroys the previous books, while FishBookUI holds a pointer to the one it
// was last given. That is why this runs at initialization and in startIn but not on the way back
// from a book; a call during Open, Stay or Close would leave the pointer dangling.
void FishBookUIController::rebuildSnapshot() {
    _fishBookStageDataArray = _fishBookUIParam.createFishBookStageData();
    // The arcade's book pays no medals and sells no fish: its slots show neither a medal nor a lock.
    for (FishBookUIParam::FishBookStageData& book : _fishBookStageDataArray) {
        // Both loops take references, because the changes have to land in the stored snapshot that
        // the open book reads.
        for (FishBookUIParam::FishBookPageData& page : book.getFishBookPageDataArray()) {
            for (FishBookUIParam::FishBookFishData& fish : page.getFishDataArray()) {
                fish.finishGetReward();
                fish._enableShop = false;
                fish._notYetShop = false;
            }
        }
    }
    // The scroll's indices are positions in this array, so its count has to follow each rebuild.
    _buttonScroll->changeContentCount(static_cast<int>(_fishBookStageDataArray.size()), false);
}

void FishBookUIController::startIn() {
    setSceneObjectActive(true);
    _pictureBookModel->getSceneObject()->setActive(true);
    _pictureBookModel->startIn();
    showTitle();
    showListParts(true);
    PicturebookModel::setupPicturebookCamera();
    PicturebookModel::setupPicturebookLight();
    // Comes before the scroll starts, so that the list opens with the current books and catch
    // counts.
    rebuildSnapshot();
    _buttonScroll->startIn();
    _stateCtrl.changeState(State::In);
}

// decideStage sets _selectIndex again from the scroll's current button, so opening a book does not
// rely on this callback having run.
void FishBookUIController::callbackButtonSelect(Ref<ButtonUIBase>, int index) {
    _selectIndex = index;
}

// A tap counts only while the list is choosing; during an opening, a closing or the way out it
// does nothing. Tap and pad both end in decideStage.
void FishBookUIController::callbackButtonClicked(Ref<ButtonUIBase>, int) {
    if (_stateCtrl.checkCurrentState(State::Select) && _buttonScroll->isSelecting())
        decideStage();
}

void FishBookUIController::callbackButtonUpdate(Ref<ButtonUIBase> button, int index) {
    const Ref<ButtonCollectUI> collect = button.as<ButtonCollectUI>();
    // With 12 books, indices 0 to 11 are drawn; -1 or 12 leaves the button as it is.
    if (!collect || index < 0 || index >= std::ssize(_fishBookStageDataArray))
        return;
    const FishBookUIParam::FishBookStageData& book = _fishBookStageDataArray[static_cast<size_t>(index)];
    collect->setupCollectButton(localText(book.getTextStageLabel()),
                                ButtonCollectUI::CollectParam(book.getcollectCount(), book.getStageMaxCount()));
    // The tone follows whether the book has pages, the same test decideStage makes, so look and
    // behaviour agree.
    collect->changeTone(!book.getFishBookPageDataArray().empty());
}

void FishBookUIController::callbackScrollEvent(ButtonUIScroll::ScrollEvent event) {
    if (_selectArrowUI)
        _buttonScroll->leadSelectArrows(*_selectArrowUI, event);
}

// Entered from startIn and again after a book has closed, so the arrows, guide and help are
// requested anew each time.
void FishBookUIController::stateIn() {
    if (!_buttonScroll->isSelecting())
        return;
    // The arrows and the bottom guide come only for a list longer than its window; the screen's own line stays.
    if (_buttonScroll->isScrollEnable()) {
        if (_selectArrowUI)
            _selectArrowUI->startIn();
        AppBottomGuideUICtrlMessage::sendMsg_setupIn(
            static_cast<int>(UIDef::BottomGuidePreset::Decide_Back_Select_Help));
    }
    _stateCtrl.changeState(State::Select);
    AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(HelpId::ArcadeMenu_PictureBook, false, true);
}

void FishBookUIController::stateSelect() {
    // A true result from updateButtonSelecting ends the update here, so decide and cancel are not
    // read in the same update.
    if (!_buttonScroll->isSelecting() || _buttonScroll->updateButtonSelecting())
        return;
    if (UIInputDef::isDecide())
        decideStage();
    else if (UIInputDef::isCancelAndSE())
        startOut();
}

void FishBookUIController::decideStage() {
    const int index = _buttonScroll->getCurrentButtonIndex();
    // The range test comes first: a negative index cast to size_t would become a huge subscript.
    const bool hasPages = index >= 0 && index < std::ssize(_fishBookStageDataArray) &&
                          !_fishBookStageDataArray[static_cast<size_t>(index)].getFishBookPageDataArray().empty();
    if (!hasPages) {
        // A book without pages opens nothing; the list keeps choosing.
        if (_buttonScroll->isDecided())
            _buttonScroll->cancelDecided();
        return;
    }
    _selectIndex = index;
    // A negative result leaves the list in Select with no book opened.
    if (_buttonScroll->decideButton() < 0)
        return;
    startOpen();
}

void FishBookUIController::startOpen() {
    _buttonScroll->startOut();
    if (_selectArrowUI)
        _selectArrowUI->startOut();
    AppBottomGuideUICtrlMessage::sendMsg_setupOut();
    AppScreenTitleUICtrlMessage::sendMsg_setupOut();
    showListParts(false);
    // FishBookUI accepts a book only after the last one has reached End, which stateClose has
    // waited for before the list can choose again.
    _fishBookUI->startIn(_fishBookStageDataArray[static_cast<size_t>(_selectIndex)]);
    _pictureBookModel->startOpen();
    _stateCtrl.changeState(State::Open);
}

void FishBookUIController::stateOpen() {
    // The model stays in view until the book takes page input. Only then is it hidden, and
    // startClose has to switch it on again.
    if (!_fishBookUI->isSelectPage())
        return;
    _pictureBookModel->getSceneObject()->setActive(false);
    _stateCtrl.changeState(State::Stay);
}

void FishBookUIController::stateStay() {
    // The book has begun to close, or has closed already: either way the list comes back.
    if (_fishBookUI->isOut())
        startClose();
}

void FishBookUIController::startClose() {
    _pictureBookModel->getSceneObject()->setActive(true);
    _pictureBookModel->startClose();
    _fishBookUI->startOut();
    _stateCtrl.changeState(State::Close);
}

void FishBookUIController::stateClose() {
    if (!_fishBookUI->isEnd())
        return;
    showTitle();
    showListParts(true);
    // The snapshot is not rebuilt on this path, so the buttons are redrawn from the same books the
    // player has just been reading.
    _buttonScroll->forceUpdateAllButton();
    _buttonScroll->startIn();
    _stateCtrl.changeState(State::In);
}

void FishBookUIController::startOut() {
    _buttonScroll->startOut();
    // Mirrors stateIn, which brings the arrows in only for a list that scrolls.
    if (_buttonScroll->isScrollEnable() && _selectArrowUI)
        _selectArrowUI->startOut();
    _pictureBookModel->startOut();
    AppBottomGuideUICtrlMessage::sendMsg_setupOut();
    AppScreenTitleUICtrlMessage::sendMsg_setupOut();
    // What was looked at in the books is kept before the list goes.
    AppSaveDataManager::trySave();
    _stateCtrl.changeState(State::Out);
}

void FishBookUIController::stateOut() {
    if (!_buttonScroll->isEnd())
        return;
    // The light from startIn goes only after the buttons have left. isEnd turns true below, and
    // the next startIn sets the light up again.
    PicturebookModel::removePicturebookLight();
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

}  // namespace tide
