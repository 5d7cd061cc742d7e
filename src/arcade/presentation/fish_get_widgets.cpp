/*
 * Shows a caught fish on the screen: a widget for the ordinary catch or for the monster drives a
 * card, a class-name banner, a trophy and, for one fish class, an item banner. The two widgets
 * share FishGetWidgetBase, whose states run In, Stay, Out, End. processLoad makes the parts,
 * processLoadWait holds until they report ready, initScript hands over the callbacks, and startIn
 * passes one FishGetParam on to the parts. forceEnd jumps to End, where stateEnd waits for the
 * card's and the trophy's clips before it hides the widget. The banner stands on another canvas,
 * so it has to be placed and ended separately.
 */
#include "arcade/presentation/fish_get_widgets.h"

#include "arcade/presentation/fish_get_class_name_ui.h"
#include "data/particles/particle_acc.h"
#include "data/tables/fish/fish_class_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/media/render/particles/fw_particle.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/mission_messages.h"
#include "messages/hud/seat_messages.h"
#include "messages/play/stage_manager_messages.h"
#include "player_data/tutorial_manager.h"

namespace tide {

TIDE_TYPE(FishGetNewPictureBookUI);
TIDE_TYPE(FishGetCommonUI);
TIDE_TYPE(FishGetCongratulationUI);
TIDE_TYPE(FishGetKappaItemUI);
TIDE_TYPE(FishGetStationVorsyaUI);
TIDE_TYPE(FishGetGenericUI);
TIDE_TYPE(FishGetMonsterUI);

// The new-kind ribbon.

void FishGetNewPictureBookUI::describe(Fields& fields) {
    FishGetUIBase::describe(fields);
    fields("textFishNameUI", textFishNameUI);
}

void FishGetNewPictureBookUI::processAwake() {
    FishGetUIBase::processAwake();
    stateCtrl.registerState(State::In, {this, &FishGetNewPictureBookUI::stateIn});
    stateCtrl.registerState(State::Stay, {this, &FishGetNewPictureBookUI::stateStay});
    stateCtrl.registerState(State::End, {this, &FishGetNewPictureBookUI::stateEnd});
}

void FishGetNewPictureBookUI::processInitialize() {
    FishGetUIBase::processInitialize();
    hide();
}

// FishGetCommonUI::startIn calls this before the ribbon's startIn, so the name is in place when
// the ribbon appears. A layout without the text is accepted.
void FishGetNewPictureBookUI::initScript(std::string_view name) {
    if (textFishNameUI)
        textFishNameUI->setText(name);
}

// Hides at once with no out clip, unlike the card's forceEnd, which plays one first.
void FishGetNewPictureBookUI::forceEnd() {
    hide();
    stateCtrl.changeState(State::End);
}

// The card.

void FishGetCommonUI::describe(Fields& fields) {
    FishGetUIBase::describe(fields);
    // The fields added without required may be missing from a layout, so their uses test for null.
    // The name and weight texts are required because startIn writes to them untested.
    fields("medalScoreUI", medalScoreUI)("medalEffScoreUI", medalEffScoreUI);
    fields("medalScoreMonsterEffUI", medalScoreMonsterEffUI);
    fields.required("textFishNameUI", textFishNameUI).required("textFishWeightUI", textFishWeightUI);
    fields("medalUI", medalUI)("pictureBookUI", pictureBookUI);
}

void FishGetCommonUI::processAwake() {
    FishGetUIBase::processAwake();
    stateCtrl.registerState(State::In, {this, &FishGetCommonUI::stateIn});
    // Name is entered from stateIn and EndWait from forceEnd. Both are tied to a clip, with Stay
    // and End as the states that follow them.
    registerStateAfterClip(*this, stateCtrl, State::Name, State::Stay);
    stateCtrl.registerState(State::Stay, {this, &FishGetCommonUI::stateStay});
    registerStateAfterClip(*this, stateCtrl, State::EndWait, State::End);
    stateCtrl.registerState(State::End, {this, &FishGetCommonUI::stateEnd});
}

void FishGetCommonUI::processInitialize() {
    FishGetUIBase::processInitialize();
    hide();
}

// Outside arcade mode no medal count is written by startIn, so the two score texts are switched
// off here once instead of at each catch.
void FishGetCommonUI::initScript(Action nameStart, UIDef::GettingMode mode, int playerIndex) {
    callbackNameStart = std::move(nameStart);
    gettingMode = mode;
    selfPlayerIndex = playerIndex;
    if (gettingMode != UIDef::GettingMode::Arcade) {
        for (const auto& text : {medalScoreUI, medalEffScoreUI})
            if (text)
                text->setSceneObjectActive(false);
    }
}

// Asked for by FishGetWidgetBase::initScript, so the id is taken when the widget is set up and not
// anew for each catch.
void FishGetCommonUI::checkStageId() {
    stageId = static_cast<uint32_t>(
        FwMessage::ask(AppStageMngInfoMessage(AppStageMngInfoMessage::InfoType::getStageID)).ansNum);
}

// Fills the card and starts its In clip. isMonster has to be settled before setAnimetion, which
// picks the clip by it; forceEnd later reads the same flag, so the In and Out clips belong to the
// same set.
void FishGetCommonUI::startIn(const FishGetParam& param) {
    fishGetParam = param;
    show();
    // Class indices above 3 use the monster look: index 3 plays Generic_In, index 4 plays
    // Monster_In. Invalid is ruled out first, so its own index never decides the look.
    isMonster = param.fishGetClassId != FishGetClassId::Invalid && toIndex(param.fishGetClassId) > 3;
    // The first medal object is always on, the others only with the monster look. With three
    // objects, class index 2 shows one and class index 5 shows all three. Both cases are set each
    // time because the card is reused from catch to catch.
    for (size_t i = 0; i < medalUI.size(); ++i)
        if (medalUI[i])
            medalUI[i]->setActive(isMonster || i == 0);
    setAnimetion(AnimState::In);
    stateCtrl.changeState(State::In);
    if (gettingMode == UIDef::GettingMode::Arcade) {
        const std::string medals = formatNumber(param.medal);
        for (const auto& text : {medalScoreUI, medalEffScoreUI, medalScoreMonsterEffUI})
            if (text)
                text->setText(medals);
    }
    // Only the first name is shown, even if the catch carries several; an empty list gives an
    // empty text.
    const std::string name = param.fishNames.empty() ? std::string() : param.fishNames.front();
    textFishNameUI->setText(name);
    textFishWeightUI->setText(
        localText(TextGameMobile::Mobile_FishGet_FishWeightText, formatNumber(param.fishWeight, "N0")));
    // The ribbon carries the fish's name itself, so the card's own name is hidden while the ribbon
    // is up. In tutorial mode, or in a layout with no ribbon, a new kind is shown like any other
    // fish.
    const bool isNewShown = param.isNewKind && pictureBookUI && !TutorialManager::Instance()->isTutorialMode();
    textFishNameUI->setSceneObjectActive(!isNewShown);
    if (isNewShown) {
        pictureBookUI->initScript(name);
        pictureBookUI->startIn();
    } else if (pictureBookUI) {
        // A ribbon left from an earlier catch is switched off, since the card is used again for
        // the next fish.
        pictureBookUI->setSceneObjectActive(false);
    }
    // Moves the mission progress out and hides this seat's skill UI while the card is up. forceEnd
    // sends the two opposite messages, so a change to one pair needs the same change in the other.
    AppMissionProgressUIMessage::sendMsg_setupRequestOut();
    AppPlayerUICtrlMessage(selfPlayerIndex, AppPlayerUICtrlMessage::CtrlType::HideSkillUI).send();
}

// Does not hide the card at once: the Out clip starts and EndWait follows it.
// FishGetWidgetBase::stateEnd looks at this clip through isPlayingAnimation and keeps the widget
// up until it stops.
void FishGetCommonUI::forceEnd() {
    setAnimetion(AnimState::Out);
    AppMissionProgressUIMessage::sendMsg_setupRequestIn();
    AppPlayerUICtrlMessage(selfPlayerIndex, AppPlayerUICtrlMessage::CtrlType::ShowSkillUI).send();
    stateCtrl.changeState(State::EndWait);
}

void FishGetCommonUI::setAnimetion(AnimState animState) {
    if (animState == AnimState::In)
        playAnimation(isMonster ? AnimId::Monster_In : AnimId::Generic_In);
    else if (animState == AnimState::Out)
        playAnimation(isMonster ? AnimId::Monster_Out : AnimId::Generic_Out);
}

// Returns early until the In clip has stopped, then reports the name's start once. The state is
// changed before the callback, so the callback finds the card already in Name and a later update
// does not report again.
void FishGetCommonUI::stateIn() {
    if (isPlayingAnimation())
        return;
    stateCtrl.changeState(State::Name);
    if (callbackNameStart)
        callbackNameStart();
}

// The trophy.

void FishGetCongratulationUI::describe(Fields& fields) {
    FishGetUIBase::describe(fields);
    fields.required("tamoTrophey", tamoTrophey)("tamoTropheyList", tamoTropheyList)("particleList", particleList);
}

void FishGetCongratulationUI::processAwake() {
    FishGetUIBase::processAwake();
    registerStateAfterClip(*this, stateCtrl, State::In, State::Stay);
    stateCtrl.registerState(State::Stay, {this, &FishGetCongratulationUI::stateStay});
    stateCtrl.registerState(State::End, {this, &FishGetCongratulationUI::stateEnd});
}

void FishGetCongratulationUI::processInitialize() {
    FishGetUIBase::processInitialize();
    hide();
}

// Picks the trophy's picture by class: MONSTER, GOLD_MONSTER and OTAKARA get the monster trophy
// and the sparkles, any other class gets the normal trophy without them. The sprite is set at each
// start because the same trophy serves every catch.
void FishGetCongratulationUI::startIn(FishGetClassId fishGetClass) {
    show();
    playAnimation(AnimId::In);
    stateCtrl.changeState(State::In);
    const bool isGrand = fishGetClass == FishGetClassId::MONSTER || fishGetClass == FishGetClassId::GOLD_MONSTER ||
                         fishGetClass == FishGetClassId::OTAKARA;
    tamoTrophey->sprite =
        tamoTropheyList[toIndex(isGrand ? SpriteType::MonsterTamoTrophey : SpriteType::NormalTamoTrophey)];
    if (isGrand) {
        for (const auto& sparkle : particleList)
            if (sparkle)
                sparkle->playParticle();
    }
}

// Stops the sparkles whichever trophy was shown, so it need not know the class that startIn was
// given. The state is left alone; the widget waits on isPlaying instead.
void FishGetCongratulationUI::playOutAnime() {
    playAnimation(AnimId::Out);
    for (const auto& sparkle : particleList)
        if (sparkle)
            sparkle->stopParticle(true);
}

// The special item's banner.

void FishGetKappaItemUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, stateCtrl, State::In, State::Stay);
    stateCtrl.registerState(State::Stay, {this, &FishGetKappaItemUI::stateStay});
    // The item's banner hides itself after its Out clip, so startOut needs no further call from
    // the widget.
    registerStateAfterClipThenHide(*this, stateCtrl, State::Out, State::End);
    stateCtrl.registerState(State::End, {this, &FishGetKappaItemUI::stateEnd});
}

void FishGetKappaItemUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// The object is activated before its clip is played. The state becomes Stay at once, while the In
// clip may still be running, so Stay alone does not mean that the clip is over.
void FishGetKappaItemUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    stateCtrl.changeState(State::Stay);
}

void FishGetKappaItemUI::startOut() {
    playAnimation(AnimId::Out);
    stateCtrl.changeState(State::Out);
}

void FishGetKappaItemUI::forceEnd() {
    setSceneObjectActive(false);
    stateCtrl.changeState(State::End);
}

// The seat's own card.

void FishGetStationVorsyaUI::processAwake() {
    FishGetUIBase::processAwake();
    stateCtrl.registerState(State::Stay, {this, &FishGetStationVorsyaUI::stateStay});
    stateCtrl.registerState(State::Out, {this, &FishGetStationVorsyaUI::stateOut});
    stateCtrl.registerState(State::End, {this, &FishGetStationVorsyaUI::stateEnd});
}

void FishGetStationVorsyaUI::processInitialize() {
    FishGetUIBase::processInitialize();
    hide();
}

// A call is ignored unless the card is at its end, so a second catch during the show neither
// restarts the clip nor changes the state. The parameter is not used: this card looks the same for
// every fish.
void FishGetStationVorsyaUI::startIn(const FishGetParam&) {
    if (!isEnd())
        return;
    playAnimation(AnimId::In);
    show();
    stateCtrl.changeState(State::Stay);
}

