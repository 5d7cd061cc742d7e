#pragma once

#include <array>
#include <optional>

#include "data/ids/stage_ids.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"
#include "messages/home/stage_info.h"

namespace tide {

class CmnTapScreenUI;
class ResultBgWindowUI;
class ResultFishingWindowUI;
class ResultMissionWindowUI;
class ResultParticleUI;
class ResultScoreRankUI;
struct AppTapScreenUIMessage;

/// The play's score: its medal balance and the rewards of the missions it cleared.
struct ResultScore {
    int score = 0;
    int missionMedal = 0;
    ScoreRank rank = ScoreRank::DRank;
    bool isNewRecord = false;
};
/// Works the score out from the play's record. `highScoreBefore` is the stage's best before this play.
ResultScore calcResultScore(ArcadeStageId stageId, int64_t highScoreBefore);

/// The end of a play: a title, the medal account, the missions, the score with its rank, then fireworks as large as the
/// rank. A tap completes what is coming in, a second one leaves; the back key completes and leaves. When it has gone
/// it calls back and sends AppArcadeResultUIMessage Ended. The in-game screen makes it from
/// `layouts/result/result` on the Front canvas.
class ResultUI final : public FwAnimUIBase {
public:
    enum class ParticleType { Fireworks_S, Fireworks_M, Fireworks_L, RankEffect, Count };
    enum class State { WindowIn, FishingIn, MissionIn, ScoreRankIn, Stay = 5, Out, End, BackKey };
    enum class AnimId { Out };
    static constexpr float WAIT_TIME_05 = 0.5f;

    /// The fireworks that a rank deserves; none for D.
    static std::optional<ParticleType> fireworksFor(ScoreRank rank);

    void startIn(ArcadeStageId stageId, Action callback = {});
    void startOut();
    bool isStay() const { return stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }
    void skip();
    void playParticleRank();
    void playParticleFireworks();
    ScoreRank getRank() const { return rank; }
    int getScore() const { return score; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void processOnDestroy() override;
    void callbackTapScreen(AppTapScreenUIMessage& message);
    void callbackBackKey();
    void hideHud();
    void showTapPrompt(bool withHelp);

    void stateWindowIn(int step);
    void stateFishingIn(int step);
    void stateMissionIn(int step);
    void stateScoreRankIn(int step);
    void stateStay(int step);
    void stateOut(int step);
    void stateEnd(int) {}
    void stateBackKey(int step);
    bool isFireworksOver() const;

    Ref<ResultBgWindowUI> window;
    Ref<ResultFishingWindowUI> fishing;
    Ref<ResultMissionWindowUI> mission;
    Ref<ResultScoreRankUI> scoreRank;
    Ref<CmnTapScreenUI> tapScreen;
    std::array<Ref<ResultParticleUI>, toIndex(ParticleType::Count)> particles;
    FwStateController<State> stateCtrl{State::End};
    ArcadeStageId stageId = ArcadeStageId::Invalid;
    ScoreRank rank = ScoreRank::Count;
    int particleIndex = 0;
    int score = 0;
    int backKeyStep = 0;
    Action callback;
    FwTimer waitTimer;
    float toEndTimer = 0;
    float toEndTimeMax = 300;
};

}  // namespace tide
