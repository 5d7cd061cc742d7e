/*
 * Runs the arcade fish manager on fakes of its swimming and hooked fish, so that what it decides
 * can be read from plain fields. The fixture fills the tables, boots the game and writes down each
 * fish report and alert. A test starts a stage by its pattern, opens the fish time or adds fish by
 * hand, casts a float with a message and runs frames. Then it reads the manager's fish lists, the
 * fakes' fields and the written reports, and it also sets those fields to make a fish end, slip or
 * escape.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "data/tables/fish/fish_class_tables.h"
#include "data/tables/fish/fish_performance_tables.h"
#include "data/tables/play/arcade_rod_tables.h"
#include "data/tables/play/arcade_tables.h"
#include "fish/manager/arcade_fish_manager.h"
#include "fish_tables_fixture.h"
#include "player_data/tutorial_manager.h"
#include "support/game_test.h"

namespace tide {

namespace {

// Stand-ins for the swimming and hooked fish: they do what the manager asks and nothing more. A swimming fish goes for
// a float it is given and nibbles at once.

struct FakeSwimFish {
    enum class AppearAnimationType { UpFromCurrentPosition, UpToCurrentPosition };

    int _aimUkiPlayerIndex = -1;
    float _ukiPickElapsedTime = 0;
    float _ukiHitLotRemainingTime = 0;
    bool _ukiHitLotFlag = false;
    // All bits set stands for no line of the timetable. A fish drawn by a golden float keeps this
    // value, and the golden float test tells its fish apart by it.
    uint32_t _stageFishAppearId = 0xFFFFFFFF;
    uint32_t _stageFishEntryId = 0xFFFFFFFF;

    const FishParameter* parameter = nullptr;
    FishId fishId = FishId::Invalid;
    FishStageShadowId kind = FishStageShadowId::Invalid;
    Vec3 position{0};
    bool aiming = false, ended = false, leaving = false;
    float swimHeight = 0;

    void setSwimArea(const Rect&) {}
    void setDispArea(const Rect&) {}
    void setParameter(const FishParameter* fish, const FishShadowParameter*) { parameter = fish; }
    const FishParameter* getFishParameter() const { return parameter; }
    void setFishUintId(FishId id) { fishId = id; }
    FishId getFishIdByUint() const { return fishId; }
    void setFishStageShadowId(FishStageShadowId id) { kind = id; }
    FishStageShadowId getFishStageShadowId() const { return kind; }
    void setFishClassScale(float) {}
    void setFishScale(float) {}
    void setAlbedo(Color) {}
    // Lowers the three flags only: the parameter, ids, position and swim height stay from the last
    // use until they are set anew.
    void reset() { aiming = ended = leaving = false; }
    void setAppear(float x, float z, bool, AppearAnimationType) { position = {x, 0, z}; }
    bool isUkiAiming() const { return aiming; }
    bool isUkiAimEnabled() const { return !aiming && !ended; }
    bool isUkiHitEnabled() const { return aiming; }
    bool isUkiPickableFish() const { return true; }
    // Squared, with no root taken: a fish at x 7 and a float at 0 give 49.
    float calcUkiSqrDistance(Vec3 uki) const { return glm::dot(uki - position, uki - position); }
    void setUkiAim(Vec3) { aiming = true; }
    void setGoldenUkiAim(Vec3 uki) { setUkiAim(uki); }
    void setUkiLost() { aiming = false; }
    void setEnd() { ended = true; }
    bool isEnd() const { return ended; }
    void setGoAway() { leaving = true; }
    void reserveDisappear() { leaving = true; }
    Vec3 getPosition() const { return position; }
    void setPosition(Vec3 at) { position = at; }
    Quat getRotation() const { return NoRotation; }
    void setRotation(Quat) {}
    void update(float) {}
    void lateUpdate(float) {}
    void setSwimHeight(float height) { swimHeight = height; }
};

// A hooked fish that never acts by itself. Tests write slipping, escaped and escapeReason straight
// into it, and the manager learns of them through the getters below.
struct FakeHitFish {
    int _playerIndex = -1;
    float _inputReelPowerRate = 0;
    bool _catchFlag = false, _battleEndFlag = false, _criticalFlag = false;
    FishStageShadowId _fishStageShadowId = FishStageShadowId::Invalid;
    float _fishLength = 0, _fishWeight = 0;
    float _scoreRate = 0;
    int32_t _storageMedal = 0;
    uint32_t _stageFishAppearId = 0xFFFFFFFF;
    uint32_t _stageFishEntryId = 0xFFFFFFFF;

    const FishParameter* parameter = nullptr;
    bool escaped = false, ended = false, mustEscape = false;
    float reelPullPower = 0;
    FishEscapeReason slipping = FishEscapeReason::None, escapeReason = FishEscapeReason::None;

    void setBattleArea(const Rect&) {}
    void setSightArea(const std::optional<Rect>&) {}
    void setOpenWater(const std::optional<Rect>&) {}
    void setParameter(const FishParameter* fish, const FishTypeParameter*) { parameter = fish; }
    FishId getFishIdByUint() const { return parameter ? parameter->id : FishId::Invalid; }
    void setFishClassScale(float) {}
    void setFishScale(float) {}
    void reset() { escaped = ended = mustEscape = false; }
    void setPosition(Vec3) {}
    void setRotation(Quat) {}
    void setUkiHit(Vec3, bool, bool) {}
    bool isShoalParent() const { return false; }
    std::vector<FakeHitFish*> getShoalChildren() const { return {}; }
    int getShoalChildRemainCount() const { return 0; }
    // Calls back within the call, so nothing waits for an item to drop.
    void setItemDropEscape(std::function<void()> done) { done(); }
    void setCatch(Ref<SceneObject>, int) {}
    void setCatchEnd() { ended = true; }
    bool isCatchEnabled() const { return _catchFlag; }
    Vec3 getUkiPosition() const { return Vec3{1, 0, 1}; }
    bool isEnd() const { return ended; }
    void update(float) {}
    void lateUpdate(float) {}
    void setSwimHeight(float) {}
    bool isSpecialEnabled() const { return true; }
    void catchAllow() {}
    void setCriticalFlag() { _criticalFlag = true; }
    float getSpecialDamageAnimationLength(AppDef::SkillType) const { return 0.5f; }
    void setSpecialDamage(AppDef::SkillType, bool) {}
    bool isEscape() const { return escaped; }
    void setReelPullPower(float power) { reelPullPower = power; }
    void setForceEscapeFlag(bool flag) { mustEscape = flag; }
    bool getForceEscapeFlag() const { return mustEscape; }
    FishEscapeReason getEscapeWarning() const { return slipping; }
    FishEscapeReason getEscapeReason() const { return escapeReason; }
};

// Gives the tests two members of the base by name and leaves the model hooks empty, since the
// fakes have nothing to draw.
class TestFishManager final : public ArcadeFishManager<FakeSwimFish, FakeHitFish> {
public:
    using ArcadeFishManager::getArcadePlayerInfo;
    using ArcadeFishManager::getUkiInfos;

private:
    void borrowSwimFishModel(FakeSwimFish*, const FishParameter*) override {}
    void returnSwimFishModel(FakeSwimFish*) override {}
    void borrowHitFishModel(FakeHitFish*, const FishParameter*) override {}
    void returnHitFishModel(FakeHitFish*) override {}
};

using Kind = FishStageShadowId;
using FishTablesFixture::Line;

std::string_view stateName(AppFishStateMessage::State state) {
    using State = AppFishStateMessage::State;
    switch (state) {
        case State::Pick: return "Pick";
        case State::Hit: return "Hit";
        case State::PreGet: return "PreGet";
        case State::Lost: return "Lost";
        default: return "Other";
    }
}

/// Stages whose fish are sure to notice and bite, on a water where every report is written down. Each test plays its
/// own stage; the tables are the game's but for these.
class ArcadeFishManagerTest : public GameTest {
protected:
    // The low byte tells patterns of one stage apart, as startStage clears it to get the stage:
    // 0x03010001 belongs to stage 0x03010000. Both deep sea patterns, 0x03040000 and 0x03040001,
    // therefore belong to the same stage.
    static constexpr uint32_t Sango = 0x03000001, Bluehole = 0x03010001, Ruins = 0x03020001, Ship = 0x03030001;
    static constexpr uint32_t DeepSeaWithGreat = 0x03040000, DeepSeaWithout = 0x03040001, Rock = 0x03050001;

    ArcadeFishManagerTest() {
        DataTableArcadeStagePattern::slot().initFromJson(
            fmt::format(R"({{"records": [{{"id": {}}}, {{"id": {}}}, {{"id": {}}}, {{"id": {}}}, {{"id": {}}},
                {{"id": {}}}, {{"id": {}}}]}})",
                        Sango, Bluehole, Ruins, Ship, DeepSeaWithGreat, DeepSeaWithout, Rock));
        // Several tests lean on these numbers: at most 4 fish aim at one float, a turning reel
        // pulls with 2, and a float is noticed each 0.5 seconds, which a wait of 60 frames covers.
        DataTableArcade::slot().initFromJson(R"({"records": [{"medal_rate": 1, "payout_rate": 1.1,
            "cpu_payout_rate": 0.6, "notice_radius": 30, "notice_interval": 0.5, "hit_lot_interval": 0.05,
            "pick_duration_max": 0.3, "uki_aim_fish_count_max": 4, "fish_shadow_hit_count_max": 3,
            "reel_pull_power": 2}]})");
        // Sango has two lines from the start and a great one from 5 seconds on, so two fish and
        // later three. The deep sea patterns have no line, since only the choice between them is
        // tested.
        FishTablesFixture::setTimetable({{Kind::NML, 0, 0, 30, 100, Sango},
                                         {Kind::NML, 0, 0, 30, 100, Sango},
                                         {Kind::GREAT, 5, 0, 30, 100, Sango},
                                         {Kind::NML, 0, 0, 100, 100, Bluehole},
                                         {Kind::KEY, 0, 0, 100, 100, Ruins},
                                         {Kind::NML, 0, 20, 10, 100, Ship},
                                         {Kind::NML, 0, 20, 10, 100, Ship},
                                         {Kind::NML, 0, 20, 10, 100, Ship},
                                         {Kind::SUPER, 0, 0, 100, 100, Rock},
                                         {Kind::SUPER, 0, 0, 100, 100, Rock}});
        // The two numbers after the kind bound the medals a fish pays, so kakr00 pays 4 to 6.
        FishTablesFixture::setSpecies({{FishId::kakr00, Kind::NML, 4, 6},
                                       {FishId::nple00, Kind::GREAT, 40, 60},
                                       {FishId::keyf00, Kind::KEY, 10, 10},
                                       {FishId::tati00, Kind::GREAT, 40, 60, FishShadowId{0}, FishClassId::GREAT},
                                       {FishId::onio00, Kind::SUPER, 9, 14}});
        // Ties species to patterns. The one with the great tati00 and the one with only kakr00
        // make up the deep sea's choice; onio00 is the sole super fish at Rock.
        FishTablesFixture::setEntries({{FishId::kakr00, 10, -1, -1, Sango},
                                       {FishId::nple00, 10, -1, -1, Sango},
                                       {FishId::kakr00, 10, -1, -1, Bluehole},
                                       {FishId::keyf00, 10, -1, -1, Ruins},
                                       {FishId::kakr00, 10, -1, -1, Ship},
                                       {FishId::tati00, 10, -1, -1, DeepSeaWithGreat},
                                       {FishId::kakr00, 10, -1, -1, DeepSeaWithout},
                                       {FishId::onio00, 10, -1, -1, Rock}});
        // A constructor cannot use ASSERT, which returns from the function, so a failed boot is
        // only recorded here.
        EXPECT_TRUE(bootInto());
        // Writes a report as state, fish and medals, as in Hit kakr00 5, with the reason added
        // where there is one, as in Lost kakr00 0 Slack.
        listen<AppFishStateMessage>([this](AppFishStateMessage& message) {
            reports.push_back(
                fmt::format("{} {} {}", stateName(message.state), enumName(message.getFishID()), message.getMedal()));
            if (message.escapeReason != FishEscapeReason::None)
                reports.back() += fmt::format(" {}", enumName(message.escapeReason));
        });
        listen<AppFishManagerDemandMessage>([this](AppFishManagerDemandMessage& message) {
            if (message.demandType == AppFishManagerDemandMessage::DemandType::ShowAlert)
                alerts.push_back(static_cast<int>(message.alertType));
        });
    }

    // The test's floats have no model: the one problem that may come up.
    ~ArcadeFishManagerTest() override {
        for (const std::string& problem : Problems::take())
            if (problem.find("float_abpack") == std::string::npos)
                ADD_FAILURE() << "problem: " << problem;
    }

    template <class Message, class F>
    static void listen(F handler) {
        FwMessagingSystemManager::attachListener<Message>(Callback<void(Message&)>::unowned(handler));
    }

    // Makes a manager with a fixed seed, so that a run can be repeated. Seed and withheld fish go
    // in before load, because the choice of pattern and the drawn times depend on them.
    Ref<TestFishManager> startStage(uint32_t pattern, std::vector<FishId> withheld = {}) {
        auto manager = SceneObject::create("Stage")->addComponent<TestFishManager>();
        manager->setRandomSeed(42);
        manager->addNotAppearFish(withheld);
        manager->load(ArcadeStageId{pattern & ~0xFFu});
        runFrames(3);
        return manager;
    }

    // Places a float and gives it its state first, then sends the message that tells the manager
    // of it, so that the manager meets it complete.
    Ref<UkiUnit> castFloat(int player = 0, Vec3 at = {0, 0, 0}, bool golden = false) {
        auto uki = SceneObject::create("Float")->addComponent<UkiUnit>();
        uki->setLocalPosition(at);
        uki->setCanEat(true);
        uki->setGold(golden);
        AppUkiFishingMessage(player, uki, AppUkiFishingMessage::StateType::Move, AppDef::RodType::Normal).send();
        return uki;
    }

    /// A stage of the blue hole whose fish time has begun, and a float cast on it that one of its fish has bitten.
    void hookAtBluehole(Ref<TestFishManager>& manager, Ref<UkiUnit>& uki) {
        manager = startStage(Bluehole);
        manager->startNormalFishTime();
        runFrames(2);
        uki = castFloat();
        // A second of frames, enough for the notice interval of 0.5 and the bite after it.
        runFrames(60);
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well. It also requires a void function, hence the results through references.
        ASSERT_EQ(manager->getHitFishes().size(), 1u);
    }

    std::vector<std::string> reports;
    std::vector<int> alerts;
};

}  // namespace

TEST_F(ArcadeFishManagerTest, LoadsAndKeepsOneFishForEachActiveLine) {
    auto manager = startStage(Sango);
    ASSERT_FALSE(manager->isLoading());
    EXPECT_EQ(manager->getStartTimeGreat(), 5);
    EXPECT_EQ(manager->getCurrentFishShadowColor(FishClassId::NORMAL), Color::rgb(0x0a3b44)) << "the reef's own tint";
    EXPECT_EQ(manager->getCurrentFishShadowColor(FishClassId::GOLD), Color::rgb(0xffffff));
    manager->startNormalFishTime();
    runFrames(2);
    EXPECT_EQ(manager->getSwimFishes().size(), 2u);
    // Five seconds at 60 frames each bring in the great line, and its alert comes once.
    runFrames(60 * 5);
    EXPECT_EQ(manager->getSwimFishes().size(), 3u);
    EXPECT_THAT(alerts, testing::ElementsAre(static_cast<int>(AppAlertUICtrlMessage::AlertType::Great)));

    // A fish that has gone is replaced while its line lasts.
    manager->getSwimFishes().front()->setEnd();
    runFrames(2);
    EXPECT_EQ(manager->getSwimFishes().size(), 3u);
}

TEST_F(ArcadeFishManagerTest, AFloatNearAShadowIsBittenAndTheCatchIsPaid) {
    Ref<TestFishManager> manager;
    Ref<UkiUnit> uki;
    ASSERT_NO_FATAL_FAILURE(hookAtBluehole(manager, uki));
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[0], "Pick kakr00 0");
    EXPECT_THAT(reports[1], testing::StartsWith("Hit kakr00"));
    const auto* hooked = manager->getHitFishes().front();
    EXPECT_TRUE(hooked->_storageMedal >= 4 && hooked->_storageMedal <= 6);
    EXPECT_EQ(manager->getArcadePlayerInfo(0)->fishStageShadowHitCount, 1);

    // Reeling counts for one frame; landing pays the fish's medals.
    AppUkiFightMessage(0, uki, 3.f, NoSkill, AppUkiFightMessage::StateType::Reel, false).send();
    runFrames(1);
    EXPECT_FLOAT_EQ(hooked->reelPullPower, 2.f);
    runFrames(1);
    EXPECT_FLOAT_EQ(hooked->reelPullPower, 0.f);
    // The float's state, not the fish's, tells the manager of a landing; the pay equals the medals
    // stored on the hooked fish.
    uki->setState(UkiBase::State::Catch);
    runFrames(1);
    EXPECT_EQ(reports.back(), fmt::format("PreGet kakr00 {}", hooked->_storageMedal));
}

TEST_F(ArcadeFishManagerTest, AnEscapeIsReportedOnce) {
    Ref<TestFishManager> manager;
    Ref<UkiUnit> uki;
    ASSERT_NO_FATAL_FAILURE(hookAtBluehole(manager, uki));
    reports.clear();
    auto* hooked = manager->getHitFishes().front();
    // While it slips, the seat that asks hears why; once gone, the report says why it went.
    AppUkiFightMessage question(0, uki, 0, NoSkill, AppUkiFightMessage::StateType::EscapeWarning, false);
    EXPECT_EQ(FwMessage::ask(question).result, 0);
    hooked->slipping = FishEscapeReason::Slack;
    EXPECT_EQ(FwMessage::ask(question).result, static_cast<int>(FishEscapeReason::Slack));
    EXPECT_FLOAT_EQ(hooked->_inputReelPowerRate, 0) << "asking is no turn of the reel";
    hooked->escapeReason = FishEscapeReason::Slack;
    // Raised after the reason and before any frame runs, so the manager finds both together. Five
    // frames rather than one give a second report the chance to show.
    hooked->escaped = true;
    runFrames(5);
    EXPECT_THAT(reports, testing::ElementsAre("Lost kakr00 0 Slack"));
}

TEST_F(ArcadeFishManagerTest, AnswersAboutTheKeyFishAndMakesItEscape) {
    auto manager = startStage(Ruins);
    AppFishManagerDemandMessage question(AppFishManagerDemandMessage::DemandType::KeyFishAppearing);
    // The same message is sent again later; the manager writes the answer into it each time.
    question.send();
    EXPECT_FALSE(question.booleanValue);
    manager->startNormalFishTime();
    runFrames(2);
    question.send();
    EXPECT_TRUE(question.booleanValue);
    EXPECT_THAT(alerts, testing::ElementsAre(static_cast<int>(AppAlertUICtrlMessage::AlertType::Key)));

    castFloat();
    runFrames(60);
    ASSERT_EQ(manager->getHitFishes().size(), 1u);
    AppFishManagerDemandMessage(AppFishManagerDemandMessage::DemandType::KeyFishForceEscapeFlag, true).send();
    EXPECT_TRUE(manager->getHitFishes().front()->mustEscape);
    // One hooked while the flag stands must escape too.
    EXPECT_TRUE(manager->addHitFish(FishId::keyf00)->mustEscape);
    AppFishManagerDemandMessage(AppFishManagerDemandMessage::DemandType::KeyFishForceEscapeFlag, false).send();
    EXPECT_FALSE(manager->getHitFishes().front()->mustEscape);
}

TEST_F(ArcadeFishManagerTest, SeedsMapBothWaysAndTheSameSeedGivesTheSameStage) {
    using Manager = ArcadeFishManager<FakeSwimFish, FakeHitFish>;
    // 0xFFFFFFFF keeps -1 for itself, and the upper half runs down from -2: 0x80000000 is stored
    // as -2 and 0xFFFFFFFE, 0x7FFFFFFE seeds further, as the lowest int32. That is written as a
    // difference because 0x80000000 does not fit in an int.
    const struct {
        uint32_t seed;
        int32_t stored;
    } cases[] = {{0xFFFFFFFF, -1}, {0x80000000u, -2}, {5, 5}, {0xFFFFFFFE, -0x7FFFFFFF - 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(Manager::toIntRandomSeed(c.seed), c.stored) << std::hex << c.seed;
        EXPECT_EQ(Manager::toUintRandomSeed(c.stored), c.seed) << std::hex << c.seed;
    }

    // Plays the Ship stage with startStage's seed and returns the times drawn for its three lines.
    // The old manager is destroyed and a frame run, so that it is gone before the next begins.
    const auto starts = [this] {
        auto manager = startStage(Ship);
        std::vector<int32_t> times;
        for (int row = 0; row < 3; ++row)
            times.push_back(manager->getTimetable().getRandomizedAppearTime(row));
        manager->destroySelfSceneObject();
        runFrames(1);
        return times;
    };
    EXPECT_EQ(starts(), starts());
}

TEST_F(ArcadeFishManagerTest, ANoticedFloatTakesTheNearestFishUpToItsLimit) {
    auto manager = startStage(Bluehole);
    std::vector<FakeSwimFish*> fish;
    // Farthest first, so taking fish in list order would pick the wrong four. The fish time is
    // never started, so these seven are the only ones.
    for (int distance = 7; distance >= 1; --distance) {
        fish.push_back(manager->addSwimFish(FishId::kakr00));
        fish.back()->position = {static_cast<float>(distance), 0, 0};
    }
    castFloat();
    // Stops at the first frame in which one fish aims; the other three must aim by then, so all
    // four are taken together.
    ASSERT_TRUE(runUntil([&] { return std::ranges::any_of(fish, [](auto* one) { return one->aiming; }); }, 60));
    std::vector<bool> aiming;
    for (auto* one : fish)
        aiming.push_back(one->aiming);
    EXPECT_THAT(aiming, testing::ElementsAre(false, false, false, true, true, true, true));
    EXPECT_EQ(manager->getUkiInfos().front().ukiAimFishCount, 4);
}

TEST_F(ArcadeFishManagerTest, AppearPointsStayBookedAndBigFishKeepTheirNeighbourhoodClear) {
    auto manager = startStage(Bluehole);
    using namespace FishManagerData;
    // The second argument marks a big fish: point 24 is booked, and with it the points within the
    // threshold, for the same 10 seconds, while those beyond stay at 0.
    EXPECT_EQ(manager->useAppearPointIndex(false, true, 24), 24);
    EXPECT_FLOAT_EQ(manager->getAppearPointReuseRemainingTime(24), APPEAR_POSITION_REUSE_INTERVAL);
    for (int index = 0; index < APPEAR_POINT_COUNT; ++index) {
        const Vec2 offset = APPEAR_POINTS[index].position - APPEAR_POINTS[24].position;
        const bool near = index != 24 && glm::dot(offset, offset) <= NEAR_APPEAR_POINT_SQR_DISTANCE_THRESHOLD;
        EXPECT_FLOAT_EQ(manager->getAppearPointReuseRemainingTime(index), near || index == 24 ? 10.f : 0.f) << index;
    }
    EXPECT_EQ(manager->useAppearPointIndex(false, false, 99), -1);

    // With every point booked, the one that frees soonest is used again, for ten seconds more, without a draw.
    for (int index = 0; index < APPEAR_POINT_COUNT; ++index)
        if (manager->getAppearPointReuseRemainingTime(index) == 0)
            manager->useAppearPointIndex(false, false, index);
    // Point 3 now has a second booking on top of the first, so it cannot be the one that frees
    // soonest.
    manager->useAppearPointIndex(false, false, 3);
    // Only chooses: the point still shows 10 until useAppearPointIndex books it, which adds 10 for
    // 20.
    const int free = manager->randomAppearPointIndex(false);
    EXPECT_FLOAT_EQ(manager->getAppearPointReuseRemainingTime(free), 10);
    EXPECT_NE(free, 3);
    EXPECT_EQ(manager->useAppearPointIndex(false, false, free), free);
    EXPECT_FLOAT_EQ(manager->getAppearPointReuseRemainingTime(free), 20);
}

TEST_F(ArcadeFishManagerTest, AnAttackDrawsItsEffectAndTakesTheLengthOfItsBlow) {
    Ref<TestFishManager> manager;
    Ref<UkiUnit> uki;
    ASSERT_NO_FATAL_FAILURE(hookAtBluehole(manager, uki));
    auto* hooked = manager->getHitFishes().front();
    hooked->_catchFlag = true;  // Granted already: the attack draws no catch, only its effect among the landings.
    // The manager answers in the message itself: result becomes the length of the blow and skill
    // the effect drawn. The draw is left open, so the checks hold for either outcome and only tie
    // the critical flag to the skill.
    AppUkiFightMessage attack(0, uki, 1, AppDef::SkillType::Normal, AppUkiFightMessage::StateType::Skill, false);
    attack.send();
    EXPECT_EQ(attack.result, 30) << "half a second of blow, in frames";
    EXPECT_LE(static_cast<int>(attack.skill), static_cast<int>(AppDef::SkillType::Critical));
    EXPECT_TRUE(hooked->_catchFlag);
    EXPECT_EQ(hooked->_criticalFlag, attack.skill == AppDef::SkillType::Critical);
}

TEST_F(ArcadeFishManagerTest, AStagePrefersAPatternWhoseGreatFishCanCome) {
    // Both calls pass the same pattern, which says no more than the stage; the different answers
    // come from the withheld fish alone.
    EXPECT_EQ(rawId(startStage(DeepSeaWithGreat)->getStagePatternId()), DeepSeaWithGreat);
    // With its great fish withheld, a pattern ranks below one that has none.
    EXPECT_EQ(rawId(startStage(DeepSeaWithGreat, {FishId::tati00})->getStagePatternId()), DeepSeaWithout);
}

TEST_F(ArcadeFishManagerTest, EachShadowKindSwimsInItsOwnSlabAndTheSlabsCloseUp) {
    auto manager = startStage(Bluehole);
    auto* first = manager->addSwimFish(FishId::kakr00);
    auto* second = manager->addSwimFish(FishId::kakr00);
    auto* great = manager->addSwimFish(FishId::nple00);
    // Slabs are stacked down from -250 and a fish swims in the middle of its own. Two ordinary
    // slabs of 2 give -251 and -253 and end at -254, so the great one's 8 centre on -258. With the
    // first fish gone, the same sum gives -251 and -252 - 4 = -256.
    runFrames(1);
    EXPECT_FLOAT_EQ(first->swimHeight, -251);
    EXPECT_FLOAT_EQ(second->swimHeight, -253);
    EXPECT_FLOAT_EQ(great->swimHeight, -258) << "below the ordinary fish, in a slab of 8";
    first->setEnd();
    runFrames(2);
    EXPECT_FLOAT_EQ(second->swimHeight, -251);
    EXPECT_FLOAT_EQ(great->swimHeight, -256);
}

TEST_F(ArcadeFishManagerTest, TheNextStagesManagerKeepsWhatItSetUpWhenTheLastOneGoes) {
    // No frame runs between the old manager's end and the new one's load, so the clearing up of
    // the one can fall into the set-up of the other.
    startStage(Bluehole)->destroySelfSceneObject();
    auto next = SceneObject::create("Stage")->addComponent<TestFishManager>();
    next->load(ArcadeStageId::Sango);
    runFrames(3);
    EXPECT_TRUE(FishRandom::isSeeded());
    // Among this fixture's entries, nple00 belongs to Sango and not to Bluehole, so its being
    // cached is the new manager's work.
    EXPECT_TRUE(FishParameterTable::instance().isCached(FishId::nple00));
}

TEST_F(ArcadeFishManagerTest, WithoutAPerformanceTheMonsterEventNeverWaits) {
    DataTableFishPerformanceStage::slot().remove();  // the game's stages all have one
    DataTableFishPerformanceStage::slot().initFromJson(R"({"records": []})");
    auto manager = startStage(Bluehole);
    // With no record for the stage, the performance is over as soon as it starts and lasts 0, yet
    // the monster mission still counts as on.
    manager->startPerformance(FishManagerData::MonsterStageType::Monster, true);
    EXPECT_TRUE(manager->isPerformanceEnd());
    EXPECT_TRUE(manager->isPerformanceMonsterMission());
    EXPECT_FLOAT_EQ(manager->getPerformanceDuration(AppDef::StagePhase::Monster), 0);
}

TEST_F(ArcadeFishManagerTest, ALessonsFishPaysTheTopOfItsRange) {
    // Switched on before the bite, when the medals are set; otherwise kakr00 could pay any of 4, 5
    // or 6.
    TutorialManager::Instance()->setTutorialMode(true);
    Ref<TestFishManager> manager;
    Ref<UkiUnit> uki;
    ASSERT_NO_FATAL_FAILURE(hookAtBluehole(manager, uki));
    EXPECT_EQ(manager->getHitFishes().front()->_storageMedal, 6);
    TutorialManager::Instance()->setTutorialMode(false);
}

TEST_F(ArcadeFishManagerTest, AGoldenFloatDrawsSuperFishFromBeyondTheScreen) {
    auto manager = startStage(Rock);
    manager->startNormalFishTime();
    runFrames(2);
    ASSERT_EQ(manager->getSwimFishes().size(), 2u) << "one for each super line";
    for (auto* fish : manager->getSwimFishes())
        fish->position = {40, 0, 40};  // out of the float's notice
    // The two fish of the timetable stand at a squared distance of 40 * 40 * 2 = 3200, beyond the
    // 30 * 30 = 900 of the notice radius, so the four that aim are brought by the float itself.
    castFloat(0, {0, 0, 0}, true);
    ASSERT_TRUE(runUntil([&] { return manager->getUkiInfos().front().ukiAimFishCount > 0; }, 60));
    EXPECT_EQ(manager->getUkiInfos().front().ukiAimFishCount, 4);
    int golden = 0;
    for (const auto* fish : manager->getSwimFishes())
        if (fish->_stageFishAppearId == 0xFFFFFFFF) {
            ++golden;
            EXPECT_EQ(fish->getFishIdByUint(), FishId::onio00);
            EXPECT_TRUE(fish->aiming);
            EXPECT_GE(std::abs(fish->position.x) + std::abs(fish->position.z), 5) << "it comes from the outer ring";
        }
    EXPECT_EQ(golden, 4);
}

}  // namespace tide
