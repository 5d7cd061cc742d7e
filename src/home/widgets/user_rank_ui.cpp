/*
 * Shows the player's medals and rank, and moves a gauge to the share of the way to the next rank.
 * userTextUpdate does the work: it reads the save data, finds the rank, stores a rise, and picks
 * the direction of the gauge and the state. The state handlers then watch the gauge on each update
 * and stop it at its target. The time at which it stopped is kept, so the next change starts from
 * there.
 */
#include "home/widgets/user_rank_ui.h"

#include "data/tables/home/stage_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/scene/rect_transform.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "player_data/save_data.h"

namespace tide {

TIDE_TYPE(UserRankUI);

// The ranks must be in ascending order of need: the loop ends at the first one beyond the
// experience, and the one before it is the rank reached. Experience equal to the need counts as
// reached. An empty table leaves rank 0 with no next rank.
UserRankProgress userRankProgress(std::span<const DataRecordUserRankEmpiricalValue> ranks, int experience) {
    UserRankProgress progress;
    for (const auto& rank : ranks) {
        if (rank.needful_empirical_value > experience) {
            progress.hasNext = true;
            progress.nextNeedful = rank.needful_empirical_value;
            progress.span = static_cast<float>(progress.nextNeedful) - progress.needful;
            // With 100 asked for by this rank, 300 by the next and an experience of 150, the span
            // is 200, 150 is still missing, 50 is reached, and the share is 0.25.
            const float reached = progress.span - static_cast<float>(progress.nextNeedful - experience);
            // The span is 0 when a negative experience meets a first rank that asks for 0; the
            // test avoids that division.
            progress.share = progress.span != 0 ? reached / progress.span : 0;
            return progress;
        }
        progress.rankId = static_cast<int>(rank.id);
        progress.needful = rank.needful_empirical_value;
    }
    return progress;
}

void UserRankUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_medalText", _medalText)("_rankNumberText", _rankNumberText)("_rankText", _rankText);
    fields("_nextEmpiricalValueText", _nextEmpiricalValueText)("_effectObjects", _effectObjects);
    fields("_effectAnimators", _effectAnimators).required("_gaugeAnimator", _gaugeAnimator);
    fields("_rankAnimator", _rankAnimator);
}

void UserRankUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Wait);
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
    _stateCtrl.registerState(State::Rankmax, {this, &UserRankUI::stateRankmax});
    _stateCtrl.registerState(State::AnimPlaying, {this, &UserRankUI::stateAnimPlaying});
}

bool UserRankUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && (!_gaugeAnimator || _gaugeAnimator->isScriptReady());
}

void UserRankUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setText(_rankText, localText(TextGameMobile::Mobile_UserRankText));
    if (_gaugeAnimator)
        _gaugeRectTransform = _gaugeAnimator->getComponent<RectTransform>();
}

void UserRankUI::setText(const Ref<FwTextUIBase>& text, const std::string& words) {
    if (text)
        text->setText(words);
}

// In is not set here: userTextUpdate chooses Rankmax or AnimPlaying.
void UserRankUI::startIn() {
    setSceneObjectActive(true);
    // The burst of a rank that has just risen comes from userTextUpdate, so it is cleared before, not after.
    for (const auto& effect : _effectObjects) {
        if (effect)
            effect->setActive(false);
    }
    userTextUpdate();
}

