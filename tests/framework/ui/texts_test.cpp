/*
 * Checks how text is fitted, labelled, broken into lines and given readings above its kanji. Ruby
 * markup such as [魚:さかな] is split into the displayed text and a list of readings, the dictionary
 * adds that markup to plain text, and the ruby components draw the readings as child objects. The
 * lookup, the language and the dictionary rows are set through static functions, so they have to
 * be in place before the text that depends on them is checked.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "framework/media/text/fw_hyphenation.h"
#include "framework/media/text/fw_ruby_dictionary.h"
#include "framework/media/text/fw_text_labels.h"
#include "framework/media/text/fw_text_ruby_ui.h"
#include "framework/system/fw_lang.h"
#include "support/ui_test.h"

namespace tide {
namespace {

using testing::ElementsAre;

TEST_F(UiTest, NarrowingSqueezesIntoTheSameEdgesAndIsUndone) {
    // Both rects come out 200 wide; the second stretches with its parent and takes 1400 off, so it
    // shows that narrowing also copes with a size relative to the parent.
    for (const std::string rect : {"size: [200, 60]", "anchorMin: 0, anchorMax: 1, size: [-1400, 0]"}) {
        const auto text =
            show("{rect: {" + rect + R"(}, components: [{type: "FwRichTextUI"}]})")->getComponent<FwRichTextUI>();
        text->setText("A caption far too long for its box");
        const float scale = text->getLocalScale().x;
        EXPECT_NEAR(scale, 200 / text->getPreferredWidth(), 1e-4f) << rect;
        // The rect grows as the scale shrinks, so that their product stays at the 200 units of the
        // box.
        EXPECT_NEAR(text->getRectTransform()->getSize().x * scale, 200, 0.1f) << rect;
        // Narrowing must not build on its own result from frame to frame, or the original width
        // could not come back for the short text.
        runFrames(5);
        text->setText("Fits");
        EXPECT_EQ(text->getLocalScale().x, 1);
        EXPECT_NEAR(text->getRectTransform()->getSize().x, 200, 0.1f);
    }
}

TEST_F(UiTest, NarrowingFollowsTheParentsWidth) {
    const Ref<SceneObject> row =
        show(R"({rect: {}, children: [{name: "Name", rect: {anchorMin: 0, anchorMax: 1, size: 0},
        components: [{type: "Text", text: "A long caption"}, {type: "FwRichTextUI"}]}]})");
    EXPECT_LT(row->find("Name")->getLocalScale().x, 0.5f);
    row->rect()->setWidth(600);
    // The new width is taken up as frames run, not inside setWidth.
    runFrames(1);
    EXPECT_EQ(row->find("Name")->getLocalScale().x, 1);
}

TEST_F(UiTest, LabelFollowsTheLanguageUntilCodeSetsOtherWords) {
    // Installs a lookup that answers any label with the same words.
    const auto speak = [](std::string words) { FwTextLabels::setLookup([words](std::string_view) { return words; }); };
    const char* caption = R"({rect: {}, components: [{type: "FwRichTextUI", label: "Mobile_Home"}]})";
    show(caption);
    // The first caption was shown before this lookup existed, so it has to pick up the words
    // afterwards.
    speak("Home");
    const Ref<SceneObject> later = show(caption);
    EXPECT_THAT(visibleTexts(), ElementsAre("Home", "Home"));
    // Setting text in code cuts the tie to the label, so the next change of language passes this
    // caption by.
    later->getComponent<FwRichTextUI>()->setText("Mine");
    speak("ホーム");
    EXPECT_THAT(visibleTexts(), ElementsAre("ホーム", "Mine"));
}

TEST(Hyphenation, KeepsWordsBracketsAndPunctuationTogether) {
    using FwHyphenation::createWordList;
    // A space goes with the word after it, closing marks stay with the character before them and
    // an opening bracket with the one after.
    EXPECT_THAT(createWordList("big fish"), ElementsAre("big", " fish"));
    EXPECT_THAT(createWordList("大漁。"), ElementsAre("大", "漁。"));
    EXPECT_THAT(createWordList("「大漁」"), ElementsAre("「大", "漁」"));

    // Counts characters, so the limit of 4 means four characters. "大きな魚" would fit, but "魚。" may
    // not be parted, so the break falls before it.
    const auto measure = [](const std::string& word) { return static_cast<float>(toUtf32(word).size()); };
    EXPECT_EQ(FwHyphenation::breakLines("大きな魚。", 4, measure), "大きな\n魚。");
    // A line break already in the text starts the count again: three and three fit, though six
    // would not.
    EXPECT_EQ(FwHyphenation::breakLines("abc\ndef", 4, measure), "abc\ndef");
}

TEST(RubyAnalysis, CountsReadingsInTheDisplayedText) {
    using enum FwRubyAnalysis::NewLineMode;
    // A reading holds the first and last position of its base, both inclusive, in the text without
    // markup: "漢字" is 0 to 1 and "魚" 3 to 3. In Overflow mode the line break takes no position, so
    // "魚" is at 1. Brackets that hold no reading, or never close, stay as they are.
    const struct {
        const char* text;
        FwRubyAnalysis::NewLineMode mode;
        const char* shown;
        std::vector<FwRubyData> readings;
    } cases[] = {{"[漢字:かんじ]と[魚:さかな]", None, "漢字と魚", {{0, 1, "かんじ"}, {3, 3, "さかな"}}},
                 {"あ\n[魚:うお]", Overflow, "あ\n魚", {{1, 1, "うお"}}},
                 {"1:0 [OK] [魚:うお]", None, "1:0 [OK] 魚", {{9, 9, "うお"}}},
                 {"[魚", None, "[魚", {}}};
    for (const auto& c : cases) {
        FwRubyAnalysis analysis(c.text, c.mode);
        EXPECT_EQ(analysis.getDispText(), c.shown);
        EXPECT_EQ(analysis.getRubyDataList(), c.readings) << c.text;
    }
}

TEST_F(UiTest, RubyDictionaryPrefersContextAndTheLongestHead) {
    FwLang::setCurrentLang(FwLang::Lang::Japanese);
    EXPECT_EQ(FwRubyDictionary::textToRubyText("魚"), "魚");
    // The second field is the word to look for and the third its reading. "お魚" beats the plain "魚"
    // though that row comes first, "大物" takes its reading as a whole, and in "魚だ" the earlier "うお"
    // wins over the later row. Markup already in the text keeps its own reading.
    const FwRubyDictionary::Row rows[] = {
        {"魚", "魚", "うお"}, {"魚", "お魚", "さかな"}, {"大", "大物", "おおもの"}, {"魚", "魚だ", "late"}};
    FwRubyDictionary::setupRubyDictionary(rows);
    EXPECT_EQ(FwRubyDictionary::textToRubyText("お魚と大物魚だ、[魚:ぎょ]海"),
              "お[魚:さかな]と[大物:おおもの][魚:うお]だ、[魚:ぎょ]海");
}

TEST_F(UiTest, RubyStandsAboveItsBaseAndGoesBackToThePool) {
    FwLang::setCurrentLang(FwLang::Lang::Japanese);
    const struct {
        std::string type;
        float rubySize;
    } cases[] = {{"FwTextRubyUI", 16}, {"FwRichTextRubyUI", 20}};
    for (const auto& c : cases) {
        const Ref<SceneObject> object =
            show(R"({rect: {size: 400}, components: [{type: "Text", fontSize: 40}, {type: ")" + c.type + "\"}]}");
        const Ref<FwTextUIBase> text = object->getComponent<FwTextUIBase>();
        text->setText("あ\nこの[魚:さかな]");
        runFrames(2);
        EXPECT_THAT(visibleTexts(), ElementsAre("あ\nこの魚", "さかな"));
        const Ref<SceneObject> ruby = object->getChild(0);
        // The second line has three characters of 40 units, centred from -60 to 60, so the middle
        // of the last one is at 40.
        EXPECT_NEAR(ruby->getLocalPosition().x, 40, 1);
        EXPECT_EQ(ruby->getComponent<Text>()->fontSize, c.rubySize);
        // Over its own words, on the second line, and clear of the first line's, which it would otherwise touch.
        const Text& words = *object->getComponent<Text>();
        const Text& reading = *ruby->getComponent<Text>();
        const float readingFoot = ruby->getLocalPosition().y + reading.getCharacterBounds(0).min().y;
        const float readingTop = ruby->getLocalPosition().y + reading.getCharacterBounds(0).max().y;
        // Character 4 is "魚", as the line break counts here as character 1. One unit of overlap is
        // tolerated.
        EXPECT_GT(readingFoot, words.getCharacterBounds(4).max().y - 1) << c.type;
        EXPECT_LT(readingTop, words.getCharacterBounds(0).min().y) << c.type;

        text->setText("なし");
        EXPECT_THAT(visibleTexts(), ElementsAre("なし"));
        object->destroy();
        runFrames(1);
        // The reading was a child of the destroyed object and has to outlive it, as it is kept for
        // reuse.
        ASSERT_TRUE(ruby);
        EXPECT_EQ(ruby->getParent()->getObjectName(), "Parking");
    }
}

}  // namespace
}  // namespace tide
