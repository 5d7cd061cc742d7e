/*
 * Fills a mission's card and plays the sequence that follows when its reward is taken.
 * ArcadeMissionClearUI creates the card, and its startIn shows the finished level, moves the
 * mission on, pays the reward and asks for a save before the animation is over. The states then
 * run In, LevelUp or Stay, Out and End, and the card is refilled with the next level in the middle
 * of LevelUp. The mission is held by pointer, so the caller's object has to outlive the sequence.
 * The decide button can shorten the clips, but it doesn't affect what was paid.
 */
#include "arcade/menu/missions/arcade_mission_card_ui.h"

#include "arcade/menu/missions/arcade_mission_param.h"
#include "data/particles/particle_acc.h"
#include "data/sound/voice_priority_player.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_arcade.h"
#include "data/text/labels/text_game_cmn.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_sprite_reference.h"
#include "messages/menus/guide_messages.h"
#include "messages/play/stage_manager_messages.h"
#include "player_data/save_data.h"
#include "ui/panels/panel_templates.h"
#include "ui/ui_def.h"
#include "ui/ui_input_def.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(ArcadeMissionCardUI);
TIDE_TYPE(ArcadeMissionClearUI);

namespace {

using Category = ArcadeMissionWorkCategoryId;
using Guide = AppBottomGuideUICtrlMessage;

// Only the image is checked: a null sprite is assigned as it is, so callers who want to keep the
// old picture must test the sprite themselves.
void setSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) {
    if (image)
        image->sprite = sprite;
}

void showImage(const Ref<Image>& image, bool isShown) {
    if (image)
        image->object().setActive(isShown);
}

}  // namespace

// The card.

void ArcadeMissionCardUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_textUIs", _textUIs)("_gaugeImage", _gaugeImage)("_gaugeSprites", _gaugeSprites);
    fields("_rewardImage", _rewardImage)("_rewardSprites", _rewardSprites)("_receivedObject", _receivedObject);
    fields("_itemIconImage", _itemIconImage)("_levelMarkImages", _levelMarkImages)("_levelMarkSprites",
                                                                                   _levelMarkSprites);
    fields("_cardBGImage", _cardBGImage)("_cardBGSpriteRef", _cardBGSpriteRef)("_fishImage", _fishImage);
    fields("_missionTypeImage", _missionTypeImage)("_missionTypeSprites", _missionTypeSprites);
}

void ArcadeMissionCardUI::processAwake() {
    FwAnimUIBase::processAwake();
    // Both ways of bringing in the back end in Back_Stay, so one handler serves the two states.
    // The front's pair below works likewise.
    for (const State state : {State::Back_In, State::Back_ChangeIn})
        _stateCtrl.registerState(state, {this, &ArcadeMissionCardUI::stateToBackStay});
    for (const State state : {State::Front_ChangeIn, State::Front_Select})
        _stateCtrl.registerState(state, {this, &ArcadeMissionCardUI::stateToFrontStay});
}

void ArcadeMissionCardUI::processLoad() {
    FwAnimUIBase::processLoad();
    SoundAcc::loadSE(SoundSe::se_arcademenu_picture_in);
}

bool ArcadeMissionCardUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs) && SoundAcc::isLoadFinish();
}

void ArcadeMissionCardUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // These captions are the same for every mission, so they are set once here, and setMissionCard
    // writes just the values.
    setText(TextType::MissionLevel, localText(TextGameArcade::Arc_MissionLevel));
    setText(TextType::AchievementTitle, localText(TextGameCmn::MissionAchievement));
    setText(TextType::RewardTitle, localText(TextGameCmn::MissionReward_000));
    setSceneObjectActive(false);
}

// The texts are resumed only if the base call reports that it resumed; otherwise the call stops
// there.
bool ArcadeMissionCardUI::forceResumePause() {
    if (!FwAnimUIBase::forceResumePause())
        return false;
    for (const auto& text : _textUIs) {
        if (text)
            text->forceResumePause();
    }
    return true;
}

void ArcadeMissionCardUI::setText(TextType type, std::string_view text) {
    if (const auto& slot = _textUIs[toIndex(type)])
        slot->setText(text);
}

