#include "drive/autoplay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/game.h"
#include "arcade/result/result_ui.h"
#include "drive/pace.h"
#include "drive/session.h"
#include "drive/sight.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "flow/tutorial/mobile_tutorial_ui.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "messages/play/stage_mng_info_ai_message.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"
#include "player_data/packs/game_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"

namespace tide::drive {
namespace {

using SeatState = PlayerUnit::State;

/// A player does not touch every frame: a glance, a move, a glance.
constexpr int ThinkFrames = 6;
/// How far the thumb rubs the reel in a frame, in pixels, and how many frames it goes one way.
constexpr float RubPixels = 14;
constexpr int RubFrames = 3;
/// How often a thumb that reels in special time taps the skill button instead.
constexpr int SkillBeatFrames = 20;
/// Presses of the stage button at home before a player who is still there picks the next stage of the list, and
/// how many stages the list holds.
constexpr int StartPressesPerStage = 4;
constexpr int PlaqueCount = 7;

/// Any of these words in a button's name or text: what a player presses to say no, or to go on.
/// A common question's first button is its "no", in whatever language it is written.
constexpr std::string_view DeclineWords[] = {"No", "Decline", "Skip", "GameEnd", "Close", "Cancel", "Button1"};
/// The title's Start is found by its name, in whatever language it is written.
constexpr std::string_view GoOnWords[] = {"Ok", "OK", "Next", "Home", "Continue", "Close", "Tap", "Start"};

bool mentions(const SeenButton& button, std::span<const std::string_view> words) {
    return std::ranges::any_of(
        words, [&](std::string_view word) { return contains(button.name, word) || contains(button.text, word); });
}

/// The buttons that close a help page or move a guide's words on.
bool isReadingButton(const SeenButton& button) {
    return button.name == "Close" || button.name == "Next" || button.name == "TapScreen";
}

/// A guide's words are up: the whole screen waits for a tap.
bool isGuideSpeaking(const SeenButton& button) {
    return button.name == "TapScreen";
}

/// Whether a player can see the object: it is active, and no group above it has faded it out.
bool isSeen(const SceneObject& object) {
    if (!object.isActiveInHierarchy())
        return false;
    for (const SceneObject* at = &object; at; at = at->getParent().get()) {
        const Ref<CanvasGroup> group = at->getComponent<CanvasGroup>();
        if (group && group->alpha <= 0)
            return false;
    }
    return true;
}

/// Where the lesson's hand points now, in pixels from the top left; nothing while it is away, or faded out, as it
/// stands at the title before the first lesson.
std::optional<Vec2> handPoint() {
    const Ref<MobileTutorialSetHandUI> hand = World::get().findComponent<MobileTutorialSetHandUI>();
    if (!hand || hand->isEnd() || !isSeen(*hand->getSceneObject()))
        return std::nullopt;
    const Ref<Canvas> canvas = hand->getSceneObject()->getComponentInParent<Canvas>();
    if (!canvas || !canvas->rootCanvas().camera)
        return std::nullopt;
    return flipped(Vec2(canvas->rootCanvas().camera->worldToScreenPoint(hand->getSceneObject()->getPosition())));
}

/// The control that the lesson's hand points at: the one nearest to its finger.
std::optional<SeenButton> pointedButton() {
    constexpr float Reach = 200;  // pixels: a hand stands beside what it points at, never further
    const std::optional<Vec2> finger = handPoint();
    if (!finger)
        return std::nullopt;
    std::optional<SeenButton> nearest;
    for (const SeenButton& button : seeButtons()) {
        const float distance = glm::distance(button.position, *finger);
        if (button.name != "TutorialSkip" && distance < Reach &&
            (!nearest || distance < glm::distance(nearest->position, *finger)))
            nearest = button;
    }
    return nearest;
}

/// The play's result is still counting up: a player watches it to the end before tapping on.
bool isResultComing() {
    const Ref<ResultUI> result = World::get().findComponent<ResultUI>();
    return result && result->getSceneObject()->isActiveInHierarchy() && !result->isStay() && !result->isEnd();
}

/// Whether a lesson of the tutorial is being played.
bool isInLesson() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isTutorialMode();
}

/// Whether a new player's tutorial is running, in a lesson or at home.
bool isInTutorial() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial && (tutorial->isTutorialMode() || tutorial->isFirstTutorial());
}

