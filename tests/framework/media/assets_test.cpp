/*
 * Bakes a small set of assets and archives into a folder, points the engine at it and runs the
 * real loading managers over it. Tests ask for assets by label, step frames until the requests
 * finish, and then check what was loaded, shared, kept or unloaded. Loading, binding,
 * instantiation and installation all spread over frames, so results are read after a wait. Tests
 * that provoke a failure also take the reported problems and compare them with the expected text.
 */
#include "bake/bake_fixture.h"
#include "engine/core/problems.h"
#include "engine/platform/application.h"
#include "framework/media/archive/fw_aas_file_loader.h"
#include "framework/media/archive/fw_android_app_bundle.h"
#include "framework/media/archive/fw_mw_bind_request.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/assets/fw_aas_scene_request.h"
#include "framework/media/assets/fw_resource_loader.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/script/fw_script_manager.h"
#include "framework/system/fw_lang.h"
#include "framework/system/fw_sys_def.h"
#include "support/engine_test.h"

namespace tide {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// A script with one authored field, so that tests can ask for a typed component on a loaded
// object. The name and the field must match the Signboard entries of the layout.
struct Signboard : FwScriptBase {
    std::string word;

    void describe(Fields& fields) override { fields("word", word); }
};
TIDE_TYPE(Signboard);

/// Steps the scripts, as the application root does in the game.
struct ScriptPump : Component {
    void onAwake() override { requestFrameCalls(); }
    void onUpdate() override {
        FwScriptManager& scripts = FwScriptManager::Instance();
        scripts.registerReserveScript();
        scripts.updateScriptPrepare();
        scripts.callUpdate(UpdateType::Update);
    }
};

// Written in lower case although the layout says Pf_Sign: the manager gives labels back in lower
// case.
const std::string Sign = "builtin/_res_/pf_sign";

// Valid for 0 to 39, the crates that the layout repeats.
std::string crate(int number) {
    return "download/_res_/pf_crate" + std::to_string(number);
}

// One archive for each voice language, each with a differently named file, so the file that is
// found tells which archive is bound.
void bakeVoices(bake::Job& job) {
    job.write("aa/Download_Pak/download_sound_en_.pak/voice/hello", "hello");
    job.write("aa/Download_Pak/download_sound_ja_.pak/voice/konnichiwa", "konnichiwa");
}

/// A running asset manager over a little baked content of its own.
class AssetsTest : public EngineTest, protected bake::TestProject {
protected:
    AssetsTest() {
        // The sign has a Japanese variant and the crates have none, which gives both outcomes of a
        // label lookup. The three cods share one label, so they have to be told apart by name.
        author("layouts/things.json", R"([
            {label: "builtin/_res_/Pf_Sign", Signboard: {word: "open"}, children: {Post: {}}},
            {label: "builtin/ja/Pf_Sign", name: "Kanban", Signboard: {word: "eigyou"}},
            {repeat: 40, label: "download/_res_/Pf_Crate${i}"},
            {repeat: {n: "Pf_Cod Pf_CodShadow Pf_BigCod"}, label: "download/_res_/cod_abpack", name: "${n}"},
            {label: "builtin/_res_/BuildScn_Pier", children: {Plank: {}}}])");
        // The bake below picks this step by its name, so it has to exist before that call.
        const bake::Step voices("voices", bake::Stage::Sources, [](bake::Plan& plan) { plan.add("all", bakeVoices); });
        // An EXPECT, because an ASSERT returns from its function and cannot be used in a
        // constructor.
        EXPECT_THAT(bake({"layout", "voices", "catalog", "archive", "install"}).errors, ElementsAre());
        Assets::setRoot(bakedFolder());
        FwLang::setCurrentLang(FwLang::Lang::AmericanEnglish);
        FwLang::setCurrentVoiceLang(FwLang::Lang::AmericanEnglish);
    }

    // Kept apart from the wait in startManagers for the test in which the managers are not meant
    // to become ready.
    void addManagers() {
        const auto object = SceneObject::create("Managers");
        object->addComponent<ScriptPump>();
        object->addComponent<FwMwBindRequestUpdater>();
        object->addComponent<FwInstantiateManager>();
        object->addComponent<FwResourceLoader>();
        object->addComponent<FwUIInstManager>();
        object->keepAcrossScenes();
    }
    // A failed ASSERT leaves this helper but not the test that called it.
    void startManagers() {
        addManagers();
        ASSERT_TRUE(runUntil([&] { return manager().isScriptReady(); }));
    }
    static FwAASManager& manager() { return *FwAASManager::Instance(); }
    void finishLoading() {
        ASSERT_TRUE(runUntil([&] { return manager().isAllLoaded(); }));
    }
    // False means that the copy did not end within the limit given to runUntil, which is how a
    // failed installation shows here.
    bool install() {
        FwAndroidAppBundle bundle;
        Routine::start(&bundle, bundle.ExtractAssetPackDatasets());
        return runUntil([&] { return bundle.IsCopyEndRequireFiles(); }, 20);
    }
};

