/*
 * Gives script tests a bare world and steps it by hand, one fixed time step per frame. Globals are
 * reset before a test and again once its world has been cleared. A test makes its component with
 * spawn() and then calls runFrames(), which stands in for the main loop.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/async.h"
#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "framework/script/fw_game_time.h"
#include "framework/script/fw_script_manager.h"

namespace tide {

/// Runs scripts in an empty world, without a platform or an application root.
class ScriptTest : public testing::Test {
protected:
    ScriptTest() { resetGlobals(); }
    ~ScriptTest() override {
        World::get().clear();
        resetGlobals();
    }

    template <class T>
    static Ref<T> spawn(std::string name = "Object") {
        return SceneObject::create(std::move(name))->addComponent<T>();
    }

    // Time moves first so that this frame's scripts see the new step. Reserved scripts join before
    // Update, routines and animation run between Update and LateUpdate, and doomed objects go
    // last.
    static void runFrames(int count, float seconds = 1.f / 60) {
        FwScriptManager& scripts = FwScriptManager::Instance();
        for (int frame = 0; frame < count; ++frame) {
            Time::advance(seconds);
            Async::complete();
            FwGameTime::update();
            scripts.registerReserveScript();
            scripts.updateScriptPrepare();
            scripts.callUpdate(UpdateType::Update);
            Routine::resumeAll();
            Animator::advanceAll();
            ParticleSystem::advanceAll();
            scripts.callUpdate(UpdateType::LateUpdate);
            scripts.callUpdate(UpdateType::LastUpdate);
            World::get().destroyDoomed();
        }
    }
};

}  // namespace tide
