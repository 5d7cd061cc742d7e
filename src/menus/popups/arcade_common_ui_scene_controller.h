#pragma once

#include "menus/popups/common_ui_scene_controller.h"

namespace tide {

class ArcadeMedalBoxUI;

/// The popups of a play: the common UI scene's controller, with a place for the play's medal box panel, which it
/// waits for once the place is filled.
class ArcadeCommonUISceneController final : public CommonUISceneController {
public:
    /// The play's own resources, after the three popups: none.
    static constexpr std::array<FwResourceLoadData, 0> SUB_RESOURCE_DATA{};

    void initSceneController(HelpMode helpModeId) override;
    void describe(Fields& fields) override;

protected:
    std::vector<FwResourceLoadData> getSubResourceData() const override;
    bool processLoadWait() override;

private:
    Ref<ArcadeMedalBoxUI> _medalBoxUI;
};

}  // namespace tide
