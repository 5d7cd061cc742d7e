/*
 * Parses short recipes for tunes, sounds and a sea bed, and checks the timed notes, the wave or
 * the first error they give. Parsing and the later stages report into one shared list, which
 * takeError empties, so a test can try several mistakes in turn.
 */
#include <gmock/gmock.h>

#include "bake/movie/sea_bed.h"
#include "bake/sound/effect_book.h"
#include "bake/sound/score.h"

namespace tide::bake {
namespace {

using testing::HasSubstr;

class RecipeTest : public testing::Test {
protected:
    std::vector<RecipeLine> parse(std::string_view text) { return RecipeLine::parse(text, "test", _errors); }
    Score compose(std::string_view text) { return Score::compose(Score::readBook(parse(text)), "a"); }
    Wave render(std::string_view text) {
        const EffectBook book(parse(text));
        return book.render(*book.find("a"), "a");
    }
    std::string takeError() {
        // The first error is returned but all are dropped, so the next check starts from an empty
        // list.
        const RecipeErrors errors = std::exchange(*_errors, {});
        return errors.empty() ? "" : fmt::format("{}: {}", errors[0].line, errors[0].what);
    }

    std::shared_ptr<RecipeErrors> _errors = std::make_shared<RecipeErrors>();
};

TEST_F(RecipeTest, ATuneBecomesTimedNotes) {
    // A step lasts 0.25 s, so a bar of 4 takes 1 s and two bars played twice take 4 s. A dash
    // holds a note and a dot rests for one step, which puts f#4 at 0.75 s.
    const Score score = compose(
        "tune a tempo=120 steps=4 times=2\n chords C Am,G\n lead flute\n notes c4- . f#4 | bb4---\n"
        " comp bass 1.5. low=36 pass=2");
    EXPECT_EQ(takeError(), "");
    EXPECT_FLOAT_EQ(score.seconds, 4);
    const auto notesOf = [&](size_t track) {
        std::vector<std::pair<float, int>> notes;
        for (const Score::Note& note : score.tracks.at(track).notes)
            notes.emplace_back(note.start, note.key);
        return notes;
    };
    using Notes = std::vector<std::pair<float, int>>;
    EXPECT_EQ(notesOf(0), (Notes{{0, 60}, {0.75f, 66}, {1, 70}, {2, 60}, {2.75f, 66}, {3, 70}}));
    // The bass waits for the second pass at 2 s, then plays root and fifth: C gives 36 and 43. Am
    // and G share the last bar, so A at 45 is followed by 50, the fifth of G.
    EXPECT_EQ(notesOf(1), (Notes{{2, 36}, {2.5f, 43}, {3, 45}, {3.5f, 50}}));
}

TEST_F(RecipeTest, MistakesAreReportedWithTheirLine) {
    compose("tune a\n chords C C\n lead flute\n notes c4- d4 | e4");
    EXPECT_EQ(takeError(), "4: bar 1 does not have 8 steps");
    compose("tune a\n chords C Hm");
    EXPECT_EQ(takeError(), "2: 'Hm' is not a chord");
    render("sound a use=b\nsound b use=a");
    EXPECT_THAT(takeError(), HasSubstr("uses itself"));
    render("sound a\n tone freq=high");
    EXPECT_EQ(takeError(), "2: 'high' is not a number");
    painting::SeaBed::build(parse("# a comment\nrock 5,5 colour=#ffffff"), "a");
    EXPECT_THAT(takeError(), HasSubstr("2: 'rock' has no option 'colour'"));
}

TEST_F(RecipeTest, MasteringEvensLoudnessAndTheCheckHearsWhatIsLeft) {
    for (const char* recipe :
         {"sound a\n tone gain=0.01", "sound a\n noise gain=30 freq=3000", "sound a\n call ya:0,5:0.3"}) {
        Wave wave = render(recipe);
        wave.master(-17, false);
        EXPECT_NEAR(wave.loudness(false), -17, 1) << recipe;
        EXPECT_EQ(wave.findFault(-17, false), "") << recipe;
    }

    // 101 Hz over 0.5 s makes 50.5 cycles, so the tone does not come round by itself and its ends
    // have to be joined.
    Wave loop = render("sound a loop=0.5\n tone freq=101 len=3 decay=0 attack=0.2");
    loop.master(-17, true);
    EXPECT_EQ(loop.findFault(-17, true), "");
    // Ending at the highest sample and starting at a low one makes the loop jump from crest to
    // trough. The search for the low one needs at least 500 samples to be left.
    loop.samples.resize(static_cast<size_t>(std::ranges::max_element(loop.samples) - loop.samples.begin()));
    loop.samples.erase(loop.samples.begin(),
                       std::ranges::min_element(loop.samples.begin(), loop.samples.begin() + 500));
    EXPECT_EQ(loop.findFault(-17, true), "it clicks where it loops");
    EXPECT_EQ((Wave{1, {0.5f, 1.2f}}).findFault(-17, false), "it clips");
    EXPECT_EQ(render("sound a").findFault(-17, false), "it is silent");
}

}  // namespace
}  // namespace tide::bake
