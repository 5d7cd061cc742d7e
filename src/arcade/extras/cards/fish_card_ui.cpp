/*
 * Shows and hides a card's picture without playing a clip: startIn activates the object and asks
 * for Stay, startOut deactivates it and asks for End. Neither touches the picture, which is set
 * separately through changeSprite.
 */
#include "arcade/extras/cards/fish_card_ui.h"

#include "engine/ui/image.h"

namespace tide {

TIDE_TYPE(FishCardUI);

void FishCardUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_fishCardImage", _fishCardImage);
}

void FishCardUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Stay, {this, &FishCardUI::stateStay});
    _stateCtrl.registerState(State::End, {this, &FishCardUI::stateEnd});
}

void FishCardUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // Hidden until startIn, in keeping with the End state the controller begins in.
    setSceneObjectActive(false);
}

void FishCardUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void FishCardUI::startIn() {
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::Stay);
}

void FishCardUI::startOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void FishCardUI::changeSprite(Ref<Sprite> sprite) {
    _fishCardImage->sprite = std::move(sprite);
}

Ref<Sprite> FishCardUI::getFishCardSprite() const {
    return _fishCardImage->sprite;
}

}  // namespace tide
