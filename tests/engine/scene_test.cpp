/*
 * Exercises scene objects from JSON template to destruction: references across cloning, component
 * events, fault reports, world poses, anchored rectangles, scene loading and component casts. Most
 * tests pass JSON to build, which makes a template, and then instantiate it to get live objects.
 * SceneProbe writes its lifecycle events to a shared Journal, so that a test can compare their
 * exact order. World and globals outlive a single test, so the fixture resets the globals before
 * each one and clears both after it.
 */
#include <gmock/gmock.h>

#include "engine/core/global.h"
#include "engine/core/problems.h"
#include "engine/core/type_cast.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/serial/json.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Journal : std::vector<std::string> {};

// Friends may be left out of a template, but home is required: a probe built without it is
// reported as a problem.
struct SceneProbe : Component {
    void describe(Fields& fields) override { fields("friends", friends).required("home", home); }
    void onAwake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    // The name is read when the event happens, giving entries such as "A awake", so the journal
    // tells who acted as well as when.
    void note(const std::string& what) { global<Journal>().push_back(object().getObjectName() + " " + what); }

    std::vector<Ref<SceneProbe>> friends;
    Ref<SceneObject> home;
};
TIDE_TYPE(SceneProbe);

class Scene : public testing::Test {
protected:
    void SetUp() override { resetGlobals(); }
    void TearDown() override {
        // The world goes first: if clearing it makes a probe note its end, the reset that follows
        // drops that note too.
        World::get().clear();
        resetGlobals();
    }

    static std::unique_ptr<SceneObject> build(std::string_view json) {
        // The parse result is dereferenced at once, so the text must be valid JSON. "file" is the
        // source name that opens a problem message, as in "file: A: unknown field".
        return Template::build(*parseJson(json), "file");
    }

    // References are written as names: "." is the object that holds the component, "C" lies two
    // levels down and "A" is above. B is inactive, so C sleeps at first while A wakes on
    // instantiation.
    static constexpr std::string_view Family = R"({"name": "A",
        "components": [{"type": "SceneProbe", "home": ".", "friends": ["C"]}],
        "children": [{"name": "B", "active": false,
                      "children": [{"name": "C", "components": [{"type": "SceneProbe", "home": "A"}]}]}]})";
};

TEST_F(Scene, AClonesInnerReferencesPointIntoTheCloneAndOuterOnesStay) {
    const auto original = build(Family);
    const auto outside = SceneObject::create("Outside");
    const auto first = original->instantiate();
    // Swaps a reference into the first clone for one to an object outside it, so the second
    // cloning meets both kinds.
    first->getComponent<SceneProbe>()->home = outside;
    const auto second = first->instantiate();

    const auto probe = second->getComponent<SceneProbe>();
    EXPECT_EQ(probe->home, outside);
    EXPECT_EQ(probe->friends.at(0), second->find("B/C")->getComponent<SceneProbe>());
    EXPECT_EQ(probe->friends.at(0)->home, second);
    EXPECT_TRUE(Problems::all().empty());
}

TEST_F(Scene, ComponentsWakeOnFirstActivationAndGoAtTheEndOfTheFrame) {
    const auto object = build(Family)->instantiate();
    // This copy of the inactive B brings a C of its own that is never activated. It must leave no
    // entry in the journal, not even a destroy, since it never woke.
    const auto neverWoken = object->find("B")->instantiate(object);
    object->find("B")->setActive(true);
    object->find("B")->setActive(false);
    object->destroy();
    // A second call must change nothing: the journal below holds a single "A destroy".
    object->destroy();
    // Doom reaches the children at once, but the objects themselves go in destroyDoomed, after
    // which references to them test false.
    EXPECT_TRUE(neverWoken->isBeingDestroyed());
    World::get().destroyDoomed();

    EXPECT_FALSE(object);
    EXPECT_FALSE(neverWoken);
    // C was already disabled by setActive(false), so A's destruction brings it no second disable.
    EXPECT_THAT(global<Journal>(), ElementsAre("A awake", "A enable", "C awake", "C enable", "C disable", "A disable",
                                               "A destroy", "C destroy"));
}

TEST_F(Scene, FaultsInATemplateAreProblemsThatNameThePlace) {
    Problems::setEcho(false);
    build(R"({"name": "A", "colour": 1, "components": [{"type": "Nonsense"}, {"type": "SceneProbe"},
              {"type": "SceneProbe", "home": "Nowhere"}]})");
    // Building goes on past each fault, so one pass reports all four. The name that cannot be
    // found is reported once, not again as an empty required reference.
    EXPECT_THAT(Problems::all(), ElementsAre("file: A: unknown field \"colour\"", HasSubstr("\"Nonsense\""),
                                             HasSubstr("SceneProbe: the required reference \"home\" is empty"),
                                             HasSubstr("home: there is no SceneObject \"Nowhere\"")));
}

