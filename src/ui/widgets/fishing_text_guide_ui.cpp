/*
 * Turns a guide set into a list of hints, each a caption with button types, and shows them as a
 * row of icons. The row creates its icons while loading; changeGuideSet then builds the hints and
 * hands one to each icon, and startIn makes the row visible and starts the icons in use. An icon
 * keeps its hint, because its entry animation depends on it. Icons must be loaded before a set is
 * chosen, since missing ones are passed over.
 */
#include "ui/widgets/fishing_text_guide_ui.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_system.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

TIDE_TYPE(FishingTextGuideIconUI);
TIDE_TYPE(FishingTextGuideUI);

namespace {

using Type = FishingTextGuideType;
using Hints = std::vector<FishingTextGuideParam>;

// The caption is looked up at once, so a hint carries the text and not its label. To pick up a
// different text, the set has to be built again.
FishingTextGuideParam hint(TextGameSystem caption, Type type) {
    return {DataTableTextManager::getGameSystemText(caption), type};
}

}  // namespace

// The hints.

FishingTextGuideType FishingTextGuideParam::getTextGuideType(int index) const {
    // An index outside the list answers None instead of failing. FishingTextGuideIconUI can
    // therefore ask for a type for each of its images, however few the hint has.
    return index >= 0 && index < static_cast<int>(_textGuideTypes.size()) ? _textGuideTypes[index] : Type::None;
}

Hints FishingTextGuideParam::createFishingTextGuideParam(TextGuideSetType setType) {
    switch (setType) {
        case TextGuideSetType::ArcadeSingle: return createFishingTextGuideParam_ArcadeSingle();
        case TextGuideSetType::ArcadeMulti: return createFishingTextGuideParam_ArcadeMulti();
        case TextGuideSetType::StoryCastBefore: return createFishingTextGuideParam_StoryCastBefore();
        case TextGuideSetType::StoryCastAfter: return createFishingTextGuideParam_StoryCastAfter();
        case TextGuideSetType::StoryHit: return createFishingTextGuideParam_StoryHit();
        case TextGuideSetType::MiniGameLineBreak: return createFishingTextGuideParam_MiniGameLineBreak();
        case TextGuideSetType::MiniGame04: return createFishingTextGuideParam_MiniGame04();
        case TextGuideSetType::MiniGame02: return createFishingTextGuideParam_MiniGame02();
    }
    // A value that matches no case gives an empty list, which changeGuideSet takes as a reason to
    // leave the row as it is.
    return {};
}

Hints FishingTextGuideParam::createFishingTextGuideParam_ArcadeSingle() {
    using enum TextGameSystem;
    return {hint(Sys_ReelWind, Type::A), hint(Sys_Cancel, Type::B), hint(Sys_PauseMenu, Type::PlusMinus)};
}

Hints FishingTextGuideParam::createFishingTextGuideParam_ArcadeMulti() {
    using enum TextGameSystem;
    // The captions are those of ArcadeSingle, in the same order; only the types differ, with
    // Button4 ones in place of A and B.
    return {hint(Sys_ReelWind, Type::Button4_Right), hint(Sys_Cancel, Type::Button4_Bottom),
            hint(Sys_PauseMenu, Type::PlusMinus)};
}

Hints FishingTextGuideParam::createFishingTextGuideParam_StoryHit() {
    using enum TextGameSystem;
    // The order here is the order of the icons, since setupGuide gives the first hint to the first
    // icon. The two cast sets below reuse this list, so a change here reaches all three.
    return {hint(Sys_Sonar, Type::Y), hint(Sys_StrongReel, Type::ZR), hint(Sys_Skill, Type::ZL),
            hint(Sys_AnyLineBreak, Type::B_Press), hint(Sys_PauseMenu, Type::PlusMinus)};
}

// The story's casts show the same hints as its fights.
Hints FishingTextGuideParam::createFishingTextGuideParam_StoryCastBefore() {
    return createFishingTextGuideParam_StoryHit();
}

Hints FishingTextGuideParam::createFishingTextGuideParam_StoryCastAfter() {
    return createFishingTextGuideParam_StoryHit();
}

Hints FishingTextGuideParam::createFishingTextGuideParam_MiniGameLineBreak() {
    return {hint(TextGameSystem::Sys_AnyLineBreak, Type::B_Press)};
}

Hints FishingTextGuideParam::createFishingTextGuideParam_MiniGame04() {
    return {hint(TextGameSystem::Sys_NetMove, Type::Stick)};
}

Hints FishingTextGuideParam::createFishingTextGuideParam_MiniGame02() {
    // The caption is that of the line-break set, but with another type and so another entry in the
    // sprite list.
    return {hint(TextGameSystem::Sys_AnyLineBreak, Type::Button4_Bottom_Hold)};
}

// One hint.

void FishingTextGuideIconUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_guideTextUI", _guideTextUI).required("_guideImages", _guideImages);
    fields.required("_guideSpriteRef", _guideSpriteRef);
}

void FishingTextGuideIconUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Stay, {});
    _stateCtrl.registerState(State::End, {});
}

void FishingTextGuideIconUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // The icon stays hidden after initialisation until setupGuide on the row or its own startIn
    // switches it on.
    setSceneObjectActive(false);
}

void FishingTextGuideIconUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void FishingTextGuideIconUI::setupGuide(const FishingTextGuideParam& guide) {
    // The hint is kept as well as shown, because startIn asks it for its second type later.
    _guideParam = guide;
    _hasGuide = true;
    _guideTextUI->setText(guide.getGuideText());
    for (int index = 0; index < static_cast<int>(_guideImages.size()); ++index) {
        const Type type = guide.getTextGuideType(index);
        const Ref<Image>& image = _guideImages[index];
        if (type == Type::None) {
            image->setEnabled(false);
            continue;
        }
        // An earlier hint with fewer types may have switched this image off, so it has to be
        // switched on again.
        image->setEnabled(true);
        const int sprite = toUnderlying(type);
        // The type's number is the position in the sprite list, so that list must follow the order
        // of the enum. A type beyond its end leaves the image without a sprite.
        image->sprite = sprite < static_cast<int>(_guideSpriteRef.size()) ? _guideSpriteRef[sprite] : nullptr;
    }
}

void FishingTextGuideIconUI::startIn() {
    setSceneObjectActive(true);
    // Without a hint the object is switched on but nothing is played. A hint with a second type
    // plays Change, and one with a single type plays Default.
    if (_hasGuide)
        playAnimation(_guideParam.getTextGuideType(1) != Type::None ? AnimId::Change : AnimId::Default);
}

void FishingTextGuideIconUI::startOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// The row.

void FishingTextGuideUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs).required("_posObjects", _posObjects);
}

void FishingTextGuideUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Stay, {});
    _stateCtrl.registerState(State::End, {});
}

void FishingTextGuideUI::processLoad() {
    FwAnimUIBase::processLoad();
    for (Ref<FishingTextGuideIconUI>& icon : _textGuideIconUIs) {
        // Every icon comes from the same prefab and is placed under the same object. A null result
        // is possible, which is why later loops test each icon.
        icon = FwUIManager::Instance()->instantiate<FishingTextGuideIconUI>(
            _prefabs[toIndex(PrefabType::TextGuideIcon)], _posObjects[toIndex(PosObjType::TextGuideIcon0)]);
        if (icon)
            icon->setSceneObjectActive(true);
    }
}

bool FishingTextGuideUI::processLoadWait() {
    // The row counts as loaded only when its own loading and that of its icons are both done.
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textGuideIconUIs);
}

void FishingTextGuideUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void FishingTextGuideUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void FishingTextGuideUI::changeGuideSet(TextGuideSetType setType) {
    std::vector<FishingTextGuideParam> hints = FishingTextGuideParam::createFishingTextGuideParam(setType);
    // An empty list keeps the hints and the position already in place.
    if (hints.empty())
        return;
    setupGuide(std::move(hints));
    Vec3 place = object().getLocalPosition();
    // Only the height is replaced; x and z keep the values just read.
    place.y = GUIDE_POS_Y_ARRAY[0];
    object().setLocalPosition(place);
}

void FishingTextGuideUI::setupGuide(std::vector<FishingTextGuideParam> guideParams) {
    _guideParams = std::move(guideParams);
    // A list that is too long stops here, after it has been stored: the icons keep their earlier
    // hints and _shownCount its earlier value.
    if (static_cast<int>(_guideParams.size()) > MAX_GUIDE_COUNT)
        return;
    for (size_t index = 0; index < _textGuideIconUIs.size(); ++index) {
        const Ref<FishingTextGuideIconUI>& icon = _textGuideIconUIs[index];
        if (!icon)
            continue;
        if (index >= _guideParams.size()) {
            // Icons left over from a longer set are hidden. Going from five hints to three
            // switches off icons 3 and 4.
            icon->setSceneObjectActive(false);
            continue;
        }
        icon->setSceneObjectActive(true);
        icon->setupGuide(_guideParams[index]);
        icon->object().setParent(_posObjects[toIndex(PosObjType::TextGuideIcon0)], true);
    }
    // startIn relies on this count to know how many icons are in use.
    _shownCount = _guideParams.size();
    _stateCtrl.changeState(State::Stay);
}

void FishingTextGuideUI::startIn() {
    setSceneObjectActive(true);
    // Stops at the shown count because an icon's startIn switches its object on. Going over every
    // icon would bring back the ones that setupGuide has hidden.
    for (size_t index = 0; index < _shownCount; ++index) {
        if (_textGuideIconUIs[index])
            _textGuideIconUIs[index]->startIn();
    }
    _stateCtrl.changeState(State::Stay);
}

void FishingTextGuideUI::startOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

}  // namespace tide
