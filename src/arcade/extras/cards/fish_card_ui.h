/*
 * Holds one card picture that is either on show or away, and lets its owner ask which through
 * isStay and isEnd.
 */
#pragma once

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class Image;
class Sprite;

/// A card's face, as the opening and the album lay it on their cards and pockets.
class FishCardUI final : public FwAnimUIBase {
public:
    enum class AnimId { In, Out };
    enum class EffAnimId { Off, On };

    void startIn();
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void changeSprite(Ref<Sprite> sprite);
    Ref<Sprite> getFishCardSprite() const;

    void describe(Fields& fields) override;

private:
    enum class State { InWait, In, Stay, Out, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    // Both states only hold until the next startIn or startOut, so their handlers have no work to
    // do.
    void stateStay() {}
    void stateEnd() {}

    Ref<Image> _fishCardImage;
    // Begins at End, so a card that was never shown already counts as ended.
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
