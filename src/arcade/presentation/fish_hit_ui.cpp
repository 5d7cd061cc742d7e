#include "arcade/presentation/fish_hit_ui.h"

#include <algorithm>
#include <iterator>

#include "data/app_def.h"
#include "data/tables/fish/fish_class_tables.h"
#include "data/text/fish_class_text.h"
#include "engine/core/problems.h"
#include "engine/core/snapshot.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/media/text/fw_text_labels.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/tutorial/tutorial_messages.h"

namespace tide {

TIDE_TYPE(FishHit0UI);
TIDE_TYPE(FishHit1UI);
TIDE_TYPE(FishHitFailedUI);
TIDE_TYPE(FishHitVorsyaUI);
TIDE_TYPE(FishHitWarningUI);
TIDE_TYPE(FishHitUIController);

Vec2 SafeAreaClamp::clamp(Vec2 position, Vec2 size) const {
    const Vec2 low = safeAreaPosition / screenSize;
    const Vec2 high = (safeAreaPosition + safeAreaSize) / screenSize;
    const Vec2 max = reference * (high - 0.5f) - size / 2.f;
    const Vec2 min = size / 2.f - reference * (0.5f - low);
    // Upper bound first, then the lower, so that the lower wins when they cross.
    return {std::max(min.x, std::min(max.x, position.x)), std::max(min.y, std::min(max.y, position.y))};
}

// The base.

void FishHitUIBase::processAwake() {
    FwAnimUIBase::processAwake();
    stateCtrl.registerState(State::In, {this, [this] { stateIn(); }});
    stateCtrl.registerState(State::End, {this, [this] { stateEnd(); }});
}

void FishHitUIBase::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void FishHitUIBase::startIn(FishClassId, Ref<SceneObject> target) {
    setSceneObjectActive(true);
    attachTarget = target;
    stateCtrl.changeState(State::In);
    updateFollowPosition();
}

void FishHitUIBase::updateFollowPosition() {
    if (!attachTarget)
        return;
    setPosition(attachTarget->getPosition());
    setLocalPositionZ(0);
}

void FishHitUIBase::setUISize(const RectTransform& first, const RectTransform& second) {
    const Vec2 a = first.getSizeDelta();
    const Vec2 b = second.getSizeDelta();
    height = a.y + b.y;
    width = a.x > b.x ? a.x : b.x;
}

void FishHitUIBase::setResetupPos(float x, float y) {
    const Ref<RectTransform> canvas = FwUIManager::Instance()->getCanvasRect(CanvasType::Front);
    const Rect safe = Screen::safeArea();
    const SafeAreaClamp area{canvas ? canvas->getSize() : Vec2(1600, 900), safe.min(), safe.size(), Screen::size()};
    const Vec2 clamped = area.clamp({x, y}, {width, height});
    setPosX = clamped.x;
    setPosY = clamped.y;
}

void FishHitUIBase::placeInsideScreen(Ref<SceneObject> first, Ref<SceneObject> second, Ref<SceneObject> below) {
    if (first && second && first->rect() && second->rect())
        setUISize(*first->rect(), *second->rect());
    if (below && below->rect()) {
        const Vec2 size = below->rect()->getSizeDelta();
        height += size.y;
        width = std::max(width, size.x);
    }
    const Vec3 local = getLocalPosition();
    setResetupPos(local.x, local.y);
    setLocalPosition(Vec3(setPosX, setPosY, 0));
}

void FishHitUIBase::stateIn() {
    if (isPlayingAnimation())
        return;
    stateCtrl.changeState(State::End);
    attachTarget = nullptr;
    setSceneObjectActive(false);
}

// The lettered cut-ins.

namespace {

/// Sets each image to the sprite of the class, and shows it only when there is one if `setsActive`.
void letter(const std::vector<Ref<Image>>& images, const std::vector<Ref<Sprite>>& sprites, size_t index,
            bool setsActive) {
    const Ref<Sprite> sprite = index < sprites.size() ? sprites[index] : nullptr;
    for (const auto& image : images) {
        if (!image)
            continue;
        image->sprite = sprite;
        if (setsActive)
            image->getSceneObject()->setActive(static_cast<bool>(sprite));
    }
}

}  // namespace

void FishHitLetteredUIBase::describeIcons(Fields& fields) {
    fields.required("classIcon", classIcon).required("hitIcon", hitIcon)("classNameText", classNameText);
}

void FishHitLetteredUIBase::startIn(FishClassId fishClass, Ref<SceneObject> target) {
    FishHitUIBase::startIn(fishClass, target);
    placeInsideScreen(classIcon, hitIcon);
    // As "Got away!" does, it keeps off the stone board and the plates, which a float high on the water would put
    // it over.
    keepOffTheBoards();
    if (classNameText)
        classNameText->setText(getFishClassText(fishClass));
    const auto entry = findLettering(AppDef::convFishClassIdToFishHitClassId(fishClass));
    if (!entry)
        return;
    for (const LetterRow& row : letterRows)
        letter(row.images, row.sprites, entry->sprite, _hidesUnlettered);
    playAnimation(entry->clip);
}

// The ordinary cut-in.

std::optional<FishHit0UI::AnimTexPack> FishHit0UI::findAnimTex(FishHitClassId hitClass) {
    switch (hitClass) {
        case FishHitClassId::NORMAL: return AnimTexPack{AnimId::Hit0, TexType::Normal};
        case FishHitClassId::SUPER: return AnimTexPack{AnimId::Hit0, TexType::Super};
        case FishHitClassId::GOLD: return AnimTexPack{AnimId::Hit0, TexType::Gold};
        case FishHitClassId::GREAT: return AnimTexPack{AnimId::Hit0, TexType::Great};
        case FishHitClassId::OTAKARA: return AnimTexPack{AnimId::Hit0, TexType::Otakara};
        case FishHitClassId::KAPPA: return AnimTexPack{AnimId::Hit0, TexType::Kappa};
        default: return std::nullopt;
    }
}

std::optional<FishHitLetteredUIBase::Lettering> FishHit0UI::findLettering(FishHitClassId hitClass) const {
    return toLettering(findAnimTex(hitClass));
}

void FishHit0UI::describe(Fields& fields) {
    FishHitLetteredUIBase::describe(fields);
    fields("text0Image", letterRows[0].images)("text1Image", letterRows[1].images);
    fields("text0Sprites", letterRows[0].sprites)("text1Sprites", letterRows[1].sprites);
    describeIcons(fields);
}

// The monster's cut-in.

std::optional<FishHit1UI::AnimTexPack> FishHit1UI::findAnimTex(FishHitClassId hitClass) {
    switch (hitClass) {
        case FishHitClassId::MONSTER: return AnimTexPack{AnimId::Hit2, TexType::Monster};
        case FishHitClassId::GOLD_MONSTER: return AnimTexPack{AnimId::Hit2, TexType::MonsterGold};
        case FishHitClassId::LEGEND: return AnimTexPack{AnimId::Hit2, TexType::Legend};
        case FishHitClassId::GOLD_LEGEND: return AnimTexPack{AnimId::Hit2, TexType::LegendGold};
        case FishHitClassId::MABOROSI: return AnimTexPack{AnimId::Hit2, TexType::Maboroshi};
        default: return std::nullopt;
    }
}

std::optional<FishHitLetteredUIBase::Lettering> FishHit1UI::findLettering(FishHitClassId hitClass) const {
    return toLettering(findAnimTex(hitClass));
}

void FishHit1UI::describe(Fields& fields) {
    FishHitLetteredUIBase::describe(fields);
    fields("textImage", letterRows[0].images)("textSprites", letterRows[0].sprites);
    fields("hitTextImage", letterRows[1].images)("hitTextSprites", letterRows[1].sprites);
    describeIcons(fields);
}

// The cut line.

std::string_view FishHitFailedUI::reasonLabelOf(FishEscapeReason reason) {
    switch (reason) {
        case FishEscapeReason::Slack: return "Ui_FishHit_Failed_Slack";
        case FishEscapeReason::Unhooked: return "Ui_FishHit_Failed_Unhooked";
        case FishEscapeReason::Outlasted: return "Ui_FishHit_Failed_Outlasted";
        case FishEscapeReason::CalledAway: return "Ui_FishHit_Failed_CalledAway";
        case FishEscapeReason::Unreeled: return "Ui_FishHit_Failed_Unreeled";
        case FishEscapeReason::None: break;
    }
    return {};
}

void FishHitFailedUI::describe(Fields& fields) {
    FishHitUIBase::describe(fields);
    fields.required("icon", icon).required("text", text).required("reasonText", reasonText);
}

void FishHitFailedUI::startIn(FishClassId fishClass, Ref<SceneObject> target) {
    FishHitUIBase::startIn(fishClass, target);
    if (reasonText) {
        const std::string_view label = reasonLabelOf(std::exchange(_reason, FishEscapeReason::None));
        const auto words = label.empty() ? std::nullopt : FwTextLabels::find(label);
        reasonText->setText(words ? *words : "");
    }
    // The line that says why is always room kept under the word, so that the cut-in stands alike with or without it.
    placeInsideScreen(icon, text, reasonText ? reasonText->getSceneObject() : nullptr);
    keepOffTheBoards(text);
    if (fishClass == FishClassId::Invalid)
        playAnimation(AnimId::Failed);
}

namespace {

/// A rectangle of an object's own space, in the space of another.
Rect placeIn(const SceneObject& space, const SceneObject& object, Rect own) {
    const Vec2 a(space.inverseTransformPoint(object.transformPoint(Vec3(own.min(), 0))));
    const Vec2 b(space.inverseTransformPoint(object.transformPoint(Vec3(own.max(), 0))));
    return Rect::fromMinMax(glm::min(a, b), glm::max(a, b));
}

Rect unite(const std::optional<Rect>& a, const Rect& b) {
    return a ? Rect::fromMinMax(glm::min(a->min(), b.min()), glm::max(a->max(), b.max())) : b;
}

/// The boards that are up, in the space of `space`, added to `boards`.
void addBoardsIn(const SceneObject& space, const HudBoardList& list, std::vector<Rect>& boards) {
    Snapshot<Ref<SceneObject>> listed;
    if (list)
        list(listed.list());
    for (const Ref<SceneObject>& board : listed) {
        if (board && board->isActiveInHierarchy() && board->rect())
            boards.push_back(placeIn(space, *board, board->rect()->getRect()));
    }
}

/// The boards that are still to come up on a screen that is up, in the space of `space`, added to `boards`.
void addComingBoardsIn(const SceneObject& space, const HudBoardList& list, std::vector<Rect>& boards) {
    Snapshot<Ref<SceneObject>> listed;
    if (list)
        list(listed.list());
    for (const Ref<SceneObject>& board : listed) {
        if (board && board->getParent() && board->getParent()->isActiveInHierarchy() && board->rect())
            boards.push_back(placeIn(space, *board, board->rect()->getRect()));
    }
}

}  // namespace

void FishHitUIBase::keepOffTheBoards(const Ref<SceneObject>& drifting) {
    const Ref<SceneObject> parent = getParent();
    if (!parent)
        return;
    Snapshot<Rect> boardsUp;
    addBoardsIn(*parent, boards, boardsUp.list());
    addComingBoardsIn(*parent, fightBoards, boardsUp.list());
    // What is read: the bolt, the word and the line, each by its box, as the boards that give way to a cut-in measure
    // it. The word drops in from above and sinks as it fades: from where the last clip left it, it may move twice as
    // far as the clip takes it either way.
    constexpr float WordDrift = 28;
    std::optional<Rect> read;
    for (const std::unique_ptr<SceneObject>& part : getSceneObject()->children()) {
        if (!part->isActiveInHierarchy() || !part->rect())
            continue;
        Rect place = placeIn(*parent, *part, part->rect()->getRect());
        if (drifting && part.get() == drifting.get())
            place = {place.x, place.y - WordDrift, place.width, place.height + 2 * WordDrift};
        read = unite(read, place);
    }
    if (!read)
        return;
    const Vec2 at(getLocalPosition());
    const Vec2 offset = read->center() - at;
    const Ref<RectTransform> canvas = FwUIManager::Instance()->getCanvasRect(CanvasType::Front);
    const Rect safe = Screen::safeArea();
    const SafeAreaClamp area{canvas ? canvas->getSize() : Vec2(1600, 900), safe.min(), safe.size(), Screen::size()};
    const Vec2 size(width, height);
    // A float up under the clock and the medal counter has what the cut-in shows below their band, as the call over a
    // slipping fish has, so that no word of it runs over the medals.
    const float highest = area.reference.y / 2 - FishHitWarningUI::COUNTER_BAND - read->height / 2;
    // Only a way that the screen's edge or the band moves comes back changed.
    const auto fit = [&](Vec2 centre) {
        const Vec2 box = centre - offset;
        const Vec2 held = area.clamp(box, size);
        const Vec2 inside = held == box ? centre : held + offset;
        return Vec2(inside.x, std::min(inside.y, highest));
    };
    const Vec2 start = fit(read->center());
    // The boards stand in columns down the sides, and the rods and the big buttons at the foot: words as wide as these
    // go toward the open water in the middle before they go down a column.
    constexpr float DownCost = 2;
    // Passed by reference, which a std::function holds without allocating.
    const Vec2 place = keepClearOfBoards(start, read->size(), boardsUp.list(), std::cref(fit), DownCost);
    setPosX = place.x - offset.x;
    setPosY = place.y - offset.y;
    setLocalPosition(Vec3(setPosX, setPosY, 0));
}

// The call while a fish slips.

std::string_view FishHitWarningUI::labelOf(FishEscapeReason reason) {
    switch (reason) {
        case FishEscapeReason::Slack: return "Ui_FishHit_Warning_Slack";
        case FishEscapeReason::Unreeled: return "Ui_FishHit_Warning_Unreeled";
        case FishEscapeReason::Unhooked:
        case FishEscapeReason::Outlasted: return "Ui_FishHit_Warning_Slipping";
        // The sea's change is no fight of the player's: there is nothing to call out.
        case FishEscapeReason::CalledAway:
        case FishEscapeReason::None: break;
    }
    return {};
}

void FishHitWarningUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("text", text);
}

void FishHitWarningUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void FishHitWarningUI::show(FishEscapeReason reason, Ref<SceneObject> target) {
    if (labelOf(reason).empty())
        reason = FishEscapeReason::None;
    const bool isNew = reason != _reason;
    _reason = reason;
    _target = reason == FishEscapeReason::None ? nullptr : target;
    if (isNew && text && reason != FishEscapeReason::None) {
        const auto words = FwTextLabels::find(labelOf(reason));
        text->setText(words ? *words : "");
    }
    refresh();
}

void FishHitWarningUI::setGivingWay(bool isGivingWay) {
    if (std::exchange(_isGivingWay, isGivingWay) != isGivingWay)
        refresh();
}

void FishHitWarningUI::refresh() {
    const bool isShown = _reason != FishEscapeReason::None && _target && !_isGivingWay;
    if (isShown == isSceneObjectActive())
        return;
    setSceneObjectActive(isShown);
    if (!isShown)
        return;
    follow();
    playAnimation(AnimId::Pulse);
}

void FishHitWarningUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    if (!_target) {
        _reason = FishEscapeReason::None;
        refresh();
        return;
    }
    follow();
}

Vec2 keepClearOfBoards(Vec2 place, Vec2 size, std::span<const Rect> boards, const std::function<Vec2(Vec2)>& fit,
                       float downCost) {
    const auto meets = [&](Vec2 at, const Rect& board) {
        const Rect words{at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
        return words.x < board.max().x && board.x < words.max().x && words.y < board.max().y && board.y < words.max().y;
    };
    const auto crosses = [&](Vec2 at) {
        return std::ranges::any_of(boards, [&](const Rect& b) { return meets(at, b); });
    };
    const auto crossed = std::ranges::find_if(boards, [&](const Rect& board) { return meets(place, board); });
    if (crossed == boards.end())
        return place;
    const float margin = FishHitWarningUI::BOARD_MARGIN;
    std::optional<Vec2> best;
    for (const Rect& board : boards) {
        const float inward = board.center().x < 0 ? board.max().x + margin + size.x / 2 : board.x - margin - size.x / 2;
        const float below = board.y - margin - size.y / 2;
        // Over a board at the foot, such as the strip of rods.
        const float above = board.max().y + margin + size.y / 2;
        for (const Vec2 way : {Vec2(inward, place.y), Vec2(place.x, below), Vec2(inward, below), Vec2(place.x, above),
                               Vec2(inward, above)}) {
            if (fit(way) != way || crosses(way))
                continue;
            const auto cost = [&](Vec2 to) { return glm::length((to - place) * Vec2(1, downCost)); };
            if (!best || cost(way) < cost(*best))
                best = way;
        }
    }
    return best ? *best : fit({place.x, crossed->y - margin - size.y / 2});
}

void FishHitWarningUI::follow() {
    if (!_target)
        return;
    setPosition(_target->getPosition());
    const Vec3 local = getLocalPosition();
    const Ref<RectTransform> canvas = FwUIManager::Instance()->getCanvasRect(CanvasType::Front);
    const Rect safe = Screen::safeArea();
    const SafeAreaClamp area{canvas ? canvas->getSize() : Vec2(1600, 900), safe.min(), safe.size(), Screen::size()};
    const Vec2 size = getRectTransform() ? getRectTransform()->getSizeDelta() : Vec2(0);
    const float highest = area.reference.y / 2 - COUNTER_BAND - size.y / 2;
    const float y = local.y + RISE <= highest ? local.y + RISE : std::min(local.y - RISE, highest);
    Vec2 place = area.clamp({local.x, y}, size);
    // The words, as wide as they are and at the height of their beat, keep off the boards that are up.
    const Ref<SceneObject> parent = getParent();
    const Ref<Text> words = text ? text->getSceneObject()->getComponent<Text>() : nullptr;
    if (parent && words && _boards) {
        Snapshot<Rect> boards;
        addBoardsIn(*parent, _boards, boards.list());
        // A way round a board never takes the words up into the band of the clock and the medal counter.
        const auto fit = [&](Vec2 at) {
            const Vec2 inside = area.clamp(at, size);
            return Vec2(inside.x, std::min(inside.y, highest));
        };
        place = keepClearOfBoards(place, words->getRenderedSize() * BEAT_SWELL, boards.list(), std::cref(fit));
    }
    setLocalPosition(Vec3(place.x, place.y, 0));
}

// The cut-in that follows the float.

void FishHitVorsyaUI::startIn(FishClassId fishClass, Ref<SceneObject> target) {
    FishHitUIBase::startIn(fishClass, target);
    updateTargetPos(true);
    playAnimation(AnimId::FishHitVorsya);
    targetingTime = 0.35f;
    targetOffsetX = 0;
}

void FishHitVorsyaUI::stateIn() {
    FishHitUIBase::stateIn();
    updateTargetPos(false);
}

void FishHitVorsyaUI::updateTargetPos(bool isFirst) {
    if ((!isFirst && targetingTime <= 0) || !attachTarget)
        return;
    const Vec3 at = attachTarget->getPosition();
    if (targetOffsetX == 0)
        targetOffsetX = at.x > 0 ? -3.f : 3.f;
    setPosition(at + Vec3(targetOffsetX, 0, 0));
    setLocalPositionZ(0);
    targetingTime -= FwGameTime::getDeltaTime();
}

// The director.

void FishHitUIController::setBoards(HudBoardList boards, HudBoardList afterAnEscape, HudBoardList ofTheFight) {
    for (const Ref<FishHitUIBase>& hit : fishHitUIs) {
        if (hit)
            hit->setBoards(boards);
        if (hit && hit != fishHitUIs[toIndex(HitType::Failed)])
            hit->setBoardsOfTheFight(ofTheFight);
    }
    if (const Ref<FishHitUIBase> failed = fishHitUIs[toIndex(HitType::Failed)]; failed && afterAnEscape)
        failed->setBoards([boards, afterAnEscape](std::vector<Ref<SceneObject>>& all) {
            if (boards)
                boards(all);
            afterAnEscape(all);
        });
    if (warningUI)
        warningUI->setBoards(std::move(boards));
}

void FishHitUIController::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("prefabs", prefabs).required("warning", warningPrefab);
}