std::optional<SeenButton> firstButton(const std::function<bool(const SeenButton&)>& test) {
    for (const SeenButton& button : seeButtons()) {
        if (test(button))
            return button;
    }
    return std::nullopt;
}

/// Where the thumb goes for a place on the water.
std::optional<Vec2> onScreen(Vec3 water) {
    const Ref<FwCameraManager> cameras = FwCameraManager::Instance();
    const Ref<FwCamera> camera = cameras ? cameras->getFwCamera(CameraType::Main) : nullptr;
    if (!camera)
        return std::nullopt;
    return flipped(Vec2(camera->worldToScreenPoint(water)));
}

/// A shadow near the middle, where a cast lands easily; the middle itself when no fish swims.
Vec3 castTarget(int cast) {
    AppStageMngInfoAIMessage shadows;
    shadows.send();
    shadows.areaCheckList(4, 3);
    if (shadows.getFishListCount() > 0) {
        const auto* fish = shadows.fishList[static_cast<size_t>(cast) % shadows.fishList.size()];
        return fish->getFishBasePosition();
    }
    return {std::sin(float(cast)) * 1.5f, 0, 1};
}

class Player {
public:
    Player(Session& session, const AutoplayGoal& goal) : _session(session), _goal(goal) {}

    bool isGoalReached() const {
        switch (_goal.kind) {
            case AutoplayGoal::Kind::Screen: return currentScreen() == _goal.screen && !isScreenCovered();
            case AutoplayGoal::Kind::TutorialDone:
                // Done once the whole tutorial is over, its lessons at home too, and its last help has been read.
                return isTutorialDone() && !isScreenCovered() && !firstButton(isReadingButton);
            case AutoplayGoal::Kind::TutorialStep: {
                const Ref<TutorialManager> tutorial = TutorialManager::Instance();
                return tutorial && isInTutorial() && enumName(tutorial->getTutorialStep()) == _goal.screen;
            }
            case AutoplayGoal::Kind::Text: return seesText(_goal.screen);
            case AutoplayGoal::Kind::Catch: return _hasLanded;
            case AutoplayGoal::Kind::Result: {
                // The play is over once it has handed its end back to its screen.
                const Ref<StageManager> stage = World::get().findComponent<StageManager>();
                return _hasPlayed && (!stage || (stage->getState() == StageManager::State::gameEnd &&
                                                 stage->getPhase() >= StageManager::GameEndReportedPhase));
            }
        }
        return false;
    }

