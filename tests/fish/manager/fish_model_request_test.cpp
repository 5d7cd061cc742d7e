/*
 * Checks how many models and shadows a timetable needs at once. Every test hands its lines to
 * requestsFor(), which fills the shared tables, sets up the entry and timetable modules from them
 * and returns the calculated requests. The lines differ between tests while species and entries
 * stay the same, so a changed count comes from the timing or the kind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fish/manager/fish_model_request.h"
#include "fish/manager/fish_parameter_table.h"
#include "fish/manager/fish_random.h"
#include "fish_tables_fixture.h"

namespace tide {

using Kind = FishStageShadowId;
using FishTablesFixture::Line;
using Request = FishManagerData::ModelCreateRequest;
using testing::ElementsAre;

namespace {

/// The models a timetable asks for, every line drawing from the same entries.
FishModelRequests requestsFor(const std::vector<Line>& lines) {
    FishTablesFixture::setTimetable(lines);
    FishTablesFixture::setSpecies({{FishId::kakr00, Kind::NML, 4, 6, FishShadowId::NML},
                                   {FishId::onio00, Kind::SUPER, 9, 14, FishShadowId::BIG},
                                   {FishId::ruri00, Kind::SHOAL, 2, 3, FishShadowId::SHOAL},
                                   {FishId::ruri50, Kind::SHOAL, 10, 14, FishShadowId::SHOAL},
                                   {FishId::maji01, Kind::SHOAL, 2, 3, FishShadowId::SHOAL}});
    FishTablesFixture::setEntries(
        {{FishId::kakr00}, {FishId::onio00}, {FishId::ruri00}, {FishId::ruri50}, {FishId::maji01}});
    // The modules read the tables in setup(), so all three tables must be filled by now.
    ArcadeStageFishEntryTableModule entries;
    entries.setup(ArcadeStageId{FishTablesFixture::Pattern}, {});
    ArcadeStageFishAppearTimerModule timetable;
    FishRandom::setSeed(1);
    timetable.setup(ArcadeStageId{FishTablesFixture::Pattern});
    // Both modules are captured by reference, so the lambda must not outlive this function.
    const auto rowEntries = [&](int row) {
        return entries.getArcadeStageFishEntryParameterList(
            timetable.getArcadeStageFishAppearParameterArray()[row].getFishStageShadowId());
    };
    const FishId fish[] = {FishId::kakr00};
    return calcFishModelRequest(timetable, rowEntries, entries.getArcadeStageFishEntryParameterList(Kind::SHOAL), fish,
                                4, 2);
}

}  // namespace

TEST(FishModelRequest, ALineKeepsItsModelsWellAfterItsEnd) {
    // The first line ends at 10 s; even with 30 s added its models are free at 40 s, before the
    // second line starts at 50 s, so one model serves both.
    const auto apart = requestsFor({{Kind::NML, 0, 0, 10}, {Kind::NML, 50, 0, 10}});
    EXPECT_EQ(apart.fishModels.front(), (Request{rawId(FishId::kakr00), 1}));
    EXPECT_EQ(apart.shadowModels.front(), (Request{rawId(FishShadowId::NML), 1}));
}

TEST(FishModelRequest, ModelsOverlapForThirtySecondsAndShadowsForFifteen) {
    const auto close = requestsFor({{Kind::NML, 0, 0, 10}, {Kind::NML, 30, 0, 10}});
    EXPECT_EQ(close.fishModels.front(), (Request{rawId(FishId::kakr00), 2})) << "released only from 40 s on";
    EXPECT_EQ(close.shadowModels.front(), (Request{rawId(FishShadowId::NML), 1})) << "released from 25 s on";
}

TEST(FishModelRequest, SuperFishLeaveRoomForGoldenFloatsAndShoalsComeInTheirNumbers) {
    const auto requests = requestsFor({{Kind::SUPER, 0, 0, 10}, {Kind::SHOAL, 0, 0, 10}});
    // One big shadow for the super line itself, plus the product of the 4 and 2 passed to
    // calcFishModelRequest().
    EXPECT_THAT(requests.shadowModels, testing::Contains(Request{rawId(FishShadowId::BIG), 1 + 4 * 2}));
    EXPECT_THAT(requests.fishModels,
                testing::IsSupersetOf({Request{rawId(FishId::ruri00), 20}, Request{rawId(FishId::ruri50), 8},
                                       Request{rawId(FishId::maji01), 20}}));
}

}  // namespace tide
