/*
 * Drives two short-lived HUD panels, one announcing a mission and one showing the points of a
 * catch. In both, startIn activates the scene object, plays the entering clip and sets the first
 * state. The callbacks registered in processAwake then carry the panel through its leaving clip to
 * End, where it is hidden again. The mission panel also sends a message just before End, while the
 * points panel takes its clips from a table keyed by the class of the catch.
 */
#include "arcade/hud/stage/monster_mission_effect_ui.h"

#include "arcade/hud/stage/arcade_number_ui.h"
#include "data/sound/sound_acc.h"
#include "engine/ui/image.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/ui/fw_panel_states.h"
#include "messages/hud/mission_messages.h"
#include "player_data/missions/mission_progress_param.h"
#include "ui/loading/loading_mission_list.h"
#include "ui/ui_def.h"

namespace tide {

TIDE_TYPE(MobileFishingMonsterMissionEffectUI);
TIDE_TYPE(MobileRankPointGetUI);

namespace {

/// The monster's mission comes after the two of the stage.
constexpr int MonsterMissionPlace = 2;

// Plain ints on purpose of use: they go through AnimTexPack straight into playAnimation, so their
// order must match the panel's clips. In0 is 0 and Out0 is 3, which is also the default of
// _outAnimId.
enum RankPointClip { In0, In1, In2, Out0, Out1, Out2 };
enum RankPointTex { Normal, Super, Gold, Great, Otakara };

struct RankPointClass {
    FishGetClassId fishGetClass;
    MobileRankPointGetUI::AnimTexPack pack;
};
// A class missing from this table shows no panel at all. GREAT, for example, plays clip 2 coming
// in and clip 5 going out.
constexpr RankPointClass RankPointClasses[] = {
    {FishGetClassId::NORMAL, {In0, Out0, Normal}}, {FishGetClassId::SUPER, {In1, Out1, Super}},
    {FishGetClassId::GOLD, {In1, Out1, Gold}},     {FishGetClassId::GREAT, {In2, Out2, Great}},
    {FishGetClassId::KEY, {In0, Out0, Normal}},    {FishGetClassId::OTAKARA, {In1, Out1, Otakara}},
};

}  // namespace

// The monster's mission.

void MobileFishingMonsterMissionEffectUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    // Required, because startIn and stateCheckAnime use it without a null check.
    fields.required("_monsterMission", _monsterMission);
}

void MobileFishingMonsterMissionEffectUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, [this] { _stateCtrl.changeState(State::CheckAnime); }});
    _stateCtrl.registerState(State::CheckAnime, {this, &MobileFishingMonsterMissionEffectUI::stateCheckAnime});
    registerStateAfterClip(*this, _stateCtrl, State::Out, State::DispEnd);
    _stateCtrl.registerState(State::DispEnd, {this, [this] {
                                                  if (isPlayingAnimation())
                                                      return;
                                                  // Sent once per run, since the state changes in the
                                                  // same step; the panel is still active here and is
                                                  // hidden by the End callback.
                                                  AppMonsterMissionUIMessage::sendMsg_setupFinish();
                                                  _stateCtrl.changeState(State::End);
                                              }});
    _stateCtrl.registerState(State::End, {this, [this] { setSceneObjectActive(false); }});
}

void MobileFishingMonsterMissionEffectUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void MobileFishingMonsterMissionEffectUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void MobileFishingMonsterMissionEffectUI::startIn(ArcadeStageId stageId) {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    const auto group = MissionProgressParamGroup::createMissionProgressParamGroup(stageId);
    // Either a missing group or a missing mission ends up as null here, and both are handled alike
    // below.
    const MissionProgressParam* mission = group ? group->getMissionProgressParam(MonsterMissionPlace) : nullptr;
    _monsterMission->SetMissionParam(0, mission);
    // Without the monster's mission the heading plays alone, over no empty line.
    _monsterMission->setSceneObjectActive(mission != nullptr);
    SoundAcc::playSE(SoundSe::se_system_aikotoba_getcontent);
}

