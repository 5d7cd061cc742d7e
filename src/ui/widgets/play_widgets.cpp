/*
 * Shows gestures during play and medal figures on a result. The guide makes one icon for each
 * gesture while it loads, then ends them all and starts the chosen one. The medal gauge is a
 * single clip whose position is the gauge's level: initAnime freezes it at the start,
 * setGaugeAnime lets it run, and stopAnime holds it at its target.
 */
#include "ui/widgets/play_widgets.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

TIDE_TYPE(FishingGuideIconUI);
TIDE_TYPE(FishingGuideUI);
TIDE_TYPE(ResultFallMedalEffectUI);
TIDE_TYPE(ResultGetMedalUI);

void FishingGuideUI::describe(Fields& fields) {
    AppPanelUI::describe(fields);
    fields.required("_guideRoot", _guideRoot).required("_guide", _guide).required("_guideObjects", _guideObjects);
}

void FishingGuideUI::processLoad() {
    // Keeps the order of _guideObjects, which is sized by FishingGuideType, so startIn can use the
    // type as an index.
    for (const auto& original : _guideObjects)
        _guideIconUIs.push_back(FwUIManager::Instance()->instantiate<FishingGuideIconUI>(original, _guide));
}

void FishingGuideUI::setGuideDir(GuideDir guideDir) {
    for (const auto& mirrored : {_guideRoot, _guide})
        mirrored->setLocalScaleX(guideDir == GuideDir::Right ? -1 : 1);
}

void FishingGuideUI::startIn(FishingGuideType guideType) {
    AppPanelUI::startIn();
    // Ending every icon first clears the gesture of an earlier call, whichever it was.
    for (const auto& icon : _guideIconUIs)
        icon->end();
    _guideIconUIs.at(toIndex(guideType))->playGuideAnimation();
}

void ResultFallMedalEffectUI::setPlayAnime() {
    playAnimation(0);
    SoundAcc::playSE(SoundSe::se_arcademenu_roulette_get002);
}

void ResultGetMedalUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_resultMonsterText", _resultMonsterText).required("_getMedalBase", _getMedalBase);
    fields.required("_getFishNum", _getFishNum)("_gaugeSpeed", _gaugeSpeed);
}

void ResultGetMedalUI::initAnime() {
    playAnimation(0);
    stopAnimationFrame(0);
}

void ResultGetMedalUI::setGaugeAnime(float normalizedTime) {
    playAnimation(0, normalizedTime);
    setAnimSpeed(_gaugeSpeed);
}

bool ResultGetMedalUI::stopAnime(float normalizedTime, bool isForced) {
    // Meant to be asked again until it answers true. With a target of 0.6, a clip at 0.4 runs on;
    // one at 0.62 is stopped with 0.6, so an overshoot does not show.
    if (!isForced && getPlayableAnimator()->getCurrentNormalizeTime() < normalizedTime)
        return false;
    stopAnimationFrame(normalizedTime);
    return true;
}

void ResultGetMedalUI::setNormalizeTime(float time) {
    getPlayableAnimator()->setCurrentNormalizeTime(time);
}

void ResultGetMedalUI::setMonsterText(bool isGold, bool isOtakara) {
    using enum TextGameMobile;
    // isOtakara wins when both flags are set.
    _resultMonsterText->setText(localText(isOtakara ? Mobile_ResultOtakaraName
                                          : isGold  ? Mobile_ResultGoldMonsterName
                                                    : Mobile_ResultMonsterName));
}

void ResultGetMedalUI::setGetFishNumText(std::string_view text) {
    _getFishNum->setText(localText(TextGameMobile::Mobile_GetFishNum, text));
}

void ResultGetMedalUI::setMedalBonusBase(int medals) {
    _getMedalBase->setText(std::to_string(medals));
}

}  // namespace tide
