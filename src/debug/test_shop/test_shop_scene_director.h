#pragma once

#include "engine/core/named_enum.h"
#include "framework/scene/fw_scene_director_base.h"

namespace tide {

class FwSceneDirectorDef;

/// A developer's screen that lays out the phone's shop controls: `--screen TestShop`. Its scene brings the test shop's
/// controller, which does the rest.
TIDE_ENUM(TestScreenType, int32_t, TestShop = 120);

class TestShopSceneDirector final : public FwSceneDirectorBase {
public:
    /// Enters the screen under its name.
    static void registerIn(FwSceneDirectorDef& directors);

private:
    void processLoad() override;
};

}  // namespace tide
