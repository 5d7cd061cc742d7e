// One screen that uses every service of the framework, as a screen of the game would.
#include <gmock/gmock.h>

#include "data/particles/particle_acc.h"
#include "data/sound/sound_acc.h"
#include "data/tables/system/particle_tables.h"
#include "engine/ui/ui_queries.h"
#include "framework/app/fw_app_manager.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/movie/fw_movie_manager.h"
#include "framework/media/movie/fw_movie_ui.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/scene/fw_localization_test_scene.h"
#include "framework/scene/fw_scene_director_base.h"
#include "framework/ui/fw_ui_button.h"
#include "player_data/packs/option_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "support/game_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// A screen type of the tests' own. SetUp maps it to ShowcaseDirector, so booting or changing to
// Showcase creates that director.
TIDE_ENUM(TestScreen, int32_t, Showcase = 100);

constexpr SoundSe Cue = SoundSe::se_system_decide;
constexpr ParticleId Effect = ParticleId::Splash0;

// Used both for leaving by the back key and for entering the screen again after a language change,
// so that both go through the Black mask.
FwSceneDirectorInitParam behindBlack(FwSceneDirectorType screen) {
    FwSceneDirectorInitParam param(screen);
    param.setSceneMask(FwSysDef::SceneMask::Black);
    return param;
}

/// Its button plays a cue, a clip and an effect; pad button A plays a movie; the back key leaves.
class ShowcaseDirector final : public FwSceneDirectorBase {
public:
    // Filled by processInitialize and null before it. These fields are public because the last
    // test watches the media through them.
    Ref<FwPlayableAnimator> animator;
    Ref<FwMovieUIBase> movie;
    SoundHandle sound;
    // Starts as InvalidHandle, which isParticleEnd reports as ended. The check that nothing plays
    // before the first tap relies on this.
    uint32_t effect = ParticleAcc::InvalidHandle;

private:
    // Starts the loads without waiting for them; processLoadWait holds the screen back until they
    // are done.
    void processLoad() override {
        loadScene("BuildScn_FwLocalizationTest");
        SoundAcc::loadSE(Cue);
        ParticleAcc::load(Effect);
    }
    bool processLoadWait() override {
        // The scene must be there before processInitialize searches it for the panel, and the
        // movie manager must be ready before it is asked for a movie UI.
        return FwSceneDirectorBase::processLoadWait() && SoundAcc::isLoadFinish() &&
               ParticleAcc::isParticleLoadFinish() && FwMovieManager::Instance()->isLoadReady();
    }
    void processInitialize() override {
        FwSceneDirectorBase::processInitialize();
        const SceneObject& panel = World::get().findComponent<FwLocalizationTestUI>()->object();
        animator = panel.getComponent<FwPlayableAnimator>();
        panel.getComponentInChildren<FwUIButton>()->setButton({this, &ShowcaseDirector::onButton}, 0);
        movie = FwMovieManager::Instance()->createMovieUI(CanvasType::Front);
        FwInputManager::Instance()->setOnAndroidBackKeyPressedListener(
            {this, [this] { endSceneDirector(behindBlack(SysSceneDirectorType::Dummy)); }});
    }
    void processUpdate() override {
        if (FwInputManager::Instance()->isAnyPushed(FwInputDef::Button::A))
            movie->playMovie("Movie/title.mp4", true);
    }

    // Other button events arrive here too. Without the check, one tap could start the media more
    // than once.
    void onButton(FwUIButtonEvent event, uint32_t) {
        if (event != FwUIButtonEvent::Click)
            return;
        sound = SoundAcc::playSE(Cue);
        animator->play(0);
        effect = ParticleAcc::playParticleByParticleId(Effect, Vec3(0), FwLayer::Layer::FwFront);
    }
};

class TestScreenTest : public GameTest {
protected:
    void SetUp() override {
        // The type has to be registered before the boot asks for it. A failed ASSERT in SetUp
        // keeps the test body from running.
        root().getSceneDirectorDef().add<ShowcaseDirector>(TestScreen::Showcase);
        ASSERT_TRUE(bootInto(TestScreen::Showcase));
    }
};

