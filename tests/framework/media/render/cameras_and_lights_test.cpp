/*
 * Checks how cameras, lights and the target frame rate change and are put back. The camera tests
 * share a manager built from its layout, while the light test spawns its own and hands it an
 * outside light by message. Resets destroy objects, which the tests see when a Ref turns false
 * after a frame has run. The frame rate test needs no objects and goes through static calls.
 */
#include "engine/scene/template.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/render/fw_light_manager.h"
#include "framework/media/render/fw_quality_settings.h"
#include "support/near.h"
#include "support/script_test.h"

namespace tide {
namespace {

class CamerasTest : public ScriptTest {
protected:
    // The member initialisers run before this body, so the manager already exists during these
    // three frames.
    CamerasTest() { runFrames(3); }

    Ref<FwCameraManager> _manager =
        Assets::load<Template>("layouts/system/camera_manager")->root()->instantiate()->getComponent<FwCameraManager>();
    // Must stay declared after _manager, because its initialiser calls it.
    Ref<FwCamera> _main = _manager->getFwCamera(CameraType::Main);
};

TEST_F(CamerasTest, SwitchingAllOffTwiceStillBringsBackThoseThatWereOn) {
    _manager->getFwCamera(CameraType::Front)->setSceneObjectActive(false);
    _manager->setInactiveAllCamera();
    // The second call finds no active camera and must not replace the remembered set with an empty
    // one. Front was off beforehand, so reverting brings back the four others and leaves it off.
    _manager->setInactiveAllCamera();
    EXPECT_TRUE(Camera::all().empty());

    _manager->revertInactiveAllCamera();
    EXPECT_EQ(Camera::all().size(), 4u);
    EXPECT_FALSE(_manager->getFwCamera(CameraType::Front)->isSceneObjectActive());
}

TEST_F(CamerasTest, AShakeKeepsToTheCamerasOwnAxesAndEndsWhereItBegan) {
    _main->setCameraPosition(0, 10, 0);
    // Looking straight down, the camera's own up axis lies along world z, so a shake of (0, 1, 0)
    // must show in z. The product with (1, 1, 0) drops z and checks that x and y stay put.
    _main->setCameraRotationByEuler(90, 0, 0);
    _manager->startAllCameraShake(0.1f, {0, 1, 0});
    runFrames(2);
    EXPECT_NE(_main->getPosition().z, 0);
    EXPECT_TRUE(isNear(_main->getPosition() * Vec3(1, 1, 0), {0, 10, 0}));
    // Takes the total past the 0.1 seconds of the shake; the position must then match exactly,
    // with no rounding left behind.
    runFrames(10);
    EXPECT_EQ(_main->getPosition(), Vec3(0, 10, 0));
}

TEST_F(CamerasTest, AnAnimationReportsItsEndAndPutsTheCameraBack) {
    AnimationClip flight;
    flight.addTrack({.component = "Camera", .field = "fieldOfView", .keys = {{0, Vec4(40)}, {0.2f, Vec4(10)}}});
    // The callback sees the last key, 10, in both rounds. If the animation ends itself, the camera
    // then returns to 40; otherwise it holds 10 until endCameraAnimation, which takes effect by
    // the next frame. Calling that after an animation has ended itself changes nothing.
    for (bool endsItself : {true, false}) {
        float fovAtEnd = 0;
        _main->startCameraAnimation(&flight, Action::unowned([&] { fovAtEnd = _main->getCameraFOV(); }), endsItself);
        runFrames(20);
        EXPECT_EQ(fovAtEnd, 10);
        EXPECT_EQ(_main->getCameraFOV(), endsItself ? 40 : 10);
        _main->endCameraAnimation();
        runFrames(1);
        EXPECT_EQ(_main->getCameraFOV(), 40);
    }
}

TEST_F(CamerasTest, AResetDropsTheGlobalVolumeAndKeepsThePose) {
    const auto connector = spawn<FwSceneObjectConnector>();
    const auto volume = spawn<PostProcessVolume>();
    volume->profile = Assets::make<VolumeProfile>();
    FwMessage::sendMessage(FwPostProcessConnectMessage(connector, volume->getSceneObject()));
    EXPECT_EQ(_main->getGlobalPostProcessProfile(), volume->profile);
    _main->setCameraPosition(1, 2, 3);
    _main->setCameraFar(1500);
    _main->setCameraClearFlags(CameraClearFlags::Nothing);

    _manager->resetCamera();
    // The volume is destroyed with the reset, but its Ref is checked after a frame has passed. Far
    // plane and clear flags return to their defaults while the position stays.
    runFrames(1);
    EXPECT_FALSE(volume);
    EXPECT_EQ(_main->getCameraFar(), 1000);
    EXPECT_EQ(_main->getCamera()->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(_main->getPosition(), Vec3(1, 2, 3));
}

using LightsTest = ScriptTest;

TEST_F(LightsTest, LightsLiveByNameUntilTheScreenChanges) {
    const auto manager = spawn<FwLightManager>();
    const auto sun = manager->createLight("Sun");
    EXPECT_FALSE(Light::strongestOn(10)) << "a new light reaches no layer";
    // Bit 10 of the mask stands for layer 10, the one queried.
    sun->setCullingMask(1 << 10);
    EXPECT_TRUE(Light::strongestOn(10));
    manager->setLightEnable("Sun", false);
    EXPECT_FALSE(Light::strongestOn(10));
    // A disabled light still holds its name, so a second one is refused.
    EXPECT_FALSE(manager->createLight("Sun"));

    const auto moon = manager->createLight("Moon");
    moon->setDontDestroyScript(true);
    const auto lamp = spawn<Light>();
    // A light that joins by message, even with a null connector, belongs to the manager from then
    // on and goes with the reset.
    FwMessage::sendMessage(FwLightConnectMessage(nullptr, lamp->getSceneObject()));
    manager->resetLight();
    runFrames(1);
    EXPECT_FALSE(sun);
    EXPECT_FALSE(lamp);
    EXPECT_TRUE(moon);
    EXPECT_FALSE(manager->removeLight("Moon")) << "its name is forgotten";
}

using FrameRateTest = ScriptTest;

TEST_F(FrameRateTest, AnythingBut15And30Means60) {
    // 90 and 0 both fall back to 60, and the engine's own target follows the setting.
    for (const auto& [asked, expected] : {std::pair{15, 15}, {30, 30}, {60, 60}, {90, 60}, {0, 60}}) {
        FwQualitySettings::changeVSyncCountByFps(asked);
        EXPECT_EQ(FwQualitySettings::getCurrentTargetFrameRateInt(), expected);
        EXPECT_EQ(Time::targetFrameRate(), expected);
    }
}

}  // namespace
}  // namespace tide