TEST_F(Scene, ReparentingKeepsTheWorldPoseWhenAskedAndTakesTheLayer) {
    const auto parent =
        build(R"({"layer": 9, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})")->instantiate();
    const auto child = SceneObject::create("Child");
    child->setPosition(5, 2, 3);
    child->setParent(parent, true);
    // The child stands 4 units along x from the parent. Undoing the parent's quarter turn about y
    // makes that 4 along z, and the parent's scale of 2 halves it to (0, 0, 2).
    EXPECT_LT(glm::distance(child->getLocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    // Staying at world scale 1 under a parent of scale 2 means a local scale of 0.5.
    EXPECT_LT(glm::distance(child->getLossyScale(), Vec3(1)), 1e-5f);
    EXPECT_EQ(child->getLayer(), 9);
    parent->addPositionY(1);
    EXPECT_LT(glm::distance(child->getPosition(), Vec3(5, 3, 3)), 1e-5f);
}

TEST_F(Scene, RectanglesFollowTheirAnchors) {
    const auto panel = build(R"({"rect": {"size": [400, 200]}, "children": [
        {"name": "Bar", "position": [0, -10], "rect": {"anchorMin": [0, 1], "anchorMax": 1, "pivot": [0.5, 1], "size": [-20, 30]}}]})")
                           ->instantiate();
    const RectTransform& bar = *panel->find("Bar")->rect();
    // The panel spans -200 to 200 by -100 to 100. The bar stretches with its top edge: 400 - 20 =
    // 380 wide, so its left is -190. Its top is 100 - 10 = 90 and its foot 90 - 30 = 60. Corner 0
    // is the lower left.
    EXPECT_EQ(bar.getWorldCorners()[0], Vec3(-190, 60, 0));
    panel->rect()->setSize(600, 300);
    // Only the panel was resized. The bar is now 600 - 20 = 580 wide, so its right is 290, and its
    // top is 150 - 10 = 140. Corner 2 is the upper right.
    EXPECT_EQ(bar.getWorldCorners()[2], Vec3(290, 140, 0));
}

TEST_F(Scene, ASingleSceneReplacesAllButWhatIsKept) {
    const auto scene = build(R"({"children": [{"name": "Kept"}, {"name": "Lost"}]})");
    World& world = World::get();
    // The template's children become the roots of the loaded scene, in their order, so roots[0] is
    // "Kept".
    const auto roots = world.getRoots(world.loadScene(*scene, World::LoadMode::Additive));
    roots[0]->keepAcrossScenes();
    world.loadScene(*scene, World::LoadMode::Single);
    world.destroyDoomed();
    EXPECT_TRUE(roots[0]);
    EXPECT_FALSE(roots[1]);
    // One object kept from the first load, plus the two that the second load made.
    EXPECT_EQ(world.countObjects(), 3);
}

