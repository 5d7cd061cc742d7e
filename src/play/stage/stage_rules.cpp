/*
 * Holds the stage rules that need no stage manager: capped counters, medal and advert arithmetic,
 * and tables that map a stage to its phantom stage, alert or sounds. The functions keep no state
 * and work from their arguments and constant tables. The counters stop at their limits, so the
 * checks for a full counter stay true until it is cleared.
 */
#include "play/stage/stage_rules.h"

#include <algorithm>

#include "data/tables/system/ad_tables.h"

namespace tide {

void StageAccumParam::addBattle() {
    BattleCount = std::min(BattleCount + 1, BattleCountMax);
}

void StageAccumParam::addStage(int count) {
    // Starting from 4, adding 3 gives 5, the cap.
    if (count >= 0)
        NormalStageCount = std::clamp(NormalStageCount + count, 0, StageCountMax);
}

void StageAccumParam::addUseMedal(int medals) {
    if (medals >= 0)
        MedalCount = std::clamp(MedalCount + medals, 0, MedalCountMax);
}

namespace StageRules {
namespace {

struct MaboroshiPair {
    ArcadeStageId normal;
    ArcadeStageId phantom;
};

// Both lookups search by the normal stage and take the first match, so a stage should appear only
// once in that column.
constexpr MaboroshiPair MaboroshiTbl[] = {
    {ArcadeStageId::Sango, ArcadeStageId::Koori},  {ArcadeStageId::Bluehole, ArcadeStageId::Kaichu},
    {ArcadeStageId::Ship, ArcadeStageId::Yoru},    {ArcadeStageId::DeepSea, ArcadeStageId::Space},
    {ArcadeStageId::Rock, ArcadeStageId::Crystal},
};

}  // namespace

int medalBankMove(int bank, int count) {
    if (count == 0)
        return 0;
    if (count < 0)
        return bank < 1 ? 0 : std::max(count, -bank);
    // Summed in 64 bits because two large ints could overflow. A bank of 999,999,990 and a count
    // of 50 give 9, the room that is left.
    const int64_t filled = std::clamp<int64_t>(int64_t{bank} + count, 0, MedalBankMax);
    return static_cast<int>(filled - bank);
}

bool adLottery(std::span<const DataRecordAdPlayLot> rows, int64_t upTimeSeconds, const std::function<int()>& draw) {
    int64_t lastEnd = 0;
    for (const DataRecordAdPlayLot& row : rows) {
        lastEnd = std::max<int64_t>(lastEnd, row.endTime);
        // Both ends of the window count, and draw is called only for rows whose window matches. A
        // rate of 30 wins on draws 1 to 30; a rate of 0 never wins.
        if (row.startTime <= upTimeSeconds && upTimeSeconds <= row.endTime && static_cast<int>(row.rate) >= draw())
            return true;
    }
    // With windows 0 to 600 and 1200 to 1800, a time of 900 gives false, while 1800 gives true
    // even after a lost draw.
    return upTimeSeconds >= lastEnd;
}

ArcadeStageId maboroshiStageOf(ArcadeStageId normalStage) {
    const auto* pair = std::ranges::find(MaboroshiTbl, normalStage, &MaboroshiPair::normal);
    // Sango is also the answer for a stage without a pair; hasMaboroshiStage tells whether there
    // is one.
    return pair == std::end(MaboroshiTbl) ? ArcadeStageId::Sango : pair->phantom;
}

bool hasMaboroshiStage(ArcadeStageId stage) {
    return std::ranges::find(MaboroshiTbl, stage, &MaboroshiPair::normal) != std::end(MaboroshiTbl);
}

bool isLegendStage(ArcadeStageId stage) {
    const uint32_t id = rawId(stage);
    // Relies on the order of the ids: any id placed between Kodai and Dragon counts as a legend
    // stage.
    return id >= rawId(ArcadeStageId::Kodai) && id <= rawId(ArcadeStageId::Dragon);
}

std::optional<AppAlertUICtrlMessage::AlertType> monsterAlertOf(ArcadeStageId stage, bool isGold) {
    using enum AppAlertUICtrlMessage::AlertType;
    // Of the phantom stages, only the one out in space announces its monster.
    const uint32_t id = rawId(stage);
    // Otakara is exempt from this range and goes on to the cases below. An empty result means no
    // alert.
    if (id >= rawId(ArcadeStageId::Koori) && id <= rawId(ArcadeStageId::Crystal) && stage != ArcadeStageId::Otakara)
        return stage == ArcadeStageId::Space ? std::optional(Maboroshi) : std::nullopt;
    if (id >= rawId(ArcadeStageId::Lumotto_Sango) && id <= rawId(ArcadeStageId::Lumotto_Rock))
        return GoldLumotto;
    if (isLegendStage(stage))
        return isGold ? LegendGold : Legend;
    return isGold ? MonsterGold : Monster;
}

std::vector<DelayedSound> bossSoundsOf(ArcadeStageId stage, bool isGold) {
    using enum SoundSe;
    // Each entry is a cue and its delay in seconds, the reverse of setDilaySE's parameter order.
    // Ruins has two sounds, at 0 and 4 seconds, but a gold monster there has one, at 6.
    switch (stage) {
        case ArcadeStageId::Ruins:
            if (isGold)
                return {{arc_se_01_009, 6}};
            return {{arc_se_01_011, 0}, {arc_se_01_009, 4}};
        case ArcadeStageId::Ship: return {{arc_se_01_013, 2}};
        case ArcadeStageId::Kodai: return {{arc_se_02_005, 4}};
        case ArcadeStageId::Ryugu: return {{arc_se_04_003, 4}};
        case ArcadeStageId::Machine: return {{arc_se_05_003, 2}};
        case ArcadeStageId::Dragon: return {{arc_se_06_003, 3}};
        default: return {};
    }
}

std::optional<DelayedSound> maboroshiArrivalSoundOf(ArcadeStageId stage) {
    using enum SoundSe;
    switch (stage) {
        case ArcadeStageId::Koori: return DelayedSound{arc_se_03_002, 0.2f};
        case ArcadeStageId::Kaichu: return DelayedSound{arc_se_03_003, 0.6f};
        case ArcadeStageId::Yoru: return DelayedSound{arc_se_03_004, 1};
        case ArcadeStageId::Space: return DelayedSound{arc_se_transition_space, 1};
        default: return std::nullopt;
    }
}

int timeMarkIndex(int remainingSeconds, int current) {
    int index = current;
    // The marks rise, so the last match is the highest one reached: 100 seconds give index 4 (90).
    // With 7 seconds nothing matches and current comes back.
    for (int mark = 0; mark < static_cast<int>(std::size(TimeTbl)); ++mark) {
        if (remainingSeconds >= TimeTbl[mark])
            index = mark;
    }
    return index;
}

}  // namespace StageRules
}  // namespace tide
