/*
 * Checks the baker's bookkeeping, the filling of placeholders and the baking of SVG art. The baker
 * tests register a tiny step that joins a note's text to a shared signature, then change, delete
 * or damage files between runs and read the report's counts. The report tells files that were
 * baked again from those that were up to date or restored from the cache. The art tests author a
 * drawing, bake it, and examine the sprites or the errors.
 */
#include "bake/core/expression.h"
#include "bake_fixture.h"
#include "engine/serial/json.h"

namespace tide::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Bakes each note with a signature that no plan mentions.
void planNotes(Plan& plan) {
    for (const std::string& source : plan.find("notes", ".json")) {
        plan.add(source, [](Job& job) {
            // The signature is read only while the job runs, so the baker has to learn of this
            // dependency from the read itself.
            job.write(job.name(), job.readJson(job.name())["text"].asString() + job.read("signature"));
        });
    }
}

class BakerTest : public BakeTest {
protected:
    void SetUp() override {
        author("signature", "!");
        // The slashes inside the string are text and must survive, while the comment after it, the
        // bare key and the last comma must all be accepted.
        author("notes/a.json", R"({text: "ahoy // there", /* why not */ })");
        author("notes/b.json", R"({"text": "bye"})");
    }

    // Constructing the step registers it, which is how bake finds it by name.
    const Step _step{"notes", Stage::Sources, planNotes};
};

TEST_F(BakerTest, RedoesOnlyWhatAChangeTouches) {
    EXPECT_EQ(bake({"notes"}).baked, 2);
    EXPECT_EQ(baked("notes/a.json"), "ahoy // there!");
    EXPECT_EQ(bake({"notes"}).upToDate, 2);

    author("notes/b.json", R"({text: "so long"})");
    EXPECT_EQ(bake({"notes"}).baked, 1);
    author("signature", "?");
    // Both notes read the signature, so changing it bakes both again, though neither note has
    // changed.
    EXPECT_EQ(bake({"notes"}).baked, 2);
    EXPECT_EQ(baked("notes/b.json"), "so long?");

    std::filesystem::remove(bakedFolder() / "notes/a.json");
    std::filesystem::remove(_root / "content/notes/b.json");
    bake({"notes"});
    // The lost output comes back because its source is still there, while the output of the
    // deleted source is cleared away.
    EXPECT_THAT(listFiles(bakedFolder()), ElementsAre("notes/a.json"));
}

TEST_F(BakerTest, CheckoutsShareResultsUnlessTheCacheIsDamaged) {
    bake({"notes"}, "first");
    EXPECT_EQ(bake({"notes"}, "second").restored, 2);

    // Cached files are named by the digest of their content, so this spoils the result of b.json.
    // The bake below uses a third checkout with no output of its own and must notice the damage.
    writeFile(_root / "cache/files" / digestOf("bye!"), "junk");
    EXPECT_EQ(bake({"notes"}).baked, 1);
    EXPECT_EQ(baked("notes/b.json"), "bye!");
}

TEST_F(BakerTest, AnErrorNamesItsPlaceAndIsNotForgotten) {
    author("notes/b.json", "{\n// fine\ntext: }");
    for (int run = 0; run < 2; ++run)
        EXPECT_THAT(bake({"notes"}).errors, ElementsAre(AllOf(HasSubstr("content/notes/b.json"), HasSubstr("line 3"))));
}

TEST(Placeholders, AreFilledOrRefused) {
    const Parameters parameters = {{"i", "3"}, {"tint", "#fff"}};
    // With i = 3 the second case is -(4) * 2 - 0.5, so division keeps its fraction. Angles are in
    // degrees, and cos(270) must print as a plain 0. A null expectation means the text must be
    // refused with an error.
    const std::pair<const char*, const char*> cases[] = {{"${tint} {0}", "#fff {0}"},
                                                         {"${-(i + 1) * 2 - 1 / 2}", "-8.5"},
                                                         {"n${i % 2:02}", "n01"},
                                                         {"${10 * cos(i * 90)}", "0"},
                                                         {"${j}", nullptr},
                                                         {"${i +}", nullptr},
                                                         {"${", nullptr}};
    for (const auto& [text, expected] : cases) {
        std::string error;
        const std::string filled = fillPlaceholders(text, parameters, error);
        EXPECT_EQ(error.empty() ? filled : "refused", expected ? expected : "refused") << text;
    }
}

TEST_F(BakeTest, SpritesOfOneFileShareAnAtlasWithoutOverlap) {
    author("art/kit.svg", R"(<svg scale="2"><sprite id="n${n}" size="${10 + n} 20" border="1 2 3 4">
        <variant n="0..11"/><rect width="5" height="5"/></sprite></svg>)");
    ASSERT_THAT(bake({"art"}).errors, ElementsAre());

    std::vector<Value> placed;
    for (int n = 0; n < 12; ++n) {
        const Value sprite = *parseJson(*baked("art/kit/n" + std::to_string(n) + ".sprite"));
        EXPECT_TRUE(baked(sprite["texture"].asString()));
        EXPECT_EQ(writeJson(sprite["border"]), "[1,4,3,2]");
        const Value& rect = sprite["rect"];
        // The drawing's scale of 2 applies to the size in the atlas, so n = 3 is 26 wide, but not
        // to the border.
        EXPECT_EQ(rect[2].asInteger(), 2 * (10 + n));
        for (const Value& other : placed) {
            const auto apart = [&](size_t axis) {
                // The comparison is strict, so sprites that merely touch fail too: next to one at
                // 0 that is 20 wide, another must start at 21 or later.
                return rect[axis].asInteger() > other[axis].asInteger() + other[axis + 2].asInteger() ||
                       other[axis].asInteger() > rect[axis].asInteger() + rect[axis + 2].asInteger();
            };
            EXPECT_TRUE(apart(0) || apart(1)) << n;
        }
        placed.push_back(rect);
    }
}

TEST_F(BakeTest, FaultyArtIsRefusedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<sprite id="a" size="8"><g></sprite>)", "line 2"},
        {R"(<sprite id="a"/>)", "line 2: a picture needs size"},
        {R"(<sprite id="a" size="8" border="5"/>)", "line 2: the border"},
        {R"-(<sprite id="a" size="8"><rect fill="url(#glod)"/></sprite>)-", "line 2: nothing has the id 'glod'"}};
    for (const auto& [sprite, message] : cases) {
        author("art/bad.svg", "<svg>\n" + sprite + "</svg>");
        EXPECT_THAT(bake({"art"}).errors, ElementsAre(HasSubstr("content/art/bad.svg: " + message)));
    }
}

}  // namespace
}  // namespace tide::bake