// Rewrites the whole card from the mission's present state, so it can be called again after the
// mission has moved on a level.
void ArcadeMissionCardUI::setMissionCard(const ArcadeMissionParam& param) {
    setText(TextType::MissionExplanation, param.getMissionExplanation());
    setText(TextType::AchievementCurrent, std::to_string(param.getCurAchievement()));
    setText(TextType::AchievementMax, std::to_string(param.getMaxAchievement()));
    setText(TextType::RewardValue, std::to_string(param.getReward()));
    if (_gaugeImage)
        _gaugeImage->fillAmount = param.getAchievementRate();
    // The gauge and reward lists hold the plain sprite first and the highlighted one second, and
    // need both entries. The gauge changes when the mission is cleared, the reward when it can be
    // claimed.
    setSprite(_gaugeImage, _gaugeSprites[param.isCleard() ? 1 : 0]);
    setSprite(_rewardImage, _rewardSprites[param.isClaimable() ? 1 : 0]);
    if (_receivedObject)
        _receivedObject->setActive(param.isReceived());
    setLevel(param.getLevel(), param.getMaxLevel());
    if (_cardBGImage && _cardBGSpriteRef) {
        // A missing background keeps the one already on the card rather than blanking it.
        if (const Ref<Sprite> background = _cardBGSpriteRef->getSprite(static_cast<int64_t>(param.getOutlineId())))
            _cardBGImage->sprite = background;
    }
    // A mission with a fish of its own shows that fish, and this wins over the category. The two
    // images are never shown together, so the other is hidden first.
    if (const Ref<Sprite> fish = param.getFishSprite()) {
        showImage(_missionTypeImage, false);
        showImage(_fishImage, true);
        setSprite(_fishImage, fish);
        return;
    }
    showImage(_fishImage, false);
    const auto category = static_cast<Category>(param.getWorkCategoryId());
    if (category == Category::Fish) {
        showImage(_missionTypeImage, true);
        setSprite(_missionTypeImage, _missionTypeSprites[0]);
    } else if (category == Category::Item || category == Category::Challenge || category == Category::Stage) {
        // An outline id of 0 shows the general picture for these categories; with another id the
        // type image is hidden.
        const bool isEveryStage = param.getOutlineId() == 0;
        showImage(_missionTypeImage, isEveryStage);
        if (isEveryStage)
            setSprite(_missionTypeImage, _missionTypeSprites[1]);
    }
}

// Marks count from 0, and both comparisons include the level itself. With level 1 and maxLevel 3,
// marks 0 to 3 are active, 0 and 1 use the lit sprite, 2 and 3 the unlit one, and a mark 4 would
// be hidden.
void ArcadeMissionCardUI::setLevel(int level, int maxLevel) {
    for (int mark = 0; mark < std::ssize(_levelMarkImages); ++mark) {
        const Ref<Image>& image = _levelMarkImages[mark];
        if (!image)
            continue;
        image->object().setActive(maxLevel >= mark);
        image->sprite = _levelMarkSprites[level >= mark ? 1 : 0];
    }
}

// The state's own value chooses the clip, so a state entered through here needs a clip to match.
void ArcadeMissionCardUI::enter(State state) {
    playAnimation(state);
    _stateCtrl.changeState(state);
}

// The state is read before it is overwritten, because it decides the clip: a card turning over
// from its front uses Back_ChangeIn, another uses Back_In. The state becomes Back_In either way,
// which is why enter is not used, and the shared handler then brings it to Back_Stay.
void ArcadeMissionCardUI::startBackIn() {
    setSceneObjectActive(true);
    const bool isTurning = _stateCtrl.checkCurrentState(State::Front_ChangeOut);
    playAnimation(isTurning ? AnimId::Back_ChangeIn : AnimId::Back_In);
    SoundAcc::playSE(SoundSe::se_arcademenu_picture_in);
    _stateCtrl.changeState(State::Back_In);
}

// Ignored unless the front is at rest, so a card that is still turning can't be chosen.
void ArcadeMissionCardUI::startFrontSelect() {
    if (_stateCtrl.checkCurrentState(State::Front_Stay))
        enter(State::Front_Select);
}

