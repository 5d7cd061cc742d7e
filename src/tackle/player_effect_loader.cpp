/*
 * Requests the particle effects in one or two batches, and maps a float's element or a level to an
 * entry of the story table. Loading is polled: repeated calls of driveLoad start it, wait for
 * ParticleAcc and then report true. The lookups are static and need no loader object.
 */
#include "tackle/player_effect_loader.h"

#include "data/particles/particle_acc.h"

namespace tide {

namespace {
using enum ParticleId;

constexpr std::array PlayerEffTbl{Rod_In, Rod_Out, CmnCasting0_On, CmnCasting0_Off, FloatG0, FloatG1};
constexpr std::array StoryPlayerEffTbl{
    Float0_0,       Float0_1,       Float0_2,       Float1_0,       Float1_1,       Float1_2,       LineCollision0,
    LineCollision1, LineCollision2, LineCollision3, InfightBubble0, InfightBubble1, InfightPaling0, InfightLineD,
    InfightLineC,   InfightLineB,   InfightLineA,   InfightImpactD, InfightImpactC, InfightImpactB, InfightImpactA,
    InfightHitA,    InfightHitB,    InfightHitC,    InfightHitD,    ItemDamageA,    ItemDamageB,    ItemDamageC,
    ItemHealA,      ItemHealB,      ItemHealC,      Float2_0,       Float2_1,       Float2_2};
// The index of Float1_0 in the table above, after the three Float0 entries. Inserting or moving
// entries there shifts what the lookups return.
constexpr size_t FloatEffOffset = 3;
constexpr size_t LineEffOffset = 11;
constexpr size_t ImpactEffOffset = 15;
constexpr size_t UnderShipEffOffset = 31;

ParticleId byElement(size_t offset, AppDef::FishingElement element) {
    const auto index = static_cast<size_t>(element);
    // A value outside the enum falls back to the first entry of the run. That includes a negative
    // one, which the cast makes huge.
    return StoryPlayerEffTbl[offset + (index < size_t(AppDef::FishingElement::Count) ? index : 0)];
}

ParticleId byLevel(size_t offset, int level) {
    // A level of -1 reads as 0, and one of 7 as 3.
    return StoryPlayerEffTbl[offset + size_t(std::clamp(level, 0, 3))];
}
}  // namespace

void PlayerEffectLoader::InitLoad(AppDef::GameMode gameMode) {
    // The first call also fixes the mode: after one for another mode, the Story request from
    // driveLoad adds nothing.
    if (std::exchange(_initFlag, true))
        return;
    ParticleAcc::load(PlayerEffTbl);
    if (gameMode == AppDef::GameMode::Story)
        ParticleAcc::load(StoryPlayerEffTbl);
}

bool PlayerEffectLoader::driveLoad() {
    if (_phase == Phase::Finished)
        return true;
    if (_phase == Phase::Start) {
        InitLoad(AppDef::GameMode::Story);
        _phase = Phase::Wait;
    } else if (ParticleAcc::isParticleLoadFinish()) {
        // This call still answers false, so true comes at the third call at the earliest.
        _phase = Phase::Finished;
    }
    return false;
}

ParticleId PlayerEffectLoader::getUkiThrowEffID(AppDef::FishingElement element) {
    return byElement(0, element);
}

ParticleId PlayerEffectLoader::getUkiFloatEffID(AppDef::FishingElement element) {
    return byElement(FloatEffOffset, element);
}

ParticleId PlayerEffectLoader::getUkiUnderShipEffID(AppDef::FishingElement element) {
    return byElement(UnderShipEffOffset, element);
}

ParticleId PlayerEffectLoader::getStoryInfightFlyEffID(int level) {
    return byLevel(LineEffOffset, level);
}

ParticleId PlayerEffectLoader::getStoryInfightImpactEffID(int level) {
    return byLevel(ImpactEffOffset, level);
}

}  // namespace tide
