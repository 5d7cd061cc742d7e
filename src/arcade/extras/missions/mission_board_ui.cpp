/*
 * Runs the mission board: a title and a column of plates, one for each mission being counted,
 * filled from progress records. MissionUI passes its calls on to the list and the title, and the
 * list to its plates; each has a state controller of its own, so they move side by side. init must
 * come before startIn, because it builds the plates and a board without plates does not open.
 * Progress is fetched, not pushed: startUpdate refreshes the group and fills the plates again.
 */
#include "arcade/extras/missions/mission_board_ui.h"

#include "data/sound/sound_acc.h"
#include "data/tables/play/ingame_event_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "player_data/missions/ingame_event_manager.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/missions/mission_progress_param.h"
#include "player_data/save/app_save_data_manager.h"

namespace tide {

TIDE_TYPE(MissionBoardUI);
TIDE_TYPE(MissionBoardListUI);
TIDE_TYPE(MissionTextUI);
TIDE_TYPE(MissionUI);

namespace {

/// The missions that the play is counting; the board has a plate for each.
int currentMissionCount() {
    // Without a manager the count is 0: no plates are built, and MissionUI then does not open.
    IngameMissionManager* missions = AppSaveDataManager::getIngameMissionManager();
    return missions ? static_cast<int>(missions->getCurrentIngameMissionList().size()) : 0;
}

float missionRewardRate() {
    const auto* event = IngameEventManager::getEventType(IngameEventTypeId::Mission);
    // With no event record the rate is 1, which leaves a reward as it is.
    return event ? event->reward_rate : 1;
}

void showSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) {
    if (image)
        image->sprite = sprite;
}

}  // namespace

// One plate.

void MissionBoardUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields.required("_textUIs", _textUIs)("_clear", _clear)("_bgImage", _bgImage)("_clearBgImage", _clearBgImage);
    fields("_bgImageList", _bgImageList)("_clearBgImageList", _clearBgImageList)("_clearTextColor", _clearTextColor);
}

void MissionBoardUI::processAwake() {
    AppAnimUIBase::processAwake();
    // Neither handler asks whether a clip is still playing, so a plate passes to Stay, or to End
    // and out of sight, the first time the handler runs.
    _stateCtrl.registerState(State::In, {this, [this] { _stateCtrl.changeState(State::Stay); }});
    _stateCtrl.registerState(State::Out, {this, [this] {
                                              _stateCtrl.changeState(State::End);
                                              setSceneObjectActive(false);
                                          }});
}

bool MissionBoardUI::isTextUIReady() const {
    return isScriptsReady(_textUIs);
}

void MissionBoardUI::processLoad() {
    AppAnimUIBase::processLoad();
    // The drop sound is played by MissionTextUI::startDispEnd, the other by monsterMissionStartIn.
    SoundAcc::loadSE({SoundSe::se_arcademenu_card_drop, SoundSe::se_arcademenu_card_get000});
}

bool MissionBoardUI::processLoadWait() {
    return AppAnimUIBase::processLoadWait() && isTextUIReady() && SoundAcc::isLoadFinish();
}

void MissionBoardUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void MissionBoardUI::setText(TextType type, std::string_view text) {
    // The text type is the index, so the fields must be listed in the order of TextType. A field
    // that is not there is skipped.
    if (const auto& field = _textUIs[static_cast<size_t>(type)])
        field->setText(text);
}

const std::string& MissionBoardUI::getText(TextType type) const {
    // Unlike setText this needs the field to be there, since it returns a reference to the field's
    // own text.
    return _textUIs[static_cast<size_t>(type)]->getText();
}

// A plate without a record counts as not cleared.
bool MissionBoardUI::isCleared() const {
    return _progressParam && _progressParam->isCleared();
}