// Takes effect only from Stay. A repeated call during Out therefore does not start the clip over,
// and a call at the end does not bring the card back.
void FishGetStationVorsyaUI::startOut() {
    if (!stateCtrl.checkCurrentState(State::Stay))
        return;
    playAnimation(AnimId::Out);
    stateCtrl.changeState(State::Out);
}

void FishGetStationVorsyaUI::forceEnd() {
    hide();
    stateCtrl.changeState(State::End);
}

// Keeps the card visible until the Out clip has stopped; hiding it in startOut would cut the clip
// off.
void FishGetStationVorsyaUI::stateOut() {
    if (isPlayingAnimation())
        return;
    stateCtrl.changeState(State::End);
    hide();
}

// What the two widgets share.

namespace {

/// Puts an object of a screen canvas over the point of the screen at which its anchor is seen, whatever canvas the
/// anchor stands on.
void placeOver(SceneObject& placed, const SceneObject& anchor) {
    // Each side is read through the camera of its root canvas, since the anchor and the placed
    // object may stand on canvases with different cameras.
    const Ref<Canvas> from = anchor.getComponentInParent<Canvas>();
    const Ref<Camera> viewer = from ? from->rootCanvas().camera : nullptr;
    const Ref<SceneObject> parent = placed.getParent();
    const Ref<Canvas> to = parent ? parent->getComponentInParent<Canvas>() : nullptr;
    const Ref<Camera> seer = to ? to->rootCanvas().camera : nullptr;
    // Without both cameras and a parent there is no way through screen space, so the anchor's
    // world position is copied as it is.
    if (!viewer || !seer || !parent) {
        placed.setPosition(anchor.getPosition());
        return;
    }
    // The anchor's world position becomes a screen point, and that point becomes a local one under
    // the placed object's parent. An anchor seen at pixel (400, 300) thus puts the object where
    // its own camera also shows (400, 300), with local depth 0. If the point cannot be converted,
    // the object stays where it was.
    const Vec3 screen = viewer->worldToScreenPoint(anchor.getPosition());
    if (const auto local = seer->screenPointToLocalPoint(*parent, Vec2(screen)))
        placed.setLocalPosition(Vec3(*local, 0));
}

}  // namespace

