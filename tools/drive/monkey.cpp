#include "drive/monkey.h"

#include <fmt/ranges.h>

#include <deque>
#include <utility>

#include "app/game.h"
#include "drive/autoplay.h"
#include "drive/session.h"
#include "drive/sight.h"
#include "engine/core/problems.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "framework/input/fw_input_def.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"

namespace tide::drive {
namespace {

/// How often the monkey shows that home can be reached, and how long it may take: a whole play and its result fit.
constexpr int64_t HomingInterval = 9000;
constexpr int64_t HomingPatience = 40'000;
/// How long the monkey plays properly on its way home before it looks round again.
constexpr int AutoplaySlice = 600;
/// How many presses a player going home makes after a stretch of play in which the clock stood still.
constexpr int LookRoundPresses = 12;
/// How long a player going home looks at what a press did.
constexpr int LookFrames = 20;
/// What the report keeps of the actions before a fault.
constexpr size_t RememberedActions = 16;
/// A quick thumb: the most presses in a row, and the frames between two of them.
constexpr int QuickPressesMost = 5;
constexpr int QuickPressGapMost = 6;

constexpr Service FailingServices[] = {Service::Adverts, Service::Cloud, Service::Web, Service::Storage};
constexpr std::string_view ServiceNames[] = {"adverts", "cloud", "web", "storage"};

/// What a player presses to leave whatever is in front of them, most wanted first. A name or a whole text.
constexpr std::string_view WayHomeWords[] = {"AdvertClose", "Close",    "Cancel", "No",    "Skip",
                                             "Back",        "Home",     "OK",     "Ok",    "Next",
                                             "TapScreen",   "Continue", "Agree",  "Start", "Yes"};

bool isCalled(const SeenButton& button, std::string_view word) {
    return button.name == word || button.text == word;
}

using FwInputDef::InputAction;

/// What a player presses on a developers' screen, which answers the pad alone, to leave it: mostly B, which backs out
/// of each; now and then A or Plus, which carry an opening or a question on to where B works, and left, which moves
/// to the Yes of a question.
constexpr InputAction PadWayHome[] = {InputAction::B, InputAction::B, InputAction::B,    InputAction::B,
                                      InputAction::A, InputAction::A, InputAction::Left, InputAction::Plus};

/// The developer menu's first page and its lines, as the screen shows them: "[Developer Menu]" over one text of the
/// page's items, the chosen one marked "> ".
struct DeveloperMenuSight {
    bool isFirstPage = false;
    std::optional<int> chosen;
    std::optional<int> home;
};

DeveloperMenuSight seeDeveloperMenu() {
    DeveloperMenuSight sight;
    for (const std::string& text : seeTexts()) {
        if (text == "[Developer Menu]")
            sight.isFirstPage = true;
        if (!contains(text, "\n"))
            continue;
        int index = 0;
        for (const std::string_view line : split(text, '\n')) {
            if (line.starts_with("> "))
                sight.chosen = index;
            if (line.size() > 2 && line.substr(2) == "Home")
                sight.home = index;
            ++index;
        }
    }
    return sight;
}

class Monkey {
public:
    Monkey(Session& session, uint64_t seed, int64_t frames) : _session(session), _random(seed), _frames(frames) {}

    MonkeyReport run() {
        // The play's clock is watched in every frame, not only between actions: one long action can run the clock
        // through a whole phase and back to the second it showed before, which is no stop. The hook is given back.
        const std::function<void()> afterFrame = _session.afterFrame;
        _session.afterFrame = [this, &afterFrame] {
            if (afterFrame)
                afterFrame();
            watchClock();
        };
        int64_t sinceHoming = 0;
        while (_report.frames < _frames && _report.fault.empty()) {
            const int64_t before = _report.frames;
            if (sinceHoming >= HomingInterval) {
                goHome();
                sinceHoming = 0;
            } else {
                act();
            }
            check();
            sinceHoming += _report.frames - before;
            if (!_report.fault.empty() || !keepGameRunning())
                break;
        }
        _session.afterFrame = afterFrame;
        return _report;
    }

private:
    // The actions.
    void act() {
        ++_report.actions;
        ++_report.actionsByScreen[currentScreen()];
        const int roll = _random.range(0, 100);
        if (roll < 34)
            tapButton();
        else if (roll < 44)
            tapAnywhere();
        else if (roll < 48)
            pressPad();
        else if (roll < 54)
            drag();
        else if (roll < 59)
            hold();
        else if (roll < 66)
            pressBack();
        else if (roll < 76)
            rest();
        else if (roll < 86)
            playProperly();
        else if (roll < 89)
            leaveForAWhile();
        else if (roll < 92)
            moveClock();
        else if (roll < 97)
            toggleFailure();
        else if (roll < 98)
            typeWords();
        else if (roll < 99)
            turnWheel();
        else
            pinch();
    }

