/*
 * Drives the sound layer in a booted game, from the lookup of cue names down to the gain the mixer
 * gives. The usual path is to load the sheets of some cues, play through SoundAcc or
 * VoicePriorityPlayer, keep the returned handle, and ask about it again after a number of frames
 * or seconds. FwMwAudioManager holds the sources and cue information that the tests read directly.
 * Misuse such as playing an unloaded cue shows up as an entry in Problems and not as a failed
 * call.
 */
#include "data/sound/sound_acc.h"

#include <gmock/gmock.h>

#include "data/sound/voice_priority_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/problems.h"
#include "framework/media/sound/fw_mw_audio.h"
#include "framework/media/sound/fw_mw_audio_manager.h"
#include "framework/media/sound/fw_mw_audio_source.h"
#include "framework/system/fw_lang.h"
#include "support/game_test.h"

namespace tide {
namespace {

using FwMwDef::SoundCategory;

class SoundTest : public GameTest {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test plays sounds in a game
    // that did not boot.
    void SetUp() override { ASSERT_TRUE(bootInto()); }

    // Loading goes on over later frames, so this steps the game until SoundAcc reports that it has
    // finished. Tests that need the state in between call loadSE themselves.
    void load(const SoundAcc::Cues& cues) {
        SoundAcc::loadSE(cues);
        ASSERT_TRUE(runUntil(SoundAcc::isLoadFinish));
    }
    static std::vector<Ref<FwMwAudioSource>> sources() {
        return FwMwAudioManager::Instance()->object().getComponentsInChildren<FwMwAudioSource>(true);
    }
    // The handle must belong to one of the current sources: the result of the search is used
    // without comparing it to the end.
    static Ref<AudioSource> outputOf(SoundHandle handle) {
        const auto all = sources();
        return (*std::ranges::find(all, handle, &FwMwAudioSource::getHandle))->getComponent<AudioSource>();
    }
};

TEST_F(SoundTest, IdsAndNamesAgreeWithTheBakedSheetsInBothVoiceLanguages) {
    EXPECT_EQ(CueId("arc_bgm_00").value, 0x00010000u);
    EXPECT_EQ(CueId("vo_tbattle_length_timeelapsed_003").value, 0x03120001u);
    EXPECT_EQ(SoundAcc::convLabel2SoundId("jingle_skill").value, 0x0103000Au);
    EXPECT_FALSE(SoundAcc::convLabel2SoundId("__Invalid__").isValid());
    EXPECT_FALSE(CueId("SE_TITLE_DECIDE").isValid());
    // Two names above have no cue, yet only one of the lookups may be reported.
    EXPECT_EQ(Problems::take().size(), 1u);

    for (const FwLang::Lang language : {FwLang::Lang::Japanese, FwLang::Lang::AmericanEnglish}) {
        FwLang::setCurrentVoiceLang(language);
        // The localized sheets are dropped after the switch, so that the loads below bring them in
        // for the language just set.
        MwSoundAcc::unloadLocalizedSheets();
        int count = 0;
        for (const MwSoundData::CueSheet sheet : MwSoundData::allCueSheets()) {
            // A sheet's mask is also the id of its first cue, and the ids count up from there in
            // the order of the sheet: the cue at position 10 has the mask plus 0x0A.
            uint32_t id = MwSoundData::getCueSheetMask(sheet);
            load(id);
            for (const Cue& cue : FwMwAudioManager::Instance()->getMwAudio()->getCueInfoList(enumName(sheet))) {
                EXPECT_EQ(CueId(cue.name).value, id++) << cue.name;
                ++count;
            }
        }
        // The total keeps the loop honest: a sheet that came back without cues would compare
        // nothing and pass unnoticed.
        EXPECT_EQ(count, 514);
    }
}

TEST_F(SoundTest, ACueSoundsOnlyWhileItsSheetIsLoadedAndEndsByItself) {
    // Unheard, and named once as a problem each way: before its sheet is asked for, and while it is still coming.
    EXPECT_FALSE(SoundAcc::playSE(SoundSe::se_title_decide));
    EXPECT_FALSE(SoundAcc::playSE(SoundSe::se_title_decide));
    // Calls loadSE and not load(), because load() would step frames until the sheet had arrived
    // and the "still loading" case could not be seen.
    SoundAcc::loadSE(SoundSe::se_title_decide);
    EXPECT_FALSE(SoundAcc::isReady(SoundSe::se_title_decide));
    EXPECT_FALSE(SoundAcc::playSE(SoundSe::se_title_decide));
    EXPECT_THAT(Problems::take(),
                testing::ElementsAre(
                    testing::HasSubstr("\"se_title_decide\" was played while its sheet SE_Title was not loaded"),
                    testing::HasSubstr("\"se_title_decide\" was played while its sheet SE_Title was still loading")));
    load({SoundSe::se_title_decide, SoundBgm::bgm_title});
    EXPECT_TRUE(SoundAcc::isReady(SoundSe::se_title_decide));
    const SoundHandle effect = SoundAcc::playSE("se_title_decide");
    const SoundHandle music = SoundAcc::playBGM(SoundBgm::bgm_title);
    EXPECT_TRUE(SoundAcc::isPlayedInFrame(SoundSe::se_title_decide));

    runSeconds(0.3f);
    EXPECT_FALSE(SoundAcc::isPlayedInFrame(SoundSe::se_title_decide));
    EXPECT_TRUE(SoundAcc::isPlayingSE(effect));
    // Long enough for the effect to end without a stop call, while the music has to be still
    // going.
    runSeconds(70);
    EXPECT_FALSE(SoundAcc::isPlayingSE(effect));
    EXPECT_TRUE(SoundAcc::isPlayingBGM(music));

    FwMwAudioManager::Instance()->unload();
    runFrames(2);
    EXPECT_FALSE(SoundAcc::isPlayingBGM(SoundBgm::bgm_title));
}

TEST_F(SoundTest, ASoundCountsAsPlayingFromItsDelayToTheEndOfItsFade) {
    load(SoundBgm::bgm_title);
    // A fade-in of 1 s after a delay of 0.5 s.
    SoundHandle variable = SoundAcc::playBGM(SoundBgm::bgm_title, 1, 0.5f);
    // stopBGM clears the handle it is given, so a copy is kept to ask about the sound during its
    // fade-out.
    const SoundHandle handle = variable;
    const Ref<AudioSource> output = outputOf(handle);
    runSeconds(0.3f);
    EXPECT_TRUE(SoundAcc::isPlayingBGM(handle));
    EXPECT_FALSE(output->isPlaying());
    // 1 s after the call, the delay has used 0.5 s and the fade is halfway through its 1 s, hence
    // a volume near 0.5.
    runSeconds(0.7f);
    EXPECT_NEAR(output->volume(), 0.5f, 0.1f);

    runSeconds(1);
    SoundAcc::stopBGM(variable, 1);
    EXPECT_FALSE(variable);
    // 0.75 s into a fade-out of 1 s leaves a quarter of the volume. The next step passes the end
    // of the fade at 1.15 s.
    runSeconds(0.75f);
    EXPECT_NEAR(output->volume(), 0.25f, 0.1f);
    EXPECT_TRUE(SoundAcc::isPlayingBGM(handle));
    runSeconds(0.4f);
    EXPECT_FALSE(SoundAcc::isPlayingBGM(handle));
}

TEST_F(SoundTest, APauseHoldsSoundsThatAreStillInTheirDelay) {
    load(SoundSe::se_system_decide);
    const SoundHandle handle = SoundAcc::playSE(SoundSe::se_system_decide, 0, 0.2f);
    SoundAcc::pauseAllSound();
    // Far longer than the delay and the sound together, which the last check shows to fit into 2
    // s. Only a pause that also stops the delay's clock keeps the sound playing here.
    runSeconds(3);
    EXPECT_TRUE(SoundAcc::isPlayingSE(handle));
    SoundAcc::unpauseAllSound();
    runSeconds(2);
    EXPECT_FALSE(SoundAcc::isPlayingSE(handle));
}

TEST_F(SoundTest, ThePoolGrowsOnDemandAndHandsOutCleanSources) {
    load(SoundSe::se_system_decide);
    // More sounds at once than SourceMax, so the first round has to add sources.
    const size_t count = FwMwAudioManager::SourceMax + 20;
    size_t pooled = 0;
    for (int round = 0; round < 3; ++round) {
        for (size_t index = 0; index < count; ++index) {
            const SoundHandle handle = SoundAcc::playSE(SoundSe::se_system_decide);
            EXPECT_EQ(SoundAcc::getSEPitch(handle), 1);
            // Leaves the source altered, so that the check above fails in a later round if a
            // reused source keeps its old pitch.
            SoundAcc::setSEPitch(handle, 2);
        }
        runSeconds(3);
        EXPECT_FALSE(SoundAcc::isPlayingSE(SoundSe::se_system_decide));
        // Only the first round sets the mark. The later rounds play just as many sounds after the
        // earlier ones have ended, so they must manage with the sources already there.
        pooled = round == 0 ? sources().size() : pooled;
    }
    EXPECT_EQ(sources().size(), pooled);
}

TEST_F(SoundTest, JinglesShareTheMusicsVolumeAndUnmutingRestoresIt) {
    load(SoundJingle::jingle_skill);
    const Ref<FwMwAudioManager> manager = FwMwAudioManager::Instance();
    const Cue& cue = *manager->getMwAudio()->getCueInfo("JINGLE_common", 0);
    // Nothing is played: the mixer is asked for the gain of a playback put together from the bus
    // and category of a real jingle cue.
    const Playback jingle{.bus = cue.bus, .category = cue.category};
    manager->setCategoryVolume(SoundCategory::JINGLE, 0.8f);
    manager->setCategoryVolume(SoundCategory::BGM, 0.5f);
    manager->setCategoryMute(SoundCategory::JINGLE, true);
    EXPECT_EQ(Mixer::get().gainOf(jingle), 0);
    manager->setCategoryMute(SoundCategory::JINGLE, false);
    // The answer is the 0.5 of BGM and not the 0.8 set for JINGLE, although the mute was set on
    // JINGLE.
    EXPECT_EQ(Mixer::get().gainOf(jingle), 0.5f);
}

TEST_F(SoundTest, AVoiceInterruptsOnlyOneOfItsSheetThatMattersNoMore) {
    constexpr SoundVoice Cheer = SoundVoice::vo_arc_fish_battle_yell_general_000;
    constexpr SoundVoice Warning = SoundVoice::vo_arc_fish_warning_monster;
    load({Cheer, SoundVoice::vo_tbattle_fish_reel_lead});
    const SoundHandle cheer = VoicePriorityPlayer::playVoice(Cheer);
    // The warning takes the place of the cheer, and the next warning that of the first: a voice of
    // equal weight interrupts too.
    const SoundHandle first = VoicePriorityPlayer::playVoice(Warning);
    const SoundHandle second = VoicePriorityPlayer::playVoice(std::array{Warning});
    // A voice that is turned down returns the handle of the one that goes on, so the caller still
    // gets a handle that is playing.
    EXPECT_EQ(VoicePriorityPlayer::playVoice(Cheer), second);
    const SoundHandle other = VoicePriorityPlayer::playVoice(SoundVoice::vo_tbattle_fish_reel_lead);
    runFrames(2);
    EXPECT_FALSE(SoundAcc::isPlayingVoice(cheer) || SoundAcc::isPlayingVoice(first));
    EXPECT_TRUE(SoundAcc::isPlayingVoice(second) && SoundAcc::isPlayingVoice(other));

    ASSERT_TRUE(runUntil([] { return !VoicePriorityPlayer::isPlayingVoice(); }));
    // With every voice over, the cheer that was turned down before plays again: an ended warning
    // blocks nothing.
    EXPECT_TRUE(SoundAcc::isPlayingVoice(VoicePriorityPlayer::playVoice(Cheer)));
}

}  // namespace
}  // namespace tide
