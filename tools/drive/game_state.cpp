#include "drive/game_state.h"

#include "app/game.h"
#include "drive/sight.h"
#include "engine/core/problems.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace tide::drive {
namespace {

Value listOf(const std::vector<std::string>& texts) {
    return Value::Array(texts.begin(), texts.end());
}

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

}  // namespace

Value describeState() {
    return Value::Members{{"frame", Time::frameCount()},       {"screen", currentScreen()},
                          {"covered", isScreenCovered()},      {"medals", playerMedals()},
                          {"tutorialDone", isTutorialDone()},  {"objects", World::get().countObjects()},
                          {"texts", listOf(seeTexts())},       {"buttons", describeButtons()},
                          {"loading", listOf(stillLoading())}, {"problems", listOf(Problems::all())}};
}

}  // namespace tide::drive