TEST_F(AssetsTest, RequestsAreSharedAndStartAFewAtATime) {
    startManagers();
    std::vector<FwAASManager::Request> requests;
    for (int i = 0; i < 40; ++i)
        requests.push_back(manager().startLoad(crate(i)));
    // A second request for the same label returns the existing one instead of loading twice.
    EXPECT_EQ(manager().startLoad(crate(3)), requests[3]);
    // Dropped before any frame has run. It must not hold the progress below 1, and its handle can
    // still be asked but yields no asset.
    manager().unloadObjectRequest(requests[39], false);

    runFrames(1);
    EXPECT_EQ(std::ranges::count_if(requests, &FwAssetRequest::isLoading), 17);
    finishLoading();
    EXPECT_EQ(manager().getProgressRate(), 1);
    EXPECT_TRUE(requests[38]->getAsset<SceneObject>());
    EXPECT_FALSE(requests[39]->getAsset<SceneObject>());
}

TEST_F(AssetsTest, APackFindsAssetsByNameAndSurvivesAMissingLabel) {
    startManagers();
    FwAssetRequestPack pack;
    // Mixed case still finds the label. The second label does not exist, yet the pack must become
    // done, or a screen waiting for it would hang.
    pack.setup({{"Download/_Res_/Cod_abpack", "Pf_Cod"}, {"builtin/_res_/nothing"}});
    EXPECT_FALSE(pack.isDone());
    ASSERT_TRUE(runUntil([&] { return pack.isDone(); }));

    EXPECT_EQ(pack.getMainAsset<SceneObject>(0)->getObjectName(), "Pf_Cod");
    // Part of a name is enough: "Cod" occurs in all three names and gives Pf_BigCod. With two
    // parts, Pf_CodShadow is the one name that has both.
    EXPECT_EQ(pack.getAssetRequest(0)->getAsset<SceneObject>("Cod")->getObjectName(), "Pf_BigCod");
    EXPECT_EQ(pack.getAssetRequest(0)->getAsset<SceneObject>("Pf_Cod", "Shadow")->getObjectName(), "Pf_CodShadow");
    EXPECT_FALSE(pack.instantiate<Signboard>(1, SceneObject::create("Parent")));
    EXPECT_THAT(Problems::take(), ElementsAre("Label Not Found : builtin/_res_/nothing"));
}

TEST_F(AssetsTest, ACounterSpreadsItsRequests) {
    startManagers();
    const FwResourceLoadData crates[] = {{crate(0)}, {crate(1)}};
    FwAssetRequestCounter counter(crates, 3);
    // With an interval of 3, the third update starts the first request and the sixth starts the
    // second; the updates between them start nothing.
    for (const int expected : {0, 0, 1, 1, 1, 2, 2}) {
        counter.update();
        EXPECT_EQ(manager().getRequestCount(), expected);
    }
    EXPECT_TRUE(runUntil([&] { return counter.isDone(); }));
}

TEST_F(AssetsTest, ALanguageHasItsOwnVariantsAndArchives) {
    startManagers();
    const auto archives = FwAASFileLoader::Instance();
    EXPECT_EQ(manager().getAASLabel(Sign), Sign);
    EXPECT_TRUE(archives->getBinderExistsContent("voice/hello"));
    EXPECT_FALSE(archives->getBinderExistsContent("voice/konnichiwa"));

    FwLang::setCurrentLang(FwLang::Lang::Japanese);
    // The sign was looked up in English above, and the cached answer would hide the Japanese
    // variant. The crate has no variant and keeps its own label.
    manager().clearAASLabelCache();
    EXPECT_EQ(manager().getAASLabel(Sign), "builtin/ja/pf_sign");
    EXPECT_EQ(manager().getAASLabel(crate(0)), crate(0));
    // The archives follow the voice language, which is still English, so there is nothing to bind
    // anew.
    EXPECT_FALSE(archives->reBindLocalize());

    FwLang::setCurrentVoiceLang(FwLang::Lang::Japanese);
    EXPECT_TRUE(archives->reBindLocalize());
    // Binding takes frames. When it is over, the English archive must be gone as well as the
    // Japanese one present.
    ASSERT_TRUE(runUntil([&] { return archives->isAllBinded(); }));
    EXPECT_FALSE(archives->getBinderExistsContent("voice/hello"));
    EXPECT_EQ(asText(*archives->getBinderExistsContent("voice/konnichiwa")->getFsBinder()->read("voice/konnichiwa")),
              "konnichiwa");
}

