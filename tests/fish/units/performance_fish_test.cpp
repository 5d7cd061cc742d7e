/*
 * Plays scripted presentations on a fish that has a shadow body and a real one, and checks the
 * colour fades and the change from one body to the other. script() writes the commands into the
 * data table and builds the parameter, start() hands both bodies and that parameter to the fish,
 * and the tests then step it along the timeline. The fixture owns the parameter and the models, so
 * they outlive the fish a test declares.
 */
#include <gtest/gtest.h>

#include "data/tables/fish/fish_performance_tables.h"
#include "fish/performance/performance_parameter_table.h"
#include "fish/units/fish_shadow_model.h"
#include "fish/units/performance_fish.h"
#include "fish_units_fixture.h"

namespace tide {
namespace {

using Command = FishPerformanceFishCommandTypeId;
using MaterialColor = FishModelBase::MaterialColorType;
using MaterialFloat = FishModelBase::MaterialFloatType;

class PerformanceFishTest : public FishUnitsTest {
protected:
    struct Step {
        float timing;
        Command command;
        float value = 0;
    };

    /// A presentation of `length` seconds with these commands, and a shadow colour rate of 0.7.
    const PerformanceFishParameter* script(float length, const std::vector<Step>& steps) {
        std::string rows;
        for (size_t i = 0; i < steps.size(); ++i) {
            // Doubled braces are fmt's way to write a literal brace in the JSON. The id 5 is the
            // same as the parameter row's below.
            rows += fmt::format(R"({}{{"id": {}, "performance_fish_id": 5, "timing": {}, )"
                                R"("performance_fish_command_type_id": {}, "value": {}}})",
                                i ? "," : "", i, steps[i].timing, rawId(steps[i].command), steps[i].value);
        }
        DataTableFishPerformanceFishCommand::slot().initFromJson(fmt::format(R"({{"records": [{}]}})", rows));
        DataRecordFishPerformanceFish row;
        row.id = 5;
        row.length = length;
        row.fish_shadow_color_rate = 0.7f;
        _parameter.emplace(row);
        // Points into the fixture's own member, so the next call of script() replaces what an
        // earlier pointer refers to.
        return &*_parameter;
    }

    /// A fish with both its bodies, playing the script.
    void start(PerformanceFish& fish, const PerformanceFishParameter* parameter, float startTime = 0) {
        _real = spawnModel();
        const Ref<FishShadowModel> shadow = makeFishSkeleton()->addComponent<FishShadowModel>();
        shadow->setFishAnimationClipList(_real->getFishAnimationClipList());
        shadow->setUpdateFlag(false);
        runFrames(1);
        _shadow = shadow;
        // Both bodies are given before the performance starts, as its commands act on them.
        fish.setFishAndShadowFishModel(_real, shadow);
        fish.setPerformance(0, parameter, startTime);
    }

    // Reads the red channel alone, which is enough for a fade that tints the channels alike.
    static float grey(const Ref<FishModel>& model) { return model->getMaterialColor(MaterialColor::Albedo).r; }

    std::optional<PerformanceFishParameter> _parameter;
    Ref<FishModel> _real;
    Ref<FishShadowModel> _shadow;
};

TEST_F(PerformanceFishTest, ABlackFadeOutHoldsBlackAndAFadeInEndsAsTheFishIs) {
    PerformanceFish fish;
    // The fade out runs from 0.1 to 0.6 s, so at 60 frames the fish has been black for a while.
    // After 105 frames, at 1.75 s, the fade in is halfway from 1.5 to 2 s; at 2.25 s it is over.
    start(fish, script(3, {{0.1f, Command::BlackFadeOut, 0.5f}, {1.5f, Command::BlackFadeIn, 0.5f}}));
    step(fish, 60);
    EXPECT_EQ(grey(_shadow), 0) << "black until another fade";
    step(fish, 45);
    EXPECT_GT(grey(_shadow), 0.2f);
    EXPECT_LT(grey(_shadow), 0.8f);
    step(fish, 30);
    EXPECT_FALSE(_shadow->isMaterialFloatChanged(MaterialFloat::GlossinessRate)) << "restored";
}

TEST_F(PerformanceFishTest, TheShadowFadeIsDarkestByTheRecordsRate) {
    PerformanceFish fish;
    start(fish, script(2, {}));
    fish.startColorFade(PerformanceFish::ColorFadeType::FishShadow, true, 1);
    // The record's rate of 0.7 is taken off the full colour, 1 - 0.7 = 0.3, and is also the rim
    // power.
    EXPECT_NEAR(grey(_shadow), 0.3f, 1e-5f);
    EXPECT_NEAR(_shadow->getMaterialFloat(MaterialFloat::RimPower), 0.7f, 1e-5f);
}

TEST_F(PerformanceFishTest, ALateStartCatchesUpAndTheRealFishTakesOverOnce) {
    PerformanceFish fish;
    // Starting at 1.2 s, both commands are already due, and the second one finds the real fish in
    // place and changes nothing.
    start(fish, script(2, {{0.5f, Command::SetFishModel}, {1.0f, Command::SetFishModel}}), 1.2f);
    ASSERT_TRUE(fish.isShadow());
    EXPECT_EQ(fish.getFishModel(), Ref<FishModel>(_shadow));
    step(fish);
    EXPECT_FALSE(fish.isShadow()) << "what was due before the start ran in the first update";
    EXPECT_EQ(fish.getFishModel(), _real);
    EXPECT_TRUE(_real->object().isActive());
    EXPECT_FALSE(_shadow->object().isActive());
    EXPECT_FALSE(fish.isEnd());
    // With the step before, 51 frames or 0.85 s have passed, just over the 2 - 1.2 = 0.8 s left.
    step(fish, 50);
    EXPECT_TRUE(fish.isEnd()) << "0.8 s of the timeline were left";

    PerformanceFish empty;
    EXPECT_TRUE(empty.isEnd()) << "a fish with no script ends at once";
}

}  // namespace
}  // namespace tide
