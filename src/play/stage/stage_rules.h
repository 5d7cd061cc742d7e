#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "data/app_def.h"
#include "data/ids/stage_ids.h"
#include "data/sound/sound_ids.h"
#include "messages/hud/stage_overlay_messages.h"

namespace tide {

struct DataRecordAdPlayLot;

/// The counters that span the stages of one play and decide the special stages.
struct StageAccumParam {
    static constexpr int BattleCountMax = 300;
    static constexpr int MedalCountMax = 1000;  ///< Medals spent on skills that open the treasure stage.
    static constexpr int StageCountMax = 5;     ///< Normal stages played that open a mascot stage.

    int BattleCount = 0;
    int MedalCount = 0;
    int NormalStageCount = 0;

    void clearParamAll() { *this = {}; }
    void clearStageCount() { NormalStageCount = 0; }
    void clearMedalCount() { MedalCount = 0; }
    void addBattle();
    /// A negative number changes nothing.
    void addStage(int count);
    void addUseMedal(int medals);
    bool isStageCountMax() const { return NormalStageCount > StageCountMax - 1; }
    bool isMedalCountMax() const { return MedalCount > MedalCountMax - 1; }
};

namespace StageRules {

constexpr int MedalBankMax = 999'999'999;

/// How many medals move between the bank of `bank` medals and a seat that asks for `count`: negative takes out, no
/// more than the bank holds; positive pays in, up to the bank's limit.
int medalBankMove(int bank, int count);

/// Whether an advert follows a play, after `upTimeSeconds` of play in all. `draw` gives a whole number from 1 to 99.
/// Past every row's window, and with no rows at all, it does.
bool adLottery(std::span<const DataRecordAdPlayLot> rows, int64_t upTimeSeconds, const std::function<int()>& draw);

/// The phantom stage that a key fish opens on a normal stage; Sango for any other stage.
ArcadeStageId maboroshiStageOf(ArcadeStageId normalStage);
/// Whether the stage is one of the five whose phantom stage is in the table.
bool hasMaboroshiStage(ArcadeStageId stage);

/// The alert that opens the monster event of a stage, if any.
std::optional<AppAlertUICtrlMessage::AlertType> monsterAlertOf(ArcadeStageId stage, bool isGold);

/// The sound of a monster's arrival on a stage and how long after the alert it comes.
struct DelayedSound {
    SoundSe cue;
    float seconds;
};
std::vector<DelayedSound> bossSoundsOf(ArcadeStageId stage, bool isGold);
/// The sound that greets the player on a phantom stage.
std::optional<DelayedSound> maboroshiArrivalSoundOf(ArcadeStageId stage);

/// The marks of the time left, in seconds.
inline constexpr int TimeTbl[] = {10, 15, 30, 60, 90, 120, 150};
/// The last mark that the time left reaches, or `current` while it is below the first.
int timeMarkIndex(int remainingSeconds, int current);

bool isLegendStage(ArcadeStageId stage);

}  // namespace StageRules
}  // namespace tide
