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
