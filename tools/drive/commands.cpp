/*
 * Runs the commands that drive the game: each function reads its words, acts on the Session and
 * answers with a Value. Words that make no sense give an empty answer before anything is done to
 * the game, while a command that was understood but did not work out answers with `failure`. The
 * table near the end ties each name to its function and usage text, and callers reach the
 * functions through it alone.
 */
#include "drive/commands.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "app/game.h"
#include "drive/autoplay.h"
#include "drive/game_state.h"
#include "drive/monkey.h"
#include "drive/pace.h"
#include "drive/session.h"
#include "drive/sight.h"
#include "engine/core/named_enum.h"
#include "engine/core/problems.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/serial/json.h"
#include "framework/input/fw_input_def.h"

namespace tide::drive {
namespace {

// Frames that `until` waits when its third argument is left out.
constexpr int DefaultPatience = 3600;
constexpr double LargestNumber = 1e11;  // As seconds, more than three thousand years.

// The whole word has to be a number: `from_chars` stops at the first character that it cannot
// read, so "12px" leaves `end` short of the word's end and gives nothing. It does read "inf" and
// "nan", which `isfinite` then refuses.
std::optional<double> toNumber(std::string_view word) {
    // `from_chars` takes a leading minus but no plus, so the plus is dropped first.
    if (word.starts_with('+'))
        word.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    return error == std::errc() && end == word.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// A word that is no integer becomes -1 and so fails the same range check as a negative count. Zero
// passes; a number above INT_MAX gives nothing, as the cast to int would change it.
std::optional<int> toCount(std::string_view word) {
    const int64_t count = parseInteger(word).value_or(-1);
    return count >= 0 && count <= INT_MAX ? std::optional(static_cast<int>(count)) : std::nullopt;
}

/// The only argument, as a number of a sensible size.
std::optional<double> soleNumber(Arguments arguments) {
    // Any other count of arguments gives nothing too, so the callers need no check of their own.
    const auto number = arguments.size() == 1 ? toNumber(arguments[0]) : std::nullopt;
    return number && std::abs(*number) <= LargestNumber ? number : std::nullopt;
}

// Takes exactly two words, each passed on as a span of one so that it meets the limits of
// `soleNumber`. The second is read only when the first was good, so a value in `y` vouches for
// both.
std::optional<Vec2> toPosition(Arguments arguments) {
    const auto x = arguments.size() == 2 ? soleNumber(arguments.first(1)) : std::nullopt;
    const auto y = x ? soleNumber(arguments.last(1)) : std::nullopt;
    return y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

// The word has to match a choice exactly, in upper and lower case too; an unknown one gives
// nothing, which the commands answer as a usage error.
template <class T>
std::optional<T> choose(std::string_view word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    const auto choice = std::ranges::find(choices, word, &std::pair<std::string_view, T>::first);
    return choice == choices.end() ? std::nullopt : std::optional(choice->second);
}

/// A failure that also says where the game stands, which is most of finding out why.
Value failureInView(const std::string& error) {
    std::vector<std::string> names;
    for (const SeenButton& button : seeButtons())
        names.push_back(button.name);
    // `fmt::join` only refers to what it joins, so `names` is a local and the list of what is
    // loading has to last until the whole text is made.
    return failure(fmt::format("{}; screen: {}{}; buttons: [{}]; still loading: [{}]", error, currentScreen(),
                               isScreenCovered() ? " (covered)" : "", fmt::join(names, ", "),
                               fmt::join(stillLoading(), ", ")));
}

// Zero frames is a valid count and is passed on as it is.
Answer wait(Session& session, Arguments arguments) {
    const auto frames = arguments.size() == 1 ? toCount(arguments[0]) : std::nullopt;
    if (!frames)
        return {};
    session.wait(*frames);
    return success();
}

// The first word picks a test, the second is what the test looks for, and the third is the
// patience: `until button OK 120` asks for a button "OK" within 120 frames. Running out of
// patience is a failure that tells what was in view instead.
Answer until(Session& session, Arguments arguments) {
    if (arguments.size() < 2 || arguments.size() > 3)
        return {};
    // The lambdas capture nothing, so they turn into plain function pointers and can stand in one
    // list with `seesText`.
    const auto isMet = choose<bool (*)(const std::string&)>(
        arguments[0],
        {{"screen", [](const std::string& name) { return currentScreen() == name && !isScreenCovered(); }},
         {"uncovering", [](const std::string& name) { return currentScreen() == name && isScreenUncovering(); }},
         {"button", [](const std::string& name) { return findButton(name).has_value(); }},
         {"text", seesText}});
    // A third word that is no count leaves this empty and ends in a usage error; it does not fall
    // back to the default.
    const auto patience = arguments.size() == 3 ? toCount(arguments[2]) : DefaultPatience;
    if (!isMet || !patience)
        return {};
    if (session.waitUntil([&] { return (*isMet)(arguments[1]); }, *patience))
        return success();
    return failureInView(fmt::format("no {} \"{}\" within {} frames", arguments[0], arguments[1], *patience));
}

// One argument is always taken as a button's name, even if it is a number: `tap 5` looks for a
// button called "5". A name with a space in it needs quotes to arrive as one argument.
Answer tap(Session& session, Arguments arguments) {
    std::optional<Vec2> position = toPosition(arguments);
    if (arguments.size() == 1) {
        const std::optional<SeenButton> button = findButton(arguments[0]);
        if (!button)
            return failureInView("no button \"" + arguments[0] + "\" can be pressed");
        position = button->position;
    }
    // Only a wrong count of arguments or a bad number comes here without a position; a button that
    // was not found has been answered above.
    if (!position)
        return {};
    session.tap(*position);
    return success();
}

Answer click(Session& session, Arguments arguments) {
    const auto position = toPosition(arguments);
    if (!position)
        return {};
    session.click(*position);
    return success();
}

// The finger stays down when the command ends, so that later `move` and `up` commands can carry
// the gesture on.
Answer down(Session& session, Arguments arguments) {
    const auto position = toPosition(arguments);
    if (!position)
        return {};
    session.down(*position);
    return success();
}

Answer move(Session& session, Arguments arguments) {
    const auto position = toPosition(arguments);
    if (!position)
        return {};
    // Checked after the arguments, so a malformed `move` gets the usage text whether or not a
    // finger is down.
    if (!session.isDown())
        return failure("no finger is down");
    session.move(*position);
    return success();
}

Answer up(Session& session, Arguments arguments) {
    if (!arguments.empty())
        return {};
    if (!session.isDown())
        return failure("no finger is down");
    session.up();
    return success();
}

Answer pinch(Session& session, Arguments arguments) {
    // Zero stands in for a missing or unreadable ratio, so that one check refuses it together with
    // zero and negative ratios.
    const double ratio = soleNumber(arguments).value_or(0);
    if (ratio <= 0)
        return {};
    session.pinch(static_cast<float>(ratio));
    return success();
}

Answer wheel(Session& session, Arguments arguments) {
    // The last word is read only once there are three words and the first two make a position.
    // Notches may be negative or fractional.
    const auto position = arguments.size() == 3 ? toPosition(arguments.first(2)) : std::nullopt;
    const auto notches = position ? soleNumber(arguments.last(1)) : std::nullopt;
    if (!notches)
        return {};
    session.turnWheel(*position, static_cast<float>(*notches));
    return success();
}

/// A command without arguments that sends one event.
template <auto Event>
Answer sendEvent(Session& session, Arguments arguments) {
    // The event is a template argument, so each event makes a plain function of its own, with the
    // signature that `Command::run` needs.
    if (!arguments.empty())
        return {};
    session.send(Event);
    return success();
}

// The text has to be one argument, so several words need quotes around them.
Answer type(Session& session, Arguments arguments) {
    if (arguments.size() != 1)
        return {};
    session.send(TextEntry{arguments[0]});
    return success();
}

Answer key(Session& session, Arguments arguments) {
    const auto pressed = arguments.size() == 1 ? parseEnum<Key>(arguments[0]) : std::nullopt;
    if (!pressed)
        return {};
    session.send(KeyPress{*pressed});
    return success();
}

Answer pad(Session& session, Arguments arguments) {
    // An action that is unknown, or that has no binding, ends in the same usage error as a bad
    // frame count.
    const auto action =
        !arguments.empty() && arguments.size() <= 2 ? parseEnum<FwInputDef::InputAction>(arguments[0]) : std::nullopt;
    const auto binding = action ? FwInputDef::getBinding(*action) : std::nullopt;
    // A number of frames holds the button (or stick) down that long before letting it go.
    const auto frames = arguments.size() == 2 ? toCount(arguments[1]) : std::optional(0);
    if (!binding || !frames)
        return {};
    session.pressPad(binding->control, binding->direction, *frames);
    return success();
}

Answer clock(Session& session, Arguments arguments) {
    const auto seconds = soleNumber(arguments);
    if (!seconds)
        return {};
    // Moves the date by the seconds, not to them. As `toNumber` drops a plus, `clock +3600` and
    // `clock 3600` do the same.
    session.platform().clock().moveDate(TimeSpan::fromSeconds(*seconds));
    return success();
}

Answer fail(Session& session, Arguments arguments) {
    if (arguments.size() != 2)
        return {};
    const auto service = choose<Service>(arguments[0], {{"adverts", Service::Adverts},
                                                        {"cloud", Service::Cloud},
                                                        {"web", Service::Web},
                                                        {"storage", Service::Storage},
                                                        {"review", Service::Review},
                                                        {"browser", Service::Browser}});
    // Both words are looked up before anything is set, so `fail cloud maybe` changes nothing.
    const auto fails = choose<bool>(arguments[1], {{"on", true}, {"off", false}});
    if (!service || !fails)
        return {};
    session.platform().failures().set(*service, *fails);
    return success();
}

Answer state(Session&, Arguments arguments) {
    if (!arguments.empty())
        return {};
    Value answer = success();
    // Kept in a local so that it outlives the loop over its members.
    const Value fields = describeState();
    for (const auto& [name, value] : fields.members())
        answer.set(name, value);
    return answer;
}

// How a value matches depends on its kind: an object by its whole name or whole text, a string by
// any part of it, and a list when one of its items matches. So `buttons has OK` needs a button
// called exactly "OK", while `screen has Ho` is met by "Home".
bool holds(const Value& value, const std::string& words) {
    if (value.isObject())
        return value["name"].asString() == words || value["text"].asString() == words;
    return contains(value.asString(), words) ||
           std::ranges::any_of(value.items(), [&](const Value& item) { return holds(item, words); });
}

/// Nothing when the comparison makes no sense. A list compares by its length.
std::optional<bool> compare(const Value& actual, const std::string& relation, const std::string& expected) {
    // Settled before any number is read, so that a list can be searched for words. `lacks` is true
    // exactly when `has` is false.
    if (relation == "has" || relation == "lacks")
        return holds(actual, expected) == (relation == "has");

    // Other values than strings are compared by their JSON text, which is what makes `covered ==
    // true` work. Texts are ordered character by character, so "10" comes before "9".
    std::partial_ordering order = (actual.isString() ? actual.asString() : writeJson(actual)) <=> expected;
    // Numbers and lists replace that order by one of numbers, in which 10 is above 9; a list of
    // three buttons compares as 3. An expected word that is no number then makes no sense.
    if (actual.isNumber() || actual.isArray()) {
        const std::optional<double> number = toNumber(expected);
        if (!number)
            return std::nullopt;
        order = (actual.isArray() ? static_cast<double>(actual.items().size()) : actual.asDouble()) <=> *number;
    }
    return choose<bool>(relation, {{"==", order == 0},
                                   {"=", order == 0},
                                   {"!=", order != 0},
                                   {"<", order < 0},
                                   {"<=", order <= 0},
                                   {">", order > 0},
                                   {">=", order >= 0}});
}

// A key that the state does not have is a failure, as some fields are there only at times; a
// comparison that makes no sense is a usage error.
Answer expect(Session&, Arguments arguments) {
    if (arguments.size() != 3)
        return {};
    // `actual` points into this value, which has to live until the message is written.
    const Value fields = describeState();
    const Value* actual = fields.find(arguments[0]);
    if (!actual)
        return failure("the state has no \"" + arguments[0] + "\"");
    const std::optional<bool> isTrue = compare(*actual, arguments[1], arguments[2]);
    if (!isTrue)
        return {};
    if (*isTrue)
        return success();
    return failure(fmt::format("expected {}, but it is {}", fmt::join(arguments, " "), writeJson(*actual)));
}

Answer shot(Session& session, Arguments arguments) {
    const bool isSharp = arguments.size() == 2 && arguments[1] == "sharp";
    if (arguments.size() != 1 && !isSharp)
        return {};
    if (!session.platform().window().openGraphics())
        return failure("OpenGL ES is not available");
    // From the first picture on, a frame in which a screen goes is pictured as it was drawn, before its objects went.
    Engine& engine = session.engine();
    engine.setKeepingPicturesOfChanges(true);
    // A picture that the engine has kept goes before a new drawing. The sample count below matters
    // only for a new one.
    const std::optional<Bitmap>& kept = engine.pictureOfLastChange();
    const int samples = isSharp ? 1 : Graphics::CaptureSamples;
    const bool isSaved =
        kept ? kept->savePng(arguments[0]) : Graphics::capture(Engine::draw, samples).savePng(arguments[0]);
    return isSaved ? success() : failure("cannot write " + arguments[0]);
}

/// Draws the current frame as `shot` does and tells what it filled: the pixels of all its drawing and of its blending,
/// as shares of the screen, and each drawable's calls in order, with their blend, picture and pixels.
Answer draws(Session& session, Arguments arguments) {
    if (!arguments.empty())
        return {};
    if (!session.platform().window().openGraphics())
        return failure("OpenGL ES is not available");
    // Pixels are counted for this one capture only, and the figures are read right after it,
    // before anything else is drawn.
    Graphics::countPixels(true);
    Graphics::capture(Engine::draw);
    Graphics::countPixels(false);
    const Graphics::Statistics work = Graphics::statistics();
    const double screen = double(Screen::width()) * Screen::height();
    Value::Array areas;
    for (const Graphics::DrawnArea& area : Graphics::drawnAreas()) {
        const Rect& box = area.bounds;
        areas.emplace_back(
            Value::Members{{"object", area.object},
                           {"camera", area.camera},
                           {"mesh", area.isMesh},
                           {"blend", std::string(enumName(area.blend))},
                           {"texture", fmt::format("{}x{}", area.textureWidth, area.textureHeight)},
                           {"box", fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", box.x, box.y, box.width, box.height)},
                           {"pixels", std::round(area.pixels)}});
    }
    Value answer = success();
    answer.set("drawCalls", work.drawCalls);
    // Rounded to three decimals: a share of 1.23456 becomes 1234.56, then 1235, then 1.235. Shares
    // above 1 are normal, as drawings that lie over each other each count: two full layers make 2.
    answer.set("filled", std::round(work.pixelsFilled / screen * 1000) / 1000);
    answer.set("blended", std::round(work.pixelsBlended / screen * 1000) / 1000);
    answer.set("areas", std::move(areas));
    return answer;
}

/// A whole play takes some minutes of the game's time.
constexpr int AutoplayPatience = 60 * 60 * 30;

// The goal is read from the front and the options from the back, and at most a frame count may be
// left between them. In `until screen Home 600 rod 1 skills` the goal takes three words, "skills"
// and then "rod 1" come off the end, and 600 is the patience.
Answer autoplayUntil(Session& session, Arguments arguments) {
    if (arguments.size() < 2 || arguments[0] != "until")
        return {};
    AutoplayGoal goal;
    // The index of the first word after the goal: 2, or 3 when the goal has a name of its own.
    size_t next = 2;
    if (arguments[1] == "screen" && arguments.size() >= 3) {
        goal = {AutoplayGoal::Kind::Screen, arguments[2]};
        next = 3;
    } else if (arguments[1] == "result") {
        goal.kind = AutoplayGoal::Kind::Result;
    } else if (arguments[1] == "catch") {
        goal.kind = AutoplayGoal::Kind::Catch;
        // The class of fish may be left out, so the third word counts as one only if it is neither
        // a frame count nor the start of an option: `catch GREAT 600` names a class, `catch 600`
        // does not.
        if (arguments.size() >= 3 && !toCount(arguments[2]) && arguments[2] != "rod" && arguments[2] != "late" &&
            arguments[2] != "skills" && arguments[2] != "pace") {
            goal.screen = arguments[2];
            next = 3;
        }
    } else if (arguments[1] == "tutorial-done") {
        goal.kind = AutoplayGoal::Kind::TutorialDone;
    } else if (arguments[1] == "step" && arguments.size() >= 3) {
        goal = {AutoplayGoal::Kind::TutorialStep, arguments[2]};
        next = 3;
    } else if (arguments[1] == "text" && arguments.size() >= 3) {
        goal = {AutoplayGoal::Kind::Text, arguments[2]};
        next = 3;
    } else {
        return {};
    }
    // Last come the ways of playing: "rod N" picks the rod N places dearer than the cheapest, "skills" taps the skill
    // button while a fish fights, and "late S" leaves a rod picked in the last S seconds uncast; "pace" writes down
    // how the play paced.
    bool isPaced = false;
    // Takes one option off the end in each round and stops at the first word that is none, so
    // options may come in any order. If one is given twice, the one further left is read last and
    // holds.
    for (bool isOption = true; isOption && arguments.size() > next;) {
        const std::string_view last = arguments.back();
        // Looks no further back than `next`, so that the goal's own words are not taken for an
        // option: in `until text rod 5` the 5 is the patience, not a rod.
        const std::string_view before =
            arguments.size() >= next + 2 ? std::string_view(arguments[arguments.size() - 2]) : std::string_view();
        if (last == "skills" || last == "pace") {
            (last == "skills" ? goal.usesSkills : isPaced) = true;
            arguments = arguments.first(arguments.size() - 1);
        } else if (before == "rod" || before == "late") {
            const auto count = toCount(last);
            if (!count)
                return {};
            (before == "rod" ? goal.rodRank : goal.lateRodSeconds) = static_cast<int>(*count);
            arguments = arguments.first(arguments.size() - 2);
        } else {
            isOption = false;
        }
    }
    if (arguments.size() > next + 1)
        return {};
    const auto patience = arguments.size() == next + 1 ? toCount(arguments[next]) : AutoplayPatience;
    if (!patience)
        return {};
    // The goal holds only a pointer to the log, so the log lives here, past the end of the play,
    // until its report is read.
    PaceLog pace;
    if (isPaced)
        goal.pace = &pace;
    if (const std::string reason = autoplay(session, goal, *patience); !reason.empty())
        return failureInView(reason);
    Value answer = success();
    if (isPaced)
        answer.set("pace", pace.report());
    return answer;
}

Answer monkeyFor(Session& session, Arguments arguments) {
    const auto frames = !arguments.empty() && arguments.size() <= 2 ? toCount(arguments[0]) : std::nullopt;
    // Without a seed it is 1, so such runs draw the same random numbers each time.
    const auto seed = arguments.size() == 2 ? parseInteger(arguments[1]) : std::optional<int64_t>(1);
    if (!frames || !seed)
        return {};
    const MonkeyReport report = monkey(session, static_cast<uint64_t>(*seed), *frames);
    // The seed is told with the fault, so that the run can be started again with the same one.
    if (!report.fault.empty())
        return failure(fmt::format("seed {}: {}", *seed, report.fault));
    Value answer = success();
    answer.set("frames", report.frames);
    answer.set("actions", report.actions);
    answer.set("relaunches", report.relaunches);
    answer.set("homings", report.homings);
    // Counts the monkey's free actions by the screen on which each began; its steps on the way
    // home are not among them.
    Value::Members screens;
    for (const auto& [screen, actions] : report.actionsByScreen)
        screens.emplace_back(screen, actions);
    answer.set("screens", std::move(screens));
    return answer;
}

// `Driver::dispatch` knows this command by its name and ends the script once it has answered.
Answer quit(Session& session, Arguments arguments) {
    return sendEvent<LifeCycleEvent::Quit>(session, arguments);
}

/// Quits as closing the window does, unless the game has quit already, and starts it again: on the same data folder,
/// or with "elsewhere" on a new one that shares the cloud. The problems of the run that ends are kept as a failure.
Answer relaunch(Session& session, Arguments arguments) {
    const bool isElsewhere = arguments.size() == 1 && arguments[0] == "elsewhere";
    if (arguments.size() > 1 || (arguments.size() == 1 && !isElsewhere))
        return {};
    if (session.engine().isRunning())
        session.send(LifeCycleEvent::Quit);
    // If the event did not end the game, the engine is stopped directly, so that the relaunch
    // below does not meet a running one.
    if (session.engine().isRunning())
        session.engine().quit();
    // Read after the quit, so that problems which arise while quitting count too. On this failure
    // the game is not started again.
    if (!Problems::all().empty())
        return failure(fmt::format("the run before the relaunch had problems: {}", fmt::join(Problems::all(), "; ")));
    if (isElsewhere)
        session.relaunchOnAnotherDevice();
    else
        session.relaunch();
    return success();
}

// The last field is true unless a row says otherwise. The rows with `false` also work after the
// game has quit: `state` and `expect` can still look at it, and `relaunch` can start it again.
constexpr Command Commands[] = {
    {"wait", "FRAMES", wait},
    {"until", "screen|button|text NAME [FRAMES]", until},
    {"tap", "X Y, or tap NAME", tap},
    {"click", "X Y", click},
    {"down", "X Y", down},
    {"move", "X Y", move},
    {"up", "", up},
    {"pinch", "RATIO", pinch},
    {"wheel", "X Y NOTCHES", wheel},
    {"back", "", sendEvent<KeyPress{Key::Escape}>},
    {"type", "\"WORDS\"", type},
    {"key", "Enter|Backspace|Delete|Left|Right|Home|End", key},
    {"pad", "A|B|X|Y|L|R|ZL|ZR|Plus|Minus|Left|Up|Right|Down|StickL|StickLLeft|... [FRAMES]", pad},
    {"background", "", sendEvent<LifeCycleEvent::Background>},
    {"foreground", "", sendEvent<LifeCycleEvent::Foreground>},
    {"clock", "+SECONDS", clock},
    {"fail", "adverts|cloud|web|storage|review|browser on|off", fail},
    {"state", "", state, false},
    {"expect", "KEY ==|!=|<|<=|>|>=|has|lacks VALUE", expect, false},
    {"shot", "FILE.png [sharp]", shot},
    {"draws", "", draws},
    {"autoplay",
     "until screen NAME|step NAME|text WORDS|result|catch [CLASS]|tutorial-done [FRAMES] [rod N] [late S] [skills] "
     "[pace]",
     autoplayUntil},
    {"monkey", "FRAMES [SEED]", monkeyFor},
    {"quit", "", quit, false},
    {"relaunch", "[elsewhere]", relaunch, false},
};

}  // namespace

// The table lasts as long as the program, so the span may be kept.
std::span<const Command> commands() {
    return Commands;
}

// The base of every good answer; commands with more to tell add their fields to it.
Value success() {
    return Value::Members{{"ok", true}, {"frame", Time::frameCount()}};
}

Value failure(const std::string& error) {
    return Value::Members{{"ok", false}, {"error", error}};
}

}  // namespace tide::drive
