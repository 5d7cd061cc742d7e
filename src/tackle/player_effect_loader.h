#pragma once

#include "data/app_def.h"
#include "data/ids/particle_id.h"

namespace tide {

/// Loads the effects of rods and floats while a play loads.
class PlayerEffectLoader {
public:
    /// Only the first call counts.
    void InitLoad(AppDef::GameMode gameMode);
    /// Takes one step, and answers whether everything is loaded.
    bool driveLoad();
    bool isLoadFinish() { return driveLoad(); }

    // A story float's effects. An unknown element counts as Rock.
    static ParticleId getUkiThrowEffID(AppDef::FishingElement element);
    static ParticleId getUkiFloatEffID(AppDef::FishingElement element);
    static ParticleId getUkiUnderShipEffID(AppDef::FishingElement element);
    // By a level from 0 to 3.
    static ParticleId getStoryInfightFlyEffID(int level);
    static ParticleId getStoryInfightImpactEffID(int level);

private:
    enum class Phase { Start, Wait, Finished };

    Phase _phase = Phase::Start;
    bool _initFlag = false;
};

}  // namespace tide
