/*
 * Runs the reel skills from button press to end. When no skill is running, skillDrive hands a
 * press to trySkill, which asks for a result; a positive one becomes _skillTimer, and the skill is
 * paid for and shown. While the timer is above zero, each call of skillDrive passes the skill to
 * the line and counts down by one, until finishSkill closes it. Ultra stone, special time and
 * medals are tried as payment in that order, and getSendSkillType and payForSkill must agree on
 * it.
 */
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "messages/hud/button_messages.h"
#include "messages/popup/popup_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "play/seat/player_unit.h"
#include "play/seat/tutorial_queries.h"
#include "services/mobile_vibration_utility.h"
#include "tackle/line_ctrl.h"
#include "tackle/uki_unit.h"

namespace tide {

namespace {
using AppDef::SkillType;
using Damage = AppFishDamageUICtrlMessage::DamageType;
using Voices = std::array<SoundVoice, 3>;

// damageOf indexes this by the number of the SkillType, so the entries must keep the order of that
// enum.
constexpr std::array SkillType2DamageType{Damage::Dmg10, Damage::Dmg20, Damage::Dmg50,  Damage::Dmg100,
                                          Damage::Dmg20, Damage::Dmg50, Damage::Dmg100, Damage::Dmg999,
                                          Damage::Dmg10, Damage::Dmg20, Damage::Dmg50,  Damage::Dmg100};

constexpr Voices SkillLargeVoice{SoundVoice::vo_arc_fish_skill_large_000, SoundVoice::vo_arc_fish_skill_large_001,
                                 SoundVoice::vo_arc_fish_skill_large_002};
constexpr Voices SkillCriticalVoice{SoundVoice::vo_arc_fish_skill_critical_000,
                                    SoundVoice::vo_arc_fish_skill_critical_001,
                                    SoundVoice::vo_arc_fish_skill_critical_002};
constexpr Voices SkillUltraVoice{SoundVoice::vo_arc_fish_ultskill_000, SoundVoice::vo_arc_fish_ultskill_001,
                                 SoundVoice::vo_arc_fish_ultskill_002};

/// A summoned skill does the damage of the ultra skill of its strength.
Damage damageOf(SkillType type) {
    const auto index = size_t(type);
    const bool isOwn = index < SkillType2DamageType.size();
    return SkillType2DamageType[isOwn ? index : index % AppDef::CategoryTypeCount + AppDef::SkillTypeUltraOffset];
}

SoundSe soundOf(SkillType type, bool isSpecialTime) {
    if (type == SkillType::Normal)
        return isSpecialTime ? SoundSe::arc_st_se_06_000 : SoundSe::arc_st_se_00_017;
    // This relies on the order of SkillType: whatever lies between Normal and Critical shares one
    // sound.
    if (type < SkillType::Critical)
        return isSpecialTime ? SoundSe::arc_st_se_06_001 : SoundSe::arc_st_se_00_018;
    if (isSpecialTime)
        return SoundSe::arc_st_se_06_002;
    return type == SkillType::Critical ? SoundSe::arc_st_se_00_019 : SoundSe::arc_st_se_03_000;
}

// Null stands for a skill without a voice, such as Normal, so the caller must test for it.
const Voices* voicesOf(SkillType type) {
    if (type == SkillType::Hard || type == SkillType::SuperHard)
        return &SkillLargeVoice;
    if (type == SkillType::Critical || type == SkillType::SuperCritical)
        return &SkillCriticalVoice;
    return type == SkillType::UltraCritical ? &SkillUltraVoice : nullptr;
}
}  // namespace

void PlayerUnit::skillDrive() {
    // A press counts in the frame after it, or not at all: one made while a skill runs asks for no other.
    const bool isNewPress = std::exchange(_isSkillButtonTapped, false);
    // The press has already been consumed above, so one made while this returns early does not
    // fire later.
    if (!_lineCtrl || !_padPlayer || !_skillActive)
        return;
    setActiveSkillButton(true);
    // An answer of 3 gives three calls of callSkill, and the third also finishes the skill. No new
    // skill can be asked for until then.
    if (_skillTimer > 0) {
        _tipsCtrlFlag = true;
        _lineCtrl->callSkill(_spGaugeFlag ? SkillType::SPTime : _skillType);
        if (--_skillTimer == 0)
            finishSkill();
        return;
    }
    if (isTutorialAt({TutorialStep::Phase2_2_2_tap}))
        AppFishingSkillButtonUIMessage::sendMsg_setupRequestPlayActivatedAnim();
    else
        AppFishingSkillButtonUIMessage::sendMsg_setupRequestPlayIdelAnim();
    if (isNewPress || _isSkillButtonPress || isPadButtonPad(Pad::Attack))
        trySkill(isNewPress);
}

SkillType PlayerUnit::getSendSkillType() const {
    if (isPlayUltraStone())
        return SkillType::UltraNormal;
    return _spGaugeFlag ? SkillType::SuperNormal : SkillType::Normal;
}

void PlayerUnit::trySkill(bool isNewPress) {
    const SkillType family = getSendSkillType();
    // Only the Normal family costs medals, so an empty purse stops neither an ultra skill nor one
    // in special time.
    if (family == SkillType::Normal && _coinCount < 1)
        return refuseSkill(isNewPress);
    const auto answer = FwMessage::ask(
        AppUkiFightMessage(_playerNumber, _ukiUnit, 1, family, AppUkiFightMessage::StateType::Reel, _spGaugeFlag));
    if (answer.result <= 0)
        return;
    _skillTimer = answer.result;
    _skillType = answer.skill;
    // payForSkill may replace _skillType for a lesson, so it has to come before showSkill, which
    // picks sound, voice and damage from that field.
    payForSkill();
    showSkill();
    _skillUse.lackedMedal = false;
    ++_skillUse.count;
}

void PlayerUnit::refuseSkill(bool isNewPress) {
    // One popup for each press, however long that is held.
    _isSkillButtonPress = false;
    // A button already held when the medals run out counts as a new press once, because
    // lackedMedal is still false; after that, a held pad button is refused silently. The next
    // skill that succeeds clears the flag, so a later shortage is announced again.
    isNewPress = isNewPress || !_skillUse.lackedMedal;
    _skillUse.lackedMedal = true;
    if (isAIPlayer() || !isNewPress)
        return;
    // The medal hint goes in front of the reel hint instead of replacing it, so the reel hint can
    // come back when the advice is over.
    if (isFrontTips(ArcadeTipsId::Basic_Reel))
        _tipsPackList.insert(_tipsPackList.begin(),
                             TipsPack({ArcadeTipsId::Basic_MoreMedal}, TipsPack::Kind::AdviceNoCtrl));
    playVoice(SoundVoice::vo_arc_fish_stmedal_zero);
    AppMobileCommonPopupUICtrlMessage::startPopupIn(
        {.msgText = localText(TextGameMobile::Mobile_Skill_NotEnoughMedel)});
}

void PlayerUnit::payForSkill() {
    if (isPlayUltraStone()) {
        ++_skillUse.ultraCount;
        if (isTutorialPlay() && !TutorialManager::Instance()->isFirstUltraSkill()) {
            TutorialManager::Instance()->setFirstUltraSkill(true);
            _skillType = SkillType::UltraCritical;
        }
        if (isTutorialAt({TutorialStep::Phase4_4_1_play}))
            AppMobileTutorialFishMessage::sendMsg_setup(AppMobileTutorialFishMessage::MsgType::FishNotEscape);
    } else if (_spGaugeFlag) {
        subSpecialTimeDrain();
    } else {
        if (isTutorialAt({TutorialStep::Phase2_2_3_msg}))
            _skillType = SkillType::Critical;
        paySkillMedal();
    }
}

void PlayerUnit::showSkill() {
    playSE(soundOf(_skillType, _spGaugeFlag));
    // The remainder keeps the index inside the set: a draw of 500 leaves 2 and plays the third of
    // three voices.
    if (const Voices* voices = voicesOf(_skillType))
        playVoice((*voices)[size_t(getRand1000()) % voices->size()]);
    if (_ukiUnit)
        AppFishDamageUICtrlMessage(_playerNumber, damageOf(_skillType), getUkiPos(), _skillType > SkillType::Critical)
            .send();
    SoundAcc::playSE(SoundSe::arc_st_se_medal_out);
    if (!isAIPlayer()) {
        MobileVibrationUtility::vibration(MobileVibrationUtility::playMode::Critical);
        AppFishingSkillButtonUIMessage::sendMsg_setupRequestPlayActivatedAnim();
    }
}

void PlayerUnit::finishSkill() {
    _skillTimer = 0;
    if (isPlayUltraStone()) {
        // The count drops before the request, because sendReSpecialTimeUICtrlMessage shows nothing
        // while isPlayUltraStone holds. Special time does not drain during ultra skills, so it may
        // still have its display to bring back.
        if (--_ultraSkill == 0)
            sendReSpecialTimeUICtrlMessage(true);
        sendUltraSkillUI();
        saveSkillData();
    }
    if (_lineCtrl)
        _lineCtrl->callSkill(NoSkill);
    checkFang();
}

}  // namespace tide
