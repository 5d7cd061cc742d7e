#include "fish_book/units/home_book_fish_unit_ui.h"

#include "engine/ui/image.h"
#include "ui/buttons/button_ui.h"

namespace tide {

TIDE_TYPE(HomeBookFishUnitUI);

void HomeBookFishUnitUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_image", _image)("_fishShadow", _fishShadow)("_imageIcon", _imageIcon);
    fields("_button", _button)("_spriteIcons", _spriteIcons)("_medalEff", _medalEff);
}

void HomeBookFishUnitUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::SpriteWait, {this, &HomeBookFishUnitUI::stateSpriteWait});
    _stateCtrl.registerState(State::Out, {this, &HomeBookFishUnitUI::stateOut});
}

void HomeBookFishUnitUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeBookFishUnitUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeBookFishUnitUI::startIn(ResourceType type, const FishBookUIParam::FishBookFishData& fishData,
                                 ButtonUIBase::ClickListener listener) {
    setSceneObjectActive(true);
    _resourceType = type;
    _fishData = fishData;
    if (_button) {
        _button->setButtonId(rawId(fishData._fishId));
        if (listener)
            _button->addButtonEventClickListner(std::move(listener));
        _button->startIn();
    }
    setActiveIcon(false);
    _image->getSceneObject()->setActive(false);
    playAnimation(0);
    // The detail page's model is its own; a slot of a spread waits for its picture.
    _stateCtrl.changeState(State::SpriteWait);
}

void HomeBookFishUnitUI::startOut() {
    setSceneObjectActive(false);
    setShadow(false);
    _stateCtrl.changeState(State::Out);
}

void HomeBookFishUnitUI::setSprite(Ref<Sprite> sprite) {
    _fishSprite = std::move(sprite);
    _isSpriteSet = true;
}

void HomeBookFishUnitUI::stateSpriteWait() {
    if (!_isSpriteSet)
        return;
    _image->sprite = _fishSprite;
    _fishShadow->sprite = _fishSprite;
    _image->getSceneObject()->setActive(_fishSprite != nullptr);
    using FishState = FishBookUIParam::FishBookFishData::State;
    switch (_fishData.getState()) {
        case FishState::Normal:
            setShadow(false);
            imageOn();
            setActiveIcon(_fishData.isDispMedal());
            if (_fishData.isDispMedal())
                setIconSprite(IconType::Medal);
            break;
        case FishState::NotGet:
            setShadow(true);
            imageOff();
            setActiveIcon(false);
            break;
        case FishState::NotBuy:
        case FishState::NotYetShop:
        case FishState::Count:
            setShadow(true);
            imageOff();
            setActiveIcon(true);
            setIconSprite(IconType::Lock);
            break;
    }
    _stateCtrl.changeState(State::Stay);
}

void HomeBookFishUnitUI::stateOut() {
    _stateCtrl.changeState(State::End);
}

void HomeBookFishUnitUI::setShadow(bool isActive) {
    _fishShadow->getSceneObject()->setActive(isActive && _fishShadow->sprite != nullptr);
}

void HomeBookFishUnitUI::setIconSprite(IconType type) {
    _imageIcon->sprite = _spriteIcons[static_cast<size_t>(type)];
    if (_medalEff)
        _medalEff->setActive(type == IconType::Medal);
}

Vec3 HomeBookFishUnitUI::getIconWorldPos() const {
    return _imageIcon->getSceneObject()->getPosition();
}

void HomeBookFishUnitUI::setActiveIcon(bool isActive) {
    _imageIcon->getSceneObject()->setActive(isActive);
    if (_medalEff && !isActive)
        _medalEff->setActive(false);
}

// A fish not yet caught shows only its silhouette, drawn by the shadow below the picture.
void HomeBookFishUnitUI::imageOff() {
    _image->setAlpha(0);
    if (_button)
        _button->toneDown();
}

void HomeBookFishUnitUI::imageOn() {
    _image->setAlpha(1);
    if (_button)
        _button->toneUp();
}

}  // namespace tide
