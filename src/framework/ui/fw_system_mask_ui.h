#pragma once

#include "framework/system/fw_sys_def.h"
#include "framework/ui/fw_system_mask_object_ui.h"

namespace tide {

/// Covers the screen while it changes, with one of its mask objects. It begins covered in black.
class FwSystemMaskUI final : public FwUIBase {
public:
    /// Takes the object in, and destroys the one that had the slot.
    void registerMaskObject(FwSysDef::SceneMask sceneMask, Ref<FwSystemMaskObjectUI> maskObjectUI);

    /// Unless forced, only while uncovered. A kind without an object is a problem, and covers in black. Forced over a
    /// mask that covers or is coming in, the new one covers at once.
    void startMaskIn(FwSysDef::SceneMask sceneMask, bool isImmediate, float inTime, bool force);
    /// Unless forced, only while fully covered.
    void startMaskOut(bool isImmediate, float outTime, bool force);

    bool isDuringMask() const;
    bool isEndMask() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isMaskLifting() const { return _stateCtrl.checkCurrentState(State::MaskOut) || isEndMask(); }

    void describe(Fields& fields) override;

private:
    enum class State { MaskIn, MaskStay, MaskOut, End };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateMaskIn();
    void stateMaskOut();
    Ref<FwSystemMaskObjectUI> findMaskObject(FwSysDef::SceneMask sceneMask) const;

    std::array<Ref<FwSystemMaskObjectUI>, toIndex(FwSysDef::SceneMask::Count)> _maskObjects;
    Ref<FwSystemMaskObjectUI> _currentMaskObject;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