// Shows the front at once without a turn. Front_Default has no handler, so the card stays there by
// itself.
void ArcadeMissionCardUI::startMissionClear(const ArcadeMissionParam& param) {
    setSceneObjectActive(true);
    setMissionCard(param);
    enter(State::Front_Default);
}

void ArcadeMissionCardUI::stateToBackStay() {
    if (!isPlayingAnimation())
        enter(State::Back_Stay);
}

void ArcadeMissionCardUI::stateToFrontStay() {
    if (!isPlayingAnimation())
        enter(State::Front_Stay);
}

// Taking a reward.

void ArcadeMissionClearUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs).required("_posObjects", _posObjects);
    fields("_missionClearTextImage", _missionClearTextImage)("_missionClearTextSprites", _missionClearTextSprites);
}

void ArcadeMissionClearUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &ArcadeMissionClearUI::stateIn});
    _stateCtrl.registerState(State::LevelUp, {this, &ArcadeMissionClearUI::stateLevelUp});
    _stateCtrl.registerState(State::Stay, {this, &ArcadeMissionClearUI::stateStay});
    _stateCtrl.registerState(State::Out, {this, &ArcadeMissionClearUI::stateOut});
}

void ArcadeMissionClearUI::processLoad() {
    FwAnimUIBase::processLoad();
    SoundAcc::loadSE({SoundSe::se_arcademenu_clear, SoundSe::se_arcademenu_levelup, SoundSe::se_system_decide});
    SoundAcc::loadVoice(MISSION_CLEAR_VOICE_IDS);
    // The card is a script of its own with its own loading, so processLoadWait has to wait for it
    // too.
    _missionCardUI =
        instantiateUnder<ArcadeMissionCardUI>(_prefabs, _posObjects, PrefabType::MissionCard, PosObjType::MissionCard);
}

bool ArcadeMissionClearUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && (!_missionCardUI || _missionCardUI->isScriptReady()) &&
           SoundAcc::isLoadFinish();
}

void ArcadeMissionClearUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

bool ArcadeMissionClearUI::forceResumePause() {
    if (!FwAnimUIBase::forceResumePause())
        return false;
    if (_missionCardUI)
        _missionCardUI->forceResumePause();
    return true;
}

// The order matters. The card and the reward are read before nextLevel changes the mission, so the
// player first sees the finished level and is paid for that one. The reference is kept for
// refreshCard, so the mission must live until the sequence ends.
void ArcadeMissionClearUI::startIn(ArcadeMissionParam& param) {
    _missionParam = &param;
    if (_missionCardUI)
        _missionCardUI->startMissionClear(param);
    _reward = param.getReward();
    // True when there is a further level: the words are then Clear and the LevelUp state follows.
    // False means the mission is done: the words are Complete and the card simply stays for a
    // moment.
    _isLevelUp = param.nextLevel();
    setSprite(_missionClearTextImage,
              _missionClearTextSprites[toIndex(_isLevelUp ? MissionClearType::Clear : MissionClearType::Complete)]);
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    // The reward and the level it leaves are saved together.
    if (_isFishing)
        AppStageMngInfoMessage(AppStageMngInfoMessage::InfoType::MissionRewardMeadl, _reward).send();
    else
        UISDDef::sd_addArcadeMoney(ArcadeMedalBoxType::Medal, _reward);
    AppSaveDataManager::requestSave();
    // The handle is kept so that a skip can silence this sound.
    _seHandleId = SoundAcc::playSE(SoundSe::se_arcademenu_clear);
    VoicePriorityPlayer::playRandomVoice(MISSION_CLEAR_VOICE_IDS);
    ParticleAcc::playParticleByParticleId(ParticleId::ArcMissionClear, Vec3{},
                                          static_cast<FwLayer::Layer>(object().getLayer()));
}

// After startIn the mission already stands at its new level, so calling this is what makes the
// card change.
void ArcadeMissionClearUI::refreshCard() {
    if (_missionCardUI && _missionParam)
        _missionCardUI->setMissionCard(*_missionParam);
}

// Starting at 1.0 puts the clip at its end, so its final pose is applied without the motion.
void ArcadeMissionClearUI::jumpClipToEnd(AnimId clip) {
    playAnimation(clip, 1.0f);
}