// Fills the plate, and can be called again to refresh it. A null record gives three empty texts,
// the normal background and no clear mark. The pointer is kept and isCleared reads through it
// later, so the record must stay alive until the next init or the plate's end.
void MissionBoardUI::init(const MissionProgressParam* param, int index, bool isValid) {
    // Stored first, because isCleared, which is asked three times below, reads this field.
    _progressParam = param;
    _index = index;
    _isValid = isValid;
    setText(TextType::Missiontext, param ? param->getMissionName() : "");
    setText(TextType::MissionReward, param ? std::to_string(param->getGetMedal()) : "");
    setText(TextType::MissionProgress, param ? localText(TextGameMobile::Mobile_Mission_Progress,
                                                         param->getAchieveCurrentCount(), param->getAchieveMaxCount())
                                             : "");
    const auto bg = isCleared() ? BgType::Clear : BgType::Normal;
    // Both lists are indexed by BgType, so each needs an entry for Normal and for Clear.
    showSprite(_bgImage, _bgImageList[static_cast<size_t>(bg)]);
    showSprite(_clearBgImage, _clearBgImageList[static_cast<size_t>(bg)]);
    if (isCleared()) {
        // Once gold, a plate stays gold. Its words turn plain navy: an outline or a gold face would not read on it.
        for (const TextType type : {TextType::Missiontext, TextType::MissionProgress}) {
            if (const auto& field = _textUIs[static_cast<size_t>(type)]) {
                Text& words = field->getTextComponent();
                // Material and gradient both go before the colour is set, so that the flat colour
                // is what shows.
                words.material = {};
                words.gradient.reset();
                field->setTextColor(_clearTextColor);
            }
        }
    }
    if (_clear)
        _clear->setActive(isCleared());
    // An invalid plate loses only its background image here; its texts have been filled all the
    // same.
    if (_bgImage)
        _bgImage->getSceneObject()->setActive(isValid);
}

void MissionBoardUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

// Takes the place of startIn for the plate that comes late: it has its own clip and a sound, then
// follows the same states.
void MissionBoardUI::monsterMissionStartIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::MonsterMissionIn);
    SoundAcc::playSE(SoundSe::se_arcademenu_card_get000);
    _stateCtrl.changeState(State::In);
}

// The plates.

void MissionBoardListUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields.required("_boardCopy", _boardCopy);
}

void MissionBoardListUI::processAwake() {
    AppAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    _stateCtrl.registerState(State::Wait, {this, &MissionBoardListUI::stateWait});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void MissionBoardListUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    // The template serves only to be copied, so it stays hidden outside init.
    _boardCopy->setSceneObjectActive(false);
    setSceneObjectActive(false);
}

void MissionBoardListUI::processOnDestroy() {
    // Done before the base class is torn down, while the list is still whole.
    Release();
    AppAnimUIBase::processOnDestroy();
}

void MissionBoardListUI::Release() {
    // The exchange empties the list before the first plate is destroyed, so nothing reached from
    // there sees a half-destroyed list, and a second Release finds nothing to do.
    for (const auto& plate : std::exchange(_boradList, {})) {
        if (plate)
            plate->destroySelfSceneObject();
    }
    _monsterMissionBoard = nullptr;
}

void MissionBoardListUI::init(std::shared_ptr<MissionProgressParamGroup> group) {
    // The old plates go first; without this a second init would lay new plates over them.
    Release();
    _progressParamGroup = std::move(group);
    _boardCopy->setSceneObjectActive(true);
    const int count = currentMissionCount();
    // One under the other, from the template's place down.
    const Vec2 first = _boardCopy->getAnchoredPosition();
    // With a height of 100 and a gap of 10 the step is 110, so the plates stand 0, 110 and 220
    // below the template's place.
    const float step = _boardCopy->getRectTransHeight() + PlateGap;
    for (int i = 0; i < count; ++i) {
        // A failed copy ends the loop but not the method: the plates made so far are kept, and the
        // template is still hidden below.
        const auto plate = FwUIManager::Instance()->instantiate<MissionBoardUI>(_boardCopy, _boardCopy->getParent());
        if (!plate)
            break;
        plate->setAnchoredPosition(first - Vec2(0, step * static_cast<float>(i)));
        // Plate i shows record i. startUpdate relies on the same pairing, so the list must keep
        // this order.
        plate->init(_progressParamGroup ? _progressParamGroup->getMissionProgressParam(i) : nullptr, i, true);
        _boradList.push_back(plate);
    }
    _boardCopy->setSceneObjectActive(false);
}

