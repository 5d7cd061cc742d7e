/*
 * Lets the player choose which ranking to see: the medal board, the total, or one stage. The
 * high-score buttons are copied from a template in processLoad, set up in init from
 * HighScoreChoices, and destroyed in Release when the dialog closes. rankingButtonLook decides
 * from the save's data whether a stage is locked, named and selectable. A choice is sent as a
 * message before the dialog leaves, while the callback given to startIn runs after the Out clip.
 */
#include "home/ranking/home_ranking_dialog_ui.h"

#include "data/sound/sound_acc.h"
#include "data/tables/home/stage_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/ui/image.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/home/home_layout_messages.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/buttons/button_ui.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {

TIDE_TYPE(HomeRankingDialogButtonUI);
TIDE_TYPE(HomeRankingDialogUI);

namespace {

using ButtonId = HomeRankingDialogUI::ButtonId;

/// The high-score choices, in the dialog's order; the first is the sum of all stages.
struct HighScoreChoice {
    ButtonId id;
    ArcadeStageId stage;
    RankingTypeId type;
};

// The order is the order on screen, as init pairs entry i with copy i. rankingTypeOf searches the
// same list, so a button and the board it opens cannot drift apart.
constexpr std::array<HighScoreChoice, HomeRankingDialogUI::HighScoreNum> HighScoreChoices{{
    {ButtonId::HighScoreTotal, ArcadeStageId::Invalid, RankingTypeId::HighScoreTotal},
    {ButtonId::HighScoreSango, ArcadeStageId::Sango, RankingTypeId::HighScoreSango},
    {ButtonId::HighScoreBlueHole, ArcadeStageId::Bluehole, RankingTypeId::HighScoreBulehole},
    {ButtonId::HighScoreRuins, ArcadeStageId::Ruins, RankingTypeId::HighScoreRuins},
    {ButtonId::HighScoreShip, ArcadeStageId::Ship, RankingTypeId::HighScoreShip},
    {ButtonId::HighScoreDeepSea, ArcadeStageId::DeepSea, RankingTypeId::HighScoreDeepSea},
    {ButtonId::HighScoreRock, ArcadeStageId::Rock, RankingTypeId::HighScoreRock},
    {ButtonId::HighScoreTreasure, ArcadeStageId::Otakara, RankingTypeId::HighScoreOtakara},
}};

}  // namespace

RankingButtonLook rankingButtonLook(ArcadeStageId stage, bool isOpen, bool isOnSale, int playCount,
                                    bool isTreasureRevealed) {
    constexpr RankingButtonLook Unlocked{false, false, true};
    // Sango never shows as on sale: while closed it keeps the placeholder name whatever isOnSale
    // says.
    if (stage == ArcadeStageId::Sango)
        return isOpen ? Unlocked : RankingButtonLook{true, true, false};
    // The treasure stage ignores isOpen and isOnSale. Its name waits for the reveal, and it can be
    // chosen once it has been played: revealed with 0 plays gives a lock with the real name,
    // revealed with 1 play gives an ordinary button.
    if (stage == ArcadeStageId::Otakara) {
        const bool isPlayed = playCount > 0;
        if (!isTreasureRevealed)
            return {true, true, isPlayed};
        return {!isPlayed, false, isPlayed};
    }
    if (isOpen)
        return Unlocked;
    // A closed stage that is on sale keeps its lock but shows its real name; one that is not on
    // sale shows the placeholder.
    return {true, !isOnSale, false};
}

// A choice.

void HomeRankingDialogButtonUI::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields.required("_button", _button);
    fields("_imageIcon", _imageIcon)("_spriteLock", _spriteLock)("_spriteShop", _spriteShop);
}

bool HomeRankingDialogButtonUI::processLoadWait() {
    // The base is asked first, and the button is read without a null check because it is a
    // required field.
    return FwUIBase::processLoadWait() && _button->isScriptReady();
}

