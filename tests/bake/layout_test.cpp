/*
 * Writes layout sources as loose JSON, bakes them, and loads the result back through the engine to
 * see what a game would get. bakeLayouts runs the bake steps and then points Assets at the baked
 * folder, so labels can be loaded straight after it. Two small components and an asset made here
 * give the layouts fields to fill. The error cases compare the reported messages and load nothing.
 */
#include "bake_fixture.h"
#include "engine/assets/labels.h"
#include "engine/core/global.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/template.h"

namespace tide::bake {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Covers the kinds of field a layout can fill: text, a number, one reference and a list of them. A
// reference is written as an object's name, such as "Light0", and comes back as the object itself.
struct Buoy : Component {
    std::string word;
    int count = 0;
    Ref<SceneObject> mooring;
    std::vector<Ref<SceneObject>> lights;

    void describe(Fields& fields) override {
        fields("word", word)("count", count)("mooring", mooring)("lights", lights);
    }
};
TIDE_TYPE(Buoy);

struct Tether : Component {
    Ref<Buoy> buoy;

    // An empty reference here is a bake error, where an empty mooring in Buoy is accepted.
    void describe(Fields& fields) override { fields.required("buoy", buoy); }
};
TIDE_TYPE(Tether);

struct TideChart : Asset {
    int size = 0;

    void describe(Fields& fields) override {
        Asset::describe(fields);
        fields("size", size);
    }
};
TIDE_TYPE(TideChart);

class LayoutTest : public BakeTest {
protected:
    // The tests load through a static assets root, so global state is reset for whatever test
    // follows.
    ~LayoutTest() override { resetGlobals(); }

    std::vector<std::string> bakeLayouts() {
        const BakeReport report = bake({"layout", "catalog", "load"});
        // The root is set even when the bake reported errors, so a caller checks the returned list
        // before it loads a label.
        Assets::setRoot(bakedFolder());
        return report.errors;
    }
};

TEST_F(LayoutTest, StylesIncludesAndRepeatsMergeIntoOneTree) {
    // A style can build on another and pass values down: word "loud" goes through loud into the
    // ${word} of buoy.
    author("layouts/styles/buoys.json", R"({
        buoy: {params: {word: "plain", count: 1}, size: [10, 20], Buoy: {word: "${word}", count: "${count * 2}"}},
        loud: {use: "buoy", word: "loud"}, signed: {params: {label: ""}}})");
    // The crew of 2 is a fallback. harbour.json passes 3, so Mast hands count 3 to buoy, which
    // doubles it to 6, and the condition of Spare gives 3 - 3 = 0 and drops it.
    author("layouts/_raft.json", R"({params: {crew: 2}, children: {
        Deck: {children: {Mast: {use: "loud", count: "${crew}"}, Flag: {}}},
        Spare: {when: "${crew - 3}"}}})");
    // A path key such as "Deck/Mast" changes a child that came from the included file, and null
    // removes one. Repeats count i from 0, so the second light is Light1 with the word "light 2".
    author("layouts/harbour.json", R"({label: "builtin/_res_/Pf_Harbour", use: "signed", size: [200, 100],
        Buoy: {lights: [{repeat: 2, item: "Light${i}"}]},
        children: {
            Raft: {use: "layouts/_raft", crew: 3, fill: [10, 0, 30, 0],
                   children: {"Deck/Mast": {anchor: "top-left", at: [1, 2]}, "Deck/Flag": null}},
            "Light${i}": {repeat: 2, use: "loud", word: "light ${i + 1}"}}})");
    ASSERT_THAT(bakeLayouts(), ElementsAre());

    // The label is asked for in lower case although it was authored as Pf_Harbour, while the
    // object's name keeps the authored case.
    const auto root = Labels::load("builtin/_res_/pf_harbour").at(0).object.as<SceneObject>();
    EXPECT_EQ(root->getObjectName(), "Pf_Harbour");
    EXPECT_THAT(root->getComponent<Buoy>()->lights, ElementsAre(root->find("Light0"), root->find("Light1")));
    EXPECT_EQ(root->find("Light1")->getComponent<Buoy>()->word, "light 2");
    // The parent is 200 by 100 and fill insets it by 10 on the left and 30 on the right, which
    // leaves 160 by 100.
    EXPECT_EQ(root->find("Raft")->rect()->getSize(), Vec2(160, 100));
    EXPECT_EQ(root->find("Raft")->rect()->getOffsetMin(), Vec2(10, 0));
    EXPECT_FALSE(root->find("Raft/Spare"));
    EXPECT_FALSE(root->find("Raft/Deck/Flag"));

    const auto mast = root->find("Raft/Deck/Mast");
    EXPECT_EQ(mast->getComponent<Buoy>()->word, "loud");
    EXPECT_EQ(mast->getComponent<Buoy>()->count, 6);
    EXPECT_EQ(mast->rect()->getSize(), Vec2(10, 20));
    EXPECT_EQ(mast->rect()->getAnchorMin(), Vec2(0, 1));
}