    void step() {
        const Ref<StageManager> stage = World::get().findComponent<StageManager>();
        _hasPlayed |= stage && stage->getState() == StageManager::State::normal;
        const PlayerUnit* seat = stage ? stage->getPlayerUnit(0) : nullptr;
        if (seat)
            watchCatches(*seat);
        // In a lesson the guides speak in the middle of a fight, and the fight waits for them.
        const bool isLesson = isInLesson();
        if (isLesson && firstButton(isGuideSpeaking)) {
            releaseReel();
            if (++_frame % ThinkFrames == 0)
                return tapFirst(isGuideSpeaking);
            return _session.wait();
        }
        // The lesson's hand shows what to press; the reel it points at is held, as below.
        if (const auto pointed = isInTutorial() ? pointedButton() : std::nullopt;
            pointed && !contains(pointed->name, "Reel")) {
            releaseReel();
            if (++_frame % ThinkFrames == 0)
                return _session.tap(pointed->position);
            return _session.wait();
        }
        if (seat && seat->getState() == SeatState::Reel && seat->isHooking()) {
            // A help page that opens in the middle of a fight covers the reel and holds the play until it is read.
            const bool isReelCovered = !firstButton([](const SeenButton& seen) { return contains(seen.name, "Reel"); });
            if (isReelCovered && firstButton(isReadingButton)) {
                releaseReel();
                if (++_frame % ThinkFrames == 0)
                    return tapFirst(isReadingButton);
                return _session.wait();
            }
            // A lesson's special time and its ultra skills ask for the skill button, which costs nothing then: now
            // and then the thumb leaves the reel for it.
            const bool isSkillFree = seat->isPlaySpecialTime() || seat->isPlayUltraStone();
            const bool wantsSkill = (isLesson && isSkillFree) || (!isLesson && _goal.usesSkills);
            if (wantsSkill && Time::frameCount() % SkillBeatFrames == 0) {
                if (const auto skill =
                        firstButton([](const SeenButton& seen) { return contains(seen.name, "Skill"); })) {
                    releaseReel();
                    return _session.tap(skill->position);
                }
            }
            return reel();
        }
        releaseReel();
        if (++_frame % ThinkFrames != 0) {
            _session.wait();
            return;
        }
        if (isResultComing())
            return _session.wait();
        if (const auto advert = firstButton([](const SeenButton& seen) { return seen.name == "AdvertClose"; }))
            return _session.tap(advert->position);
        // A device in a language that the game does not speak asks for one at the first start: OK waits for a choice,
        // and the player picks the first of the list.
        if (currentScreen() == "Starting" && !_hasChosenLanguage) {
            if (const auto english = findButton("English")) {
                _hasChosenLanguage = true;
                return _session.tap(english->position);
            }
        }
        // A new player who wants to fish agrees to the terms rather than closing them.
        if (const auto agree = firstButton([](const SeenButton& seen) { return seen.name == "Agree"; }))
            return _session.tap(agree->position);
        // A help page or a guide's words stop the play until they are read, as a player does.
        if (const auto help = firstButton([](const SeenButton& seen) { return isReadingButton(seen); }))
            return _session.tap(help->position);
        if (!seat && wantsToPlay() && currentScreen() == "Home" && !isScreenCovered() && startPlay())
            return;
        // Out of a play a question with no way on is answered no, as a player in a hurry to fish does.
        if (!seat || isScreenCovered())
            return pressFirstOf(GoOnWords, DeclineWords);
        if (stage->getState() == StageManager::State::result || stage->getStagePhase() == AppDef::StagePhase::Finish)
            return pressFirstOf(DeclineWords, GoOnWords);
        switch (seat->getState()) {
            case SeatState::RodNotSelect:
            case SeatState::RodSelect: return pickRod();
            case SeatState::RodConfirmThrow:
                if (_goal.lateRodSeconds > 0 && stage->getRemainingTime() <= _goal.lateRodSeconds)
                    return _session.wait();
                return cast();
            default: _session.wait();
        }
    }

private:
    /// For a catch as the goal: the class of the fish that fights now, and whether the seat has landed one of the
    /// goal's class, as its count of landed fish grows once the fight is over.
    void watchCatches(const PlayerUnit& seat) {
        if (seat.isHooking()) {
            if (!_wasHooking)
                _landedBefore = seat.getFishIndex();
            _fightClass = std::string(enumName(seat.getHookingFishClass()));
        } else if (seat.getFishIndex() > _landedBefore && (_goal.screen.empty() || _fightClass == _goal.screen)) {
            _hasLanded = true;
        }
        _wasHooking = seat.isHooking();
    }

    /// Whether the goal lies in a play that has not been played yet. Words are looked for in plays.
    bool wantsToPlay() const {
        return ((_goal.kind == AutoplayGoal::Kind::Result || _goal.kind == AutoplayGoal::Kind::Catch) && !_hasPlayed) ||
               _goal.kind == AutoplayGoal::Kind::Text ||
               (_goal.kind == AutoplayGoal::Kind::Screen && _goal.screen == "FishingArcade");
    }

    /// At home, goes fishing on the stage that the board shows; a stage that is not open yet does not start, and
    /// after a few presses the next stage of the list is chosen instead. Out of medals, the offer of medals for an
    /// advert is taken. False when there is nothing here to press.
    bool startPlay() {
        if (const auto offer = firstButton([](const SeenButton& seen) { return seen.name == "Get"; })) {
            _session.tap(offer->position);
            return true;
        }
        const auto start = firstButton([](const SeenButton& seen) { return seen.name == "StageButton"; });
        if (!start)
            return false;
        if (++_startPresses % StartPressesPerStage != 0) {
            _session.tap(start->position);
            return true;
        }
        const int plaque = _startPresses / StartPressesPerStage - 1;
        if (const auto next = findButton("Plaque" + std::to_string(plaque % PlaqueCount))) {
            _session.tap(next->position);
            return true;
        }
        _session.tap(start->position);
        return true;
    }