void FishGetWidgetBase::describe(Fields& fields) {
    FishGetUIBase::describe(fields);
    // Required because forceEnd, stateOut, stateEnd and the startIn of both widgets use the card
    // without a null test.
    fields.required("commonUI", commonUI);
}

void FishGetWidgetBase::processAwake() {
    FishGetUIBase::processAwake();
    registerStateAfterClip(*this, stateCtrl, State::In, State::Stay);
    stateCtrl.registerState(State::Stay, {this, [this] { stateStay(); }});
    stateCtrl.registerState(State::Out, {this, &FishGetWidgetBase::stateOut});
    stateCtrl.registerState(State::End, {this, &FishGetWidgetBase::stateEnd});
    listen(&FishGetWidgetBase::callbackAppOpenGameEndPopupMessage);
}

void FishGetWidgetBase::processInitialize() {
    FishGetUIBase::processInitialize();
    hide();
}

// Called from processLoad of both widgets, as arePartsReady looks at what is made here. The trophy
// becomes a child of this widget and is made only if it has a place; the banner goes to a canvas
// of the UI manager, so hiding the widget does not hide it.
void FishGetWidgetBase::makeParts(Ref<FwAnimUIBase> congratulationPrefab, Ref<SceneObject> congratulationPos,
                                  Ref<FishGetClassNameUIBase> classNamePrefab, Ref<SceneObject> classNamePos) {
    FwUIManager& ui = *FwUIManager::Instance();
    if (congratulationPos) {
        // The trophy stands behind the card, on a canvas of its own.
        congratulationPos->setParent(&object(), false);
        congratulationPos->setHierarchyIndex(0);
        congratulationPos->setLayer(getSceneObjectLayer());
        const auto canvas = congratulationPos->safeAddComponent<Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingLayer = SortingLayer::Low;
        canvas->sortingOrder = 0;
        congratulationUI = ui.instantiate<FishGetCongratulationUI>(congratulationPrefab, congratulationPos);
    }
    // In a lesson the guides speak of a catch over the half fade of the front-most canvas: there the banner stands
    // under that fade, with the card and the fish, so that the whole catch is seen in one light.
    const bool isLesson = TutorialManager::checkInstance() && TutorialManager::Instance()->isTutorialMode();
    const Ref<FishGetClassNameUIBase> banner =
        ui.instantiate<FishGetClassNameUIBase>(classNamePrefab, isLesson ? CanvasType::FrontMost : CanvasType::System);
    if (banner) {
        // The anchor must be stored before placeBanners, which does nothing without one. The
        // banner is then forced to its end, so that it is not left showing before the first catch.
        classNameAnchor = classNamePos;
        placeBanners();
        banner->forceEnd();
        banner->initScript(gettingMode);
        banner->setHierarchyIndex(0);
        classNameUIs.push_back(banner);
    }
}

