/*
 * Keeps the number of stones in a box, writes it as text and fades the box in and out. startIn and
 * startOut begin a fade and set the state; the state's handler then asks the base class on each
 * update whether the fade is done. Every change of the number goes through setCurrentCount, so the
 * text follows it.
 */
#include "arcade/presentation/jewels/gold_float_stone_box_ui.h"

#include "engine/scene/rect_transform.h"
#include "framework/media/text/fw_text_ui_base.h"

namespace tide {

TIDE_TYPE(GoldFloatStoneBoxUI);

namespace {

/// Where the box stands, by PosType.
constexpr std::array<Vec2, 1> POSITIONS{Vec2{-400, -20}};

}  // namespace

void GoldFloatStoneBoxUI::describe(Fields& fields) {
    FwAlphaInOutUIBase::describe(fields);
    fields.required("textUIs", textUIs)("guideObject", guideObject)("offsetTransform", offsetTransform);
}

void GoldFloatStoneBoxUI::processAwake() {
    FwAlphaInOutUIBase::processAwake();
    stateCtrl.registerState(State::In, {this, &GoldFloatStoneBoxUI::stateIn});
    stateCtrl.registerState(State::Out, {this, &GoldFloatStoneBoxUI::stateOut});
}

void GoldFloatStoneBoxUI::processInitialize() {
    FwAlphaInOutUIBase::processInitialize();
    setSceneObjectActive(false);
}

void GoldFloatStoneBoxUI::initScript(bool isGuideEnable) {
    if (guideObject)
        guideObject->setActive(isGuideEnable);
}

void GoldFloatStoneBoxUI::setCurrentCount(int count) {
    currentCount = count;
    showCount();
}

void GoldFloatStoneBoxUI::setText(TextType type, std::string_view text) {
    // TextType::Max equals the array's size, so it is refused here, and a null entry is skipped.
    if (toIndex(type) < textUIs.size() && textUIs[toIndex(type)])
        textUIs[toIndex(type)]->setText(text);
}

void GoldFloatStoneBoxUI::showCount() {
    setText(TextType::Count, std::to_string(currentCount));
}

void GoldFloatStoneBoxUI::startIn() {
    // processInitialize left the object inactive, so it is activated before the fade begins.
    setSceneObjectActive(true);
    startUIIn();
    stateCtrl.changeState(State::In);
}

void GoldFloatStoneBoxUI::startOut() {
    startUIOut();
    stateCtrl.changeState(State::Out);
}

void GoldFloatStoneBoxUI::startCountUp(int targetCount) {
    playAnimation(AnimId::CountUp);
    setCurrentCount(targetCount);
}

// Adds to the count where startCountUp replaces it: from 3, an argument of 2 gives 5 here and 2
// there.
void GoldFloatStoneBoxUI::startCountUp_AddVer(int addCount) {
    playAnimation(AnimId::CountUp);
    setCurrentCount(currentCount + addCount);
}

bool GoldFloatStoneBoxUI::use() {
    if (currentCount < 1)
        return false;
    setCurrentCount(currentCount - 1);
    return true;
}

void GoldFloatStoneBoxUI::changePosType(PosType type) {
    // POSITIONS has one entry, so Normal (0) moves the box and Max (1) changes nothing.
    if (!offsetTransform || toIndex(type) >= POSITIONS.size())
        return;
    if (const Ref<RectTransform> rect = offsetTransform->getComponent<RectTransform>())
        rect->setAnchoredPosition(POSITIONS[toIndex(type)]);
}

void GoldFloatStoneBoxUI::stateIn() {
    if (updateUIIn())
        stateCtrl.changeState(State::Stay);
}

// The box stays active until the fade is over; hiding it sooner would cut the fade short.
void GoldFloatStoneBoxUI::stateOut() {
    if (!updateUIOut())
        return;
    stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

}  // namespace tide
