/*
 * Plays the arcade's presentations in the booted game and watches them from outside, by the
 * messages they send, the objects they show and the time they take. A test makes a presentation
 * from its layout, starts it, then runs frames until it reports its end. Many tests go on running
 * afterwards, because a report sent twice is as wrong as one that never comes. The listeners write
 * into one shared list of words, so the order of messages of different classes can be compared as
 * one string. The result screen has a fixture of its own that first records a finished play in the
 * save.
 */
#include <set>

#include "arcade/hud/stage/medal_counter_ui.h"
#include "arcade/menu/game_end_popup_open_btn.h"
#include "arcade/menu/mobile_fishing_menu_ui.h"
#include "arcade/presentation/alert_ui.h"
#include "arcade/presentation/fish_get_class_name_ui.h"
#include "arcade/presentation/fish_get_mission_clear_ui.h"
#include "arcade/presentation/fish_get_ui_controller.h"
#include "arcade/presentation/fish_hit_ui.h"
#include "arcade/presentation/maboroshi_keyhole_ui.h"
#include "arcade/result/result_ui.h"
#include "data/tables/home/shop_tables.h"
#include "drive/sight.h"
#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_ui_manager.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/mission_messages.h"
#include "messages/menus/menu_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "player_data/ingame_result_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/packs/ranking_save_data.h"
#include "player_data/packs/shop_com_save_data.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "support/game_test.h"

namespace tide {
namespace {

/// The real game on an empty screen, with the presentations made from their baked layouts.
class Presentations : public GameTest, public Object {
protected:
    // Asserts stop a test here, before its body runs, if the game does not boot or the sounds do
    // not load.
    void SetUp() override {
        ASSERT_TRUE(bootInto());
        ASSERT_TRUE(loadEverySound());
    }

    // Builds the presentation on the given canvas and waits until its script is ready, so a test
    // may start it straight away. A failure is only an EXPECT, since a gtest ASSERT cannot be used
    // in a function that returns a value; the result may then be null.
    template <class T>
    Ref<T> make(std::string_view layout, CanvasType canvas = CanvasType::Front) {
        const Ref<T> made = FwUIManager::Instance()->instantiate<T>(Assets::load<Template>(layout)->root(), canvas);
        EXPECT_TRUE(made && runUntil([&] { return made->isScriptReady(); })) << layout;
        return made;
    }
    /// Writes down every message of a class, as a word.
    template <class Message>
    void record(std::function<std::string(const Message&)> word) {
        // The fixture is itself an Object so that it can be named as the owner of its listeners.
        FwMessagingSystemManager::attachListener<Message>(
            {this, [this, word](Message& message) { heard.push_back(word(message)); }});
    }
    std::string heardSoFar() const { return fmt::format("{}", fmt::join(heard, " ")); }

