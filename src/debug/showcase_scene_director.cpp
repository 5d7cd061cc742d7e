/*
 * Stages a debug scene with a swimming fish seen from above, a repeating particle effect, a movie
 * on a UI panel and a web page at the right of the screen. The load steps each start some work and
 * a matching wait method holds the scene until it is done, so initialization can use the panel,
 * the effect and the movie manager directly. Initialization places everything and then turns
 * updates on. The update loops the swim and restarts the effect, and destruction hides the page
 * and removes the fish and the light.
 */
#include "debug/showcase_scene_director.h"

#include "data/particles/particle_acc.h"
#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/core/problems.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/scene/world.h"
#include "framework/media/movie/fw_movie_manager.h"
#include "framework/media/movie/fw_movie_ui.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/scene/fw_scene_director_def.h"
#include "framework/system/fw_layer.h"
#include "framework/ui/fw_ui_base.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

namespace {

constexpr const char* FishModel = "models/fish/kakr00.glb";
// Loaded in processLoad and played in processUpdate; both have to name the same effect.
constexpr ParticleId Effect = ParticleId::Splash0;
constexpr float EffectEvery = 1.6f;

/// The page's frame: the right third of the screen, below the heading.
Rect pageFrame() {
    // On a 1920 by 1080 screen this gives x 1228.8, y 216, width 633.6 and height 799.2, which
    // leaves 3% of the width free at the right and 6% of the height at the bottom.
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    return {width * 0.64f, height * 0.2f, width * 0.33f, height * 0.74f};
}

}  // namespace

void ShowcaseSceneDirector::registerIn(FwSceneDirectorDef& directors) {
    directors.add<ShowcaseSceneDirector>(DebugScreenType::Showcase);
}

ShowcaseSceneDirector::ShowcaseSceneDirector() = default;
// Defined here, where Animator is a complete type, as deleting the one held in `_swim` requires.
ShowcaseSceneDirector::~ShowcaseSceneDirector() = default;

void ShowcaseSceneDirector::processPreLoad() {
    FwSceneDirectorBase::processPreLoad();
    _pack.setup({{"builtin/_res_/ui/Showcase/Pf_Showcase"}});
}

bool ShowcaseSceneDirector::processPreLoadWait() {
    return FwSceneDirectorBase::processPreLoadWait() && _pack.isDone();
}

void ShowcaseSceneDirector::processLoad() {
    FwSceneDirectorBase::processLoad();
    loadScene("BuildScn_Showcase");
    ParticleAcc::load(Effect);
    // Relies on processPreLoadWait having seen the pack done. If no panel comes back, `_panel`
    // stays unset and processInitialize reports the lack of a screen and goes on without a movie.
    if (const Ref<FwUIBase> panel = _pack.instantiateUI<FwUIBase>(0, CanvasType::Main))
        _panel = &panel->object();
}

bool ShowcaseSceneDirector::processLoadWait() {
    const Ref<FwMovieManager> movies = FwMovieManager::Instance();
    // Answers false while there is no movie manager, which is what lets processInitialize use the
    // instance without a check.
    return FwSceneDirectorBase::processLoadWait() && ParticleAcc::isParticleLoadFinish() && movies &&
           movies->isLoadReady();
}

void ShowcaseSceneDirector::processInitialize() {
    FwSceneDirectorBase::processInitialize();
    placeFish();
    if (const Ref<SceneObject> screen = _panel ? _panel->find("MovieFrame/MovieScreen") : nullptr) {
        _movie = FwMovieManager::Instance()->createMovieUI(screen);
        _movie->playMovie("Movie/title.mp4", true);
    } else {
        Problems::report("The showcase has no MovieScreen");
    }
    placePage();
    // Comes last, after everything that processUpdate works on has been set up.
    setUpdateFlag(UpdateType::Update, true);
}

void ShowcaseSceneDirector::placeFish() {
    const Ref<Model> model = Assets::load<Model>(FishModel);
    // Leaving here skips the cameras, the animator and the light as well, so later methods test
    // `_fish`, `_swim` and `_light` before using them. The movie and the page are still set up.
    if (!model)
        return Problems::report("The showcase's fish {} is missing", FishModel);
    // The water is seen from above, as in a play.
    for (const CameraType type : {CameraType::Main, CameraType::Front}) {
        // Both cameras get the same view, so that what each of them draws lines up. With an
        // orthographic view the height of 10 does not affect how large the fish looks; the view
        // size and the fish's scale do.
        const Ref<FwCamera> camera = FwCameraManager::Instance()->getFwCamera(type);
        camera->setCameraPosition(0, 10, 0);
        camera->setCameraRotationByEuler(90, 0, 0);
        camera->setCameraOrthographic(true);
        camera->setCameraOrthographicSize(5);
    }
    _fish = model->root()->instantiate();
    _fish->setLayer(FwLayer::Layer::FwMain);
    _fish->setPosition({0.3f, 0, 0.6f});
    _fish->setRotationByEuler(0, 120, 0);
    _fish->setLocalScale(36);
    const std::vector<Ref<AnimationClip>> clips = model->all<AnimationClip>();
    // A model without clips is still shown, only without movement, and `_swim` then stays empty.
    // Otherwise the first clip found is the one played.
    if (!clips.empty()) {
        _swim = std::make_unique<Animator>();
        _swim->root = _fish;
        _swim->layers = {{clips.front()}};
        _swim->play();
    }
    _light = SceneObject::create("ShowcaseSun");
    _light->addComponent<Light>();
    _light->setRotation(fromEuler({60, 30, 0}));
}

void ShowcaseSceneDirector::placePage() {
    // The frame is worked out once from the present screen size and is not updated afterwards.
    _page.setFrame(pageFrame());
    _page.loadUrl("https://tidecast.invalid/showcase/");
    _page.show();
}

void ShowcaseSceneDirector::processUpdate() {
    FwSceneDirectorBase::processUpdate();
    if (_swim) {
        // The swim loops: its time runs on past the clip's end.
        Animator::Layer& swim = _swim->layers.front();
        if (swim.clip && swim.time > swim.clip->getLength())
            swim.time -= swim.clip->getLength();
    }
    _effectWait -= Time::deltaTime();
    // Both conditions must hold, so effects never overlap. One that lasts 2 s is followed by the
    // next at about 2 s, not at 1.6, since the wait has run below 0 by then. The wait is set anew
    // at each start, so lateness does not add up.
    if (_effectWait <= 0 && ParticleAcc::isParticleEnd(_effect)) {
        _effect = ParticleAcc::playParticleByParticleId(Effect, Vec3(1.6f, 0, 1.4f), FwLayer::Layer::FwFront);
        _effectWait = EffectEvery;
    }
}

void ShowcaseSceneDirector::processOnDestroy() {
    // The scene's own things go before the base class cleans up, the reverse of the order in the
    // setup methods.
    _page.hide();
    if (_fish)
        _fish->destroy();
    if (_light)
        _light->destroy();
    FwSceneDirectorBase::processOnDestroy();
}

}  // namespace tide
