/*
 * Keeps a long-lasting call readable by moving or fading it when something more urgent shows on
 * the same part of the screen. In the late update, processLateUpdate gathers the screen rectangles
 * of cut-ins, catches and whatever else the call's flags name into one list, and giveWay tests the
 * call's own box against it. A covered call steps to the first free place of its list, or fades
 * where none is free. The add functions append to a list the caller owns, so it must be cleared
 * first. The components they read are looked up until found and then kept.
 */
#include "arcade/presentation/cut_in_give_way_ui.h"

#include <algorithm>
#include <optional>

#include "arcade/hud/casting/casting_widgets.h"
#include "arcade/hud/seat/player_net_ui.h"
#include "arcade/hud/seat/player_rod_select_ui.h"
#include "arcade/hud/seat/player_ultra_stone_board_ui.h"
#include "arcade/hud/stage/hud_buttons.h"
#include "arcade/hud/stage/medal_counter_ui.h"
#include "arcade/hud/stage/ultra_stone_get_ui.h"
#include "arcade/presentation/fish_get_ui_controller.h"
#include "arcade/presentation/fish_hit_ui.h"
#include "engine/core/snapshot.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/play/float_messages.h"
#include "tackle/uki_unit.h"

namespace tide {

TIDE_TYPE(CutInGiveWayUI);

namespace {

/// A fade under a cut-in, or back, takes this long.
constexpr float FadeSeconds = 0.12f;
/// How far round the float, in canvas units of a 900-unit-high screen, a fish shows that it has found it.
constexpr float FloatReach = 80;

// The object's bounds as seen by the camera of its root canvas, so that rectangles from different
// canvases can be compared. With no canvas above it, or no camera on the root canvas, it gives a
// default Rect.
Rect screenPlace(const SceneObject& object) {
    const Ref<Canvas> canvas = object.getComponentInParent<Canvas>();
    return canvas && canvas->rootCanvas().camera ? screenBounds(object, *canvas->rootCanvas().camera) : Rect{};
}

// The comparisons are strict, so boxes that merely touch do not meet: one from x 0 to 10 and one
// from 10 to 20 leave each other alone.
bool meets(const Rect& a, const Rect& b) {
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

// The smallest box that holds both, with any gap between them: x 0 to 10 and x 30 to 40 give 0 to
// 40.
Rect span(const Rect& a, const Rect& b) {
    return Rect::fromMinMax(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

/// Where a cut-in's words and signs are: the span of its parts in sight, or its box when it has none. "Got away!" keeps
/// them in the lower half of its box, and a call above that half stays whole.
Rect lettersPlace(const SceneObject& cutIn) {
    // Empty until the first active part is measured. Starting from a default Rect instead would
    // stretch the span to take that in too.
    std::optional<Rect> parts;
    for (const std::unique_ptr<SceneObject>& part : cutIn.children())
        if (part->isActiveInHierarchy()) {
            const Rect at = screenPlace(*part);
            parts = parts ? span(*parts, at) : at;
        }
    return parts ? *parts : screenPlace(cutIn);
}

/// The seats' boards of ultra stones, with the plate under each that counts the ultra skills left once it is full.
void addStonePlaces(std::span<const Ref<PlayerUltraStoneBoardUI>> boards, std::vector<Rect>& places) {
    // A board that is missing or inactive is passed over together with its plate, even if the
    // plate could be reached.
    for (const auto& board : boards) {
        if (!board || !board->getSceneObject()->isActiveInHierarchy())
            continue;
        places.push_back(screenPlace(*board->getSceneObject()));
        if (const Ref<PlayerUltraGaugeMaxUI> full = board->getUltraGaugeMaxUI();
            full && full->getSceneObject()->isActiveInHierarchy())
            places.push_back(screenPlace(*full->getSceneObject()));
    }
}

/// Whether an object is drawn at all: active, and no group over it or of its own wholly clear.
bool isDrawn(const SceneObject& object) {
    if (!object.isActiveInHierarchy())
        return false;
    // The walk starts at the object itself and goes up to the root. Each group is tested alone and
    // the alphas are not multiplied, so 0.5 under 0.1 counts as drawn, while a single group at
    // 0.01 or less hides the object.
    for (const SceneObject* at = &object; at; at = at->getParent().get())
        if (const Ref<CanvasGroup> group = at->getComponent<CanvasGroup>(); group && group->alpha <= 0.01f)
            return false;
    return true;
}

/// The words that name a stone just won, while they show: where they stand now, above the stone or stepped under it.
void addStoneWordPlaces(std::span<const Ref<UltraStoneGetUI>> shows, std::vector<Rect>& places) {
    // A missing show gives a null caption, which is skipped like one that is not drawn. The words
    // are measured, not the caption's whole box.
    for (const auto& show : shows) {
        if (const Ref<SceneObject> caption = show ? show->getCaption() : nullptr; caption && isDrawn(*caption))
            places.push_back(lettersPlace(*caption));
    }
}

/// The medals just added, under the medal counter, while they show.
void addAddedMedalPlaces(std::span<const Ref<MobileUserMedalAdd>> amounts, std::vector<Rect>& places) {
    for (const auto& amount : amounts) {
        if (amount && !amount->isEnd() && amount->getSceneObject()->isActiveInHierarchy())
            places.push_back(screenPlace(*amount->getSceneObject()));
    }
}

/// One of the lists below, made anew.
template <class Found, void (*add)(std::span<const Found>, std::vector<Rect>&)>
std::vector<Rect> placesOf(std::span<const Found> found) {
    // The gathering function is a template argument, so a showing function and its add function
    // share one set of rules and differ just in who owns the list.
    std::vector<Rect> places;
    add(found, places);
    return places;
}

/// The power gauges of a cast by pad, while they charge or show the power chosen.
std::vector<Rect> showingCastGaugePlaces(std::span<const Ref<CastingGaugeUI>> gauges) {
    std::vector<Rect> places;
    for (const auto& gauge : gauges) {
        if (gauge && !gauge->isEnd() && isDrawn(*gauge->getSceneObject()))
            places.push_back(screenPlace(*gauge->getSceneObject()));
    }
    return places;
}

}  // namespace

// Gives an empty list while the UI manager or its front canvas is not there, which
// processLateUpdate takes as a sign to look again next frame.
std::vector<Ref<FishHitUIController>> findHookCutInDirectors() {
    const Ref<FwUIManager> manager = FwUIManager::Instance();
    const Ref<RectTransform> front = manager ? manager->getCanvasRect(CanvasType::Front) : nullptr;
    return front ? front->getSceneObject()->getComponentsInChildren<FishHitUIController>(true)
                 : std::vector<Ref<FishHitUIController>>{};
}

// One director can add two places, its cut-in and its warning call, and a null director adds none.
void addHookCutInPlaces(std::span<const Ref<FishHitUIController>> directors, std::vector<Rect>& places) {
    for (const auto& director : directors) {
        if (const Ref<FishHitUIBase> cutIn = director ? director->getShowingHitUI() : nullptr)
            places.push_back(lettersPlace(*cutIn->getSceneObject()));
        // The call over a slipping fish is read as a cut-in is, while it beats.
        if (const Ref<FishHitWarningUI> call = director ? director->getWarningUI() : nullptr; call && call->isShowing())
            places.push_back(lettersPlace(*call->getSceneObject()));
    }
}

std::vector<Rect> showingHookCutInPlaces(std::span<const Ref<FishHitUIController>> directors) {
    return placesOf<Ref<FishHitUIController>, addHookCutInPlaces>(directors);
}

std::vector<Ref<FishGetUIController>> findCatchDirectors() {
    return World::get().findComponents<FishGetUIController>(true);
}

void addCatchPlaces(std::span<const Ref<FishGetUIController>> directors, std::vector<Rect>& places) {
    Snapshot<Ref<SceneObject>> parts;
    for (const auto& director : directors) {
        // Emptied for each director, so that the parts of one catch do not widen the box of the
        // next.
        parts.list().clear();
        if (director)
            director->addShowingParts(parts.list());
        std::optional<Rect> covered;
        for (const Ref<SceneObject>& part : parts) {
            const Rect at = screenPlace(*part);
            covered = covered ? span(*covered, at) : at;
        }
        // A director that is null or has no parts showing adds nothing, rather than an empty box.
        if (covered)
            places.push_back(*covered);
    }
}

std::vector<Rect> showingCatchPlaces(std::span<const Ref<FishGetUIController>> directors) {
    return placesOf<Ref<FishGetUIController>, addCatchPlaces>(directors);
}

std::vector<Ref<PlayerNetUI>> findNets() {
    return World::get().findComponents<PlayerNetUI>(true);
}

void addNetPlaces(std::span<const Ref<PlayerNetUI>> nets, std::vector<Rect>& places) {
    for (const auto& net : nets)
        if (net && !net->isEnd() && net->getSceneObject()->isActiveInHierarchy()) {
            // The box keeps the net's sides and top but reaches down to the bottom of the screen:
            // a net from (400, 300) to (600, 450) gives (400, 0) to (600, 450).
            const Rect at = screenPlace(*net->getSceneObject());
            places.push_back(Rect::fromMinMax(Vec2(at.x, 0), at.max()));
        }
}

std::vector<Rect> showingNetPlaces(std::span<const Ref<PlayerNetUI>> nets) {
    return placesOf<Ref<PlayerNetUI>, addNetPlaces>(nets);
}

std::vector<Ref<PlayerRodSelectUI>> findRodStrips() {
    return World::get().findComponents<PlayerRodSelectUI>(true);
}

void addRodStripPlaces(std::span<const Ref<PlayerRodSelectUI>> strips, std::vector<Rect>& places) {
    for (const auto& strip : strips) {
        if (!strip || strip->isEnd() || !strip->getSceneObject()->isActiveInHierarchy())
            continue;
        // The strip's own box is not used. The active rods are joined into one box, each measured
        // by its active children, so the gaps between rods count as covered too.
        std::optional<Rect> rods;
        for (const Ref<PlayerRodSelectIconUI>& rod : strip->getRodIcons()) {
            if (rod && rod->getSceneObject()->isActiveInHierarchy()) {
                const Rect at = lettersPlace(*rod->getSceneObject());
                rods = rods ? span(*rods, at) : at;
            }
        }
        if (rods)
            places.push_back(*rods);
    }
}

std::vector<Rect> showingRodStripPlaces(std::span<const Ref<PlayerRodSelectUI>> strips) {
    return placesOf<Ref<PlayerRodSelectUI>, addRodStripPlaces>(strips);
}

// Asks for the tackle by message, which leaves ukiUnit null when there is no float to report. No
// place is given without a float that passes these tests, or without a main camera to project it.
std::optional<Rect> showingFloatPlace() {
    const AppUkiObjCtrlMessage gear = FwMessage::ask(AppUkiObjCtrlMessage(AppUkiObjCtrlMessage::OrderType::Info, 0));
    const Ref<FwCamera> water = FwCameraManager::findCamera(CameraType::Main);
    if (!gear.ukiUnit || !gear.ukiUnit->followMeLine() || !gear.ukiUnit->getSceneObject()->isActiveInHierarchy() ||
        !water)
        return std::nullopt;
    const Vec2 at(water->worldToScreenPoint(gear.ukiUnit->getSceneObject()->getPosition()));
    // Scaled by the screen's height, so that the reach looks the same at any resolution: on a
    // screen 1080 pixels high it is 80 * 1080 / 900 = 96 pixels, a box 192 pixels wide centred on
    // the float.
    const float reach = FloatReach * float(Screen::height()) / 900;
    return Rect{at.x - reach, at.y - reach, 2 * reach, 2 * reach};
}

// These are the settings that a layout can give. The group and the lists of components are left
// out, since they are found at run time.
void CutInGiveWayUI::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields("_places", _places)("_fadedAlpha", _fadedAlpha)("_keepsOffTheNet", _keepsOffTheNet);
    fields("_keepsOffTheFloat", _keepsOffTheFloat)("_keepsOffTheRods", _keepsOffTheRods);
    fields("_keepsOffTheStones", _keepsOffTheStones)("_keepsOffTheMedalsAdded", _keepsOffTheMedalsAdded);
    fields("_keepsOffTheCastGauge", _keepsOffTheCastGauge)("_standsOverTheBoards", _standsOverTheBoards);
    fields("_givesWayToBanners", _givesWayToBanners);
}

void CutInGiveWayUI::processAwake() {
    FwUIBase::processAwake();
    // May be null: giveWay then still steps between places but cannot fade.
    _group = object().getComponent<CanvasGroup>();
}

void CutInGiveWayUI::processInitialize() {
    FwUIBase::processInitialize();
    // The work is done in the late update, after the clips, so that a clip does not overwrite the
    // position set for this frame.
    setUpdateFlag(UpdateType::LateUpdate, true);
}

void CutInGiveWayUI::processLateUpdate() {
    // A call that is active but under a clear group carries on past this, so that giveWay can send
    // it back to its first place.
    if (!object().isActiveInHierarchy())
        return;
    // The in-game screen makes the seats' directors once; until they are there, nothing can cover a call.
    if (_directors.empty())
        _directors = findHookCutInDirectors();
    if (_catchDirectors.empty())
        _catchDirectors = findCatchDirectors();
    // Gathered in a list kept from frame to frame, so that a frame allocates nothing.
    std::vector<Rect>& covers = _covers;
    covers.clear();
    addHookCutInPlaces(_directors, covers);
    addCatchPlaces(_catchDirectors, covers);
    // The flag guards the search as well as the gathering, so a call that does not keep off nets
    // never looks for them. The blocks below follow the same pattern.
    if (_keepsOffTheNet) {
        if (_nets.empty())
            _nets = findNets();
        addNetPlaces(_nets, covers);
    }
    if (_keepsOffTheRods) {
        if (_rodStrips.empty())
            _rodStrips = findRodStrips();
        addRodStripPlaces(_rodStrips, covers);
    }
    if (_keepsOffTheStones) {
        if (_stoneBoards.empty())
            _stoneBoards = World::get().findComponents<PlayerUltraStoneBoardUI>(true);
        addStonePlaces(_stoneBoards, covers);
        if (_stoneShows.empty())
            _stoneShows = World::get().findComponents<UltraStoneGetUI>(true);
        addStoneWordPlaces(_stoneShows, covers);
    }
    if (_keepsOffTheMedalsAdded) {
        if (_addedMedals.empty())
            _addedMedals = World::get().findComponents<MobileUserMedalAdd>(true);
        addAddedMedalPlaces(_addedMedals, covers);
    }
    if (_keepsOffTheCastGauge) {
        if (_castGauges.empty())
            _castGauges = World::get().findComponents<CastingGaugeUI>(true);
        // This function returns a list of its own, so its places are appended after those already
        // gathered.
        std::ranges::copy(showingCastGaugePlaces(_castGauges), std::back_inserter(covers));
    }
    // The message for the float is sent just when the flag is set. Nothing is kept between frames,
    // because the float moves and its unit may change.
    if (const std::optional<Rect> floatPlace = _keepsOffTheFloat ? showingFloatPlace() : std::nullopt)
        covers.push_back(*floatPlace);
    if (_givesWayToBanners) {
        if (_banners.empty()) {
            // The search finds calls of this same class, this one included, so the two banner
            // flags belong on different objects: a call with both would count its own box as a
            // cover.
            for (const Ref<CutInGiveWayUI>& call : World::get().findComponents<CutInGiveWayUI>(true)) {
                if (call->_standsOverTheBoards)
                    _banners.push_back(call);
            }
        }
        for (const Ref<CutInGiveWayUI>& banner : _banners) {
            // The banner's whole box is taken here, not the span of its words.
            if (banner && banner->isInSight())
                covers.push_back(screenPlace(banner->object()));
        }
    }
    giveWay(covers, FwGameTime::getDeltaTime());
}

// Must run after the covers of the frame are known. Stepping comes first, and the fade is used
// when no place is free. A call that is not covered stays where it stands, even if an earlier
// place has come free, so it does not jump back while it is being read.
void CutInGiveWayUI::giveWay(const std::vector<Rect>& cutIns, float seconds) {
    if (!_places.empty() && !isInSight())
        moveTo(0);
    bool isFaded = false;
    if (isCovered(cutIns)) {
        // The search moves the call as it goes and would leave it at the last place tried, so the
        // place it stood at is kept and restored before it fades.
        const size_t stood = _place;
        isFaded = !findFreePlace(cutIns);
        // With no places the search fails at once and the call just fades; the check keeps moveTo
        // from reading an empty list.
        if (isFaded && !_places.empty())
            moveTo(stood);
    }
    if (!_group)
        return;
    const float target = isFaded ? _fadedAlpha : 1.f;
    // A full change from 0 to 1 takes FadeSeconds. At 60 frames a second the step is about 0.14,
    // so going from 1 to 0.15 takes seven frames, and min and max stop the alpha at the target.
    const float step = seconds / FadeSeconds;
    _group->alpha =
        _group->alpha < target ? std::min(target, _group->alpha + step) : std::max(target, _group->alpha - step);
}

bool CutInGiveWayUI::findFreePlace(const std::vector<Rect>& cutIns) {
    for (size_t place = 0; place < _places.size(); ++place) {
        // The call is really moved before it is tested, because isCovered measures where it stands
        // on the screen. On success it is left at the free place.
        moveTo(place);
        if (!isCovered(cutIns))
            return true;
    }
    return false;
}

// Measures the call's whole box afresh, so it holds for the place moved to last. An empty list
// covers nothing.
bool CutInGiveWayUI::isCovered(const std::vector<Rect>& cutIns) const {
    const Rect mine = screenPlace(object());
    return std::ranges::any_of(cutIns, [&](const Rect& cutIn) { return meets(mine, cutIn); });
}

bool CutInGiveWayUI::isInSight() const {
    if (!object().isActiveInHierarchy())
        return false;
    // Starts at the parent and leaves out the call's own group. Otherwise a call faded to nothing
    // under a cut-in would count as out of sight and be sent back to its first place.
    for (Ref<SceneObject> above = object().getParent(); above; above = above->getParent())
        if (const Ref<CanvasGroup> group = above->getComponent<CanvasGroup>(); group && group->alpha <= 0.01f)
            return false;
    return true;
}

// The index is not checked, so it must be below the size of _places. Callers make sure the list is
// not empty before they pass 0 or the place last stood at.
void CutInGiveWayUI::moveTo(size_t place) {
    _place = place;
    setAnchoredPosition(_places[place]);
}

}  // namespace tide
