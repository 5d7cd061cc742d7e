/*
 * Lists the missions that a catch has cleared, with the sum of their medals, and sends Finish when
 * the show is over. startIn() fills the rows, starts the effects and asks for the dimmed screen;
 * the state machine then plays In, passes through Stay and plays Out without further calls. The
 * copied mission list and isPlayIcon are shared between these steps. finish() takes back the
 * dimming and the button lock that startIn() requested.
 */
#include "arcade/presentation/fish_get_mission_clear_ui.h"

#include "arcade/result/result_windows.h"
#include "data/sound/sound_acc.h"
#include "engine/core/format.h"
#include "engine/ui/layout_group.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/render/particles/fw_particle.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/system/fw_sys_def.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/mission_messages.h"
#include "messages/ui/overlay_messages.h"
#include "ui/widgets/mobile_bonus_event_icon_ui.h"

namespace tide {

TIDE_TYPE(FishGetMissionClearUI);

void FishGetMissionClearUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("missionList", missionList)("textUIs", textUIs)("charaAnim", charaAnim);
    fields("particle", particle)("particleLight", particleLight)("effMedal1", effMedal1)("effMedal2", effMedal2);
    fields("missionLayout", missionLayout)("bonusIcon", bonusIcon);
}

void FishGetMissionClearUI::processAwake() {
    FwAnimUIBase::processAwake();
    stateCtrl.registerState(State::In, {this, &FishGetMissionClearUI::stateIn});
    stateCtrl.registerState(State::Stay, {this, &FishGetMissionClearUI::stateStay});
    stateCtrl.registerState(State::Out, {this, &FishGetMissionClearUI::stateOut});
    stateCtrl.registerState(State::End, {this, &FishGetMissionClearUI::stateEnd});
}

bool FishGetMissionClearUI::isTextUIReady() const {
    return isScriptsReady(textUIs);
}

bool FishGetMissionClearUI::processLoadWait() {
    // startIn() writes to the texts and the rows at once, so both sets must be ready before
    // loading counts as done.
    return FwAnimUIBase::processLoadWait() && isTextUIReady() && isScriptsReady(missionList);
}

void FishGetMissionClearUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void FishGetMissionClearUI::setText(TextType type, std::string_view text) {
    if (const auto& slot = textUIs[toIndex(type)])
        slot->setText(text);
}

void FishGetMissionClearUI::startIn(const std::vector<MissionProgressParam>& missions) {
    // Copied before anything else, because the rows are given addresses inside this list and
    // stateIn() and startOut() read its first entry later. Changing the list during the show would
    // leave those addresses dangling.
    missionDatas = missions;
    // The seat waits for Finish, so an empty list still answers.
    if (missionDatas.empty()) {
        AppFishGetMissionClearUIMessage(AppFishGetMissionClearUIMessage::MsgType::Finish).send();
        // finish() is not used for this answer, as it would also release a fade and a button lock
        // that were not requested here.
        return;
    }
    setSceneObjectActive(true);
    uint32_t medals = 0;
    // The loop runs over the rows, so rows without a mission are switched off. The sum takes in
    // just the missions that have a row.
    for (size_t i = 0; i < missionList.size(); ++i) {
        const auto& row = missionList[i];
        const Ref<SceneObject> holder = row->getParent();
        if (i < missionDatas.size()) {
            if (holder)
                holder->setActive(true);
            row->setSceneObjectActive(true);
            row->initMission(&missionDatas[i]);
            medals += missionDatas[i].getGetMedal();
        } else {
            row->setSceneObjectActive(false);
            if (holder)
                holder->setActive(false);
        }
    }
    // One or two missions get a spacing of -130, three or more get -62.
    if (missionLayout)
        missionLayout->spacing = missionDatas.size() > _misssionlistChangeNum ? _defaultSpacing : _changeSpacing;
    // All the medal texts carry the same sum: rewards of 30 and 20 put 50 in each.
    const std::string sum = formatNumber(medals);
    for (int type = 0; type < toUnderlying(TextType::Count); ++type)
        setText(static_cast<TextType>(type), sum);
    for (const auto& chara : charaAnim)
        if (chara)
            chara->play(0, 0);
    for (const auto& effect : {particle, particleLight})
        if (effect)
            effect->playParticle();
    SoundAcc::playSE(SoundSe::se_storyaquarium_clear);
    // These medal effects follow the player's effect setting, and are switched off here too in
    // case an earlier show left them on.
    for (const auto& medal : {effMedal1, effMedal2})
        if (medal)
            medal->setActive(!FwSysDef::IsEffectOff());
    playAnimation(AnimId::In);
    stateCtrl.changeState(State::In);
    AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
    AppOpenGameEndPopupMessage::sendMsg_setupButtonEnable(false);
}

// stateStay() calls this on its first update, so the list stands still no longer than that; the
// time to read it lies in the clips.
void FishGetMissionClearUI::startOut() {
    playAnimation(AnimId::Out);
    if (!missionDatas.empty() && missionDatas.front().isEvent() && bonusIcon)
        bonusIcon->StartOut();
    stateCtrl.changeState(State::Out);
}

void FishGetMissionClearUI::forceEnd() {
    setSceneObjectActive(false);
    stateCtrl.changeState(State::End);
}

void FishGetMissionClearUI::stateIn() {
    if (isPlayingAnimation()) {
        const Ref<FwPlayableAnimator> animator = getPlayableAnimator();
        const bool isTime = animator && animator->getCurrentTime() > BONUS_ICON_TIME;
        // The clip time stays above the threshold for many updates, so isPlayIcon keeps StartIn()
        // to one call per show. front() is valid because an empty list never gets as far as In.
        // The first mission alone decides whether the icon appears.
        if (isTime && !isPlayIcon && missionDatas.front().isEvent() && bonusIcon) {
            bonusIcon->StartIn();
            isPlayIcon = true;
        }
        return;
    }
    stateCtrl.changeState(State::Stay);
}

void FishGetMissionClearUI::stateOut() {
    if (isPlayingAnimation())
        return;
    setSceneObjectActive(false);
    stateCtrl.changeState(State::End);
    // Without this reset the icon would not come in at the next show.
    isPlayIcon = false;
    // Comes last, so that the widget is already at End and ready for a new startIn() when Finish
    // goes out.
    finish();
}

void FishGetMissionClearUI::finish() {
    AppFishGetMissionClearUIMessage(AppFishGetMissionClearUIMessage::MsgType::Finish).send();
    AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
    AppOpenGameEndPopupMessage::sendMsg_setupButtonEnable(true);
}

}  // namespace tide