// Puts the banners back over the anchor. Run again at each startIn, it also undoes any offset that
// the previous catch added to the banner.
void FishGetWidgetBase::placeBanners() {
    if (!classNameAnchor)
        return;
    for (const auto& banner : classNameUIs)
        if (banner)
            placeOver(banner->object(), *classNameAnchor);
}

std::vector<Ref<SceneObject>> FishGetWidgetBase::getShowingParts() const {
    std::vector<Ref<SceneObject>> parts;
    addShowingParts(parts);
    return parts;
}

// Appends to the caller's list without clearing it, so parts from several sources can be gathered
// in one. A widget at its end adds nothing, even if the card is still playing its Out clip after
// forceEnd.
void FishGetWidgetBase::addShowingParts(std::vector<Ref<SceneObject>>& parts) const {
    if (isEnd())
        return;
    if (commonUI && commonUI->getSceneObject()->isActiveInHierarchy())
        parts.push_back(commonUI->getSceneObject());
    for (const auto& banner : classNameUIs)
        if (banner && banner->getSceneObject()->isActiveInHierarchy())
            parts.push_back(banner->getSceneObject());
}

// Both processLoadWait methods rest on this: the card and the banners must be ready, and the
// trophy too if one was made.
bool FishGetWidgetBase::arePartsReady() {
    return FishGetUIBase::processLoadWait() && commonUI->isScriptReady() && isScriptsReady(classNameUIs) &&
           (!congratulationUI || congratulationUI->isScriptReady());
}

void FishGetWidgetBase::initScript(Callback<void(bool)> nameStart, UIDef::GettingMode mode, int playerIndex) {
    callbackNameStart = std::move(nameStart);
    gettingMode = mode;
    selfPlayerIndex = playerIndex;
    commonUI->checkStageId();
}

// Skips Stay and Out but does not hide the widget here. The card has just begun its Out clip, so
// stateEnd does the hiding and ends the banners once that clip has stopped.
void FishGetWidgetBase::forceEnd() {
    commonUI->forceEnd();
    if (congratulationUI)
        congratulationUI->forceEnd();
    forceEndParts();
    stateCtrl.changeState(State::End);
}

// Sets how long stateStay holds the catch, by fish class and mode. It has to run at each startIn,
// or the catch would go by the wait set for an earlier fish.
void FishGetWidgetBase::begin(const FishGetParam& param) {
    timeWaiter.setWaitTime(UIDef::getFishStorageStayTime(param.fishClassId, gettingMode));
}

// The banners are not children of this widget, so they are switched off one by one when the popup
// opens. Other states of the message are ignored, and the widget's own state does not change.
void FishGetWidgetBase::callbackAppOpenGameEndPopupMessage(AppOpenGameEndPopupMessage& message) {
    if (message.state != AppOpenGameEndPopupMessage::State::OpenPopup)
        return;
    for (const auto& banner : classNameUIs)
        if (banner)
            banner->setSceneObjectActive(false);
}