void FishHitUIController::processAwake() {
    FwAnimUIBase::processAwake();
    stateCtrl.registerState(State::Producting, {this, &FishHitUIController::stateProducting});
    stateCtrl.registerState(State::End, {this, &FishHitUIController::stateEnd});
}

void FishHitUIController::processLoad() {
    FwAnimUIBase::processLoad();
    for (size_t i = 0; i < prefabs.size(); ++i)
        fishHitUIs[i] = FwUIManager::Instance()->instantiate<FishHitUIBase>(prefabs[i], this);
    // Made after the cut-ins, so that it is drawn over them when both are up for a frame.
    warningUI = FwUIManager::Instance()->instantiate<FishHitWarningUI>(warningPrefab, this);
}

bool FishHitUIController::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(fishHitUIs) && (!warningUI || warningUI->isScriptReady());
}

void FishHitUIController::processUpdate() {
    stateCtrl.update();
    standInFront(!(_isUnderAWindow && _isUnderAWindow()));
    if (warningUI)
        warningUI->setGivingWay(getShowingHitUI() != nullptr);
}

// A window that holds the play (its menu, the tips, a question) opens over the cut-ins, which stay where they are and
// wait with the play.
void FishHitUIController::callbackPauseScript(bool isPause) {
    FwAnimUIBase::callbackPauseScript(isPause);
    standInFront(!isPause && !(_isUnderAWindow && _isUnderAWindow()));
}

