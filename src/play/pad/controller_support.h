#pragma once

#include <vector>

#include "framework/input/fw_pad_support.h"
#include "framework/message/fw_message.h"
#include "framework/script/fw_script_singleton_base.h"
#include "framework/util/fw_timer.h"

namespace tide {

/// The system's dialog for connecting pads has been shown.
struct ControllerSupportStateMessage final : FwMessage {
    bool result = false;

    explicit ControllerSupportStateMessage(bool result) : result(result) {}
};

/// Asks the system for the pads that a number of players need.
namespace ControllerSupportUtility {

bool isSupportTypeHandheldID(SupportType type);
/// Empty for a count or a type that the machine does not support.
std::vector<FwPadStyleSet> makeFwMotionPadStyleSet(int playerCount, SupportType type);
bool checkControllerConnectedType(int playerCount, SupportType type);
void switchPadStyleType(int playerCount, SupportType type);
void setupControllerType(int playerCount, SupportType type);
/// Answers whether the dialog ended well.
bool showControllerSupportType(int playerCount, SupportType type);
/// Disconnects the pads beyond so many.
void disconnect(int playerCount);

}  // namespace ControllerSupportUtility

/// Watches the pads once a number of players has been set, and calls up the dialog when they stop fitting.
class ControllerSupportManager final : public FwScriptSingletonBase<ControllerSupportManager> {
public:
    using PadId = FwInputDef::PadId;
    using PadStyle = FwInputDef::PadStyle;
    using SupportType = ControllerSupportUtility::SupportType;

    // Styles; these need no manager.
    static PadStyle getFirstCtrlPadStyle();
    /// The one style that counts among several.
    static PadStyle analysisCtrlPadStyle(PadStyle styles);
    static SupportType changeCtrlPadStyle2SupportType(PadStyle style);
    static PadId changeCtrlPadStyle2CtrlPadId(PadStyle style);
    static PadStyle changeSupportType(SupportType type);
    static SupportType getSupportTypeAddHandheld(SupportType type);
    static SupportType getSimpleSupportType(SupportType type);
    static bool isValidCtrlPadStyle(PadStyle style) { return ControllerSupportUtility::isValidCtrlPadStyle(style); }

    // The manager's settings; without one, no players and no type.
    static int getPlayerCountDirect() { return checkInstance() ? Instance()->_playerCount : 0; }
    static bool isMultiPlayerPub() { return getPlayerCountDirect() > 1; }
    static SupportType getSupportType() { return checkInstance() ? Instance()->_supportType : SupportType::Invalid; }
    static void setSupportType(SupportType type);
    /// False when the player dismissed the dialog, which leaves the count as it was.
    static bool changePlayerCount_showCtrlSupport(int count);

    void changePlayerCount(int count);
    /// Whether a single player is also offered the pad that is part of the screen.
    void setAdditionalHandheld(bool isOffered) { _addHandheldFlag = isOffered; }
    void startObservation(float afterSeconds);
    void endObservation() { _isObserving = false; }

private:
    void processInitialize() override;
    void processUpdate() override;
    void checkFirstStateCtrlPadStyle();
    void changeSinglePad();

    int _playerCount = 0;
    SupportType _supportType = SupportType::Dual;
    bool _addHandheldFlag = true;
    bool _firstStateCtrlPadStyleFlag = false;
    bool _isObserving = false;
    FwTimer _observationReadyTimer;
};

}  // namespace tide