    std::vector<std::string> heard;
};

TEST_F(Presentations, EveryPanelThePlayAsksForIsFoundUnderItsLabelAndName) {
    const struct {
        const char* label;
        const char* name;
    } cases[] = {
        {"download/_res_/ui/shared/arcade/fishing/alert/prefabs/Pf_AlertController", "Pf_AlertController"},
        {"download/_res_/ui/shared/arcade/fishing/fishhit/prefabs/Pf_FishHitController", "Pf_FishHitController"},
        {"download/_res_/ui/mobile/screenf/F_000/prefabs/Pf_Mobile_Home_ScreenF", "Pf_Mobile_Home_ScreenF"},
        {"download/_res_/ui/mobile/screenf/f_000/prefabs/pf_mobile_missionclear", "Pf_Mobile_MissionClear"},
        {"download/_res_/ui/mobile/screenf/f_010/prefabs/pf_mobile_result_screenf", "Pf_Mobile_Result_ScreenF"},
        {"download/_res_/ui/shared/arcade/fishing/keyhole/prefabs/Pf_MaboroshiKeyhole", "Pf_MaboroshiKeyhole"},
        {"download/_res_/ui/shared/arcade/fishing/keyhole/prefabs/Pf_MaboroshiTitle", "Pf_MaboroshiTitle"},
        {"download/_res_/ui/mobile/screenm/m_000/prefabs/pf_mobile_menu_fishlist_screenm",
         "Pf_Mobile_Menu_FishList_ScreenM"},
        {"download/_res_/ui/mobile/screenm/m_000/prefabs/Pf_Mobile_Menu_FishList_Rock_Lv4_Lay_ScreenM", ""},
        {"download/_res_/ui/mobile/screenm/m_000/prefabs/Pf_Mobile_Menu_FishList_Otakara_LvMax_Lay_ScreenM", ""},
    };
    // Loads are added in the order of the cases, because the panels are later asked for by their
    // index in the pack.
    std::vector<FwResourceLoadData> loads;
    for (const auto& c : cases)
        loads.emplace_back(c.label, c.name);
    FwAssetRequestPack pack;
    pack.setup(loads);
    ASSERT_TRUE(runUntil([&] { return pack.isDone(); }));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(pack.instantiateUIByMainAsset<FwUIBase>(i, CanvasType::Front, -1)) << cases[i].label;
}

// The state's number is used as an index, so the words must stay in the order of the enum. at()
// throws for a state beyond the four instead of reading past the array.
std::string alertWord(const AppAlertUIStateMessage& message) {
    static constexpr std::array Words{"Started", "Shake", "Gold", "Ended"};
    return Words.at(static_cast<size_t>(message.alertState));
}

TEST_F(Presentations, EveryAlertReportsItsStartAndItsEndOnce) {
    const auto alerts = make<AlertUIController>("layouts/presentation/alert", CanvasType::Main);
    record<AppAlertUIStateMessage>(alertWord);
    using M = AppAlertUICtrlMessage::AlertType;
    const struct {
        M kind;
        const char* expected;
        // The limit also tells the kinds apart: the first three must start and end within two
        // frames, while the others are given several hundred to play out.
        int frames;  ///< At most.
    } cases[] = {{M::Legend, "Started Ended", 2},
                 {M::Key, "Started Ended", 2},
                 {M::SpecialShadow, "Started Ended", 2},
                 {M::Monster, "Started Shake Ended", 600},
                 {M::MonsterGold, "Started Shake Gold Ended", 900},
                 {M::Great, "Started Ended", 900}};
    for (const auto& c : cases) {
        // The listener stays attached through the whole loop, so words of the previous alert have
        // to be dropped first.
        heard.clear();
        alerts->startAlert(c.kind, {100});
        // Waits for an end that has something before it, so a lone "Ended" does not count as a
        // finished alert.
        EXPECT_TRUE(runUntil([&] { return heard.size() > 1 && heard.back() == "Ended"; }, c.frames))
            << static_cast<int>(c.kind) << ": " << heardSoFar();
        // Half a second more, at 60 frames a second, in which a second end would be heard and
        // spoil the comparison.
        runFrames(30);
        EXPECT_EQ(heardSoFar(), c.expected) << static_cast<int>(c.kind);
    }
}

TEST_F(Presentations, TheKeyholeTakesAboutItsOwnLengthAndThenReportsItsEndOnce) {
    const auto keyhole = make<MaboroshiKeyholeUI>("layouts/presentation/keyhole", CanvasType::Main);
    int ends = 0;
    FwMessagingSystemManager::attachListener<AppMaboroshiKeyholeUIStateMessage>({this, [&](auto&) { ++ends; }});
    const float length = keyhole->getTotalAnimationTime();
    EXPECT_GT(length, 1);
    keyhole->startIn(2, 0, -3);
    // After its stated length the keyhole must not have reported yet; half a second later it must
    // have. This ties the real duration to getTotalAnimationTime() with a margin of 0.5 seconds.
    runSeconds(length);
    EXPECT_EQ(ends, 0);
    runSeconds(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(keyhole->isSceneObjectActive());
    // Another second of running shows that the report is not repeated once the keyhole has hidden
    // itself.
    runSeconds(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(Presentations, ThePhantomTitleShowsEachSeasOwnMedallionAndThenGoes) {
    const auto title = make<MaboroshiTitleUI>("layouts/presentation/phantom_title", CanvasType::Main);
    const Ref<Image> emblem = title->getSceneObject()->find("Emblem")->getComponent<Image>();
    title->startIn(AppDef::StageIdx::Sango);
    EXPECT_FALSE(title->isSceneObjectActive()) << "a stage that is no phantom sea has no banner";
    using S = AppDef::StageIdx;
    // Pointers to the sprites are collected in a set, so two seas sharing a medallion would leave
    // fewer than five entries. A sea with no sprite would add a null, which is checked separately.
    std::set<const Sprite*> medallions;
    for (const S sea : {S::Koori, S::Kaichu, S::Yoru, S::Space, S::Crystal}) {
        title->startIn(sea);
        EXPECT_TRUE(title->isSceneObjectActive()) << toIndex(sea);
        // Read straight after startIn(), while the banner is up; three seconds later it has ended
        // and hidden itself.
        medallions.insert(emblem->sprite.get());
        runSeconds(3);
        EXPECT_TRUE(title->isEnd()) << toIndex(sea);
        EXPECT_FALSE(title->isSceneObjectActive()) << toIndex(sea);
    }
    EXPECT_EQ(medallions.size(), 5u);
    EXPECT_FALSE(medallions.contains(nullptr));
}

TEST_F(Presentations, TheMissionClearLetsTheSeatGoOnOnceEvenWithNothingToShow) {
    const auto clear = make<FishGetMissionClearUI>("layouts/presentation/mission_clear", CanvasType::Tutorial);
    // Anything but Finish is written down as "Start", so an unexpected message would show up in
    // the strings compared below.
    record<AppFishGetMissionClearUIMessage>([](auto& message) {
        return message.msgType == AppFishGetMissionClearUIMessage::MsgType::Finish ? "Finish" : "Start";
    });
    record<AppOpenGameEndPopupMessage>([](auto& message) {
        // The message says that the button's state was set, not what it is now. That is read from
        // a static function, so it has to be asked while the message is being handled.
        return message.state == AppOpenGameEndPopupMessage::State::SetButtonEnable
                   ? (AppOpenGameEndPopupMessage::isButtonEnable() ? "MenuOn" : "MenuOff")
                   : "";
    });
    clear->startIn({MissionProgressParam("Catch five fish", 5, 5, 1, 20, true),
                    MissionProgressParam("Catch a gold fish", 1, 1, 2, 30, false)});
    // The menu button is switched off within startIn() itself, before a single frame has run.
    EXPECT_EQ(heardSoFar(), "MenuOff");
    EXPECT_TRUE(runUntil([&] { return clear->isEnd(); }, 600));
    runFrames(10);
    // Finish comes before the button is switched on again. The ten frames before this check leave
    // room for a late or repeated message.
    EXPECT_EQ(heardSoFar(), "MenuOff Finish MenuOn");

    heard.clear();
    // With no missions the report is sent from inside startIn(), and the menu button is left
    // alone. A seat that waits for Finish therefore goes on and is not held up by an empty list.
    clear->startIn({});
    EXPECT_EQ(heardSoFar(), "Finish");
}

TEST_F(Presentations, TheCatchChoosesItsWidgetByTheFishAndEndsWhenTheNetLetsGo) {
    const auto anchor = FwUIManager::Instance()->getCanvasRect(CanvasType::Front)->getSceneObject();
    const auto director = make<FishGetUIController>("layouts/presentation/fish_get");
    director->initScript(anchor, UIDef::GettingMode::Arcade, 0);
    // The widgets are told apart by their place under the director: child 0 for the ordinary catch
    // and child 1 for the monster's. Changing their order in the layout breaks these tests.
    const auto widget = [&](int index) { return director->getSceneObject()->getChild(index); };
    const struct {
        FishClassId fishClass;
        int shown;
    } cases[] = {{FishClassId::GREAT, 0}, {FishClassId::SUPER, 0}, {FishClassId::MONSTER, 1}};
    for (const auto& c : cases) {
        director->start(
            FishGetParam(c.fishClass, 120, {"Coral trout"}, {1}, 40, 1200, 0, 0, "", true, 0, FishId::Invalid));
        runFrames(30);
        EXPECT_TRUE(widget(c.shown)->isActive()) << enumName(c.fishClass);
        // With two widgets numbered 0 and 1, 1 - shown is the other one, which must stay hidden.
        EXPECT_FALSE(widget(1 - c.shown)->isActive()) << enumName(c.fishClass);
        // Half a second in, the catch is still not over: it stays until it is told to end.
        EXPECT_FALSE(director->isEnd());
        director->forceEnd();
        // The director counts as ended at once, while its widget may take up to 120 frames to
        // disappear. isEnd() therefore does not mean that the screen is clear.
        EXPECT_TRUE(director->isEnd());
        EXPECT_TRUE(runUntil([&] { return !widget(c.shown)->isActive(); }, 120)) << enumName(c.fishClass);
    }
}

TEST_F(Presentations, AMonstersBannerStandsOverItsAnchorOnTheScreenWhereverTheSeatIs) {
    // A play after the lessons: in a lesson the banner stands under the lesson's fade instead.
    TutorialManager::Instance()->setTutorialSkip();
    FwUIManager& ui = *FwUIManager::Instance();
    const auto director = make<FishGetUIController>("layouts/presentation/fish_get", CanvasType::WorldFront);
    director->initScript(director->getSceneObject(), UIDef::GettingMode::Arcade, 0);
    // Child 1 is the monster's widget, and the banner has to follow this point inside it.
    const auto anchor = director->getSceneObject()->getChild(1)->find("ClassNamePos");
    // The banner hangs under the System canvas and not under the director, so it does not move
    // along with the seat by itself.
    const auto banner = ui.getCanvasRect(CanvasType::System)
                            ->getSceneObject()
                            ->getComponentsInChildren<FishGetMonsterClassNameUI>(true);
    ASSERT_TRUE(anchor);
    ASSERT_EQ(banner.size(), 1u);
    // The second seat is shifted left and down. A banner placed without regard to the seat could
    // pass at the origin but not here.
    for (const Vec3 seat : {Vec3(0), Vec3(-400, -200, 0)}) {
        director->setLocalPosition(seat);
        director->start(FishGetParam(FishClassId::MONSTER, 300, {"Reef king"}, {1}, 200, 90000, 0, 0, "", false, 0,
                                     FishId::Invalid));
        runFrames(2);
        // Anchor and banner belong to different canvases, so their positions can be compared only
        // after each is turned into a screen point through its own canvas.
        const Vec2 wanted = ui.RectTransformWorldToScreenPoint(anchor->getPosition(), CanvasType::WorldFront);
        const Vec2 shown = ui.RectTransformWorldToScreenPoint(banner.front()->getPosition(), CanvasType::System);
        EXPECT_LT(glm::distance(wanted, shown), 2)
            << seat.x << ": " << wanted.x << "," << wanted.y << " against " << shown.x << "," << shown.y;
        // The first catch is ended and given a second to go, so that the next seat starts with no
        // banner left over.
        director->forceEnd();
        runFrames(60);
    }
}

TEST_F(Presentations, ACatchOfAClassWithoutARowIsAProblemNotACrash) {
    // Built with an invalid class and no fish at all: the object must still come out usable, with
    // an Invalid class and a total of 0.
    const FishGetParam param(FishClassId::Invalid, 10, {}, {}, 1, 1, 0, 0, "", false, 0, FishId::Invalid);
    EXPECT_EQ(param.fishGetClassId, FishGetClassId::Invalid);
    EXPECT_EQ(param.getFishTotalCount(), 0);
    // The class without a row is reported as one recorded problem, and the test goes on running.
    EXPECT_EQ(Problems::take().size(), 1u);
}

TEST_F(Presentations, ACutInEndsTheLessonsWaitEvenForAFishItCannotShow) {
    const auto cutIns = make<FishHitUIController>("layouts/presentation/fish_hit");
    int steps = 0;
    FwMessagingSystemManager::attachListener<AppMobileTutorialStepMessage>(
        {this, [&](auto& message) {
             // Counts just the step that the lesson waits for, as other steps travel in the same
             // message class.
             if (message.step == TutorialStep::Phase1_4_2_fish_hit_wait)
                 ++steps;
         }});
    const auto anchor = FwUIManager::Instance()->getCanvasRect(CanvasType::Front)->getSceneObject();
    // Invalid is in the list on purpose: the lesson must be let go once for each cut-in asked for,
    // whatever the fish.
    for (const FishClassId fishClass : {FishClassId::NORMAL, FishClassId::MONSTER, FishClassId::Invalid}) {
        cutIns->start(fishClass, anchor);
        EXPECT_TRUE(runUntil([&] { return cutIns->isEnd(); }, 300)) << enumName(fishClass);
    }
    EXPECT_EQ(steps, 3);
    // A value that names no class. The cut-in has nothing to show, so it must end within two
    // frames, yet it still sends the step and brings the count from 3 to 4.
    cutIns->start(FishClassId{0x7000}, anchor);
    runFrames(2);
    EXPECT_TRUE(cutIns->isEnd());
    EXPECT_EQ(steps, 4);
    // Taken after four cut-ins, so there is one problem for the whole series.
    EXPECT_EQ(Problems::take().size(), 1u);
}

TEST_F(Presentations, TheHitCutInsLetterTheirBadgeByTheClassOfTheFish) {
    const auto anchor = FwUIManager::Instance()->getCanvasRect(CanvasType::Front)->getSceneObject();
    const auto badge = [](const Ref<FishHitUIBase>& cutIn) {
        return cutIn->getSceneObject()->find("Class/Badge")->getComponent<Image>();
    };
    const auto normal = make<FishHit0UI>("layouts/presentation/fish_hit_normal");
    const auto monster = make<FishHit1UI>("layouts/presentation/fish_hit_monster");
    const struct {
        Ref<FishHitUIBase> cutIn;
        FishClassId fishClass;
        std::string_view sprite;  // empty: the badge is left as it was
    } cases[] = {
        {normal, FishClassId::GOLD, "art/presentation/badge_gold"},
        {normal, FishClassId::KAPPA, "art/presentation/badge_kappa"},
        {monster, FishClassId::GOLD_LEGEND, "art/presentation/badge_goldlegend"},
        {monster, FishClassId::NORMAL, ""},
    };
    for (const auto& c : cases) {
        // Remembered before startIn(), which may change it, so that a class without a badge can be
        // checked to have left the picture alone.
        const Ref<Sprite> before = badge(c.cutIn)->sprite;
        c.cutIn->startIn(c.fishClass, anchor);
        const Ref<Sprite> expected = c.sprite.empty() ? before : Assets::load<Sprite>(c.sprite);
        EXPECT_EQ(badge(c.cutIn)->sprite, expected) << enumName(c.fishClass);
        // Lets the cut-in finish, because the next case may start the same object again. Whether
        // it ends in time is not judged here.
        runUntil([&] { return c.cutIn->isEnd(); }, 300);
    }
}

class ResultScreen : public Presentations {
protected:
    /// A play of Sango that won 300 medals with 23 spent on its rod and a skill, after which the stage's best was
    /// raised to its score, as the end of a play does before the result opens.
    void playSango(int64_t bestBefore) {
        AppSaveData& save = *AppSaveDataManager::getAppSaveData();
        RankingSaveData& ranking = *save.getRankingData();
        // The old best is written straight into the ranking, so a test can also lower what an
        // earlier play in the same loop has raised.
        ranking.GetRanking(RankingSaveData::GetStageId2RankingType(ArcadeStageId::Sango))->_highScore = bestBefore;
        IngameResultData& record = *AppSaveDataManager::getIngameResultData();
        // Starts the record afresh. The new-record test plays four times in a row and expects the
        // same score each time, so nothing may carry over.
        record.Setup(ArcadeStageId::Sango);
        record.SetGetFishLog(FishId::brem01, 300, ArcadeRodId::Normal);
        record.SetSkillAttackLog(20);
        // The skill takes 20 and the rod 3, so the total is 300 - 23 = 277. From here on the
        // ranking holds at least that, and a result compared with the stored best alone could
        // never find a new record.
        ranking.RenewHighScore(ArcadeStageId::Sango, record.GetTotalMedal());
    }
    // The counter is captured by reference, so it has to live as long as the result that may still
    // call back.
    Ref<ResultUI> open(int& callbacks) {
        const auto result = make<ResultUI>("layouts/result/result");
        result->startIn(ArcadeStageId::Sango, {this, [&] { ++callbacks; }});
        return result;
    }
    // The mark is shown by the alpha of its group: 1 means a new record.
    static float newRecordMark(const Ref<ResultUI>& result) {
        return result->getSceneObject()->find("Score/Record")->getComponent<CanvasGroup>()->alpha;
    }
};

TEST_F(ResultScreen, ANewRecordIsJudgedAgainstTheBestFromBeforeThePlay) {
    // The score is 277, so a best of 276 is beaten, while an equal best of 277 is not a new
    // record.
    const struct {
        int64_t bestBefore;
        bool isNewRecord;
    } cases[] = {{0, true}, {276, true}, {277, false}, {1000, false}};
    for (const auto& c : cases) {
        playSango(c.bestBefore);
        int callbacks = 0;
        const auto result = open(callbacks);
        runFrames(2);
        // Jumps to the finished screen, where the mark has its final alpha, in place of waiting
        // for the counting to run.
        result->skip();
        EXPECT_EQ(newRecordMark(result) == 1, c.isNewRecord) << c.bestBefore;
        // Each pass opens a result of its own, so the old one is removed and given two frames to
        // go.
        result->destroySelfSceneObject();
        runFrames(2);
    }
}

TEST_F(ResultScreen, ATapCompletesItAndASecondLeavesWithOneReport) {
    playSango(0);
    int callbacks = 0;
    int ended = 0;
    // Adds 1 for an Ended message and 0 for the others, so repeated reports would be seen in the
    // sum.
    FwMessagingSystemManager::attachListener<AppArcadeResultUIMessage>(
        {this, [&](auto& message) { ended += message.type == AppArcadeResultUIMessage::MsgType::Ended; }});
    const auto result = open(callbacks);
    EXPECT_EQ(result->getScore(), 277);
    runSeconds(1);
    AppTapScreenUIMessage::sendMsg_setupTapped();
    runFrames(2);
    // The first tap only completes the counting; the screen then stays until the next one.
    EXPECT_TRUE(result->isStay());
    AppTapScreenUIMessage::sendMsg_setupTapped();
    EXPECT_TRUE(runUntil([&] { return result->isEnd(); }, 120));
    // The second tap ends it with one callback and one message, so whoever listens to either goes
    // on exactly once.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(ResultScreen, WithoutInputItLeavesByItselfAndTheBackKeyLeavesAtOnce) {
    playSango(0);
    int callbacks = 0;
    auto result = open(callbacks);
    // The limits are in frames at 60 a second, so this allows 30 seconds for the screen to finish
    // counting.
    EXPECT_TRUE(runUntil([&] { return result->isStay(); }, 60 * 30));
    // 299 seconds of waiting must not end it, and the next 2 must, which puts the screen's own
    // limit at about 300 seconds from the moment it begins to stay.
    runSeconds(299);
    EXPECT_FALSE(result->isEnd());
    EXPECT_TRUE(runUntil([&] { return result->isEnd(); }, 60 * 2));
    // The same counter is used for the three results in this test, so the expected value grows by
    // one with each.
    EXPECT_EQ(callbacks, 1);

    result = open(callbacks);
    runFrames(5);
    // Pressed five frames in, long before the counting is over: the key skips the wait for a tap
    // as well as the rest of the show.
    pressBack();
    EXPECT_TRUE(runUntil([&] { return result->isEnd(); }, 600));
    EXPECT_EQ(callbacks, 2);

    // Once it waits for a tap, the key takes the prompt away at once and leaves without a tap, after the fireworks.
    result = open(callbacks);
    EXPECT_TRUE(runUntil([&] { return result->isStay(); }, 60 * 30));
    pressBack();
    runFrames(2);
    EXPECT_FALSE(drive::seesText("Tap to go on"));
    EXPECT_TRUE(runUntil([&] { return result->isEnd(); }, 60 * 5));
    EXPECT_EQ(callbacks, 3);
}

// The fireworks of a rank burst behind the boards and the title, over the sea and the rays, so that no star falls over
// a figure; the prompt to tap on stands over the boards, and so takes a tap anywhere.
TEST_F(ResultScreen, TheFireworksBurstBehindTheBoards) {
    int callbacks = 0;
    const auto result = open(callbacks);
    // Pairs compare their first part first, so the sorting layer decides and the order counts
    // within one layer.
    const auto keyOf = [](const auto& drawn) { return std::pair(drawn.sortingLayer, drawn.sortingOrder); };
    const Ref<Canvas> screen = result->getSceneObject()->getComponentInParent<Canvas>();
    ASSERT_TRUE(screen);
    const auto sea = keyOf(screen->rootCanvas());
    const Ref<Canvas> prompt = result->getSceneObject()->find("Tap")->getComponent<Canvas>();
    // The canvas must sort by its own values; otherwise the key read from it below would say
    // nothing about where it is drawn.
    ASSERT_TRUE(prompt && prompt->overrideSorting);
    const auto tap = keyOf(*prompt);
    // The rank decides which size bursts, so the three are checked without playing any, including
    // those that are inactive now.
    for (const char* effect : {"Effects/Small", "Effects/Medium", "Effects/Large"}) {
        const Ref<ParticleSystem> stars =
            result->getSceneObject()->find(effect)->getComponentInChildren<ParticleSystem>(true);
        ASSERT_TRUE(stars) << effect;
        // Taken together, the checks in this loop demand the order sea, stars, boards, prompt for
        // each size of fireworks.
        EXPECT_GT(keyOf(*stars), sea) << effect;
        for (const char* board : {"Fishing", "Mission", "Score", "Bg/Title"}) {
            const Ref<Canvas> canvas = result->getSceneObject()->find(board)->getComponent<Canvas>();
            ASSERT_TRUE(canvas && canvas->overrideSorting) << board;
            EXPECT_LT(keyOf(*stars), keyOf(*canvas)) << effect << " and " << board;
            EXPECT_LT(keyOf(*canvas), tap) << board;
        }
    }
}

TEST_F(Presentations, EveryWayOutOfThePlaysMenuResumesAsOftenAsItPaused) {
    const auto button = make<GameEndPopupOpenBtn>("layouts/presentation/menu_button");
    button->startIn(ArcadeStageId::Sango);
    runFrames(2);
    pressBack();
    // The pause begins with the key press itself, before the menu has finished opening.
    EXPECT_TRUE(FwGameTime::isPause());
    EXPECT_TRUE(runUntil([&] { return button->isMenuOpen(); }, 300));
    runSeconds(0.5f);
    pressBack();  // the menu's own back key: Close
    EXPECT_TRUE(runUntil([&] { return !button->isMenuOpen(); }, 120));
    // One pause too many would leave the play frozen here, and one resume too many would let it
    // run on under an open menu.
    EXPECT_FALSE(FwGameTime::isPause());
    EXPECT_TRUE(Problems::all().empty());

    // A stage without cards still gets its menu, and so its way back to the play; having none is no fault.
    button->startIn(ArcadeStageId::Kodai);
    runFrames(2);
    pressBack();
    EXPECT_TRUE(runUntil([&] { return button->isMenuOpen(); }, 300));
    runSeconds(0.5f);
    pressBack();
    EXPECT_TRUE(runUntil([&] { return !button->isMenuOpen(); }, 120));
    EXPECT_FALSE(FwGameTime::isPause());
    EXPECT_TRUE(Problems::all().empty());

    // The options and the lessons open over the paused play; their back key leads to the play's menu again, and
    // closing that resumes the play.
    for (const auto answer : {MobileFishingMenuUI::ButtonId::Option, MobileFishingMenuUI::ButtonId::Help}) {
        pressBack();
        EXPECT_TRUE(runUntil([&] { return button->isMenuOpen(); }, 300));
        // Gives the answer straight to the button's callback as a plain number, in place of
        // finding and pressing the entry in the menu.
        button->callbackMobileFishingMenu(toUnderlying(answer));
        EXPECT_TRUE(runUntil([] { return MobilePopupUtility::isOpen(); }, 300)) << toUnderlying(answer);
        runSeconds(0.5f);
        // The play's menu has given way to the popup, but the pause must hold through the change.
        EXPECT_TRUE(FwGameTime::isPause()) << toUnderlying(answer);
        pressBack();
        // The first back key returns to the play's menu and the second, below, closes it. The play
        // runs again only after the second.
        EXPECT_TRUE(runUntil([&] { return button->isMenuOpen(); }, 300)) << toUnderlying(answer);
        EXPECT_FALSE(MobilePopupUtility::isOpen());
        runSeconds(0.5f);
        pressBack();
        EXPECT_TRUE(runUntil([&] { return !button->isMenuOpen(); }, 120));
        EXPECT_FALSE(FwGameTime::isPause()) << toUnderlying(answer);
    }
    Problems::take();  // the menu of a stage without cards, again
}

TEST_F(Presentations, AFangsMedalStaysOnTheCounterThoughTheSaveGetsItOnlyAtTheEnd) {
    // The seat keeps a fang's medal and the save gets it when the play ends: the counter must count it from the
    // ribbon on, through later charges, or the harbour shows one medal more than the play ended with.
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    ASSERT_TRUE(player);
    // A known number to start from: the save has 1,137, and the held medals are added on top of it
    // for display.
    player->setMedalNum(1137);
    const auto counter = make<MobileUserMedalUI>("layouts/hud_stage/top_bar/Pf_Mobile_Medal_ScreenF");
    counter->startIn(true);
    EXPECT_EQ(counter->getMedalText(), "1,137");
    counter->addHeldMedals(0);
    runFrames(40);
    EXPECT_EQ(counter->getMedalText(), "1,137") << "nothing held, nothing shown";

    // This call adds to what is held, unlike holdMedals() further down, which states the total.
    counter->addHeldMedals(1);
    runFrames(2);
    EXPECT_TRUE(counter->getSceneObject()->find("Added")->isActiveInHierarchy()) << "the ribbon says +1";
    runFrames(90);
    EXPECT_EQ(counter->getMedalText(), "1,138");

    // A rod charge and a catch, both made in the save first as always, keep the held medal on the number.
    player->addMedalNum(-20);
    counter->startCountDownText(20);
    runFrames(60);
    EXPECT_EQ(counter->getMedalText(), "1,118");
    player->addMedalNum(20);
    counter->startCountUpText(20);
    runFrames(60);
    EXPECT_EQ(counter->getMedalText(), "1,138");

    // When the play is over the seat also holds a rod it bought and did not use: the counter adds only that.
    counter->holdMedals(1 + 3);
    runFrames(90);
    EXPECT_EQ(counter->getMedalText(), "1,141");
    // The same total again makes a difference of 0. Were the value added each time, the counter
    // would show 1,145.
    counter->holdMedals(4);
    runFrames(90);
    EXPECT_EQ(counter->getMedalText(), "1,141") << "told twice, counted once";
}

TEST_F(Presentations, EachCardOfThePlaysMenuShowsEveryGroupOfItsFish) {
    // With every level bought, each card lists all of its stage's fish; its group lines add up to its count only when
    // there is a line for every group.
    ShopComSaveData* shop = AppSaveDataManager::getShopComSaveData();
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    ASSERT_TRUE(shop && player);
    for (const auto& level : DataTableShopStageLevelType::getAllRecord())
        if (const DataRecordShop* good = DataTableShop::findRecord(&DataRecordShop::stage_level_id, level.id)) {
            // The purse is set to exactly the price before each purchase, so no level fails for
            // want of medals.
            player->setMedalNum(good->price);
            shop->BuyItem(good->id);
        }
    using S = ArcadeStageId;
    for (const S stage : {S::Sango, S::Bluehole, S::Ruins, S::Ship, S::DeepSea, S::Rock}) {
        // Asks for the card of the highest level, which lists the most fish.
        const std::string path = MobileFishingMenuUI::getMedalListPath(stage, AppGameOpenData::getStageLevelMax(stage));
        FwAssetRequestPack pack;
        pack.setup({{path}});
        ASSERT_TRUE(runUntil([&] { return pack.isDone(); })) << path;
        const auto list = pack.instantiateUIByMainAsset<MobileFishingMenuMedalList>(0, CanvasType::Front, -1);
        ASSERT_TRUE(list && runUntil([&] { return list->isScriptReady(); })) << path;
        list->startIn(stage);
        runFrames(2);
        size_t groups = 0;
        for (const auto& window : list->object().getComponentsInChildren<MobileFishingMenuMedalWindow>()) {
            const Ref<SceneObject> lines = window->object().find("Groups");
            // A window without a "Groups" object has no lines to compare, so it is passed over.
            if (!lines)
                continue;
            const auto shown =
                std::ranges::count_if(lines->children(), [](const auto& line) { return line->isActive(); });
            // Fewer active lines than groups would mean that some fish of the stage are counted on
            // the card but not listed.
            EXPECT_EQ(size_t(shown), window->getStageShadowList().size())
                << path << " " << window->object().getObjectName();
            groups += window->getStageShadowList().size();
        }
        // Guards the loop above: if no window had been found or the lists were empty, its
        // comparisons would pass without having checked anything.
        EXPECT_GT(groups, 4u) << path;
        list->object().destroy();
        runFrames(2);
    }
    EXPECT_TRUE(Problems::all().empty());
}

TEST_F(Presentations, APauseThatBeginsOverThePlaysMenuLeavesItAnswering) {
    const auto button = make<GameEndPopupOpenBtn>("layouts/presentation/menu_button");
    button->startIn(ArcadeStageId::Sango);
    runFrames(2);
    // Each moment that a page of tips may open at, as an event of the play goes on under the menu.
    for (const int framesAfterOpening : {1, 4, 30}) {
        pressBack();
        EXPECT_TRUE(runUntil([&] { return button->isMenuOpen(); }, 300));
        runFrames(framesAfterOpening);
        // This pause comes from outside the menu and is added to the one the menu already holds.
        FwGameTime::pauseGame(UIDef::PAUSEMENU_SCRIPT_KINDS, 1.0f);
        runSeconds(0.5f);
        pressBack();
        // The menu must still take the back key and close while the other pause is in force.
        EXPECT_TRUE(runUntil([&] { return !button->isMenuOpen(); }, 120)) << framesAfterOpening;
        // Gives back only the pause made above. If the menu had not returned its own, the game
        // would still be paused at the next check.
        FwGameTime::resumeGame();
        EXPECT_FALSE(FwGameTime::isPause()) << framesAfterOpening;
    }
    EXPECT_TRUE(Problems::all().empty());
}

}  // namespace
}  // namespace tide