void FishHitUIController::standInFront(bool isInFront) {
    // Its own place among the canvases stands in front of the boards; without it, it is one with the screen's canvas.
    if (const Ref<Canvas> canvas = getSceneObject()->getComponent<Canvas>())
        canvas->overrideSorting = isInFront;
}

void FishHitUIController::warn(FishEscapeReason reason, Ref<SceneObject> attachTarget) {
    if (warningUI)
        warningUI->show(reason, attachTarget);
}

void FishHitUIController::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

Ref<FishHitUIBase> FishHitUIController::getFishHitUI(FishClassId fishClass) const {
    if (fishClass == FishClassId::Invalid)
        return fishHitUIs[toIndex(HitType::Failed)];
    const DataRecordFishClass* row = DataTableFishClass::find(fishClass);
    if (!row)
        return nullptr;
    return fishHitUIs[toIndex(row->is_monster ? HitType::Monster : HitType::Normal)];
}

void FishHitUIController::start(FishClassId fishClass, Ref<SceneObject> attachTarget, FishEscapeReason escapeReason) {
    currentHitUI = getFishHitUI(fishClass);
    if (fishClass == FishClassId::Invalid)
        if (const Ref<FishHitFailedUI> failed = currentHitUI.as<FishHitFailedUI>())
            failed->setReason(escapeReason);
    // Whatever was called out is over once the fight is.
    if (fishClass == FishClassId::Invalid && warningUI)
        warningUI->show(FishEscapeReason::None, nullptr);
    if (currentHitUI)
        currentHitUI->startIn(fishClass, attachTarget);
    else
        Problems::report("the hook cut-in has nothing to show for fish class {}", enumName(fishClass));
    stateCtrl.changeState(State::Producting);
}

void FishHitUIController::stateProducting() {
    // A fish that has nothing to show ends at once, and the lesson that waits for the cut-in still goes on.
    if (currentHitUI && !currentHitUI->isEnd())
        return;
    AppMobileTutorialStepMessage::sendMsg_setup(TutorialStep::Phase1_4_2_fish_hit_wait);
    stateCtrl.changeState(State::End);
}

}  // namespace tide