// Holds until the wait set by begin is over, then sends the extra parts and the trophy out
// together. They are started before the change to Out, so stateOut finds their clips running and
// does not finish early.
void FishGetWidgetBase::stateStay() {
    if (!timeWaiter.update())
        return;
    playPartsOut();
    if (congratulationUI)
        congratulationUI->playOutAnime();
    stateCtrl.changeState(State::Out);
}

// Goes on only when the widget, the card and the trophy have all stopped; a missing trophy counts
// as stopped. The longest of the clips therefore decides when the catch ends.
void FishGetWidgetBase::stateOut() {
    const bool isTrophyPlaying = congratulationUI && congratulationUI->isPlaying();
    if (!isPlayingAnimation() && !commonUI->isPlayingAnimation() && !isTrophyPlaying)
        stateCtrl.changeState(State::End);
}

// Serves both ways to the end. Coming from stateOut the clips are already over and the widget is
// hidden straight away; after forceEnd the card's Out clip is still running and is waited for. The
// active test keeps a widget that is already put away from being ended again at each update.
void FishGetWidgetBase::stateEnd() {
    const bool isTrophyPlaying = congratulationUI && congratulationUI->isPlaying();
    if (commonUI->isPlayingAnimation() || isTrophyPlaying || !isSceneObjectActive())
        return;
    hide();
    endParts();
}

void FishGetWidgetBase::endParts() {
    for (const auto& banner : classNameUIs)
        if (banner)
            banner->forceEnd();
}

// The ordinary catch.

void FishGetGenericUI::describe(Fields& fields) {
    FishGetWidgetBase::describe(fields);
    fields.required("prefabs", prefabs).required("posObjects", posObjects)("lessonClassNamePos", lessonClassNamePos);
}

void FishGetGenericUI::processLoad() {
    FishGetWidgetBase::processLoad();
    kappaItemUI =
        FwUIManager::Instance()->instantiate<FishGetKappaItemUI>(prefabs[toIndex(PrefabType::KappaItemGet)], this, 0);
    // Whether a tutorial manager exists is tested before its mode is asked. A layout without a
    // place of its own for lessons falls back to the usual banner place.
    const bool isLesson = TutorialManager::checkInstance() && TutorialManager::Instance()->isTutorialMode();
    makeParts(prefabs[toIndex(PrefabType::Congratulation)], posObjects[toIndex(PosObjType::Congratulation)],
              prefabs[toIndex(PrefabType::NormalClassName)].as<FishGetClassNameUIBase>(),
              isLesson && lessonClassNamePos ? lessonClassNamePos : posObjects[toIndex(PosObjType::ClassName)]);
}

bool FishGetGenericUI::processLoadWait() {
    return arePartsReady() && (!kappaItemUI || kappaItemUI->isScriptReady());
}

void FishGetGenericUI::startIn(const FishGetParam& param) {
    show();
    // The seat may have moved since the banner was made.
    placeBanners();
    stateCtrl.changeState(State::In);
    // placeBanners has just reset the banner, so offsets do not add up. If the anchor puts it at y
    // 100, an offset of 20 gives 120, and a later catch with 30 gives 130, not 150. Leaving out
    // the reset would let the banner drift from catch to catch.
    if (!classNameUIs.empty()) {
        classNameUIs.front()->startIn(param);
        // The fish's own offset counts from where its seat's anchor put the banner.
        classNameUIs.front()->SetRectTransformY(classNameUIs.front()->getAnchoredPosition().y +
                                                param.medalGetHudOffsetY);
    }
    // Only some classes report the name's start: SUPER and GOLD with true, GREAT, OTAKARA and
    // SHACHIHOKO with false. KAPPA_ITEM opens its own banner instead, and the remaining classes do
    // neither.
    switch (param.fishClassId) {
        case FishClassId::SUPER:
        case FishClassId::GOLD:
            if (callbackNameStart)
                callbackNameStart(true);
            break;
        case FishClassId::GREAT:
        case FishClassId::OTAKARA:
        case FishClassId::SHACHIHOKO:
            if (callbackNameStart)
                callbackNameStart(false);
            break;
        case FishClassId::KAPPA_ITEM:
            if (kappaItemUI)
                kappaItemUI->startIn();
            break;
        default: break;
    }
    begin(param);
    commonUI->startIn(param);
    if (congratulationUI)
        congratulationUI->startIn(param.fishGetClassId);
}