void UserRankUI::userTextUpdate() {
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    // Without save data the texts, the gauge and the state all stay as they were.
    if (!player)
        return;
    setText(_medalText, std::to_string(player->getMedalNum()));
    const UserRankProgress progress =
        userRankProgress(DataTableUserRankEmpiricalValue::getAllRecord(), player->getUserRankEmpiricalValue());
    setText(_rankNumberText, std::to_string(progress.rankId + 1));
    // Storing the new rank makes the burst play once for a rise, and a jump over several ranks
    // gives one burst. A lower rank is shown but not stored.
    if (player->getUserRank() < progress.rankId) {
        _nowUserLevel = progress.rankId;
        player->setUserRank(progress.rankId);
        for (const auto& effect : _effectObjects) {
            if (effect)
                effect->setActive(true);
        }
        for (const auto& animator : _effectAnimators) {
            if (animator)
                animator->play(0, 0);
        }
        if (_rankAnimator)
            _rankAnimator->play(0, 0);
        // The old position belonged to the span of the old rank, so after a rise the gauge fills
        // from empty.
        _saveAnimeTime = 0;
        if (_gaugeAnimator)
            _gaugeAnimator->play(0, 0);
    }
    _nowNeedfulEmpiricalValue = progress.needful;
    // The top rank comes here, and so does an empty table.
    if (!progress.hasNext) {
        setText(_nextEmpiricalValueText, localText(TextGameMobile::Mobile_UserLevelMaxText));
        _stateCtrl.changeState(State::Rankmax);
        return;
    }
    _nextValue = progress.span;
    // The share serves directly as a time in the gauge's clip. If the gauge stopped at 0.25, a
    // share of 0.6 runs it forwards from there and a share of 0.1 runs it backwards.
    _gaugeAnimationTime = progress.share;
    if (_gaugeAnimationTime <= 0) {
        if (_gaugeRectTransform)
            _gaugeRectTransform->setWidth(0);
        _gaugeState = GaugeState::BelowAverage;
    } else if (_gaugeAnimationTime >= _saveAnimeTime) {
        gaugeAnimation(0.5f);
        _gaugeState = GaugeState::Plus;
    } else {
        gaugeAnimation(-0.5f);
        _gaugeState = GaugeState::Minus;
    }
    setText(_nextEmpiricalValueText, localText(TextGameMobile::Mobile_NextUserLevelMedal, progress.nextNeedful));
    _stateCtrl.changeState(State::AnimPlaying);
}

void UserRankUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void UserRankUI::gaugeAnimation(float speed) {
    if (!_gaugeAnimator)
        return;
    const float length = _gaugeAnimator->getAnimLength(0);
    // play takes a fraction here while _saveAnimeTime is a time: 0.5 in a clip of length 2 starts
    // at 0.25. A clip of length 0 starts at its beginning.
    _gaugeAnimator->play(0, length > 0 ? _saveAnimeTime / length : 0);
    _gaugeAnimator->setAnimSpeed(speed);
}

void UserRankUI::stateAnimPlaying() {
    if (_gaugeAnimator && _gaugeAnimator->isPlayingAnimation()) {
        const float time = _gaugeAnimator->getCurrentTime();
        // An update seldom lands exactly on the target, so the test is for having passed it in the
        // direction of travel. BelowAverage has nowhere to go and stops at once.
        const bool isThere = _gaugeState == GaugeState::BelowAverage ||
                             (_gaugeState == GaugeState::Minus && time < _gaugeAnimationTime) ||
                             (_gaugeState == GaugeState::Plus && time > _gaugeAnimationTime);
        if (isThere) {
            _gaugeAnimator->stop();
            // Kept as the starting point for the next gaugeAnimation.
            _saveAnimeTime = time;
        }
    }
    stopRankUpWhenOver();
}

void UserRankUI::stateRankmax() {
    // Repeated on each update while the top rank is shown, so the gauge is held at its last frame
    // and full width.
    if (_gaugeAnimator)
        _gaugeAnimator->stopAnimationLastFrame();
    if (_gaugeRectTransform)
        _gaugeRectTransform->setWidth(GAUGE_FULL_WIDTH);
    stopRankUpWhenOver();
}

void UserRankUI::stopRankUpWhenOver() {
    // The rank's animation sets the time for the whole burst: once it reaches 1, the effects are
    // stopped along with it. With no rank animator the effects are left to themselves.
    if (!_rankAnimator || _rankAnimator->getCurrentTime() < 1.0f)
        return;
    for (const auto& animator : _effectAnimators) {
        if (animator)
            animator->stopAnimationLastFrame();
    }
    _rankAnimator->stopAnimationLastFrame();
}

}  // namespace tide
