/*
 * Gathers what can be told of the running game into one Value, which `state` prints and `expect`
 * looks fields up in. The screen, the player and the problems are described at any time; the play,
 * the alerts and the tutorial add their fields only while there is something to tell. A reader
 * must therefore allow for a missing key.
 */
#include "drive/game_state.h"

#include "app/game.h"
#include "arcade/result/result_ui.h"
#include "data/sound/mw_sound_data.h"
#include "drive/sight.h"
#include "engine/core/problems.h"
#include "engine/core/time.h"
#include "engine/platform/headless/headless_device.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"
#include "framework/media/sound/fw_mw_audio_manager.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"
#include "player_data/tutorial_manager.h"

namespace tide::drive {
namespace {

Value listOf(const std::vector<std::string>& texts) {
    return Value::Array(texts.begin(), texts.end());
}

// Positions are cut to whole numbers, so that they read like the X and Y of a `tap`.
Value describeButtons() {
    Value::Array buttons;
    for (const SeenButton& button : seeButtons()) {
        buttons.emplace_back(Value::Members{{"name", button.name},
                                            {"text", button.text},
                                            {"x", static_cast<int>(button.position.x)},
                                            {"y", static_cast<int>(button.position.y)}});
    }
    return buttons;
}

/// The seat's states, by their number.
constexpr std::string_view SeatStateNames[] = {"Normal",      "Event",        "EventUltra", "Unctrl",
                                               "Init",        "RodNotSelect", "RodSelect",  "RodConfirmThrow",
                                               "AngleThrow2", "Reel",         "FirstInit"};

// The names are found by position, so their order has to follow the numbers of
// `PlayerUnit::State`. A number past the last name is given as digits: 11 becomes "11".
std::string seatStateName(PlayerUnit::State state) {
    const auto index = static_cast<size_t>(state);
    return index < std::size(SeatStateNames) ? std::string(SeatStateNames[index]) : std::to_string(index);
}

/// What a player of the running play can see of it: the stage, its state and phase, the time left and the seat.
void describePlay(Value::Members& state) {
    // Without a stage there is no play, and none of the fields below are added.
    const Ref<StageManager> stage = World::get().findComponent<StageManager>();
    if (!stage)
        return;
    state.emplace_back("stage", std::string(enumName(stage->getStageID())));
    state.emplace_back("stageState", std::string(enumName(stage->getState())));
    state.emplace_back("stagePhase", std::string(enumName(stage->getStagePhase())));
    state.emplace_back("timeLeft", stage->getRemainingTime());
    if (const PlayerUnit* seat = stage->getPlayerUnit(0)) {
        state.emplace_back("seatState", seatStateName(seat->getState()));
        state.emplace_back("seatMedals", seat->getCoinCount());
        state.emplace_back("hooked", seat->isHooking());
    }
    // The score and rank that the result showed, from the moment it reckoned them until the play's screen goes.
    const std::vector<Ref<ResultUI>> results = World::get().findComponents<ResultUI>(true);
    // `ScoreRank::Count` is the rank of a result that has not been reckoned yet; score and rank
    // stay out until it changes.
    if (const Ref<ResultUI> result = results.empty() ? Ref<ResultUI>() : results.front();
        result && result->getRank() != ScoreRank::Count) {
        state.emplace_back("score", result->getScore());
        state.emplace_back("rank", std::string(enumName(result->getRank())));
    }
}

}  // namespace

Value describeState() {
    Value::Members state{{"frame", Time::frameCount()},       {"screen", currentScreen()},
                         {"covered", isScreenCovered()},      {"medals", playerMedals()},
                         {"tutorialDone", isTutorialDone()},  {"objects", World::get().countObjects()},
                         {"texts", listOf(seeTexts())},       {"buttons", describeButtons()},
                         {"loading", listOf(stillLoading())}, {"problems", listOf(Problems::all())}};
    describePlay(state);
    // The cues that sound now, by name.
    std::vector<std::string> sounding;
    // Without an audio manager the list stays empty, but `sounds` is still there.
    if (const Ref<FwMwAudioManager> audio = FwMwAudioManager::Instance()) {
        for (const uint32_t cue : audio->getPlayingCueIds()) {
            const std::vector<std::string_view> names = MwSoundData::getCueNames(MwSoundData::convCueIdToCueSheet(cue));
            // The cast turns a negative index into a very large one, so the one comparison below
            // catches it as well; such a cue is listed by its number.
            const auto index = static_cast<size_t>(MwSoundData::convCueIdToIndex(cue));
            sounding.push_back(index < names.size() ? std::string(names[index]) : std::to_string(cue));
        }
    }
    state.emplace_back("sounds", listOf(sounding));
    // The titles of the system's alert dialogs shown so far, once there has been one.
    if (const auto* device = dynamic_cast<const HeadlessDevice*>(&platform().device());
        device && !device->alerts().empty()) {
        std::vector<std::string> titles;
        for (const HeadlessDevice::Alert& alert : device->alerts())
            titles.push_back(alert.title);
        state.emplace_back("alerts", listOf(titles));
    }
    // Where a new player stands in the tutorial, while it runs.
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance();
        tutorial && (tutorial->isFirstTutorial() || tutorial->isTutorialMode()))
        state.emplace_back("tutorialStep", std::string(enumName(tutorial->getTutorialStep())));
    return state;
}

}  // namespace tide::drive
