#include "fish/tutorial/fish_tutorial_manager.h"

#include <limits>

#include "fish/model/fish_math.h"
#include "fish/model/fish_model.h"
#include "messages/tutorial/tutorial_messages.h"
#include "player_data/tutorial_manager.h"

namespace tide {

TIDE_TYPE(FishTutorialManager);

namespace {

/// How far any part of the fish lies from its position on the water, whichever way it heads.
float calcFishReach(const HitFish& fish) {
    const Ref<FishModel> model = fish.getFishModel();
    if (!model)
        return 0;
    float reach = 0;
    for (const Vec3& corner : model->getLocalBounds().corners())
        reach = std::max(reach, glm::length(Vec2(corner.x, corner.z)));
    return reach * fish.getFishModelScale();
}

}  // namespace

void FishTutorialManager::processAwake() {
    FishManager::processAwake();
    listen(&FishTutorialManager::callbackAppMobileTutorialFishMessag);
}

void FishTutorialManager::processOnDestroy() {
    FishManager::processOnDestroy();
    stopListening(&FishTutorialManager::callbackAppMobileTutorialFishMessag);
}

void FishTutorialManager::updateAppearSwimFish() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const TutorialPhase phase = tutorial ? tutorial->getTutorialPhase() : TutorialPhase::Invalid;
    // The great fish of the second lesson is its only shadow: none comes while it is on the line, or another shadow
    // would shine where the hooked fish is not.
    const size_t hooked = phase == TutorialPhase::Phase2 ? getHitFishes().size() : 0;
    if (phase == TutorialPhase::Phase2 && isGreatFishLessonOver(tutorial->getTutorialStep()))
        return;
    if (static_cast<int>(getSwimFishes().size() + hooked) >= appearLimit(phase))
        return;
    if (_fishShadowIDIndex >= static_cast<int>(_appearShadowClass.size()))
        _fishShadowIDIndex = 0;
    appearSwimFish(_fishShadowIDIndex);
    ++_fishShadowIDIndex;
}

void FishTutorialManager::updateAim(float deltaTime) {
    // Held fish go on swimming, and those that had seen the float keep heading for it.
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->isTutorialMode() && isBiteHeld(tutorial->getTutorialStep()))
        return;
    FishManager::updateAim(deltaTime);
    if (isFloatSoughtNow()) {
        steerTowardUki(deltaTime);
        keepToOpenWater(deltaTime);
    }
}

bool FishTutorialManager::isFloatSoughtNow() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isTutorialMode() && isFloatSought(tutorial->getTutorialPhase());
}

void FishTutorialManager::steerTowardUki(float deltaTime) {
    // A great fish takes a float only along its body and does not swim at one as a small fish does: the lesson's great
    // fish, once it has seen the float, bends its way round to it.
    for (SwimFish* fish : getSwimFishes()) {
        const UkiInfo* uki = fish->_aimUkiPlayerIndex >= 0 ? findUkiInfo(fish->_aimUkiPlayerIndex) : nullptr;
        if (!uki || !uki->ukiUnit || !fish->isUkiAiming() || !fish->isBossClass())
            continue;
        const float turn = deltaAngle(fish->getYaw(), fish->calcUkiAimAngleY(uki->ukiUnit->getUkiPos()));
        fish->setPivotRotate(fish->getPivotPosition(0), FishMath::clampMagnitude(turn, _lessonTurnRate * deltaTime));
    }
}

Rect FishTutorialManager::calcGreatFishWater(const FishManagerData::FishAreas& areas) {
    const Rect water = FishManagerData::calcLessonOpenWater(areas);
    const float foot = std::min(water.y + _rodStripHeight, water.center().y);
    return Rect::fromMinMax({water.x, foot}, water.max());
}