void MobileFishingMonsterMissionEffectUI::stateCheckAnime() {
    const auto animator = getPlayableAnimator();
    if (isPlayingAnimation()) {
        // _isPlayIcon makes this fire once per clip. With updates at 0.58, 0.61 and 0.63, the icon
        // starts at 0.61 and is left alone at 0.63.
        if (!_isPlayIcon && animator && animator->getCurrentTime() > IconTime) {
            _monsterMission->bonusIconStartIn();
            _isPlayIcon = true;
        }
        return;
    }
    // Cleared so that the next announcement can bring the icon in again.
    _isPlayIcon = false;
    playAnimation(AnimId::Out);
    _monsterMission->bonusIconStartOut();
    _stateCtrl.changeState(State::Out);
}

// The rank points of a catch.

const MobileRankPointGetUI::AnimTexPack* MobileRankPointGetUI::animTexOf(FishGetClassId fishGetClass) {
    // The returned pointer stays valid, as the table has static storage.
    for (const auto& entry : RankPointClasses) {
        if (entry.fishGetClass == fishGetClass)
            return &entry.pack;
    }
    return nullptr;
}

void MobileRankPointGetUI::describe(Fields& fields) {
    HudStatePanelUI::describe(fields);
    fields("_images", _images)("_classSprites", _classSprites)("_classEffSprites", _classEffSprites);
    fields("_rankPointScoreUI", _rankPointScoreUI)("_rankPointEffScoreUI", _rankPointEffScoreUI);
}

void MobileRankPointGetUI::processAwake() {
    HudStatePanelUI::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    // The waiter is updated only in this state, with the time that startIn set; the leaving clip
    // was also chosen there, to pair with the entering one.
    _stateCtrl.registerState(State::Stay, {this, [this] {
                                               if (!_timeWaiter.update())
                                                   return;
                                               playAnimation(_outAnimId);
                                               _stateCtrl.changeState(State::Out);
                                           }});
    // The normal end goes through forceEnd too, so an outside call leaves the panel in the same
    // state, just without the leaving clip.
    registerStateAfterClipThen(*this, _stateCtrl, State::Out, {this, &MobileRankPointGetUI::forceEnd});
}

bool MobileRankPointGetUI::processLoadWait() {
    return HudStatePanelUI::processLoadWait() &&
           isScriptsReady(std::array<Ref<ArcadeNumberScoreUI>, 2>{_rankPointScoreUI, _rankPointEffScoreUI});
}

void MobileRankPointGetUI::startIn(FishGetClassId fishGetClass, FishClassId fishClass) {
    const AnimTexPack* pack = animTexOf(fishGetClass);
    // Leaves before anything is touched: visibility, state and wait time stay as they were.
    if (!pack)
        return;
    setSceneObjectActive(true);
    playAnimation(pack->_inAnimId);
    _outAnimId = pack->_outAnimId;
    _stateCtrl.changeState(State::In);
    changeSprite();
    for (const auto& score : {_rankPointScoreUI, _rankPointEffScoreUI}) {
        if (score)
            score->setScore(ArcadePoints);
    }
    _timeWaiter.setWaitTime(UIDef::getFishStorageStayTime(fishClass));
}

void MobileRankPointGetUI::forceEnd() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void MobileRankPointGetUI::changeSprite() {
    // Gives null when the list is too short: with index 5, five sprites yield null and six yield
    // the last one. std::ssize keeps the comparison signed.
    const auto pick = [](const std::vector<Ref<Sprite>>& sprites) {
        return RANKPOINT_INDEX < std::ssize(sprites) ? sprites[RANKPOINT_INDEX] : nullptr;
    };
    if (_images[0])
        _images[0]->sprite = pick(_classSprites);
    if (_images[1])
        _images[1]->sprite = pick(_classEffSprites);
}

}  // namespace tide
