#pragma once

#include <vector>

#include "framework/input/fw_input_def.h"

namespace tide {

/// The styles that one pad is allowed to have.
class FwPadStyleSet {
public:
    FwPadStyleSet() = default;
    FwPadStyleSet(FwInputDef::PadId padId, std::vector<FwInputDef::PadStyle> padStyles)
        : _padId(padId), _padStyles(std::move(padStyles)) {}

    FwInputDef::PadId getPadId() const { return _padId; }
    int getPadStyleCount() const { return static_cast<int>(_padStyles.size()); }
    FwInputDef::PadStyle getPadStyle(int index) const {
        return index >= 0 && index < getPadStyleCount() ? _padStyles[index] : FwInputDef::PadStyle::None;
    }

private:
    FwInputDef::PadId _padId = FwInputDef::PadId::Invalid;
    std::vector<FwInputDef::PadStyle> _padStyles;
};

namespace ControllerSupportUtility {

/// How the players hold their pads. The last two also admit a pad that is part of the screen.
enum class SupportType { Dual, JoySide, Handheld, HDual, HJoySide, Invalid };

/// The way of holding that a pad's style is: both halves, one half, or the handheld unit; Invalid for any other
/// style, and for none.
constexpr SupportType supportTypeOfPadStyle(FwInputDef::PadStyle style) {
    using enum FwInputDef::PadStyle;
    if (style == Handheld)
        return SupportType::Handheld;
    if (style == JoyDual)
        return SupportType::Dual;
    return style == JoyLeft || style == JoyRight ? SupportType::JoySide : SupportType::Invalid;
}

/// A pad whose style is one way of holding it, so that a controller-setting screen can take it.
constexpr bool isValidCtrlPadStyle(FwInputDef::PadStyle style) {
    return supportTypeOfPadStyle(style) != SupportType::Invalid;
}

/// One half of a pad, held on its own.
constexpr bool isSingleHalfPadStyle(FwInputDef::PadStyle style) {
    return style == FwInputDef::PadStyle::JoyLeft || style == FwInputDef::PadStyle::JoyRight;
}

}  // namespace ControllerSupportUtility

/// What a system's dialog for connecting pads should ask for.
struct FwControllerSupportArg {
    int playerCountMin = 0;
    int playerCountMax = 4;
    bool enableTakeOverConnection = true;
    bool enableLeftJustify = true;
    bool enablePermitJoyDual = true;
    bool enableSingleMode = false;
    bool enableIdentificationColor = false;
    bool enableExplainText = false;

    void SetDefault() { *this = {}; }
};

}  // namespace tide
