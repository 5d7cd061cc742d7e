#pragma once

#include <array>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_alpha_in_out_ui_base.h"

namespace tide {

class FwTextUIBase;

/// The ultra stones in a gold float's box: a counter that fades in and out, bumps when stones are added and gives
/// them out one at a time. In a layout: `{use: "layouts/presentation/stone_box"}`.
class GoldFloatStoneBoxUI final : public FwAlphaInOutUIBase {
public:
    enum class State { In, Stay, Out, End };
    enum class AnimId { CountUp };
    enum class TextType { Count, Max };
    enum class PosType { Normal, Max };

    void initScript(bool isGuideEnable);
    void setCurrentCount(int count);
    void setText(TextType type, std::string_view text);
    void startIn();
    void startOut();
    void startCountUp(int targetCount);
    void startCountUp_AddVer(int addCount);
    /// Takes one stone out; false, changing nothing, when there is none.
    bool use();
    int getCurrentCount() const { return currentCount; }
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }
    void changePosType(PosType type);

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void stateIn();
    void stateOut();
    void showCount();

    std::array<Ref<FwTextUIBase>, toIndex(TextType::Max)> textUIs;
    Ref<SceneObject> guideObject;
    Ref<SceneObject> offsetTransform;
    FwStateSimpleController<State> stateCtrl{State::End};
    int32_t currentCount = 0;
};

}  // namespace tide