void ArcadeMissionClearUI::stateIn(int step) {
    // The guide is sent once, on the first update, and the step then moves on so that it isn't
    // sent again.
    if (step == 0) {
        Guide::sendMsg_setupIn(toUnderlying(UIDef::BottomGuidePreset::Next));
        _stateCtrl.nextStep();
    }
    // A press counts only while the clip is running. The clip is then looked at again below, and
    // the state goes on once it no longer plays.
    if (UIInputDef::isDecide() && isPlayingAnimation()) {
        jumpClipToEnd(AnimId::In);
        SoundAcc::stopSE(_seHandleId);
        SoundAcc::playSE(SoundSe::se_system_decide);
    }
    if (isPlayingAnimation())
        return;
    // Armed for whichever state comes next: step 0 of LevelUp and Stay both begin by waiting on
    // it.
    _timeWaiter.setWaitTime(STAY_TIME);
    if (_isLevelUp) {
        _stateCtrl.changeState(State::LevelUp);
    } else {
        _stateCtrl.changeState(State::Stay);
        // With no level-up there is nothing left to skip, so the guide goes now. Otherwise it
        // stays until the level-up is skipped or its clips are over.
        Guide::sendMsg_setupOut();
    }
}

// Returns true only if something was skipped. From step 3 the card already shows the new level, so
// a press just stops the sound and the last wait goes on.
bool ArcadeMissionClearUI::skipLevelUp() {
    const int step = _stateCtrl.getStateStep();
    if (step >= 3) {
        SoundAcc::stopSE(_seHandleId);
        return false;
    }
    // At step 0 the first clip has not been started, so it is put at its end before the second one
    // follows. At steps 1 and 2 it has already been started.
    if (step == 0)
        jumpClipToEnd(AnimId::LevelUp_0);
    refreshCard();
    jumpClipToEnd(AnimId::LevelUp_1);
    // Goes straight to the closing wait, with a full STAY_TIME so that the new level can still be
    // seen.
    _stateCtrl.setStep(3);
    _timeWaiter.setWaitTime(STAY_TIME);
    return true;
}

// The step given as the argument is ignored because a skip may just have changed it; the switch
// asks the controller again and so runs the closing wait in the same update.
void ArcadeMissionClearUI::stateLevelUp(int) {
    if (UIInputDef::isDecide() && skipLevelUp()) {
        SoundAcc::playSE(SoundSe::se_system_decide);
        // Step 2 would have sent this, and a skip passes over it. As a skip can't succeed twice,
        // the guide is sent out once on either path.
        Guide::sendMsg_setupOut();
    }
    switch (_stateCtrl.getStateStep()) {
        case 0:
            // Holds the finished level on show before the change begins.
            if (!_timeWaiter.update())
                return;
            playAnimation(AnimId::LevelUp_0);
            _stateCtrl.nextStep();
            return;
        case 1:
            if (isPlayingAnimation())
                return;
            // The card is refilled between the two clips, so the new level appears as the second
            // one starts.
            refreshCard();
            playAnimation(AnimId::LevelUp_1);
            ParticleAcc::playParticleByParticleId(ParticleId::ArcMissionLevelUp, Vec3{},
                                                  static_cast<FwLayer::Layer>(object().getLayer()));
            _seHandleId = SoundAcc::playSE(SoundSe::se_arcademenu_levelup);
            _stateCtrl.nextStep();
            return;
        case 2:
            if (isPlayingAnimation())
                return;
            _timeWaiter.setWaitTime(STAY_TIME);
            _stateCtrl.nextStep();
            Guide::sendMsg_setupOut();
            return;
        default:
            if (!_timeWaiter.update())
                return;
            // Leaves with a clip of its own but shares State::Out with the plain ending, since
            // stateOut waits for whichever clip is playing.
            playAnimation(AnimId::LevelUp_Out);
            _stateCtrl.changeState(State::Out);
            return;
    }
}

// The ending without a further level: the wait armed in stateIn runs out, then the panel leaves.
void ArcadeMissionClearUI::stateStay(int) {
    if (!_timeWaiter.update())
        return;
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void ArcadeMissionClearUI::stateOut(int) {
    if (isPlayingAnimation())
        return;
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

}  // namespace tide