TEST_F(TestScreenTest, LoadsOneLabelInTwoLanguagesAndShowsRubyInJapanese) {
    EXPECT_THAT(visibleTexts(), ElementsAre("Language check", "Calm seas and tight lines!", "Cast"));

    AppSaveDataManager::GetOptionComSaveData()->setLang(FwLang::Lang::Japanese);
    root().applyLangSetting();
    ASSERT_TRUE(runUntil([] { return root().isFinishApplyLang(); }));
    ASSERT_TRUE(changeScreen(behindBlack(TestScreen::Showcase)));
    // The readings おおもの and つ, shown over 大物 and 釣, are texts of their own, so three labels give
    // five strings.
    EXPECT_THAT(visibleTexts(),
                UnorderedElementsAre("ことばの確認", "大物を釣りあげよう！", "おおもの", "つ", "なげる"));
}

TEST_F(TestScreenTest, PlaysAnEffectByItsIdItsNumberOrItsLabelAndStopsItByLabel) {
    const DataRecordParticle* row = ParticleAcc::getParticleData(Effect);
    ASSERT_NE(row, nullptr);
    // Compares addresses: the lookup by label must lead to the same record as the lookup by id,
    // not to an equal one.
    EXPECT_EQ(ParticleAcc::getParticleData(row->label), row);

    const uint32_t byNumber =
        ParticleAcc::playParticleByParticleId(toUnderlying(Effect), Vec3(0), FwLayer::Layer::FwFront);
    const uint32_t byLabel = ParticleAcc::playParticleByParticleLabel(row->label, Vec3(0), FwLayer::Layer::FwFront);
    EXPECT_FALSE(ParticleAcc::isParticleEnd(byNumber));
    EXPECT_FALSE(ParticleAcc::isParticleEnd(byLabel));
    // Numbers without an effect, up to the largest uint32_t, and an unknown label give
    // InvalidHandle.
    for (const uint32_t outOfRange : {0x0FFFFFFu, 0x10F000Du, 0xFFFFFFFFu})
        EXPECT_EQ(ParticleAcc::playParticleByParticleId(outOfRange, Vec3(0), FwLayer::Layer::FwFront),
                  ParticleAcc::InvalidHandle);
    EXPECT_EQ(ParticleAcc::playParticleByParticleLabel("no such effect", Vec3(0), FwLayer::Layer::FwFront),
              ParticleAcc::InvalidHandle);

    // Ends both effects, although one of them was started by number: the label stands for the
    // effect, not for the call that played it.
    ParticleAcc::stopParticleByParticleLabel(row->label, true);
    runFrames();
    EXPECT_TRUE(ParticleAcc::isParticleEnd(byNumber));
    EXPECT_TRUE(ParticleAcc::isParticleEnd(byLabel));
}

TEST_F(TestScreenTest, AnswersTouchPadAndBackKeyWithEveryKindOfMedia) {
    const Ref<ShowcaseDirector> screen = World::get().findComponent<ShowcaseDirector>();
    // Reads the handles through the screen at each call, so it follows the ones that a later click
    // stores.
    const auto isAnythingPlaying = [&] {
        return SoundAcc::isPlayingSE(screen->sound) || screen->animator->isPlayingAnimation() ||
               !ParticleAcc::isParticleEnd(screen->effect);
    };
    ASSERT_FALSE(isAnythingPlaying());

    tap(reachableButtons().at(0).center);
    runFrames();
    EXPECT_TRUE(SoundAcc::isPlayingSE(screen->sound));
    EXPECT_TRUE(screen->animator->isPlayingAnimation());
    EXPECT_FALSE(ParticleAcc::isParticleEnd(screen->effect));
    // Nothing here loops, so sound, animation and effect all have to end by themselves.
    EXPECT_TRUE(runUntil([&] { return !isAnythingPlaying(); }));

    // Held separately because the movie cannot be reached through the screen once the screen has
    // gone.
    const Ref<FwMovieUIBase> movie = screen->movie;
    send(PadChange{0, PadControl::South, 1});
    // Waiting for the time to pass 0.5 shows that the movie advances, not merely that it is marked
    // as playing.
    EXPECT_TRUE(runUntil([&] { return movie->isMoviePlaying() && movie->getMovieCurrentTime() > 0.5f; }));

    pressBack();
    runFrames();
    ASSERT_TRUE(runUntilUncovered());
    EXPECT_TRUE(root().isCurrentDummySceneDirector());
    // Both references read as null once the screen has ended, even though the test still holds
    // them.
    EXPECT_FALSE(screen || movie);
    EXPECT_THAT(visibleTexts(), ElementsAre());
}

}  // namespace
}  // namespace tide
