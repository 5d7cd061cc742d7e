#include "engine/ui/text.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "support/engine_test.h"

namespace tide {
namespace {

using TextLayoutTest = EngineTest;

float widthOf(std::string_view text, const TextSettings& settings = {}) {
    return layOutText(text, settings).size.x;
}

/// The characters, with a bar wherever a new line begins.
std::string linesOf(const TextLayout& layout) {
    std::u32string lines;
    for (size_t i = 0; i < layout.characters.size(); ++i) {
        if (i > 0 && layout.characters[i].pen.y != layout.characters[i - 1].pen.y)
            lines += U'|';
        lines += layout.characters[i].code;
    }
    return toUtf8(lines);
}

TEST_F(TextLayoutTest, BreaksLinesAsEachScriptExpects) {
    const struct {
        const char *text, *room, *lines;
    } cases[] = {{"big red fish", "big red f", "big red |fish"},
                 {"mmmmmm", "mmmm", "mmmm|mm"},
                 {"大きな魚。です", "大きな魚", "大きな|魚。です"},
                 {"물고기 낚시하기", "물고기 낚시", "물고기 |낚시하기"},
                 {"a\nb", "mmm", "a\n|b"}};
    for (const auto& c : cases)
        EXPECT_EQ(linesOf(layOutText(c.text, {.wraps = true, .box = {widthOf(c.room), 0}})), c.lines);
}

// A Japanese line ends where a phrase does, after a particle or before the next word, if that leaves it a quarter
// full; it gives up a word of kana, a lone kana after its Han, or a counter's figures only when nothing else would do,
// and never begins with a small kana or a long-sound mark. Chinese breaks between Han as before.
TEST_F(TextLayoutTest, KeepsJapaneseWordsWholeWhereTheLineAllows) {
    const struct {
        const char *text, *room, *lines;
    } cases[] = {{"8回続けて釣りあげよう", "8回続けて釣りあ", "8回続けて|釣りあげよう"},
                 {"魚を12匹釣ろう", "魚を12匹釣", "魚を|12匹釣ろう"},
                 {"遊び方にあわせた広告", "遊び方にあわ", "遊び方に|あわせた広告"},
                 {"遊び方で変更できます", "遊び方で変更で", "遊び方で|変更できます"},
                 {"大物がかかりやすくなる", "大物がかかりやすく", "大物が|かかりやすくなる"},
                 {"お知らせをお読みいただき", "お知らせをお読", "お知らせを|お読みいただき"},
                 {"大ヒットまちがいなし", "大ヒットまちがい", "大ヒットまちがい|なし"},
                 {"魚を12匹", "魚を12", "魚を|12匹"},
                 {"金のスーパーロッド", "金のスーパーロ", "金の|スーパーロッド"},
                 {"ウルトラロッド", "ウルトラ", "ウルトラ|ロッド"},
                 {"やったー", "やった", "やっ|たー"},
                 {"海图集满了宝藏湾", "海图集满了宝", "海图集满了宝|藏湾"}};
    for (const auto& c : cases)
        EXPECT_EQ(linesOf(layOutText(c.text, {.wraps = true, .box = {widthOf(c.room), 0}})), c.lines) << c.text;
}

// One character of Han alone on a paragraph's last line, its punctuation aside, takes the one before it along; two
// are left be.
TEST_F(TextLayoutTest, LeavesNoCharacterOfHanAloneOnTheLastLine) {
    const struct {
        const char *text, *room, *lines;
    } cases[] = {{"无法购买。", "无法购", "无法|购买。"},
                 {"点击任意位置继续。", "点击任意位置继", "点击任意位置|继续。"},
                 {"无法购买", "无法", "无法|购买"},
                 {"无\n法", "无法", "无\n|法"},
                 {"无法购买。\n无法", "无法购", "无法|购买。\n|无法"}};
    for (const auto& c : cases)
        EXPECT_EQ(linesOf(layOutText(c.text, {.wraps = true, .box = {widthOf(c.room), 0}})), c.lines) << c.text;
}

// A mission of two lines is set a little smaller rather than cut a loanword in two, when its least size lets it; a
// longer text keeps its size.
TEST_F(TextLayoutTest, AShortTextShrinksRatherThanSplitAWordOfLettersOrKatakana) {
    const char* mission = "ゴールドモンスター級を1匹釣ろう";
    TextSettings settings{.fontSize = 32,
                          .minFontSize = 24,
                          .wraps = true,
                          .box = {widthOf("ゴールドモンスター級", {.fontSize = 28}), 0}};
    TextLayout layout = layOutText(mission, settings);
    EXPECT_EQ(linesOf(layout), "ゴールドモンスター|級を1匹釣ろう");
    EXPECT_EQ(layout.fontSize, 31);
    EXPECT_FALSE(layout.splitsAWord);

    settings.minFontSize = 31.5f;
    layout = layOutText(mission, settings);
    EXPECT_EQ(layout.fontSize, 32);
    EXPECT_TRUE(layout.splitsAWord);

    settings.minFontSize = 24;
    EXPECT_EQ(layOutText(std::string(mission) + "。" + mission + "。" + mission, settings).fontSize, 32);
    EXPECT_EQ(
        layOutText(
            "Goldmonsterfish",
            {.fontSize = 32, .minFontSize = 16, .wraps = true, .box = {widthOf("Goldmonster", {.fontSize = 32}), 0}})
            .lineCount,
        1);
}

// A word joiner takes no room, and no line parts the characters either side of it: a mission's class keeps its 級
// where, unjoined, 級 would begin the second line.
TEST_F(TextLayoutTest, AWordJoinerKeepsItsNeighboursOnOneLine) {
    EXPECT_EQ(widthOf("ゴールド\u2060級"), widthOf("ゴールド級"));
    const struct {
        const char *text, *room, *lines;
    } cases[] = {
        {"ゴールドモンスター\u2060級を1匹釣ろう", "ゴールドモンスター級", "ゴールドモンスター\u2060級|を1匹釣ろう"},
        {"big red\u2060fish", "big red f", "big |red\u2060fish"}};
    for (const auto& c : cases) {
        const TextSettings settings{
            .fontSize = 32, .minFontSize = 24, .wraps = true, .box = {widthOf(c.room, {.fontSize = 28}), 0}};
        const TextLayout layout = layOutText(c.text, settings);
        EXPECT_EQ(linesOf(layout), c.lines) << c.text;
        EXPECT_TRUE(layout.missingCharacters.empty()) << c.text;
    }
}

TEST_F(TextLayoutTest, TagsStyleCharactersAndAnythingElseIsText) {
    const TextLayout layout = layOutText("a<color=#ff0000><size=50%>b</size></color>c <3 <size=x>", {.fontSize = 40});
    EXPECT_EQ(linesOf(layout), "abc <3 <size=x>");
    EXPECT_EQ(layout.characters[1].color, Color::rgb(0xff0000));
    EXPECT_EQ(layout.characters[1].size, 20);
    EXPECT_FALSE(layout.characters[2].color);
    EXPECT_EQ(layout.characters[2].size, 40);
}

// Full-width digits stand an em apart; a tag closes them up without touching the words around them.
TEST_F(TextLayoutTest, ASpacingTagTakesRoomFromTheCharactersInsideIt) {
    const TextSettings settings{.fontSize = 40};
    const float plain = widthOf("Time １２３", settings);
    const struct {
        const char* text;
        float closer;  ///< Than the plain text, in units.
    } cases[] = {{"Time <cspace=-40>１２３</cspace>", 2 * 0.4f * 40},
                 {"Time <cspace=-40>１２</cspace>３", 2 * 0.4f * 40},
                 {"Time <cspace=-40>１</cspace>２３", 0.4f * 40},
                 {"<cspace=+10>Time</cspace> １２３", -4 * 0.1f * 40}};
    for (const auto& c : cases)
        EXPECT_NEAR(plain - widthOf(c.text, settings), c.closer, 0.01f) << c.text;
    EXPECT_EQ(linesOf(layOutText("a<cspace=x>b", settings)), "a<cspace=x>b");
}

TEST_F(TextLayoutTest, ShrinksToFitButNoFurtherThanItsLeastSize) {
    TextSettings settings{.fontSize = 40, .minFontSize = 20, .box = {widthOf("Treasure", {.fontSize = 30}), 60}};
    EXPECT_EQ(layOutText("Treasure", settings).fontSize, 30);
    EXPECT_FALSE(layOutText("Treasure", settings).overflows);
    settings.minFontSize = 35;
    EXPECT_TRUE(layOutText("Treasure", settings).overflows);
}

// A line with a reading over any of its characters stands at least as far below the line before, or the top of the
// box, as its readings reach above its baseline, whichever line it is and however it was broken; the lines after it
// keep their pitch below it. Between lines the readings take the room that the line spacing gives first, and a
// reading that needs no more than a line's ascent moves nothing.
TEST_F(TextLayoutTest, ALineThatCarriesReadingsLeavesThemRoomAboveIt) {
    constexpr float Size = 40;
    constexpr float ReadingTop = 1.5f;
    constexpr float Tight = 0.9f, Airy = 1.4f;
    constexpr float TightGap = (Tight - 1) * (LineAscent + LineDescent);
    constexpr float First = (ReadingTop - LineAscent) * Size, Later = (ReadingTop - LineAscent - TightGap) * Size;
    const struct Lines {
        const char* text;
        float width;
        std::array<size_t, 3> starts;
    } fed{"魚\n海の魚\n魚", 0, {0, 2, 6}}, wrapped{"fish fish fish", widthOf("fish ", {.fontSize = Size}), {0, 5, 10}};
    /// Each line's baseline, and the foot of the text, from the top.
    const auto measure = [&](const Lines& lines, float spacing, std::vector<int> bases, float top) {
        const TextLayout layout = layOutText(lines.text, {.fontSize = Size,
                                                          .lineSpacing = spacing,
                                                          .alignment = Alignment::TopLeft,
                                                          .wraps = lines.width > 0,
                                                          .box = {lines.width, 0},
                                                          .readingBases = std::move(bases),
                                                          .readingTop = top});
        std::array<float, 4> depths{};
        for (size_t line = 0; line < 3; ++line)
            depths[line] = -layout.characters[lines.starts[line]].pen.y;
        depths[3] = layout.size.y;
        return depths;
    };
    const struct {
        const Lines& lines;
        float spacing;
        std::vector<int> bases;
        float top;
        std::array<float, 4> lower;  ///< Than without readings.
    } cases[] = {{fed, Tight, {0}, ReadingTop, {First, First, First, First}},
                 {fed, Tight, {4}, ReadingTop, {0, Later, Later, Later}},
                 {fed, Tight, {2, 3, 4}, ReadingTop, {0, Later, Later, Later}},
                 {fed, Tight, {0, 6}, ReadingTop, {First, First, First + Later, First + Later}},
                 {fed, Tight, {5}, ReadingTop, {0, Later, Later, Later}},
                 {fed, Tight, {0, 4, 6}, LineAscent + TightGap, {0, 0, 0, 0}},
                 {fed, Airy, {0, 4, 6}, ReadingTop, {First, First, First, First}},
                 {wrapped, Tight, {6}, ReadingTop, {0, Later, Later, Later}},
                 {wrapped, Tight, {3, 10}, ReadingTop, {First, First, First + Later, First + Later}}};
    for (const auto& c : cases) {
        const auto plain = measure(c.lines, c.spacing, {}, 0);
        const auto read = measure(c.lines, c.spacing, c.bases, c.top);
        for (size_t line = 0; line < plain.size(); ++line)
            EXPECT_NEAR(read[line] - plain[line], c.lower[line], 0.01f)
                << c.lines.text << ": line " << line << ", spacing " << c.spacing << ", readings from "
                << c.bases.front();
    }
}

TEST_F(TextLayoutTest, KernsPairs) {
    EXPECT_LT(widthOf("AV"), widthOf("AV", {.hasKerning = false}) - 0.5f);
}

TEST_F(TextLayoutTest, DrawsHanInTheLanguagesFormsAndNamesWhatNoFontHas) {
    const Glyph japanese = Fonts::glyph(Font::Medium, U'骨');
    Fonts::setCjkVariant(CjkVariant::SimplifiedChinese);
    EXPECT_NE(Fonts::glyph(Font::Medium, U'骨').key(), japanese.key());

    EXPECT_EQ(layOutText("é钓釣낚あ→　０", {}).missingCharacters, U"");
    EXPECT_EQ(layOutText("a\U0001F41F", {}).missingCharacters, U"\U0001F41F");
    EXPECT_EQ(widthOf("\U0001F41F"), 0);
}

/// Each page's pixels as the graphics device would be sent them.
std::vector<std::vector<uint8_t>> pagesOf(const std::vector<GlyphAtlas::Entry>& entries) {
    std::vector<const Texture*> pages;
    for (const GlyphAtlas::Entry& entry : entries)
        if (entry.texture && std::ranges::find(pages, entry.texture) == pages.end())
            pages.push_back(entry.texture);
    std::vector<std::vector<uint8_t>> pixels;
    for (const Texture* page : pages) {
        page->sendAllRows([&](int, int rowCount, const uint8_t* rows) {
            pixels.emplace_back(rows, rows + size_t(rowCount) * size_t(page->width()));
        });
    }
    return pixels;
}

TEST_F(TextLayoutTest, GlyphsMadeAheadTakeThePlacesAndPixelsTheyWouldHaveOneByOne) {
    // Repeats, a space without ink, a Han character from the other font, and one glyph placed before.
    std::vector<Glyph> glyphs;
    for (const PlacedCharacter& character : layOutText("Tidecast: free to play, fish in 釣り fish", {}).characters)
        glyphs.push_back(character.glyph);
    const auto entriesOf = [&](GlyphAtlas& atlas) {
        std::vector<GlyphAtlas::Entry> entries;
        for (const Glyph& glyph : glyphs)
            entries.push_back(atlas.find(glyph));
        return entries;
    };
    GlyphAtlas oneByOne;
    oneByOne.find(glyphs[3]);
    const std::vector<GlyphAtlas::Entry> expected = entriesOf(oneByOne);
    GlyphAtlas ahead;
    ahead.find(glyphs[3]);
    ahead.prepare(glyphs);
    const std::vector<GlyphAtlas::Entry> found = entriesOf(ahead);

    ASSERT_EQ(found.size(), expected.size());
    for (size_t index = 0; index < found.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(found[index].texture != nullptr, expected[index].texture != nullptr);
        EXPECT_EQ(found[index].bounds, expected[index].bounds);
        EXPECT_EQ(found[index].uvTopLeft, expected[index].uvTopLeft);
        EXPECT_EQ(found[index].uvBottomRight, expected[index].uvBottomRight);
    }
    EXPECT_EQ(pagesOf(found), pagesOf(expected));
}

TEST(TextOutline, GrowsWithTheTypeOnlyUpToAFewUnits) {
    struct Case {
        float width, size;
        float thickness;  ///< In the text's units.
    };
    for (const Case& c : {Case{0.12f, 36, 4.32f}, Case{0.1f, 48, 4.8f}, Case{0.14f, 48, 5}, Case{0.14f, 120, 5},
                          Case{0.22f, 300, 5}, Case{0, 120, 0}}) {
        SCOPED_TRACE(testing::Message() << c.width << " em at " << c.size);
        EXPECT_NEAR(Text::outlineWidthAt(c.width, c.size) * c.size, c.thickness, 1e-3f);
    }
    // A character of no size draws nothing, and must not divide by zero.
    EXPECT_EQ(Text::outlineWidthAt(0.12f, 0), 0.12f);
}

}  // namespace
}  // namespace tide