    Vec2 anywhere() {
        const Vec2 size = Screen::size();
        return {std::floor(_random.range(0.0f, size.x)), std::floor(_random.range(0.0f, size.y))};
    }

    void tapButton() {
        const std::vector<SeenButton> buttons = seeButtons();
        // With nothing to touch, as on a developers' screen, which answers the pad alone, the pad is as likely.
        if (buttons.empty())
            return _random.range(0, 2) == 0 ? pressPad() : tapAnywhere();
        const SeenButton& button = buttons[static_cast<size_t>(_random.range(0, static_cast<int>(buttons.size())))];
        note("tap " + button.name);
        frames([&] { _session.tap(button.position); });
        // Now and then the thumb goes on at once, as fast as a player can, at whatever has come up meanwhile: panels
        // on their way in or out meet presses that a patient player never makes.
        if (_random.range(0, 3) == 0)
            tapQuickly();
    }

    void tapQuickly() {
        const int presses = _random.range(1, QuickPressesMost + 1);
        for (int press = 0; press < presses; ++press) {
            const int gap = _random.range(0, QuickPressGapMost + 1);
            frames([&] { _session.wait(gap); });
            const std::vector<SeenButton> buttons = seeButtons();
            if (buttons.empty() || !_session.engine().isRunning())
                return;
            const SeenButton& button = buttons[static_cast<size_t>(_random.range(0, static_cast<int>(buttons.size())))];
            note(fmt::format("wait {}, tap {}", gap, button.name));
            frames([&] { _session.tap(button.position); });
        }
    }

    void tapAnywhere() {
        const Vec2 place = anywhere();
        note(fmt::format("tap {} {}", place.x, place.y));
        frames([&] { _session.tap(place); });
    }

    void drag() {
        const Vec2 from = anywhere();
        const Vec2 to = anywhere();
        const int steps = _random.range(2, 12);
        note(fmt::format("drag {} {} to {} {}", from.x, from.y, to.x, to.y));
        frames([&] {
            _session.down(from);
            for (int step = 1; step <= steps; ++step)
                _session.move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
            _session.up();
        });
    }

    void hold() {
        const Vec2 place = anywhere();
        const int length = _random.range(5, 120);
        note(fmt::format("hold {} {} for {}", place.x, place.y, length));
        frames([&] {
            _session.down(place);
            _session.wait(length);
            if (_session.isDown())
                _session.up();
        });
    }

    void pressBack() {
        note("back");
        frames([&] { _session.send(KeyPress{Key::Escape}); });
    }

    void rest() {
        const int length = _random.range(1, 180);
        note(fmt::format("wait {}", length));
        frames([&] { _session.wait(length); });
    }

    void playProperly() {
        const int length = _random.range(300, 4000);
        note(fmt::format("autoplay for {}", length));
        frames([&] { autoplay(_session, {AutoplayGoal::Kind::Screen, "Home"}, length); });
    }