TEST_F(AssetsTest, AScreenChangeSparesResidentRequestsAndProtectedOnesOnce) {
    startManagers();
    const auto regular = manager().startLoad(crate(1));
    const auto resident = manager().startDontDestroyLoad(crate(2));
    const auto spared = manager().startLoad(Sign);
    // Matches a part of the label, so "sign" covers builtin/_res_/pf_sign.
    manager().addTempDontDestroyPath("sign");
    finishLoading();

    FwResourceLoader::Instance()->unloadUnusedAssets();
    EXPECT_TRUE(regular->isDestroyed());
    EXPECT_TRUE(spared->isValid());
    // The protection was used up by the first pass, so this one unloads the sign.
    FwResourceLoader::Instance()->unloadUnusedAssets();
    EXPECT_TRUE(spared->isDestroyed());
    // Without the flag a resident request ignores the unload; with true it goes too.
    manager().unloadObjectRequest(resident, false);
    EXPECT_TRUE(resident->isValid());
    manager().unloadObjectRequest(resident, true);
    EXPECT_EQ(manager().getRequestCount(), 0);
}

TEST_F(AssetsTest, ASceneCanWaitForActivationAndLeavesWithItsRequest) {
    startManagers();
    const auto scene = manager().startLoadScene("BuildScn_Pier", false, false);
    // The scene counts as loaded before it is activated, so the wait ends although Plank is not in
    // the world yet.
    finishLoading();
    EXPECT_FALSE(World::get().findWithName("Plank"));
    EXPECT_TRUE(scene->ActivateScene());
    runFrames(1);
    EXPECT_TRUE(scene->IsActivatedScene());
    EXPECT_TRUE(World::get().findWithName("Plank"));
    // Unloading the request takes the scene's objects out of the world, one frame later.
    manager().unloadAllSceneRequest();
    runFrames(1);
    EXPECT_FALSE(World::get().findWithName("Plank"));
}

TEST_F(AssetsTest, FailedInstantiationsDoNotBlockLaterOnes) {
    startManagers();
    manager().startLoad(Sign);
    const auto doomed = SceneObject::create("Doomed");
    const auto parent = SceneObject::create("Parent");
    parent->setLayer(5);
    std::vector<int> layers;
    for (int i = 0; i < 7; ++i) {
        // Queued without waiting for the sign to load. The first five go under an object that is
        // destroyed before a frame runs, and the last two must still be made.
        manager().instantiateAsync(Sign, i < 5 ? doomed : parent, {parent, [&](Ref<SceneObject> made) {
                                                                       layers.push_back(made->find("Post")->getLayer());
                                                                   }});
    }
    doomed->destroyImmediate();
    runFrames(5);
    // Two callbacks, for the two copies under parent. The value 5 is the parent's layer, which
    // reaches even the child Post, and not the number of doomed copies.
    EXPECT_THAT(layers, ElementsAre(5, 5));
    // Unloading the asset's request also removes the copies made from it.
    manager().unloadObjectRequest();
    runFrames(1);
    EXPECT_EQ(parent->getChildCount(), 0);
}

TEST_F(AssetsTest, AFailedBindIsOverButNotBoundAndAFailedReadFreesItsPlace) {
    startManagers();
    bake::writeFile(bakedFolder() / "torn.pak", "no archive");
    FwMwBinder binder;
    binder.rquestBind("torn.pak");
    // isAllBinded tells that no bind is pending, not that each one succeeded; isBinded answers for
    // a single archive.
    ASSERT_TRUE(runUntil([&] { return binder.isAllBinded(); }));
    EXPECT_FALSE(binder.isBinded("torn.pak"));
    EXPECT_THAT(Problems::take(), ElementsAre(HasSubstr("torn.pak")));

    const auto archives = FwAASFileLoader::Instance();
    archives->bind("engine_", "aa/Download_Pak/download_sound_en_.pak");
    // With room for one read at a time, voice/hello can start only if the failed voice/lost gives
    // its place back.
    archives->setMaxLoadinCount(1);
    std::string read;
    for (const char* path : {"voice/lost", "voice/hello"})
        archives->loadFileRequest(path, "", {archives, [&](const Bytes& bytes) { read += asText(bytes); }});
    runFrames(10);
    EXPECT_EQ(read, "hello");
    EXPECT_THAT(Problems::take(), ElementsAre(HasSubstr("voice/lost")));
}

