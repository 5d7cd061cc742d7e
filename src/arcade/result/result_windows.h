#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/ids/stage_ids.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"
#include "messages/home/stage_info.h"
#include "messages/hud/mission_progress_param.h"

namespace tide {

class CanvasGroup;
class FwParticle;
class FwPlayableAnimator;
class FwRichTextUI;
class Image;
class Sprite;
class Text;
class VerticalLayoutGroup;

/// Medals as the result shows them: grouped digits, and red below zero.
std::string resultMedalText(int medals);
/// The same for a reward or a spending: white when `isUseMedal`, red below zero.
std::string resultRowMedalText(int medals, bool isUseMedal);

/// What the windows of the result share: hidden until started, a list of text slots that may be empty.
class ResultWindowBase : public FwAnimUIBase {
public:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In };

    /// Goes out at the next frame.
    void startOut() { stateCtrl.changeState(State::Out); }
    bool isStay() const { return stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

protected:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    /// The fixed captions, once the window is ready.
    virtual void writeFixedTexts() {}
    virtual void stateIn(int /*step*/) {}
    void setText(int slot, std::string_view text);
    void show() { setSceneObjectActive(true); }
    void hide() { setSceneObjectActive(false); }
    /// Plays clip In and holds its last frame.
    void holdIn();

    std::vector<Ref<FwRichTextUI>> textUIs;
    FwStateController<State> stateCtrl{State::End};
    FwTimer waitTimer;

private:
    void stateOut(int) {
        stateCtrl.changeState(State::End);
        hide();
    }
};

/// One line of the result or of the mission-clear list: a mission with its reward and whether it was done, or a line
/// of the medal account.
class ResultMissionContentUI final : public FwAnimUIBase {
public:
    enum class State { FishingIn, MissionIn, Stay, Out, End };
    enum class Mode { Fishing, Mision, None };
    enum class AnimId { FishingIn, MissionIn, Clear, NotClear };
    enum class TextType { MisionContentClear, MisionContentNotClear, Bonus, NotClear, Count };

    void initFishing(std::string_view text, int medal, bool isUseMedal);
    void setMedalNum(int medal);
    void initMission(const MissionProgressParam* mission);
    void setMissionText();
    void startFishingIn();
    void startMissionIn();
    void skipFishing();
    void skipMission();
    void startOut() { stateCtrl.changeState(State::Out); }
    bool isStay() const { return stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }
    bool isCleared() const { return missionParam && missionParam->isCleared(); }
    bool isTextUIReady() const;

    // The mission's words, which every row of the list shows at one size.
    /// The size at which the mission's words fit, as cleared and as not: on one line when that leaves them not much
    /// smaller than the layout has them, else on two. Starts again from the layout's size; none without a mission.
    std::optional<float> fitMissionWords();
    void setMissionWordsSize(float size);

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override { return FwAnimUIBase::processLoadWait() && isTextUIReady(); }
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateFishingIn(int step);
    void stateMissionIn(int step);
    void stateOut(int step);
    void setText(TextType type, std::string_view text);
    void revealRow();
    /// The texts of the mission's words, cleared and not, that the row has.
    std::vector<Text*> missionWords() const;

    std::array<Ref<FwRichTextUI>, toIndex(TextType::Count)> textUIs;
    FwStateController<State> stateCtrl{State::End};
    std::optional<MissionProgressParam> missionParam;
    Mode mode = Mode::None;
    int medal = 0;
    int nowMedal = 0;
    float countSpeed = 150;
    bool isUseMedal = false;
    std::optional<float> authoredWordsSize;  ///< The layout's size of the mission's words, before any was set.
    /// Mission words are shrunk to stay on one line down to this size, and take two lines rather than less.
    static constexpr float OneLineWordsSizeMin = 26;
};

/// The banner across the top: "Result".
class ResultBgWindowUI final : public ResultWindowBase {
public:
    enum class TextType { Result, Count };

