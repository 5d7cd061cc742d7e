/*
 * Builds the parts of the result screen: the title, the medal account, the missions, the score
 * with its rank, and the effects. Each part is a small state machine that plays itself in and ends
 * in Stay, which the owner polls before it starts the next part. The windows offer two ways to the
 * same final look: startIn plays through the steps of stateIn, and skip sets the end result at
 * once. One row type serves both the medal account and the missions, with its own init, start and
 * skip calls for each use. The score window must get its values through init before it is started
 * or skipped.
 */
#include "arcade/result/result_windows.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/format.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/reports.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/render/particles/fw_particle.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/script/fw_game_time.h"
#include "player_data/ingame_result_data.h"
#include "player_data/missions/mission_progress_param.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"

namespace tide {

TIDE_TYPE(ResultMissionContentUI);
TIDE_TYPE(ResultBgWindowUI);
TIDE_TYPE(ResultFishingWindowUI);
TIDE_TYPE(ResultMissionWindowUI);
TIDE_TYPE(ResultScoreRankUI);
TIDE_TYPE(ResultParticleUI);

namespace {

// This stage completes one mission row fewer and allows a review request at any rank.
constexpr ArcadeStageId TreasureStage = ArcadeStageId::Otakara;

std::string red(std::string_view number) {
    return fmt::format("<color=#ff5655>{}</color>", number);
}

}  // namespace

std::string resultMedalText(int medals) {
    const std::string number = formatNumber(medals, "N0");
    return medals < 0 ? red(number) : number;
}

// A negative number is red whatever the flag says. The flag matters from 0 up: a row of spent
// medals that gets -30 is red, with 0 it is white, and other rows keep the text's own colour.
std::string resultRowMedalText(int medals, bool isUseMedal) {
    if (medals < 0)
        return red(formatNumber(medals, "N0"));
    const std::string number = formatNumber(medals, "N0");
    return isUseMedal ? fmt::format("<color=#ffffff>{}</color>", number) : number;
}

// What the windows share.

void ResultWindowBase::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("textUIs", textUIs);
}

void ResultWindowBase::processAwake() {
    FwAnimUIBase::processAwake();
    // Registered once for the windows built on this class: the lambda calls stateIn on this
    // object, so the sequence that runs is the window's own.
    stateCtrl.registerState(State::In, {this, [this](int step) { stateIn(step); }});
    stateCtrl.registerState(State::Out, {this, &ResultWindowBase::stateOut});
}

bool ResultWindowBase::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(textUIs);
}

void ResultWindowBase::processInitialize() {
    FwAnimUIBase::processInitialize();
    hide();
    writeFixedTexts();
}

// A slot past the end or left empty is ignored, so a layout may have fewer texts than the code
// writes.
void ResultWindowBase::setText(int slot, std::string_view text) {
    if (slot < static_cast<int>(textUIs.size()) && textUIs[slot])
        textUIs[slot]->setText(text);
}

// Puts the window on the last frame of its In animation, for the skip paths that must look as if
// it had played through.
void ResultWindowBase::holdIn() {
    playAnimation(AnimId::In);
    stopAnimationLastFrame();
}

// A line.

void ResultMissionContentUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("textUIs", textUIs);
}

void ResultMissionContentUI::processAwake() {
    FwAnimUIBase::processAwake();
    stateCtrl.registerState(State::FishingIn, {this, &ResultMissionContentUI::stateFishingIn});
    stateCtrl.registerState(State::MissionIn, {this, &ResultMissionContentUI::stateMissionIn});
    stateCtrl.registerState(State::Out, {this, &ResultMissionContentUI::stateOut});
}

bool ResultMissionContentUI::isTextUIReady() const {
    return isScriptsReady(textUIs);
}

void ResultMissionContentUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void ResultMissionContentUI::setText(TextType type, std::string_view text) {
    if (const auto& slot = textUIs[toIndex(type)])
        slot->setText(text);
}