TEST_F(LayoutTest, OneFileCanFillAPackWithAssets) {
    author("layouts/charts.json", R"({repeat: [{id: "Spring", n: 9}, {id: "Neap", n: 4}],
        type: "TideChart", label: "download/_res_/charts_abpack", name: "Sto_${id}", size: "${n}"})");
    ASSERT_THAT(bakeLayouts(), ElementsAre());

    const std::vector<NamedObject> charts = Labels::load("download/_res_/charts_abpack");
    ASSERT_EQ(charts.size(), 2u);
    // Neap is written second but comes back first, so the order in a pack is not that of the
    // repeat list.
    EXPECT_EQ(charts[0].name, "Sto_Neap");
    EXPECT_EQ(charts[0].object.as<TideChart>()->size, 4);
}

TEST_F(LayoutTest, EachSlipFailsTheBakeAndIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({Buoy: {wrod: "x"}})", "unknown field \"wrod\""},
        {R"({Bouy: {}})", "unknown component type \"Bouy\""},
        {R"({Buoy: {mooring: "Nowhere"}})", "\"Nowhere\""},
        {R"({Tether: {}})", "required reference \"buoy\""},
        {R"({children: {A: {use: "nothing"}}})", "A: there is no style or layout \"nothing\""},
        {R"({children: {A: {use: "layouts/bad"}}})", "uses itself"},
        {R"({children: {"A/B": {}}})", "A/B: there is no such child"},
        {R"({children: {A: {repeat: 2}}})", "two children"},
        {R"({children: {A: {at: ["${x}", 0]}}})", "A/at: cannot work out ${x}"},
        {R"({clips: [{tracks: {"Ghost:scale": 2}}]})", "Ghost"},
        {R"({styles: {grow: {params: {from: 0.7}, tracks: {"*scale": [[0, "${from}"], [1, 1]]}}},
            clips: [{use: "grow", from: [0, -60]}]})",
         "\"from\" is a number in this style"},
        {R"({type: "Unheard"})", "no asset class"}};
    for (const auto& [source, message] : cases) {
        // Each source overwrites the one before, so the errors belong to this case alone. Further
        // errors may stand beside the expected one, but file and message must occur in the same
        // error.
        author("layouts/bad.json", source);
        EXPECT_THAT(bakeLayouts(), Contains(AllOf(HasSubstr("content/layouts/bad.json"), HasSubstr(message))))
            << source;
    }

    // The two labels differ in case alone and must still clash, as one error that names both
    // files. Rewriting bad.json also clears away the last faulty source.
    author("layouts/bad.json", R"({label: "builtin/_res_/pf_twice"})");
    author("layouts/twin.json", R"({label: "builtin/_res_/Pf_Twice"})");
    EXPECT_THAT(bakeLayouts(), ElementsAre(AllOf(HasSubstr("layouts/bad"), HasSubstr("layouts/twin"))));
}

}  // namespace
}  // namespace tide::bake