    void startIn();
    void skip();

private:
    void writeFixedTexts() override;
    void stateIn(int step) override;
};

/// The medal account of the play: caught, spent, and the balance.
class ResultFishingWindowUI final : public ResultWindowBase {
public:
    enum class TextType { Fishing, Count };
    static constexpr float WAIT_TIME_05 = 0.5f;
    static constexpr float WAIT_TIME_10 = 1.0f;

    void initPanel();
    void init() { initPanel(); }
    void startIn();
    void skip();

    void describe(Fields& fields) override;

private:
    bool processLoadWait() override;
    void processLoad() override;
    void writeFixedTexts() override;
    void stateIn(int step) override;

    std::vector<Ref<ResultMissionContentUI>> contents;
};

/// The stage's missions, each cleared or not, one after the other.
class ResultMissionWindowUI final : public ResultWindowBase {
public:
    enum class TextType { Mision, MonsterMision, Count };
    static constexpr float WAIT_TIME = 1.0f;
    static constexpr float LAYOUT_TOP = 40;

    std::optional<MissionProgressParam> getMissionData(int index) const;
    void initPanel();
    void startIn(ArcadeStageId stageId);
    void skip(ArcadeStageId stageId);

    void describe(Fields& fields) override;

private:
    void writeFixedTexts() override;
    void stateIn(int step) override;
    void startRow(int index);
    /// One size for all the missions' words: the largest at which each fits its row. A long one wraps, or shrinks,
    /// and the others shrink with it, so that no mission is written in smaller letters than the rest.
    void alignMissionWords();

    std::vector<Ref<ResultMissionContentUI>> contents;
    Ref<VerticalLayoutGroup> layoutGroup;
    ArcadeStageId stageId = ArcadeStageId::Invalid;
    int missionIndex = 0;
    bool isOtakaraStage = false;
};

/// The score, counted up, the mark of a new record, and the rank.
class ResultScoreRankUI final : public ResultWindowBase {
public:
    enum class TextType { Caption, Score, Count };
    enum class AnimIdNewRecord { In, Loop };
    enum class AnimIdPlayerRank { In };
    static constexpr float WAIT_TIME = 1.0f;
    static constexpr float SE_WAIT_TIME = 1.0f / 24;

    /// The medals the count moves in one frame: at least one.
    static int countStep(float deltaTime, float countSpeed);

    void init(int score, bool isNewRecord, ScoreRank rank, ArcadeStageId stageId);
    void setRank(ScoreRank rank);
    void setRankActive(bool isActive);
    void setTextActive(TextType type, bool isActive);
    Ref<Sprite> getRankSprite(ScoreRank rank) const;
    void startIn();
    void skip();
    void requestReview();
    int getShownScore() const { return nowScore; }

    void describe(Fields& fields) override;

private:
    void processLoad() override;
    bool processLoadWait() override;
    void writeFixedTexts() override;
    void stateIn(int step) override;
    void showScore();
    void revealRank();

    std::vector<Ref<Image>> imageRanks;
    std::vector<Ref<Sprite>> spriteRanks;
    Ref<CanvasGroup> canvasGroupNewRecord;
    Ref<CanvasGroup> canvasGroupPlayerRank;
    Ref<FwPlayableAnimator> animatorNewRecord;
    Ref<FwPlayableAnimator> animatorPlayerRank;
    bool newRecord = false;
    int score = 0;
    int nowScore = 0;
    ScoreRank rank = ScoreRank::DRank;
    float countSpeed = 150;
    ArcadeStageId stageId = ArcadeStageId::Invalid;
};

/// Plays one effect of the result, and knows when it has played out.
class ResultParticleUI final : public FwUIBase {
public:
    enum class State { In, Stay, Out, End };

    void startIn();
    void startOut() { stateCtrl.changeState(State::Out); }
    bool isStay() const { return stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateIn();
    void stateOut();

    Ref<FwParticle> particle;
    FwStateSimpleController<State> stateCtrl{State::End};
};

}  // namespace tide