TEST_F(Scene, AKeptWorldPoseFollowsEveryMoveAboveIt) {
    // One chain is asked for its world pose before and after every move, and so answers from what it kept; after each
    // move a chain built alike, moved alike and never asked before must agree with it to the bit.
    constexpr std::string_view Chain = R"({"name": "Top", "position": [1, 2, 3], "rotation": [10, 20, 30], "scale": 2,
        "rect": {"size": [400, 200]}, "children": [{"name": "Mid", "position": [4, 0, 1], "rotation": [0, 45, 0],
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-20, -20]},
        "children": [{"name": "End", "position": [0, 5, 0], "scale": [1, 3, 1]}]}]})";
    using Move = std::function<void(SceneObject&)>;
    // The moves build on each other, so their order matters. The last two set a position or a
    // scale that is already there, so the poses must also agree after a setter that changes little
    // or nothing.
    const std::vector<std::pair<const char*, Move>> moves = {
        {"the top moves", [](SceneObject& top) { top.addPositionX(7); }},
        {"the top turns", [](SceneObject& top) { top.setLocalRotation(fromEuler(0, 0, 90)); }},
        {"the middle grows", [](SceneObject& top) { top.find("Mid")->setLocalScale(0.5f); }},
        {"the top's rectangle widens", [](SceneObject& top) { top.rect()->setSize(800, 200); }},
        {"the end is placed in the world", [](SceneObject& top) { top.find("Mid/End")->setPosition(Vec3(3, 2, 1)); }},
        {"the middle is turned in the world",
         [](SceneObject& top) { top.find("Mid")->setRotation(fromEuler(30, 0, 0)); }},
        {"the end is placed where it is",
         [](SceneObject& top) { top.find("Mid/End")->setPosition(top.find("Mid/End")->getPosition()); }},
        {"the top is grown back", [](SceneObject& top) { top.setLocalScale(2.f); }},
    };
    const auto poses = [](const SceneObject& top) {
        std::vector<std::tuple<Mat4, Mat4, Quat, Vec3>> all;
        for (const char* path : {".", "Mid", "Mid/End"}) {
            const SceneObject& at = *top.find(path);
            all.emplace_back(at.localToWorld(), at.worldToLocal(), at.getRotation(), at.getLossyScale());
        }
        return all;
    };
    const auto asked = build(Chain)->instantiate();
    // The result is dropped on purpose: asking is what makes the chain keep its poses before the
    // first move.
    poses(*asked);
    for (size_t done = 0; done < moves.size(); ++done) {
        moves[done].second(*asked);
        const auto fresh = build(Chain)->instantiate();
        // Each round's chain is new, so it replays the moves from the start: in the third round,
        // moves 0, 1 and 2.
        for (size_t move = 0; move <= done; ++move)
            moves[move].second(*fresh);
        EXPECT_EQ(poses(*asked), poses(*fresh)) << moves[done].first;
    }
}

/// Heard through a second base, so that the listener does not begin where the component does.
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};
struct Heard : Component, Listener {};
// With the bases swapped, the distance from Component to Listener differs from that in Heard, so
// an answer worked out for one type does not serve the other.
struct HeardFirst : Listener, Component {};
struct HeardLater : Heard {};
// Each N is a type of its own. Nine of these and the three listening types give the holder twelve
// different types.
template <int N>
struct Deaf : Component {};

TEST_F(Scene, ComponentQueriesGiveTheSameAnswersWhenAskedAgainAcrossMoreTypesThanAreRemembered) {
    SceneObject holder("Holder");
    holder.addComponent<Deaf<0>>();
    holder.addComponent<Deaf<1>>();
    const Ref<Heard> heard = holder.addComponent<Heard>();
    holder.addComponent<Deaf<2>>();
    holder.addComponent<HeardFirst>();
    holder.addComponent<Deaf<3>>();
    holder.addComponent<Deaf<4>>();
    holder.addComponent<HeardLater>();
    holder.addComponent<Deaf<5>>();
    holder.addComponent<Deaf<6>>();
    holder.addComponent<Deaf<7>>();
    holder.addComponent<Deaf<8>>();
    // The first round meets each type anew; the later ones ask again after eleven other types have
    // been through.
    for (int round = 0; round < 3; ++round) {
        for (const auto& component : holder.components()) {
            Component* asked = component.get();
            // dynamic_cast is the yardstick, for the shifted address as well as for null.
            EXPECT_EQ(typeCast<Listener>(asked), dynamic_cast<Listener*>(asked)) << typeName(typeid(*asked));
            EXPECT_EQ(typeCast<const Heard>(static_cast<const Component*>(asked)), dynamic_cast<const Heard*>(asked));
        }
        EXPECT_EQ(holder.getComponent<Heard>(), heard);
        // Heard and HeardLater count, as the second derives from the first; HeardFirst only shares
        // their bases.
        EXPECT_EQ(holder.getComponents<Heard>().size(), 2u);
        EXPECT_EQ(holder.getComponent<Deaf<8>>().get(), holder.components().back().get());
        EXPECT_FALSE(holder.getComponent<SceneProbe>());
    }
    EXPECT_EQ(typeCast<Listener>(static_cast<Component*>(nullptr)), nullptr);
    // Not yet on an object, and asked from a class below Component.
    HeardFirst loose;
    EXPECT_EQ(typeCast<Listener>(static_cast<Component*>(&loose)), static_cast<Listener*>(&loose));
    const Ref<HeardLater> later = holder.getComponent<HeardLater>();
    EXPECT_EQ(typeCast<HeardLater>(static_cast<Heard*>(later.get())), later.get());
    // The object is exactly a Heard, so asking for the class below it must give null.
    EXPECT_EQ(heard.as<HeardLater>(), nullptr);
}

}  // namespace
}  // namespace tide