float FishTutorialManager::calcTurnIntoWater(Vec2 at, float yaw, const Rect& water, float maxTurn) {
    const Vec2 innerMin = water.min() + Vec2(_lessonTurnRoom);
    const Vec2 innerMax = glm::max(water.max() - Vec2(_lessonTurnRoom), innerMin);
    // Which way it lies outside the water well inside its edges; near them it turns only while it swims further that
    // way, and outside the water, as when it has just swum in, until it heads for the middle.
    const Vec2 outward = at - glm::clamp(at, innerMin, innerMax);
    const float radians = glm::radians(yaw);
    const Vec2 toMiddle = water.center() - at;
    const float turn = deltaAngle(yaw, FishMath::yawOf(Vec3(toMiddle.x, 0, toMiddle.y)));
    const bool isOut = !water.contains(at) && std::abs(turn) > _lessonInAngle;
    if (!isOut && glm::dot(outward, Vec2(std::sin(radians), std::cos(radians))) <= 0)
        return 0;
    return FishMath::clampMagnitude(turn, maxTurn);
}

void FishTutorialManager::keepToOpenWater(float deltaTime) {
    // A boss that reaches the edge of its swim area heading out leaves the water; the lesson's one great fish turns
    // back short of the coral and of the rods instead, so the water is never empty when the player has a rod up to
    // cast at it, and the fish is not hidden under the rods.
    const Rect water = calcGreatFishWater(getAreas());
    for (SwimFish* fish : getSwimFishes()) {
        const int state = fish->getCurrentState();
        if (!fish->isBossClass() || fish->isUkiAiming() || (state != SwimFish::Swim && state != SwimFish::Curve))
            continue;
        const Vec3 pivot = fish->getPivotPosition(0);
        if (const float turn =
                calcTurnIntoWater({pivot.x, pivot.z}, fish->getYaw(), water, _lessonTurnRate * deltaTime))
            fish->setPivotRotate(pivot, turn);
    }
}

float FishTutorialManager::getUkiNoticeSqrDistance(const SwimFish* fish, int playerIndex) const {
    if (isFloatSoughtNow())
        return std::numeric_limits<float>::max();
    return FishManager::getUkiNoticeSqrDistance(fish, playerIndex);
}

bool FishTutorialManager::randomUkiNotice(const SwimFish* fish, int playerIndex) {
    if (isFloatSoughtNow())
        return true;
    return FishManager::randomUkiNotice(fish, playerIndex);
}

SwimFish* FishTutorialManager::appearSwimFish(int index) {
    if (index < 0 || index >= static_cast<int>(_appearShadowClass.size()))
        return nullptr;
    for (const ArcadeStageFishAppearParameter& row : getTimetable().getArcadeStageFishAppearParameterArray()) {
        if (row.getFishStageShadowId() == _appearShadowClass[index])
            return appearSwimFish(&row, randomArcadeStageFishEntry(row));
    }
    return nullptr;
}

void FishTutorialManager::onStageFishDisappear(int /*index*/) {}

HitFish* FishTutorialManager::addHitFish(FishId fishId) {
    HitFish* hooked = FishManager::addHitFish(fishId);
    if (!hooked)
        return nullptr;
    hooked->setTutorialFlg(_tutorialFlg);
    // The lesson's fish stay where the player can watch them being reeled in.
    hooked->setBattleArea(FishManagerData::calcLessonBattleArea(getAreas(), calcFishReach(*hooked)));
    // Their area keeps them clear of the lesson's own, fewer boards.
    hooked->setOpenWater(std::nullopt);
    return hooked;
}

void FishTutorialManager::callbackAppMobileTutorialFishMessag(AppMobileTutorialFishMessage& message) {
    using enum AppMobileTutorialFishMessage::MsgType;
    switch (message.type) {
        case FishNotEscape: _tutorialFlg = {._isNotEscape = true, ._isEscape = false}; break;
        case FishEscape: _tutorialFlg = {._isNotEscape = false, ._isEscape = true}; break;
        case FishDefault: _tutorialFlg.initTutorialFlg(); break;
    }
    for (HitFish* hooked : getHitFishes()) {
        if (hooked)
            hooked->setTutorialFlg(_tutorialFlg);
    }
}

}  // namespace tide