TEST_F(AssetsTest, WithoutACatalogTheStartFails) {
    std::filesystem::remove(bakedFolder() / "aa/Config/bundle_catalog.json");
    // Not startManagers, whose wait for readiness would fail: without the catalog the start ends
    // in an application failure.
    addManagers();
    runFrames(5);
    EXPECT_THAT(Application::failure(), HasSubstr("bundle_catalog.json"));
    Problems::take();
}

TEST_F(AssetsTest, APanelOnDemandArrivesHiddenAndTheLastOneUnloadsItsAsset) {
    startManagers();
    const auto panels = FwUIInstManager::Instance();
    const auto parent = SceneObject::create("Parent");
    std::vector<Ref<Signboard>> made;
    for (size_t count = 1; count <= 2; ++count) {
        panels->startRequest<Signboard>({{Sign}, parent, {parent, [&](Ref<Signboard> sign) { made.push_back(sign); }}});
        // Waits for each panel before asking for the next, so made keeps the order of the
        // requests.
        ASSERT_TRUE(runUntil([&] { return made.size() == count; }));
    }
    EXPECT_TRUE(made[1]->isScriptReady());
    // The panel comes ready but inactive, which leaves showing it to the caller.
    EXPECT_FALSE(made[1]->isSceneObjectActive());

    for (const Ref<Signboard> sign : made) {
        // Checked before each removal: on the second round it shows that removing the first panel
        // kept the asset for the other.
        EXPECT_TRUE(manager().existsObjectRequest(Sign));
        panels->destroyRequest(sign->getSceneObject());
        runFrames(2);
    }
    EXPECT_FALSE(manager().existsObjectRequest(Sign));
    EXPECT_EQ(parent->getChildCount(), 0);
}

TEST_F(AssetsTest, APanelCanBeAskedForAgainAfterItsScreenHasGone) {
    startManagers();
    for (int screen = 0; screen < 2; ++screen) {
        const auto caller = SceneObject::create("Caller");
        bool hasArrived = false;
        FwUIInstManager::Instance()->startRequest<Signboard>(
            {{Sign}, caller, {caller, [&](Ref<Signboard>) { hasArrived = true; }}});
        EXPECT_TRUE(runUntil([&] { return hasArrived; }, 20));
        // The panel goes with its parent, without destroyRequest. The second round shows that this
        // leaves nothing behind that blocks a new request for the same label.
        caller->destroyImmediate();
        FwResourceLoader::Instance()->unloadUnusedAssets();
    }

    FwUIInstManager::Instance()->startRequest<Signboard>({{"builtin/_res_/nothing"}, SceneObject::create("Parent")});
    runFrames(3);
    // Contains rather than an exact list, since the label that was not found may be reported
    // separately.
    EXPECT_THAT(Problems::take(), Contains("builtin/_res_/nothing: the panel cannot be made"));
}

TEST_F(AssetsTest, ArchivesAreInstalledOnceForEachBuildAndAgainAfterAFailedCopy) {
    ASSERT_TRUE(install());
    const std::string installed = FwSysDef::getMwSteamingAssetsFilePath("Movie/Movie.pak");
    EXPECT_EQ(bake::readFile(installed), baked("Movie/Movie.pak"));
    // Marks the installed file. A second installation of the same build must leave the mark, which
    // shows that nothing was copied again.
    bake::writeFile(installed, "kept");
    ASSERT_TRUE(install());
    EXPECT_EQ(bake::readFile(installed), "kept");

    // A new build, whose copy is cut short at its second file.
    bake::writeFile(bakedFolder() / FwAndroidAppBundle::BuildStampPath, "1");
    // Movie.pak can still be copied, but Sound.pak is no longer where the copy looks for it.
    std::filesystem::rename(bakedFolder() / "Sound", bakedFolder() / "Elsewhere");
    EXPECT_FALSE(install());
    EXPECT_THAT(Problems::take(), ElementsAre(HasSubstr("Sound/Sound.pak")));
    EXPECT_NE(Application::failure(), "");

    std::filesystem::rename(bakedFolder() / "Elsewhere", bakedFolder() / "Sound");
    // Stands for a file left behind by the broken copy. The next installation must overwrite it,
    // so a copy that failed must not count as this build's installation.
    bake::writeFile(installed, "half");
    restart();
    // The root is set again after the restart, before the bundle reads from it.
    Assets::setRoot(bakedFolder());
    ASSERT_TRUE(install());
    EXPECT_EQ(bake::readFile(installed), baked("Movie/Movie.pak"));
}

}  // namespace
}  // namespace tide