void HomeRankingDialogButtonUI::startIn(uint32_t buttonId, std::string_view name, ClickListener onClick,
                                        ArcadeStageId stageId, RankingTypeId rankingType) {
    _rankingType = rankingType;
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    const bool hasStageRow = DataTableStageInfo::findRecord(&DataRecordStageInfo::id, stageId) != nullptr;
    // A stage id without a row in the stage table counts as open, so a choice that stands for no
    // stage is not locked. A stage with a row needs the save: without it, the stage is closed.
    const bool isOpen = !hasStageRow || (open && open->isStageOpen(stageId));
    const ShopId levelOne = AppGameOpenData::getStageIdListByLevel(stageId, 1);
    // The id is checked before the shop is asked, since a stage may have no valid level-one item.
    const bool isOnSale = open && isValidId(levelOne) && open->isShopItemActive(levelOne);
    const ArcadeComSaveData* arcade = AppSaveDataManager::GetArcadeComSaveData();
    const int playCount = arcade ? arcade->getStagePlayCount(stageId) : 0;
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    const bool isRevealed = player && player->isTreasureOpenDirection();

    const RankingButtonLook look = rankingButtonLook(stageId, isOpen, isOnSale, playCount, isRevealed);
    if (_imageIcon) {
        _imageIcon->object().setActive(look.isLocked);
        if (look.isLocked && _spriteLock)
            _imageIcon->sprite = _spriteLock;
    }
    // Every choice starts unselected. The highlight comes later, from checkRankingType.
    _button->setButtonType(look.isLocked ? ButtonType::Inactive : ButtonType::Negative);
    _button->setButtonId(buttonId);
    _button->setButtonName(look.isPlaceholderName
                               ? HomeUIUtility::getUnknownStageName(HomeUIUtility::getSelectIndex(stageId))
                               : std::string(name));
    _button->addButtonEventClickListner(std::move(onClick));
    _button->startIn(0, false);
    // Kept for checkRankingType, which runs each time the selection changes and must not work out
    // the look again.
    _enable = look.isEnable;
    setSceneObjectActive(true);
}

void HomeRankingDialogButtonUI::checkRankingType(RankingTypeId type) {
    // A choice that is not enabled is left alone, so a locked button keeps its Inactive look
    // instead of turning into a selectable one.
    if (_enable)
        _button->setButtonType(type == _rankingType ? ButtonType::Positive : ButtonType::Negative);
}

// The dialog.

void HomeRankingDialogUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_textUIs", _textUIs);
    fields.required("_buttonClose", _buttonClose);
    fields.required("_buttonMedal", _buttonMedal);
    fields.required("_buttonHighScoreCopy", _buttonHighScoreCopy);
}

void HomeRankingDialogUI::processAwake() {
    FwAnimUIBase::processAwake();
    // In ends with its clip by itself, while Out has its own handler because it also has to clean
    // up and tell the owner.
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    _stateCtrl.registerState(State::Out, {this, &HomeRankingDialogUI::stateOut});
}

void HomeRankingDialogUI::processLoad() {
    FwAnimUIBase::processLoad();
    // The choices are copies of the template, made now so that they are ready with the dialog.
    _buttonHighScoreCopy->setSceneObjectActive(true);
    // The copies go under the template's own parent, so they land in the same place in the layout.
    const Ref<SceneObject> parent = _buttonHighScoreCopy->object().getParent();
    for (uint32_t i = 0; i < HighScoreNum; ++i) {
        // A copy that could not be made is left out of the list, so the list holds no null entries
        // when init walks it.
        if (const Ref<HomeRankingDialogButtonUI> copy = FwUIManager::Instance()->instantiate<HomeRankingDialogButtonUI>(
                _buttonHighScoreCopy->getSceneObject(), parent))
            _buttonHighScoreList.push_back(copy);
    }
    // The template sits beside its copies and would show as an extra choice if it stayed on.
    _buttonHighScoreCopy->setSceneObjectActive(false);
}

bool HomeRankingDialogUI::processLoadWait() {
    // The copies are waited for too, because init calls startIn on them as soon as loading is
    // over.
    return FwAnimUIBase::processLoadWait() && isTextUIReady() && _buttonClose->isScriptReady() &&
           _buttonMedal->isScriptReady() && isScriptsReady(_buttonHighScoreList);
}

bool HomeRankingDialogUI::isTextUIReady() const {
    return isScriptsReady(_textUIs);
}

void HomeRankingDialogUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // The texts and buttons are set up before the object is hidden; startIn then only has to show
    // it and mark the current choice.
    init();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeRankingDialogUI::init() {
    setText(TextType::Title, localText(TextGameMobile::Mobile_Ranking_SelectRanking));
    setText(TextType::CaptionMedal, localText(TextGameMobile::Mobile_Ranking_MEDAL));
    setText(TextType::CaptionHighScore, localText(TextGameMobile::Mobile_Ranking_HIGHSCORE));

    _buttonClose->setButtonId(toIndex(ButtonId::Colse));
    _buttonClose->addButtonEventClickListner({this, &HomeRankingDialogUI::onClick});
    _buttonClose->setPressSE(SoundSe::se_system_window0_close);
    _buttonClose->startIn(0, false);

    _buttonMedal->setButtonName(localText(TextGameMobile::Mobile_Ranking_TotalGetMedal));
    _buttonMedal->setButtonId(toIndex(ButtonId::TotalMedal));
    _buttonMedal->addButtonEventClickListner({this, &HomeRankingDialogUI::onClick});
    _buttonMedal->startIn(0, false);

    for (size_t i = 0; i < _buttonHighScoreList.size(); ++i) {
        // The list holds at most HighScoreNum copies, the size of the choices array, so the index
        // stays in range.
        const HighScoreChoice& choice = HighScoreChoices[i];
        // The total has no stage to take a name from, so it gets a text of its own.
        const std::string name = choice.type == RankingTypeId::HighScoreTotal
                                     ? localText(TextGameMobile::Mobile_Ranking_AllStageSum)
                                     : AppArcadeElement::getArcadeStageName(choice.stage);
        _buttonHighScoreList[i]->startIn(toIndex(choice.id), name, {this, &HomeRankingDialogUI::onClick}, choice.stage,
                                         choice.type);
    }
}

void HomeRankingDialogUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeRankingDialogUI::processOnDestroy() {
    // Covers a dialog destroyed before it finished closing. After a normal close the list is
    // already empty and this does nothing.
    Release();
    FwAnimUIBase::processOnDestroy();
}

void HomeRankingDialogUI::startIn(RankingTypeId type, Action onEnded) {
    // Takes the back key for the dialog. startOut sends the footer message when the dialog begins
    // to leave, not when it is gone.
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &HomeRankingDialogUI::onBackKey});
    _rankingType = type;
    _callback = std::move(onEnded);
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    // Marks the board now on show, so the dialog opens with the current choice highlighted.
    checkButtonType(type);
}

void HomeRankingDialogUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
    AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
}

void HomeRankingDialogUI::stateOut() {
    // Runs on each update during Out and does nothing until the clip has finished.
    if (isPlayingAnimation())
        return;
    // State, visibility and buttons are all settled before the callback, so the owner finds the
    // dialog ended. Nothing may use the dialog's members after that call.
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
    Release();
    // Copied first: the owner destroys the dialog in it.
    const Action callback = _callback;
    if (callback)
        callback();
}

void HomeRankingDialogUI::Release() {
    for (const Ref<HomeRankingDialogButtonUI>& button : _buttonHighScoreList) {
        if (button)
            button->getSceneObject()->destroy();
    }
    // Emptying the list lets Release run twice without destroying a button twice. Copies are made
    // only in processLoad, so the high-score choices do not come back after this.
    _buttonHighScoreList.clear();
}

void HomeRankingDialogUI::checkButtonType(RankingTypeId type) {
    // The medal button has no lock, so it is set directly; the others decide for themselves
    // whether they may change.
    _buttonMedal->setButtonType(type == RankingTypeId::TotalGetMedal ? ButtonType::Positive : ButtonType::Negative);
    for (const Ref<HomeRankingDialogButtonUI>& button : _buttonHighScoreList) {
        if (button)
            button->checkRankingType(type);
    }
}

RankingTypeId HomeRankingDialogUI::rankingTypeOf(ButtonId id) {
    if (id == ButtonId::TotalMedal)
        return RankingTypeId::TotalGetMedal;
    const auto* choice = std::ranges::find(HighScoreChoices, id, &HighScoreChoice::id);
    // An id outside the list, such as the close button's, answers Invalid. onClick deals with
    // closing before it asks.
    return choice != HighScoreChoices.end() ? choice->type : RankingTypeId::Invalid;
}

void HomeRankingDialogUI::onClick(uint32_t id, Ref<ButtonUIBase> button) {
    // Once startOut has left Stay, further presses are ignored, so one opening sends at most one
    // choice.
    if (!isStay() || !button || !button->isActive())
        return;
    if (id == toIndex(ButtonId::Colse)) {
        startOut();
        return;
    }
    const RankingTypeId type = rankingTypeOf(static_cast<ButtonId>(id));
    // The highlight moves before the dialog leaves, so the player sees the new choice during the
    // Out clip.
    checkButtonType(type);
    AppHomeRankingUICtrlMessage::sendMsg_changeRankingType(type);
    startOut();
}

void HomeRankingDialogUI::setText(TextType type, std::string_view text) {
    if (const Ref<FwTextUIBase>& field = _textUIs[toIndex(type)])
        field->setText(text);
}

void HomeRankingDialogUI::setTextActive(TextType type, bool active) {
    if (const Ref<FwTextUIBase>& field = _textUIs[toIndex(type)])
        field->setSceneObjectActive(active);
}

void HomeRankingDialogUI::onBackKey() {
    // The key counts only in Stay, so holding or repeating it cannot restart the Out clip. It
    // closes without sending a choice, and the board stays as it was.
    if (!isStay())
        return;
    SoundAcc::playSE(SoundSe::se_system_window0_close);
    startOut();
}

}  // namespace tide
