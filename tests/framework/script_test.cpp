/*
 * Pins down the script framework: the order of loading and updating, counted pauses, messages,
 * singletons and state controllers. Worker scripts append each step to a global trace, which the
 * tests compare as text after running some frames. Order in that text is therefore part of what is
 * tested.
 */
#include "support/script_test.h"

#include "framework/script/fw_script_singleton_base.h"
#include "framework/script/fw_state_controller.h"

namespace tide {
namespace {

// A type of its own gives the trace its own slot in global.
struct Trace : std::string {};

struct Ping : FwMessage {
    int answers = 0;
};
struct LoudPing : Ping {};

struct Worker : FwScriptBase {
    void processAwake() override { listen(&Worker::onPing); }
    void processLoad() override { note("load"); }
    // The old value is compared before it drops: 0 passes at the first call, 1 fails once and
    // passes at the second.
    bool processLoadWait() override { return framesToLoad-- <= 0; }
    void processInitialize() override { setUpdateFlag(UpdateType::Update, true); }
    void processUpdate() override { note("update"); }
    void callbackPauseScript(bool isPause) override { note(isPause ? "pause" : "resume"); }
    void onPing(Ping& ping) { ++ping.answers; }
    void note(const char* what) { global<Trace>() += getSceneObjectName() + "." + what + " "; }

    int framesToLoad = 0;
};

struct Lighthouse : FwScriptSingletonBase<Lighthouse> {};

class Scripts : public ScriptTest {
protected:
    // Hands over the trace and empties it, so each expectation sees just the steps since the last
    // call.
    static std::string traceOf(int frames) {
        runFrames(frames);
        return std::exchange<std::string>(global<Trace>(), "");
    }
};

TEST_F(Scripts, LoadAndRunByKindEvenWhileHidden) {
    const auto ui = spawn<Worker>("ui");
    const auto manager = spawn<Worker>("manager");
    ui->setScriptKind(ScriptKind::UI);
    ui->setSceneObjectActive(false);
    manager->setScriptKind(ScriptKind::Manager);
    manager->framesToLoad = 1;
    // The manager loads first although it was spawned second, because the kind decides the order.
    // Being hidden does not stop the ui worker.
    EXPECT_EQ(traceOf(1), "manager.load ui.load ui.update ");
    EXPECT_EQ(FwScriptManager::Instance().describeLoadingScripts(),
              std::vector<std::string>{"Worker (manager): LoadWait"});
    EXPECT_EQ(traceOf(1), "manager.update ui.update ");
    // Moves the worker behind the UI kind, so the same two updates swap places.
    manager->setScriptKind(ScriptKind::Debug);
    EXPECT_EQ(traceOf(1), "ui.update manager.update ");
    ui->setUpdateFlag(UpdateType::Update, false);
    manager->destroySelfSceneObject();
    // Destruction waits until the frame is over: of these two frames, the worker still updates in
    // the first.
    EXPECT_EQ(traceOf(2), "manager.update ");
}

TEST_F(Scripts, PausesAreCountedAndReachOnlyWhatWasRunning) {
    const auto early = spawn<Worker>("early");
    traceOf(1);
    FwScriptManager& manager = FwScriptManager::Instance();
    manager.pauseScript(ScriptKind::Default, true);
    manager.pauseScript(ScriptKind::Default, true);
    spawn<Worker>("late");
    EXPECT_EQ(traceOf(1), "early.pause late.load late.update ");
    // Takes back one of two pauses, so early stays paused and the trace shows no resume.
    manager.pauseScript(ScriptKind::Default, false);
    EXPECT_EQ(traceOf(1), "late.update ");
    // Lifts the pause still counted against the script, and the pauseScript call after it has no
    // effect.
    early->setPauseNG(true);
    early->pauseScript(true);
    EXPECT_EQ(traceOf(1), "early.resume early.update late.update ");
}

TEST_F(Scripts, MessagesReachLivingHandlersOfTheExactClass) {
    EXPECT_FALSE(FwMessage::sendMessage(Ping()));
    const auto kept = spawn<Worker>();
    spawn<Worker>()->object().destroyImmediate();
    // The worker already listens since processAwake, so attaching the same handler again is
    // refused.
    EXPECT_FALSE(FwMessagingSystemManager::attachListener(kept.get(), &Worker::onPing));
    Ping ping;
    LoudPing loud;
    EXPECT_TRUE(FwMessage::sendMessage(ping));
    // A derived message does not reach handlers of its base class, so its count stays 0.
    FwMessage::sendMessage(loud);
    EXPECT_EQ(ping.answers, 1);
    EXPECT_EQ(loud.answers, 0);
}

TEST_F(Scripts, ASecondSingletonRemovesItselfAndQuittingHidesTheFirst) {
    const auto first = spawn<Lighthouse>();
    const auto second = spawn<Lighthouse>();
    runFrames(1);
    EXPECT_EQ(Lighthouse::Instance(), first);
    EXPECT_EQ(first->getScriptKind(), ScriptKind::Manager);
    EXPECT_FALSE(second);
    // After the quit notice Instance gives nothing, although the first singleton has not been
    // destroyed here.
    World::get().notifyQuit();
    EXPECT_FALSE(Lighthouse::Instance());
}

TEST(StateController, ResetsTheStepAfterEnteringAndRunsTheNewStateNextTime) {
    enum class State { A, B };
    Object owner;
    std::string trace;
    FwStateSimpleController<State> machine{State::A};
    machine.registerState(State::A, {&owner, [&] { machine.changeState(State::B); }});
    // The step of 3 set on entering does not last: the controller resets it to 0 afterwards. The
    // handler of B waits for the next update, which is why the trace is still empty after the
    // first.
    machine.registerState(State::B, {&owner, [&] { trace += "b"; }}, {&owner, [&](State) { machine.setStep(3); }});
    machine.update();
    EXPECT_EQ(trace, "");
    EXPECT_EQ(machine.getStateStep(), 0);
    machine.update();
    EXPECT_EQ(trace, "b");

    FwStateController<State> stepped{State::A, {&owner, [&](State, State) { trace += "!"; }}};
    stepped.registerState(State::B, {&owner, [&](int step) { trace += std::to_string(step); }});
    // The change callback adds the exclamation mark, and the given step 2 reaches the handler at
    // the update, which extends the earlier b to b!2.
    stepped.changeState(State::B, 2);
    stepped.update();
    EXPECT_EQ(trace, "b!2");
}

}  // namespace
}  // namespace tide
