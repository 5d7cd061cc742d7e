#pragma once

#include "engine/core/named_enum.h"
#include "framework/scene/fw_scene_director_base.h"

namespace tide {

class FwSceneDirectorDef;
class RouletteHostUI;

/// The roulette on a screen of its own, for trying it out: `--screen Roulette`. It plays the roulette tab's side of
/// the exchange with the wheel: the taps, the medal board, the double-up offer, the advert spins and the countdown.
TIDE_ENUM(RouletteScreenType, int32_t, Roulette = 110);

class RouletteSceneDirector final : public FwSceneDirectorBase {
public:
    /// Enters the screen under its name.
    static void registerIn(FwSceneDirectorDef& directors);

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;

    Ref<RouletteHostUI> _roulette;
};

}  // namespace tide
