/*
 * Covers models from spawning to clearing, using a sample fish that is written to glb and read
 * back. The manager instantiates copies of its root, and renderer controllers give access to their
 * meshes and materials. Several tests hold the copies against the loaded model to prove that
 * changes to one instance do not leak into the shared source. Models become visible some frames
 * after spawning, so most checks come after frames have run.
 */
#include "engine/render/model.h"
#include "engine/scene/template.h"
#include "framework/media/assets/fw_instantiate_manager.h"
#include "framework/media/render/fw_model_uv_scroll.h"
#include "support/near.h"
#include "support/sample_fish.h"
#include "support/script_test.h"

namespace tide {
namespace {

class ModelsTest : public ScriptTest {
protected:
    Ref<FwModelBase> spawnFish(ModelLayerType layer = ModelLayerType::Main) {
        return _manager->safeInstantiate<FwModelBase>(_fish->root(), layer);
    }

    // Owns the hierarchy and materials that the spawned copies come from. Declared first, it is
    // destroyed after the Refs below.
    std::unique_ptr<Model> _fish = Model::fromGlb(makeSampleFish().toGlb(), "fish.glb");
    Ref<FwInstantiateManager> _instantiator = spawn<FwInstantiateManager>();
    Ref<FwModelManager> _manager =
        Assets::load<Template>("layouts/system/model_manager")->root()->instantiate()->getComponent<FwModelManager>();
};

TEST_F(ModelsTest, AModelAppearsWhenInitialisedUnlessItWasHidden) {
    const auto shown = spawnFish(ModelLayerType::Front);
    const auto hidden = spawnFish();
    // Set before initialisation, which would otherwise switch the renderers on as it does for the
    // other fish.
    hidden->setDrawFlag(false);
    const FwRendererController& body = *shown->getRendererController("Body");
    EXPECT_FALSE(body.isRendererEnable());
    EXPECT_EQ(body.getTransform()->getLayer(), toUnderlying(FwLayer::Layer::FwFront));
    EXPECT_EQ(body.getRenderer()->sortingLayer, SortingLayer::Normal);

    runFrames(2);
    EXPECT_TRUE(body.isRendererEnable());
    EXPECT_FALSE(hidden->getRendererController(0)->isRendererEnable());

    // The renderer's own switch is separate from the model's draw flag: showing the model again
    // must not turn on a renderer that was switched off by itself.
    hidden->getRendererController(0)->setRendererEnable(false);
    hidden->setDrawFlag(true);
    EXPECT_FALSE(hidden->getRendererController(0)->isRendererEnable());
}

TEST_F(ModelsTest, AnAttachmentFollowsItsBoneUntilDetached) {
    const auto fish = spawnFish();
    const auto hook = SceneObject::create("Hook");
    EXPECT_FALSE(fish->attach("Body", hook)) << "an object with a renderer is no bone";
    EXPECT_TRUE(fish->attach("Mouth", hook, {true, true}));
    EXPECT_FALSE(fish->attach("Mouth", hook));

    fish->setLocalScale(2);
    fish->setRotationByEuler(0, 90, 0);
    runFrames(3);
    // Scale and turn both reach the hook. A mouth at (0.1, 0, 1) in the model doubles to (0.2, 0,
    // 2), and 90 degrees about y takes z to x and x to -z, which gives (2, 0, -0.2). The hook's
    // own scale stays 1.
    EXPECT_TRUE(isNear(hook->getPosition(), {2, 0, -0.2f}));
    EXPECT_TRUE(isNear(hook->getTransformForward(), AxisRight));
    EXPECT_EQ(hook->getLocalScale(), Vec3(1));

    fish->detach("Mouth", hook);
    // Moving the fish after the detach shows that the hook keeps its last place.
    fish->setPositionX(9);
    runFrames(1);
    EXPECT_FALSE(fish->existEnableAttach());
    EXPECT_TRUE(isNear(hook->getPosition(), {2, 0, -0.2f}));
}

TEST_F(ModelsTest, ASwappedSkinTakesTheModelsBonesAndTheOldIndex) {
    const auto fish = spawnFish();
    const auto oldBody = fish->object().find("Body");
    // Comes from a second copy with bones of its own, so the swap has to bind it to the fish's
    // bones for it to move with the fish.
    const auto skin = _fish->root()->instantiate()->getComponentInChildren<SkinnedMeshRenderer>();
    skin->object().setObjectName("GoldBody");
    fish->replaceSkinnedMesh("Body", skin);

    // No frame has run since the swap, so the old object must be gone at once. The name Body still
    // finds its index, whose controller now holds the new object.
    EXPECT_FALSE(oldBody);
    EXPECT_EQ(skin->bones.back(), fish->getBone("Tail"));
    EXPECT_EQ(fish->getRendererController(fish->getRendererControllerIndex("Body"))->getObjectName(), "GoldBody");
}

TEST_F(ModelsTest, ClearingLeavesOnlyResidentModels) {
    const auto passing = spawnFish();
    const auto resident = spawnFish();
    // The mark that exempts a model from clearObject; the other fish is gone a frame later.
    resident->setDontDestroyScript(true);
    _manager->clearObject();
    runFrames(1);
    EXPECT_FALSE(passing);
    EXPECT_TRUE(resident);
}

TEST_F(ModelsTest, ClonedMaterialsArePrivateAndSurviveBeingClonedAgain) {
    FwRendererController& body = *spawnFish()->getRendererController(0);
    body.cloneAllMaterial();
    const auto firstCopy = body.getSharedMaterial(0);
    body.setColor(0, "_BaseColor", {1, 0, 0, 0.5f});
    body.changeRenderingMode(RenderingMode::Fade);
    // Cloning again replaces the first copies and destroys them, yet the new ones must carry over
    // the colour and blend values set so far and keep the plain name. The material in the loaded
    // model stays untouched.
    body.cloneAllMaterial();

    EXPECT_FALSE(firstCopy);
    EXPECT_EQ(body.getSharedMaterial(0)->getName(), "skin");
    EXPECT_EQ(body.getColor(0, "_BaseColor").a, 0.5f);
    EXPECT_EQ(body.getInt(1, "_DstBlend"), 10);
    EXPECT_EQ(_fish->find<Material>("skin")->getColor("_BaseColor"), Color{});

    body.changeRenderingModeDefault();
    EXPECT_EQ(body.getSharedMaterial(1)->renderQueue(), RenderQueue::Opaque);
    // An unknown property is ignored on writing and reads as 0, and a slot beyond the last
    // material reads as a default colour.
    body.setFloat(0, "_Unknown", 3);
    EXPECT_EQ(body.getFloat(0, "_Unknown"), 0);
    EXPECT_EQ(body.getColor(7, "_BaseColor"), Color{});
}

TEST(UVOffset, WrapsOrStopsOnlyInTheDirectionOfTravel) {
    const struct {
        float speed, offset;
        bool isRepeat;
        float expected;
    } cases[] = {{0.3f, 1.2f, true, 0.2f},  {0.3f, 1.2f, false, 1}, {3, 3, true, 1},
                 {-1, -1.25f, true, 0.75f}, {-1, -0.1f, false, 0},  {0, 4, true, 4}};
    for (const auto& c : cases)
        EXPECT_NEAR(adjustUVOffset(c.speed, c.offset, c.isRepeat), c.expected, 1e-6f) << c.offset;
}

TEST_F(ModelsTest, ScrollingMovesOnlyTheNamedTextureOfThisModel) {
    // With isDetail set, the per-texture speeds apply and the (1, 1) for all textures must not,
    // which the main texture's offset of 0 confirms below.
    FwModelUVScrollMaterialParam glow{.materialName = "fin", .isDetail = true, .scrollSpeedAllTex = {1, 1}};
    glow.uvScrollParams[toIndex(FwModelUVScroll::ShaderPropertyType::Emission)] = {true, {0.1f, 0}};
    FwModelUVScrollParameter parameter;
    // No mesh is called Absent; such an entry must be passed over without disturbing the one for
    // Body.
    parameter.meshParams = {{"Body", {{glow}}}, {"Absent", {{glow}}}};
    const auto fish = spawnFish();
    FwModelUVScrollController::addModelUVScrollController(fish, &parameter);
    runFrames(2);

    const FwRendererController& body = *fish->getRendererController(0);
    const float before = body.getSharedMaterial(1)->getTextureOffset("_EmissionMap").x;
    // The speed counts per frame and is multiplied by the time scale: 0.1 * 2 * 2 frames = 0.4.
    Time::setTimeScale(2);
    runFrames(2);
    EXPECT_TRUE(body.isRendererEnable());
    EXPECT_NEAR(body.getSharedMaterial(1)->getTextureOffset("_EmissionMap").x - before, 0.4f, 1e-5f);
    EXPECT_EQ(body.getSharedMaterial(1)->mainTextureOffset(), Vec2(0));
    EXPECT_EQ(body.getSharedMaterial(0)->getTextureOffset("_EmissionMap"), Vec2(0));
    EXPECT_EQ(_fish->find<Material>("fin")->getTextureOffset("_EmissionMap"), Vec2(0));
}

}  // namespace
}  // namespace tide