void MissionBoardListUI::startIn() {
    setSceneObjectActive(true);
    for (const auto& plate : _boradList)
        plate->startIn();
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

// Brings in plates 0 and 1 together with the list and holds plate 2 back for WaitTime, to enter by
// its own clip. With fewer than three plates there is none to hold back, and the list goes
// straight to In.
void MissionBoardListUI::startInMonster() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    for (size_t i = 0; i < std::min<size_t>(2, _boradList.size()); ++i)
        _boradList[i]->startIn();
    if (_boradList.size() < 3) {
        _stateCtrl.changeState(State::In);
        return;
    }
    _monsterMissionBoard = _boradList[2];
    // Kept out of sight during the wait; monsterMissionStartIn makes it active again.
    _monsterMissionBoard->setSceneObjectActive(false);
    _timer = WaitTime;
    _stateCtrl.changeState(State::Wait);
}

void MissionBoardListUI::stateWait() {
    // Unscaled time, so slowing or stopping the game's clock does not stretch the wait. A wait of
    // 0.5 with frames of 0.2 leaves 0.3, then 0.1, then -0.1, and ends on the third frame.
    _timer -= FwGameTime::getUnscaledDeltaTime();
    if (_timer > 0)
        return;
    _timer = 0;
    if (_monsterMissionBoard)
        _monsterMissionBoard->monsterMissionStartIn();
    _stateCtrl.changeState(State::In);
}

void MissionBoardListUI::startOut() {
    // A repeated call is ignored, or the Out clip would start over.
    if (_stateCtrl.checkCurrentState(State::Out) || isEnd())
        return;
    for (const auto& plate : _boradList)
        plate->startOut();
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void MissionBoardListUI::startUpdate() {
    // The group is brought up to date before the plates read it. The plates are then filled in
    // place, none made or removed, and a mission cleared in the meantime turns its plate gold
    // here.
    if (_progressParamGroup)
        _progressParamGroup->updateProgressStatus();
    for (size_t i = 0; i < _boradList.size(); ++i) {
        const int index = static_cast<int>(i);
        _boradList[i]->init(_progressParamGroup ? _progressParamGroup->getMissionProgressParam(index) : nullptr, index,
                            true);
    }
}

// The title.

void MissionTextUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields.required("_missionText", _missionText)("_bonusWindowAnim", _bonusWindowAnim);
    fields("_bonusWindowText", _bonusWindowText);
}

void MissionTextUI::processAwake() {
    AppAnimUIBase::processAwake();
    // The bonus window waits for the title's own clip, and comes in only during an event.
    _stateCtrl.registerState(State::In, {this, [this] {
                                             if (isPlayingAnimation())
                                                 return;
                                             if (_isEvent && _bonusWindowAnim)
                                                 _bonusWindowAnim->play(static_cast<int>(BonusAnimId::In));
                                             _stateCtrl.changeState(State::Stay);
                                         }});
    // Starts the window's loop once its In clip is over. _isPlay keeps that to one start for each
    // showing, since this handler goes on being called.
    _stateCtrl.registerState(
        State::Stay, {this, [this] {
                          if (_isPlay || !_isEvent || !_bonusWindowAnim || _bonusWindowAnim->isPlayingAnimation())
                              return;
                          _bonusWindowAnim->play(static_cast<int>(BonusAnimId::Loop));
                          _isPlay = true;
                      }});
    // The object is hidden only when both the title's clip and, during an event, the window's clip
    // are over; hiding it sooner would cut them short.
    _stateCtrl.registerState(State::Out, {this, [this] {
                                              const bool isBonusMoving = _isEvent && _bonusWindowAnim &&
                                                                         _bonusWindowAnim->isPlayingAnimation();
                                              if (isPlayingAnimation() || isBonusMoving)
                                                  return;
                                              _stateCtrl.changeState(State::End);
                                              setSceneObjectActive(false);
                                          }});
    // A passing state that leads straight back to Stay.
    _stateCtrl.registerState(State::DispEnd, {this, [this] { _stateCtrl.changeState(State::Stay); }});
}

void MissionTextUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void MissionTextUI::startIn(bool isEvent) {
    setSceneObjectActive(true);
    _missionText->setText(localText(TextGameMobile::Mobile_LoadingC_MissionTitle));
    playAnimation(AnimId::In);
    _isEvent = isEvent;
    if (isEvent && _bonusWindowText)
        _bonusWindowText->setText(localText(TextGameMobile::Mobile_Event_Reward_TextWindow, missionRewardRate()));
    // The window is made active here, before the In state plays its clip, and hidden when there is
    // no event.
    if (_bonusWindowAnim)
        _bonusWindowAnim->setSceneObjectActive(isEvent);
    _stateCtrl.changeState(State::In);
}

