#pragma once

#include <cstdint>
#include <memory>

#include "framework/ui/fw_in_out_ui_base.h"
#include "messages/hud/hud_params.h"

namespace tide {

class FwTextUIBase;

/// Digits as their full-width forms and spaces as ideographic ones; anything else is dropped.
std::string ConvertToFullWidth(std::string_view halfWidthStr);
/// The seconds as they are shown: full width, right-aligned in three places.
std::string remainTimeDigits(int seconds);

enum class RemainTimeMode { StageTime, Count };

/// What the time pill follows.
struct RemainTimeInParam : FwUIInParam {
    std::shared_ptr<StageTimerParam> _stageTimerParam;
    RemainTimeMode _type = RemainTimeMode::StageTime;
    int64_t _BinaryStartTime = 0;  ///< A moment to count down to, in ticks of the date.
};

/// Whole seconds from now until a moment, days left out; 0 once it has come.
int secondsUntil(int64_t nowTicks, int64_t momentTicks);

/// The time pill: the stage's seconds left, redrawn whenever they change. A Start takes the stage's new record.
class RemainTimeUI final : public FwInOutUIBase<RemainTimeInParam, FwUIOutParam> {
public:
    using Mode = RemainTimeMode;
    enum class TextType { Content, Count };
    using InParam = RemainTimeInParam;
    using OutParam = FwUIOutParam;

    void updateTimeByParam(bool isForce);
    /// Counts down to the start time instead of following the stage.
    void updateTime();
    void SetTime(const InParam& inParam) { _binaryStartTime = inParam._BinaryStartTime; }
    void setDisp(bool isDisp) { setSceneObjectActive(isDisp); }
    void setText(TextType type, std::string_view text);
    const std::string& getText() const;

    void describe(Fields& fields) override;

protected:
    bool isInEnd() override { return true; }
    bool isOutEnd() override { return true; }
    void onInStart(const InParam& inParam) override;
    void onOutStart(const OutParam& outParam) override;
    void onStateStay() override;

private:
    enum class AnimId { In, Out };

    std::array<Ref<FwTextUIBase>, 1> _textUIs;
    Mode _type = Mode::Count;
    int64_t _binaryStartTime = 0;
    std::shared_ptr<StageTimerParam> _stageTimerParam;
    int _prevTimeSecond = 0;
};

}  // namespace tide