// Shares the slots of a mission row: the label goes where a cleared mission's name would stand.
// isUseMedal must be set before setMedalNum, which picks the colour from it.
void ResultMissionContentUI::initFishing(std::string_view text, int medalCount, bool useMedal) {
    mode = Mode::Fishing;
    missionParam.reset();
    medal = medalCount;
    isUseMedal = useMedal;
    nowMedal = 0;
    setText(TextType::MisionContentClear, text);
    setMedalNum(medal);
}

void ResultMissionContentUI::setMedalNum(int medalCount) {
    setText(TextType::Bonus, resultRowMedalText(medalCount, isUseMedal));
}

// Keeps a copy, so the pointer need only be valid during the call; the mission window passes the
// address of a local. Null blanks the name and bonus texts.
void ResultMissionContentUI::initMission(const MissionProgressParam* mission) {
    mode = Mode::Mision;
    missionParam = mission ? std::optional(*mission) : std::nullopt;
    setMissionText();
}

void ResultMissionContentUI::setMissionText() {
    if (!missionParam) {
        for (const TextType type : {TextType::MisionContentClear, TextType::MisionContentNotClear, TextType::Bonus})
            setText(type, "");
        return;
    }
    // Both slots get the name, because whether the Clear or the NotClear animation plays is
    // decided later.
    setText(TextType::MisionContentClear, missionParam->getMissionName());
    setText(TextType::MisionContentNotClear, missionParam->getMissionName());
    setText(TextType::Bonus, formatNumber(static_cast<int64_t>(missionParam->getGetMedal()), "N0"));
    setText(TextType::NotClear, localText(TextGameMobile::Mobile_Result_NotClear));
}

std::vector<Text*> ResultMissionContentUI::missionWords() const {
    std::vector<Text*> words;
    for (const TextType type : {TextType::MisionContentClear, TextType::MisionContentNotClear}) {
        if (const auto& slot = textUIs[toIndex(type)])
            words.push_back(&slot->getTextComponent());
    }
    return words;
}

std::optional<float> ResultMissionContentUI::fitMissionWords() {
    const std::vector<Text*> words = missionWords();
    if (words.empty())
        return std::nullopt;
    // Taken on the first call only. Fitting overwrites fontSize, so reading it again later would
    // start from an already reduced size and shrink the words further each time.
    if (!authoredWordsSize)
        authoredWordsSize = words.front()->fontSize;
    setMissionWordsSize(*authoredWordsSize);
    // A row without a mission has no say in the common size, but its words are already back at the
    // authored size.
    if (mode != Mode::Mision || !missionParam)
        return std::nullopt;
    // Words that fit on one line at a size not much below the layout's take that size; longer ones take two lines.
    float fitted = *authoredWordsSize;
    for (const Text* text : words) {
        const float width = text->getRect().width;
        const float preferred = text->getPreferredWidth();
        // Rounded down so that the line still fits. With an authored size of 40, a width of 300
        // and a preferred width of 400, 40 * 300 / 400 gives 30; a text that already fits keeps
        // 40. The test on preferred also rules out a division by zero.
        const float oneLine = preferred > width && preferred > 0 ? std::floor(*authoredWordsSize * width / preferred)
                                                                 : *authoredWordsSize;
        // Below OneLineWordsSizeMin the size from the text's own layout is used instead. The
        // smaller result of the two slots wins, and it cannot exceed the authored size, where
        // fitted starts.
        fitted = std::min(fitted, oneLine >= OneLineWordsSizeMin ? oneLine : text->getLayout().fontSize);
    }
    return fitted;
}

void ResultMissionContentUI::setMissionWordsSize(float size) {
    for (Text* text : missionWords())
        text->fontSize = size;
}

// An active row would still be unseen under a parent whose CanvasGroup is transparent, so the
// parent's alpha is raised too.
void ResultMissionContentUI::revealRow() {
    if (const Ref<SceneObject> holder = getParent())
        if (const auto group = holder->getComponent<CanvasGroup>())
            group->alpha = 1;
    setSceneObjectActive(true);
}