// The item's banner is up only after a KAPPA_ITEM catch; the isStay test keeps the Out clip from
// being played for other fish.
void FishGetGenericUI::playPartsOut() {
    if (kappaItemUI && kappaItemUI->isStay())
        kappaItemUI->startOut();
}

// Cuts the item's banner off only while it stays. One that is already on its way out is left to
// its own clip.
void FishGetGenericUI::forceEndParts() {
    if (kappaItemUI && kappaItemUI->isStay())
        kappaItemUI->forceEnd();
}

// The monster.

void FishGetMonsterUI::describe(Fields& fields) {
    FishGetWidgetBase::describe(fields);
    fields.required("prefabs", prefabs).required("posObjects", posObjects);
}

// Keeps the second callback, which only the monster has, and leaves the rest to the base. It is
// called by processUpdate when the effect timer runs out.
void FishGetMonsterUI::initScript(Callback<void(bool)> nameStart, Action nameStartTime, UIDef::GettingMode mode,
                                  int playerIndex) {
    callbackNameStartTime = std::move(nameStartTime);
    FishGetWidgetBase::initScript(std::move(nameStart), mode, playerIndex);
}

void FishGetMonsterUI::processLoad() {
    FishGetWidgetBase::processLoad();
    makeParts(prefabs[toIndex(PrefabType::Congratulation)], posObjects[toIndex(PosObjType::Congratulation)],
              prefabs[toIndex(PrefabType::MonsterClassName)].as<FishGetClassNameUIBase>(),
              posObjects[toIndex(PosObjType::ClassName)]);
}

bool FishGetMonsterUI::processLoadWait() {
    return arePartsReady() && ParticleAcc::isParticleLoadFinish();
}

// Unlike the ordinary catch, every monster reports its name's start, always with false, and the
// banner gets no height offset.
void FishGetMonsterUI::startIn(const FishGetParam& param) {
    fishGetParam = param;
    show();
    placeBanners();
    stateCtrl.changeState(State::In);
    commonUI->startIn(param);
    if (congratulationUI)
        congratulationUI->startIn(param.fishGetClassId);
    startClassNameUI(param);
    if (callbackNameStart)
        callbackNameStart(false);
    // Arms the timer afresh. A new monster that starts before the time is up takes over the timer,
    // so the earlier catch makes no call of its own.
    effectTimer.initTimer(EFFECT_ROULETTEGETMEDEL0);
    effectTimerEnd = false;
    begin(param);
}

void FishGetMonsterUI::processUpdate() {
    FishGetWidgetBase::processUpdate();
    // The medals rain once, three seconds in, even if the catch was cut short.
    if (!effectTimerEnd && effectTimer.update()) {
        // Set before the callback, so the call is made once per start, and a callback that starts
        // another catch keeps the timer it has just armed.
        effectTimerEnd = true;
        if (callbackNameStartTime)
            callbackNameStartTime();
    }
}

// Ends a banner still up from the previous catch before the first one starts again, so the new
// name does not begin on top of a running show.
void FishGetMonsterUI::startClassNameUI(const FishGetParam& param) {
    endParts();
    if (!classNameUIs.empty())
        classNameUIs.front()->startIn(param);
}

// A missing banner counts as ended, and so does an empty list; a caller waiting on this is not
// held up by a layout without banners.
bool FishGetMonsterUI::isClassNameEnd() const {
    return std::ranges::all_of(
        classNameUIs, [](const auto& banner) { return !banner || banner->isEnd() || banner->isClassNameEnd(); });
}

// Takes the widget and its trophy off the screen at once, without an Out clip. Neither the state
// nor the banners are touched here, in contrast to forceEnd.
void FishGetMonsterUI::end() {
    hide();
    if (congratulationUI)
        congratulationUI->setSceneObjectActive(false);
}

}  // namespace tide