    void tapFirst(bool (*test)(const SeenButton&)) {
        if (const auto button = firstButton(test))
            _session.tap(button->position);
        else
            _session.wait();
    }

    /// A button that mentions one of the first words, or else one of the second, in the same glance: a frame spent
    /// between the two looks would find a button that came up meanwhile, such as the close button of the terms
    /// before their Agree could be seen.
    void pressFirstOf(std::span<const std::string_view> first, std::span<const std::string_view> second) {
        for (const auto words : {first, second}) {
            if (const auto button = firstButton([&](const SeenButton& seen) { return mentions(seen, words); }))
                return _session.tap(button->position);
        }
        _session.wait();
    }

    /// The cheapest rod on the strip, or the one that the goal names by its rank: each shows what a cast costs.
    void pickRod() {
        std::vector<std::pair<int, SeenButton>> rods;
        for (const SeenButton& button : seeButtons()) {
            if (!contains(button.name, "rod") && !contains(button.name, "Rod"))
                continue;
            const int cost = static_cast<int>(parseInteger(button.text).value_or(std::numeric_limits<int>::max()));
            rods.emplace_back(cost, button);
        }
        std::ranges::stable_sort(rods, {}, &std::pair<int, SeenButton>::first);
        if (rods.empty())
            return _session.wait();
        _session.tap(rods[std::min(static_cast<size_t>(std::max(_goal.rodRank, 0)), rods.size() - 1)].second.position);
    }

    void cast() {
        if (const std::optional<Vec2> place = onScreen(castTarget(_casts++)))
            _session.tap(*place);
        else
            _session.wait();
    }

    /// Holds the reel and rubs it, as a thumb does.
    void reel() {
        const auto button = firstButton([](const SeenButton& seen) { return contains(seen.name, "Reel"); });
        if (!button) {
            _session.wait();
            return;
        }
        if (!_session.isDown()) {
            _session.down(button->position);
            return;
        }
        // The thumb moves every frame, to and fro across the handle.
        const int turn = isInLesson() ? 1 : RubFrames;
        const int step = ++_rub % (2 * turn);
        const float side = static_cast<float>(step < turn ? step : 2 * turn - step) - static_cast<float>(turn) / 2;
        _session.move(button->position + Vec2(side * RubPixels, 0));
    }

    void releaseReel() {
        if (_session.isDown())
            _session.up();
    }

    Session& _session;
    AutoplayGoal _goal;
    int _frame = 0;
    int _casts = 0;
    int _rub = 0;
    int _startPresses = 0;
    bool _hasPlayed = false;
    bool _hasChosenLanguage = false;
    bool _wasHooking = false;
    bool _hasLanded = false;
    int _landedBefore = std::numeric_limits<int>::max();
    std::string _fightClass;
};

}  // namespace

std::string autoplay(Session& session, const AutoplayGoal& goal, int maxFrames) {
    Player player(session, goal);
    const int64_t start = Time::frameCount();
    // The pace is written down after each frame, whatever the player did in it; the hook is given back at the end.
    const std::function<void()> afterFrame = session.afterFrame;
    if (goal.pace) {
        session.afterFrame = [&afterFrame, pace = goal.pace] {
            if (afterFrame)
                afterFrame();
            pace->observe();
        };
    }
    const auto restore = [&] { session.afterFrame = afterFrame; };
    while (!player.isGoalReached()) {
        if (Time::frameCount() - start >= maxFrames) {
            restore();
            return "the goal was not reached within " + std::to_string(maxFrames) + " frames";
        }
        if (!session.engine().isRunning()) {
            restore();
            return "the game has quit";
        }
        player.step();
    }
    restore();
    if (session.isDown())
        session.up();
    return {};
}

std::optional<SeenButton> declineButton() {
    return firstButton([](const SeenButton& seen) { return mentions(seen, DeclineWords); });
}

std::optional<SeenButton> goOnButton() {
    return firstButton([](const SeenButton& seen) { return mentions(seen, GoOnWords); });
}

}  // namespace tide::drive