void ResultMissionContentUI::startFishingIn() {
    revealRow();
    playAnimation(AnimId::FishingIn);
    stateCtrl.changeState(State::FishingIn);
}

void ResultMissionContentUI::startMissionIn() {
    revealRow();
    playAnimation(AnimId::MissionIn);
    stateCtrl.changeState(State::MissionIn);
}

void ResultMissionContentUI::skipFishing() {
    revealRow();
    playAnimation(AnimId::FishingIn);
    stopAnimationLastFrame();
    stateCtrl.changeState(State::Stay);
    setMedalNum(medal);
}

// Both animations are put on their last frame in the order in which they would have played, so the
// row ends with the effects of both, as after stateMissionIn.
void ResultMissionContentUI::skipMission() {
    revealRow();
    playAnimation(AnimId::MissionIn);
    stopAnimationLastFrame();
    playAnimation(isCleared() ? AnimId::Clear : AnimId::NotClear);
    stopAnimationLastFrame();
    stateCtrl.changeState(State::Stay);
}

void ResultMissionContentUI::stateFishingIn(int) {
    if (!isPlayingAnimation())
        stateCtrl.changeState(State::Stay);
}

void ResultMissionContentUI::stateMissionIn(int step) {
    if (isPlayingAnimation())
        return;
    // Step 0 is reached when MissionIn has finished and starts the verdict; the next step waits
    // for that animation before Stay.
    if (step == 0) {
        playAnimation(isCleared() ? AnimId::Clear : AnimId::NotClear);
        stateCtrl.nextStep();
    } else {
        stateCtrl.changeState(State::Stay);
    }
}