    void leaveForAWhile() {
        const int length = _random.range(1, 60);
        const int seconds = _random.range(0, 3) == 0 ? _random.range(60, 200'000) : 0;
        note(fmt::format("background for {} frames and {} s", length, seconds));
        frames([&] {
            _session.send(LifeCycleEvent::Background);
            _session.platform().clock().moveDate(TimeSpan::fromSeconds(seconds));
            _session.wait(length);
            _session.send(LifeCycleEvent::Foreground);
        });
    }

    void moveClock() {
        // Mostly minutes and hours; now and then days, as a player who comes back next week.
        const int seconds = _random.range(0, 4) == 0 ? _random.range(86'400, 864'000) : _random.range(1, 20'000);
        note(fmt::format("clock +{}", seconds));
        _session.platform().clock().moveDate(TimeSpan::fromSeconds(seconds));
        frames([&] { _session.wait(); });
    }

    void toggleFailure() {
        const size_t which = static_cast<size_t>(_random.range(0, static_cast<int>(std::size(FailingServices))));
        // Failures pass more often than they come, so that the game is mostly whole.
        const bool fails = _random.range(0, 3) == 0;
        note(fmt::format("fail {} {}", ServiceNames[which], fails ? "on" : "off"));
        _session.platform().failures().set(FailingServices[which], fails);
        frames([&] { _session.wait(); });
    }

    void typeWords() {
        constexpr std::string_view Words[] = {"Minnow", "釣り人", "낚시꾼",
                                              "渔夫",   "x",      "A very long name for a sailor"};
        const std::string_view words = Words[static_cast<size_t>(_random.range(0, static_cast<int>(std::size(Words))))];
        note(fmt::format("type \"{}\"", words));
        frames([&] { _session.send(TextEntry{std::string(words)}); });
    }

    void turnWheel() {
        const Vec2 place = anywhere();
        const float notches = _random.range(-6.0f, 6.0f);
        note(fmt::format("wheel {} {} {}", place.x, place.y, notches));
        frames([&] { _session.turnWheel(place, notches); });
    }

    /// A button of the first pad, as a desktop's pad or keyboard presses it; now and then a direction held a while.
    void pressPad() {
        constexpr InputAction Buttons[] = {
            InputAction::A,     InputAction::B,     InputAction::X,          InputAction::Y,
            InputAction::L,     InputAction::R,     InputAction::ZL,         InputAction::ZR,
            InputAction::Plus,  InputAction::Minus, InputAction::Left,       InputAction::Up,
            InputAction::Right, InputAction::Down,  InputAction::StickLLeft, InputAction::StickLUp};
        const InputAction button = Buttons[static_cast<size_t>(_random.range(0, static_cast<int>(std::size(Buttons))))];
        const FwInputDef::Binding binding = *FwInputDef::getBinding(button);
        const int held = _random.range(0, 4) == 0 ? _random.range(2, 60) : 0;
        note(held ? fmt::format("pad {} held for {}", enumName(button), held)
                  : fmt::format("pad {}", enumName(button)));
        frames([&] {
            if (!held)
                return _session.pressPad(binding.control, binding.direction);
            _session.send(PadChange{0, binding.control, binding.direction});
            _session.wait(held);
            _session.send(PadChange{0, binding.control, 0});
        });
    }

    void pinch() {
        const float ratio = _random.range(0.4f, 2.5f);
        note(fmt::format("pinch {}", ratio));
        frames([&] { _session.pinch(ratio); });
    }

    // Going home.
    /// With every service working again, presses what leads out of each screen until home is in front.
    void goHome() {
        ++_report.homings;
        note("go home");
        for (const Service service : FailingServices)
            _session.platform().failures().set(service, false);
        const int64_t start = _report.frames;
        while (!isHome()) {
            if (_report.frames - start >= HomingPatience) {
                fail(fmt::format("home was not reached within {} frames", HomingPatience));
                return;
            }
            stepTowardsHome();
            check();
            if (!_report.fault.empty() || !keepGameRunning())
                return;
        }
    }

    static bool isHome() { return currentScreen() == "Home" && !isScreenCovered(); }

    void stepTowardsHome() {
        // A play is played to its end; but a prompt that it does not know, such as the one that ends a play early,
        // is answered as any other screen's buttons are.
        // A page over a running play, such as its help, stops its clock and is not for playing: when the clock
        // stood still through a stretch of play, the player looks round and presses for a while instead.
        const int roll = _random.range(0, 10);
        const Ref<StageManager> stage = World::get().findComponent<StageManager>();
        if (stage && roll < 6 && _lookRoundPresses == 0) {
            frames([&] { autoplay(_session, {AutoplayGoal::Kind::Screen, "Home"}, AutoplaySlice); });
            // The clock stood through the whole stretch; a play that has ended meanwhile has none.
            if (_clockWatch.framesStill() >= AutoplaySlice)
                _lookRoundPresses = LookRoundPresses;
            return;
        }
        _lookRoundPresses = std::max(_lookRoundPresses - 1, 0);
        // The developer menu is left by its own line to home, which is chosen and decided by pad.
        if (currentScreen() == "DeveloperMenu" && !isScreenCovered())
            return stepThroughDeveloperMenu();
        const std::vector<SeenButton> buttons = seeButtons();
        // Mostly the likeliest way out; sometimes something else, so that no loop of two screens holds it forever.
        if (roll < 7) {
            for (const std::string_view word : WayHomeWords) {
                const auto button =
                    std::ranges::find_if(buttons, [&](const SeenButton& seen) { return isCalled(seen, word); });
                if (button != buttons.end())
                    return pressAndLook(button->position);
            }
            // No button says the way out, as on a list of a developers' screen: there the back key or B mostly is.
            if (!stage && _random.range(0, 2) == 0)
                return pressBackOrPad();
        }
        if (roll < 9 && !buttons.empty()) {
            const SeenButton& button = buttons[static_cast<size_t>(_random.range(0, static_cast<int>(buttons.size())))];
            return pressAndLook(button.position);
        }
        pressBackOrPad();
    }

    /// The back key or the pad, which developers' screens answer alone.
    void pressBackOrPad() {
        if (_random.range(0, 3) == 0)
            return frames([&] {
                _session.send(KeyPress{Key::Escape});
                _session.wait(LookFrames);
            });
        padAndLook(PadWayHome[static_cast<size_t>(_random.range(0, static_cast<int>(std::size(PadWayHome))))]);
    }

    /// On its first page the cursor is walked to "Home", which is decided; any other page is backed out of.
    void stepThroughDeveloperMenu() {
        const DeveloperMenuSight sight = seeDeveloperMenu();
        if (!sight.isFirstPage || !sight.chosen || !sight.home)
            return padAndLook(InputAction::B);
        if (*sight.chosen == *sight.home)
            return padAndLook(InputAction::A);
        padAndLook(*sight.chosen < *sight.home ? InputAction::Down : InputAction::Up);
    }

    /// A press of the first pad's button, and a look at what it did.
    void padAndLook(InputAction button) {
        const FwInputDef::Binding binding = *FwInputDef::getBinding(button);
        frames([&] {
            _session.pressPad(binding.control, binding.direction);
            _session.wait(LookFrames);
        });
    }

    /// The seconds left of a play that is running to its end; nothing when the clock has no reason to move.
    static std::optional<int> runningClock(const StageManager& stage) {
        if (stage.getState() != StageManager::State::normal || stage.getRemainingTime() <= 0)
            return std::nullopt;
        return stage.getRemainingTime();
    }

    /// A player waits to see what a press did before the next.
    void pressAndLook(Vec2 position) {
        frames([&] {
            _session.tap(position);
            _session.wait(LookFrames);
        });
    }

    // The rules.
    void check() {
        if (!Application::failure().empty())
            return fail("the game stopped: " + Application::failure());
        if (!Problems::all().empty())
            return fail("a problem: " + Problems::all().front());
        if (playerMedals() < 0)
            return fail(fmt::format("the player has {} medals", playerMedals()));
        const Ref<StageManager> stage = World::get().findComponent<StageManager>();
        const PlayerUnit* seat = stage ? stage->getPlayerUnit(0) : nullptr;
        if (seat && seat->getCoinCount() < 0)
            return fail(fmt::format("the seat has {} medals", seat->getCoinCount()));
        if (!_stillClockFault.empty())
            fail(_stillClockFault);
    }

    /// After every frame. Nothing is over the play while its menu button is in reach.
    void watchClock() {
        ++_watchedFrames;
        // The play is looked for only now and then, as a search of the whole world in every frame is dear.
        if (!_watchedStage && _watchedFrames % StillClockWatch::LookInterval == 0)
            _watchedStage = World::get().findComponent<StageManager>();
        const std::optional<int> clock = _watchedStage ? runningClock(*_watchedStage) : std::nullopt;
        const auto fault = _clockWatch.see(clock, [] { return findButton("Menu").has_value(); });
        if (fault && _stillClockFault.empty())
            _stillClockFault = *fault;
    }

    /// A game that the player has quit is started again; false when it was told to stop from outside.
    bool keepGameRunning() {
        if (_session.engine().isRunning())
            return true;
        if (Application::isQuitSignalled())
            return false;
        ++_report.relaunches;
        note("relaunch");
        _session.relaunch();
        return true;
    }

    void fail(const std::string& what) {
        _report.fault =
            fmt::format("{} after {} frames; screen: {}{}; the last actions: {}", what, _report.frames, currentScreen(),
                        isScreenCovered() ? " (covered)" : "", fmt::join(_lastActions, ", "));
    }

    void note(std::string action) {
        _lastActions.push_back(std::move(action));
        if (_lastActions.size() > RememberedActions)
            _lastActions.pop_front();
    }

    /// Runs an action and counts the frames that it took.
    template <class Action>
    void frames(Action&& action) {
        const int64_t before = Time::frameCount();
        action();
        const int64_t after = Time::frameCount();
        // A game that quit in the middle is counted up to its end.
        _report.frames += std::max<int64_t>(after - before, 1);
    }

    Session& _session;
    Random _random;
    int64_t _frames;
    MonkeyReport _report;
    std::deque<std::string> _lastActions;
    int _lookRoundPresses = 0;
    StillClockWatch _clockWatch;
    int64_t _watchedFrames = 0;       ///< Every frame that the session has run for the monkey.
    std::string _stillClockFault;     ///< Found in a frame, reported after the action.
    Ref<StageManager> _watchedStage;  ///< The play whose clock is watched; null once it has gone.
};

}  // namespace

std::optional<std::string> StillClockWatch::see(std::optional<int> clock, const std::function<bool()>& isOpenToPlay) {
    ++_frame;
    if (!clock || clock != _clock) {
        _clock = clock;
        _shownSince = _openSince = _frame;
        _isReported = false;
        return std::nullopt;
    }
    if (framesStill() % LookInterval != 0)
        return std::nullopt;
    if (!isOpenToPlay()) {
        _openSince = _frame;
        return std::nullopt;
    }
    const int64_t open = _frame - _openSince;
    if (open <= Patience || std::exchange(_isReported, true))
        return std::nullopt;
    return fmt::format("the play's clock has stood at {} s for {} frames with nothing open over the play", *clock,
                       open);
}

MonkeyReport monkey(Session& session, uint64_t seed, int64_t frames) {
    return Monkey(session, seed, frames).run();
}

}  // namespace tide::drive