void MissionTextUI::startOut() {
    if (_stateCtrl.checkCurrentState(State::Out) || isEnd())
        return;
    if (_isEvent && _bonusWindowAnim)
        _bonusWindowAnim->play(static_cast<int>(BonusAnimId::Out));
    playAnimation(AnimId::Out);
    // Cleared so that the loop can start again at the next showing.
    _isPlay = false;
    _stateCtrl.changeState(State::Out);
}

void MissionTextUI::startDispEnd() {
    _stateCtrl.changeState(State::DispEnd);
    SoundAcc::playSE(SoundSe::se_arcademenu_card_drop);
}

// The board.

void MissionUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields.required("_boardList", _boardList).required("_text", _text);
}

void MissionUI::processAwake() {
    AppAnimUIBase::processAwake();
    // The board's own states do not wait for the clips of the list and the title, so it can be in
    // Stay while those are still moving.
    _stateCtrl.registerState(State::In, {this, [this] { _stateCtrl.changeState(State::Stay); }});
    _stateCtrl.registerState(State::Out, {this, [this] { _stateCtrl.changeState(State::End); }});
    _stateCtrl.registerState(State::OutBoard, {this, [this] { _stateCtrl.changeState(State::StayWithoutBoard); }});
    _stateCtrl.registerState(State::StayWithoutBoard, {this, &MissionUI::stateStayWithoutBoard});
}

void MissionUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void MissionUI::init(std::shared_ptr<MissionProgressParamGroup> group) {
    // The board keeps a share of the group to read the first record from in startIn; the list gets
    // the other.
    _paramGroup = group;
    _boardList->init(std::move(group));
}

// A call while the board is coming in or already stands there is ignored.
void MissionUI::startIn() {
    // A play without missions shows no board at all, rather than a title over nothing.
    if (_stateCtrl.checkCurrentState(State::In) || isStay() || _boardList->getPlates().empty())
        return;
    setSceneObjectActive(true);
    _boardList->startIn();
    // Without a mission there is no event to speak of.
    const MissionProgressParam* first = _paramGroup ? _paramGroup->getMissionProgressParam(0) : nullptr;
    // The first mission's record decides for the whole board whether the title shows the bonus
    // window.
    _isEvent = first && first->isEvent();
    _text->startIn(_isEvent);
    _stateCtrl.changeState(State::In);
}

// The variant in which the third plate enters late. An empty list opens nothing here either.
void MissionUI::startMonsterMissionIn() {
    if (_boardList->getPlates().empty())
        return;
    setSceneObjectActive(true);
    _boardList->startInMonster();
    _text->startIn(_isEvent);
    _stateCtrl.changeState(State::In);
}

void MissionUI::startOut() {
    if (_stateCtrl.checkCurrentState(State::Out) || isEnd())
        return;
    // After startOutBoard the list has already been sent out, so only the title is left to deal
    // with.
    if (!_stateCtrl.checkCurrentState(State::OutBoard) && !_stateCtrl.checkCurrentState(State::StayWithoutBoard))
        _boardList->startOut();
    _text->startOut();
    _stateCtrl.changeState(State::Out);
}

// Sends the list and the title out ahead of the board itself, and only from In or Stay. The board
// then lingers for WaitTime and closes by itself.
void MissionUI::startOutBoard() {
    if (!_stateCtrl.checkCurrentState(State::In) && !isStay())
        return;
    _boardList->startOut();
    _text->startOut();
    _stateCtrl.changeState(State::OutBoard);
    _timer = WaitTime;
}

void MissionUI::startUpdate() {
    _boardList->startUpdate();
}

// Counts the lingering down in unscaled time, then closes through startOut. As the state is still
// StayWithoutBoard, startOut leaves the list alone, and the title ignores the call if it is
// already going out or gone.
void MissionUI::stateStayWithoutBoard() {
    _timer -= FwGameTime::getUnscaledDeltaTime();
    if (_timer > 0)
        return;
    _timer = 0;
    startOut();
}

}  // namespace tide