void ResultMissionContentUI::stateOut(int) {
    stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// The title.

void ResultBgWindowUI::writeFixedTexts() {
    setText(toUnderlying(TextType::Result), localText(TextGameMobile::Mobile_Result_Title));
}

void ResultBgWindowUI::startIn() {
    show();
    playAnimation(AnimId::In);
    stateCtrl.changeState(State::In);
}

// Stay is set within the call, so the back key's wait for this window can pass on its next check.
void ResultBgWindowUI::skip() {
    show();
    playAnimation(AnimId::In, 1);
    stateCtrl.changeState(State::Stay);
}

void ResultBgWindowUI::stateIn(int) {
    if (!isPlayingAnimation())
        stateCtrl.changeState(State::Stay);
}

// The medal account.

void ResultFishingWindowUI::describe(Fields& fields) {
    ResultWindowBase::describe(fields);
    fields.required("contents", contents);
}

void ResultFishingWindowUI::processLoad() {
    ResultWindowBase::processLoad();
    SoundAcc::loadSE(SoundSe::se_system_medal_count);
}

bool ResultFishingWindowUI::processLoadWait() {
    return ResultWindowBase::processLoadWait() && isScriptsReady(contents) && SoundAcc::isLoadFinish();
}

void ResultFishingWindowUI::writeFixedTexts() {
    setText(toUnderlying(TextType::Fishing), localText(TextGameMobile::Mobile_Result_FishingCaption));
}

void ResultFishingWindowUI::initPanel() {
    const IngameResultData* record = AppSaveDataManager::getIngameResultData();
    const int caught = record ? record->GetFishGetMedal() : 0;
    // Spent medals are summed as a positive number and negated for the row: 30 for rods and 20 for
    // skill attacks show as -50 in red. The balance comes from the record, not from the two rows
    // above it. Without a record all three rows are 0.
    const int spent = record ? record->GetUseRodMedal() + record->GetUseSkillAttackMedal() : 0;
    const int balance = record ? record->GetTotalMedal() : 0;
    const std::array rows{std::tuple{TextGameMobile::Mobile_Result_FishGetMedal, caught, false},
                          std::tuple{TextGameMobile::Mobile_Result_UseMedal, -spent, true},
                          std::tuple{TextGameMobile::Mobile_Result_GetTotalMedal, balance, false}};
    for (size_t i = 0; i < rows.size() && i < contents.size(); ++i) {
        const auto& [label, medals, isUse] = rows[i];
        contents[i]->initFishing(localText(label), medals, isUse);
    }
}

void ResultFishingWindowUI::startIn() {
    show();
    playAnimation(AnimId::In);
    stateCtrl.changeState(State::In);
}

void ResultFishingWindowUI::skip() {
    show();
    holdIn();
    stateCtrl.changeState(State::Stay);
    for (const auto& row : contents)
        row->skipFishing();
}

void ResultFishingWindowUI::stateIn(int step) {
    const auto rowAt = [this](int index) {
        return index < static_cast<int>(contents.size()) ? contents[index] : nullptr;
    };
    // Rows 0, 1 and 2 in turn, with a pause before each of the last two.
    static constexpr std::array<float, 2> Pauses{WAIT_TIME_05, WAIT_TIME_10};
    // Two steps per row. Step 0 waits for the window and starts row 0, step 1 waits for that row,
    // step 2 waits out the pause and starts row 1. Steps 3 and 4 do the same for row 2, and step 5
    // goes to Stay.
    const int row = step / 2;
    if (step == 0) {
        if (isPlayingAnimation())
            return;
    } else if (step % 2 == 1) {
        if (const auto shown = rowAt(row); shown && !shown->isStay())
            return;
        // Ends after the last row there is, or after row 2. The second test also keeps Pauses[row]
        // in range, as the array has entries for rows 0 and 1 alone.
        if (row + 1 >= static_cast<int>(contents.size()) || row >= 2) {
            stateCtrl.changeState(State::Stay);
            return;
        }
        waitTimer.initTimer(Pauses[row]);
        stateCtrl.nextStep();
        return;
    } else if (!waitTimer.update()) {
        return;
    }
    if (const auto next = rowAt(row))
        next->startFishingIn();
    stateCtrl.nextStep();
}

// The missions.

void ResultMissionWindowUI::describe(Fields& fields) {
    ResultWindowBase::describe(fields);
    fields.required("contents", contents)("layoutGroup", layoutGroup);
}

void ResultMissionWindowUI::writeFixedTexts() {
    setText(toUnderlying(TextType::Mision), localText(TextGameMobile::Mobile_Result_MissionCaption));
    setText(toUnderlying(TextType::MonsterMision), localText(TextGameMobile::Mobile_Result_MonsterMissionCaption));
}

// Returns a copy, so the result does not depend on the group, whose handle ends with this call. No
// group or no such mission gives an empty result.
std::optional<MissionProgressParam> ResultMissionWindowUI::getMissionData(int index) const {
    const auto group = MissionProgressParamGroup::createMissionProgressParamGroup(stageId);
    const MissionProgressParam* mission = group ? group->getMissionProgressParam(index) : nullptr;
    return mission ? std::optional(*mission) : std::nullopt;
}

void ResultMissionWindowUI::initPanel() {
    for (int i = 0; i < 2 && i < static_cast<int>(contents.size()); ++i) {
        const auto mission = getMissionData(i);
        contents[i]->initMission(mission ? &*mission : nullptr);
    }
    // Rows 0 and 1 are blanked when their mission is missing; the third is written only when there
    // is one, and the text in slot 1 is shown or hidden with it.
    const auto third = getMissionData(2);
    if (third && contents.size() > 2)
        contents[2]->initMission(&*third);
    if (textUIs.size() > 1 && textUIs[1])
        textUIs[1]->setSceneObjectActive(third.has_value());
    if (layoutGroup) {
        layoutGroup->padding.top = third ? 0 : LAYOUT_TOP;
        // Rebuilt now rather than later, because alignMissionWords measures the width of the texts
        // right after. A group without an object of its own falls back to this window's.
        LayoutController::rebuildNow(layoutGroup->getSceneObject() ? *layoutGroup->getSceneObject() : object());
    }
    alignMissionWords();
}

// Gives all rows the smallest size that one of them needs, so that the lines match: fits of 36 and
// 30 set every row to 30. If no row has a mission, the sizes stay as fitMissionWords left them.
void ResultMissionWindowUI::alignMissionWords() {
    std::optional<float> size;
    for (const Ref<ResultMissionContentUI>& row : contents) {
        if (const std::optional<float> fitted = row ? row->fitMissionWords() : std::nullopt)
            size = std::min(size.value_or(*fitted), *fitted);
    }
    if (!size)
        return;
    for (const Ref<ResultMissionContentUI>& row : contents) {
        if (row)
            row->setMissionWordsSize(*size);
    }
}

void ResultMissionWindowUI::startIn(ArcadeStageId stage) {
    stageId = stage;
    show();
    playAnimation(AnimId::In);
    stateCtrl.changeState(State::In);
    if (stageId == TreasureStage)
        isOtakaraStage = true;
    // Must follow the assignment of stageId, which getMissionData reads.
    initPanel();
}

void ResultMissionWindowUI::skip(ArcadeStageId stage) {
    stageId = stage;
    show();
    holdIn();
    stateCtrl.changeState(State::Stay);
    if (stageId == TreasureStage)
        isOtakaraStage = true;
    initPanel();
    // The treasure stage has one mission row fewer.
    const size_t shown = isOtakaraStage && !contents.empty() ? contents.size() - 1 : contents.size();
    // With three rows, the treasure stage completes rows 0 and 1 and leaves row 2 alone.
    for (size_t i = 0; i < shown; ++i)
        contents[i]->skipMission();
}

void ResultMissionWindowUI::startRow(int index) {
    if (index < static_cast<int>(contents.size()))
        contents[index]->startMissionIn();
}

void ResultMissionWindowUI::stateIn(int step) {
    // A row past the end counts as in, and startRow ignores it, so the sequence still reaches Stay
    // when there are fewer rows.
    const auto rowIsIn = [this] {
        return missionIndex >= static_cast<int>(contents.size()) || contents[missionIndex]->isStay();
    };
    // Even steps start a row, odd steps wait for it: 0 and 1 serve row 0, 2 and 3 row 1, 4 and 5
    // row 2. A break moves on one step, a return stays and checks again on the next update. The
    // treasure stage stops at step 3.
    switch (step) {
        case 0:
            if (isPlayingAnimation())
                return;
            missionIndex = 0;
            startRow(missionIndex);
            break;
        case 1:
        case 3:
            if (!rowIsIn())
                return;
            if (step == 3 && isOtakaraStage) {
                stateCtrl.changeState(State::Stay);
                return;
            }
            ++missionIndex;
            waitTimer.initTimer(WAIT_TIME);
            break;
        case 2:
        case 4:
            if (!waitTimer.update())
                return;
            startRow(missionIndex);
            break;
        default:
            if (rowIsIn())
                stateCtrl.changeState(State::Stay);
            return;
    }
    stateCtrl.nextStep();
}

// The score and the rank.

int ResultScoreRankUI::countStep(float deltaTime, float speed) {
    // The cast cuts off the fraction, and a result of 0 is raised to 1 so that the count cannot
    // stall. 0.016 * 300 gives 4; 0.016 * 50 gives 0 and so 1.
    const int step = static_cast<int>(deltaTime * speed);
    return step == 0 ? 1 : step;
}

void ResultScoreRankUI::describe(Fields& fields) {
    ResultWindowBase::describe(fields);
    fields("imageRanks", imageRanks)("spriteRanks", spriteRanks);
    fields("canvasGroupNewRecord", canvasGroupNewRecord)("canvasGroupPlayerRank", canvasGroupPlayerRank);
    fields("animatorNewRecord", animatorNewRecord)("animatorPlayerRank", animatorPlayerRank);
    fields("countSpeed", countSpeed);
}

void ResultScoreRankUI::processLoad() {
    ResultWindowBase::processLoad();
    SoundAcc::loadSE({SoundSe::se_system_medal_count, SoundSe::se_storyresult_rank_in});
}

bool ResultScoreRankUI::processLoadWait() {
    return ResultWindowBase::processLoadWait() && SoundAcc::isLoadFinish();
}

void ResultScoreRankUI::writeFixedTexts() {
    setText(toUnderlying(TextType::Caption), localText(TextGameMobile::Mobile_Result_ScoreCaption));
}

void ResultScoreRankUI::init(int scoreValue, bool isNewRecord, ScoreRank rankValue, ArcadeStageId stage) {
    score = scoreValue;
    newRecord = isNewRecord;
    stageId = stage;
    nowScore = 0;
    setRank(rankValue);
    writeFixedTexts();
    // A negative score starts from a red 0, since resultMedalText would leave 0 uncoloured until
    // the count moves below it.
    setText(toUnderlying(TextType::Score), score < 0 ? "<color=#ff5655>0</color>" : "0");
}

Ref<Sprite> ResultScoreRankUI::getRankSprite(ScoreRank rankValue) const {
    const auto index = static_cast<size_t>(rankValue);
    // The rank is used as the index, so spriteRanks must follow the order of ScoreRank. A rank
    // outside the first five, or beyond a shorter list, gives no sprite.
    return rankValue >= ScoreRank::SRank && index < spriteRanks.size() && index < 5 ? spriteRanks[index] : nullptr;
}

void ResultScoreRankUI::setRank(ScoreRank rankValue) {
    for (const auto& image : imageRanks)
        if (image)
            image->sprite = getRankSprite(rankValue);
    rank = rankValue;
}

void ResultScoreRankUI::setRankActive(bool isActive) {
    for (const auto& image : imageRanks)
        if (image)
            image->getSceneObject()->setActive(isActive);
}

void ResultScoreRankUI::setTextActive(TextType type, bool isActive) {
    if (const auto index = toIndex(type); index < textUIs.size() && textUIs[index])
        textUIs[index]->setSceneObjectActive(isActive);
}

void ResultScoreRankUI::startIn() {
    show();
    playAnimation(AnimId::In);
    stateCtrl.changeState(State::In);
}

void ResultScoreRankUI::showScore() {
    setText(toUnderlying(TextType::Score), resultMedalText(nowScore));
}

void ResultScoreRankUI::revealRank() {
    setRankActive(true);
    if (canvasGroupPlayerRank)
        canvasGroupPlayerRank->alpha = 1;
}

void ResultScoreRankUI::stateIn(int step) {
    switch (step) {
        case 0:
            if (isPlayingAnimation())
                return;
            waitTimer.initTimer(SE_WAIT_TIME);
            break;
        case 1: {
            const int d = countStep(FwGameTime::getDeltaTime(), countSpeed);
            // Counts away from 0 in the direction of the score. With steps of 4, a score of 10
            // shows 4, 8 and then 10, as the overshoot to 12 is set back; -10 shows -4, -8, -10. A
            // score of 0 is done on the first pass.
            const bool isDone = score >= 0 ? (nowScore += d) >= score : (nowScore -= d) <= score;
            if (isDone)
                nowScore = score;
            showScore();
            // The sound repeats at the interval of SE_WAIT_TIME, not with every change of the
            // number, and a score of 0 counts silently.
            if (score != 0 && waitTimer.update()) {
                SoundAcc::playSE(SoundSe::se_system_medal_count);
                waitTimer.initTimer(SE_WAIT_TIME);
            }
            if (!isDone)
                return;
            break;
        }
        case 2:
            if (newRecord) {
                if (canvasGroupNewRecord)
                    canvasGroupNewRecord->alpha = 1;
                if (animatorNewRecord)
                    animatorNewRecord->play(toUnderlying(AnimIdNewRecord::In));
                break;
            }
            waitTimer.initTimer(WAIT_TIME);
            // Passes over step 3, which handles the new record animation. The return matters, as
            // the nextStep below would move on to step 5 and the rank would not be revealed. The
            // timer is started on both ways into step 4.
            stateCtrl.setStep(4);
            return;
        case 3:
            if (animatorNewRecord && animatorNewRecord->isPlayingAnimation())
                return;
            if (animatorNewRecord)
                animatorNewRecord->play(toUnderlying(AnimIdNewRecord::Loop));
            waitTimer.initTimer(WAIT_TIME);
            break;
        case 4:
            if (!waitTimer.update())
                return;
            revealRank();
            if (animatorPlayerRank)
                animatorPlayerRank->play(toUnderlying(AnimIdPlayerRank::In));
            SoundAcc::playSE(SoundSe::se_storyresult_rank_in);
            break;
        default:
            if (animatorPlayerRank && animatorPlayerRank->isPlayingAnimation())
                return;
            requestReview();
            stateCtrl.changeState(State::Stay);
            return;
    }
    stateCtrl.nextStep();
}

// Brings the score, the new record mark and the rank to where stateIn would have left them,
// without the sounds. Setting Stay also ends a count that is still running.
void ResultScoreRankUI::skip() {
    show();
    holdIn();
    nowScore = score;
    showScore();
    if (newRecord) {
        if (canvasGroupNewRecord)
            canvasGroupNewRecord->alpha = 1;
        if (animatorNewRecord) {
            animatorNewRecord->play(toUnderlying(AnimIdNewRecord::In));
            animatorNewRecord->stopAnimationLastFrame();
            animatorNewRecord->play(toUnderlying(AnimIdNewRecord::Loop));
        }
    }
    revealRank();
    if (animatorPlayerRank) {
        animatorPlayerRank->play(toUnderlying(AnimIdPlayerRank::In));
        animatorPlayerRank->stopAnimationLastFrame();
    }
    requestReview();
    stateCtrl.changeState(State::Stay);
}

void ResultScoreRankUI::requestReview() {
    MobileComSaveData* common = AppSaveDataManager::GetMobileComSaveData();
    if (!common || common->getIsRequestedReview())
        return;
    const auto tutorial = TutorialManager::Instance();
    // Asks from the second S rank on, outside the first tutorial: a count of 1 is not enough, 2 or
    // more is. A missing tutorial manager counts as no tutorial. On the treasure stage none of
    // this is needed.
    const bool isSecondS =
        !(tutorial && tutorial->isFirstTutorial()) && rank == ScoreRank::SRank && common->getCountRankS() >= 2;
    if (!isSecondS && stageId != TreasureStage)
        return;
    // Both stateIn and skip end in this method, so the flag keeps a later result from asking
    // again.
    common->setIsRequestedReview(true);
    platform().reports().requestReview({});
}

// An effect.

void ResultParticleUI::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields("particle", particle);
}

void ResultParticleUI::processAwake() {
    FwUIBase::processAwake();
    stateCtrl.registerState(State::In, {this, &ResultParticleUI::stateIn});
    stateCtrl.registerState(State::Out, {this, &ResultParticleUI::stateOut});
}

void ResultParticleUI::processInitialize() {
    FwUIBase::processInitialize();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

// Returns to In on each start, so isStay is false until the particle has ended and the result
// screen can wait on it. Reaching Stay does not hide the effect.
void ResultParticleUI::startIn() {
    setSceneObjectActive(true);
    if (particle)
        particle->playParticle();
    stateCtrl.changeState(State::In);
}

void ResultParticleUI::stateIn() {
    // Without an effect there is nothing to wait for.
    if (!particle || particle->isParticleEnd())
        stateCtrl.changeState(State::Stay);
}

void ResultParticleUI::stateOut() {
    stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

}  // namespace tide
