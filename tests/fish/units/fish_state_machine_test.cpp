/*
 * Pins down the order in which the fish state machine and the task controller call their actions.
 * The actions append short marks to a log, and comparing the whole log shows a missing, extra or
 * misplaced call. The machine has one current state and changes it at once, inside changeState;
 * the controller can have several tasks switched on and runs them from update. The last test gives
 * both of them methods of an owner instead of lambdas.
 */
#include <gtest/gtest.h>

#include <string>

#include "fish/units/fish_state_machine.h"
#include "fish/units/fish_task_controller.h"

namespace tide {
namespace {

enum class Tag { Idle, A, B, C };

/// A machine whose states write what they do into a log.
struct LoggedMachine {
    FishStateMachine<Tag> machine;
    std::string log;

    LoggedMachine() {
        // Only A and B are registered, which leaves Idle as a start without actions and C as an
        // unknown tag. The lambdas hold this, so a copied LoggedMachine would go on writing to the
        // log of the first.
        for (const auto& [tag, name] : {std::pair{Tag::A, 'A'}, std::pair{Tag::B, 'B'}}) {
            machine.addState(
                tag, [this, name] { log += std::string("+") + name; }, [this, name] { log += std::string("-") + name; },
                [this, name](float) { log += std::string("u") + name; });
        }
    }
};

TEST(FishStateMachine, ChangesRunExitThenEnterAtOnce) {
    LoggedMachine m;
    m.machine.update(0.1f);
    EXPECT_EQ(m.log, "");
    EXPECT_EQ(m.machine.getCurrentStateTag(), Tag::Idle);

    m.machine.changeState(Tag::A);
    m.machine.update(0.1f);
    // A change to the current state is not skipped: it leaves A and enters it again, and A becomes
    // its own previous state.
    m.machine.changeState(Tag::A);
    EXPECT_EQ(m.log, "+AuA-A+A");
    EXPECT_EQ(m.machine.getPrevStateTag(), Tag::A);

    m.machine.changeState(Tag::B);
    EXPECT_EQ(m.machine.getPrevStateTag(), Tag::A);
    EXPECT_EQ(m.machine.getCurrentStateTag(), Tag::B);

    // An unknown tag becomes current, and nothing runs until the next change.
    m.log.clear();
    m.machine.changeState(Tag::C);
    m.machine.update(0.1f);
    EXPECT_EQ(m.log, "-B");
    EXPECT_EQ(m.machine.getCurrentStateTag(), Tag::C);
}

TEST(FishStateMachine, AChangeInsideAnEnterActionNests) {
    FishStateMachine<Tag> machine;
    std::string log;
    machine.addState(
        Tag::A,
        [&] {
            log += "+A";
            // The machine must already count A as current here, so that the nested change runs A's
            // exit. When the outer change resumes it must not set the tag again, or the machine
            // would end in A instead of B.
            machine.changeState(Tag::B);
            log += "(back in A)";
        },
        [&] { log += "-A"; }, nullptr);
    machine.addState(
        Tag::B, [&] { log += "+B"; }, nullptr, nullptr);
    machine.changeState(Tag::A);
    EXPECT_EQ(log, "+A-A+B(back in A)");
    EXPECT_EQ(machine.getCurrentStateTag(), Tag::B);
    EXPECT_EQ(machine.getPrevStateTag(), Tag::A);
}

TEST(FishTaskController, RunsSwitchedOnTasksInTagOrder) {
    FishTaskController<int> tasks;
    std::string log;
    int enables = 0;
    // Registered out of order; task 0 switches task 1 off and task 2 switches task 0 off.
    tasks.addTask(2, nullptr, nullptr, [&](float) {
        log += "2";
        tasks.setTaskEnabled(0, false);
    });
    tasks.addTask(
        0, [&] { ++enables; }, nullptr,
        [&](float) {
            log += "0";
            tasks.setTaskEnabled(1, false);
        });
    tasks.addTask(1, nullptr, nullptr, [&](float) { log += "1"; });
    // Task 0 is switched on twice, but its enable action may run only once.
    for (int tag : {0, 0, 1, 2})
        tasks.setTaskEnabled(tag, true);
    // No task has tag 7, so this must do nothing and leave the tag reading as off.
    tasks.setTaskEnabled(7, true);
    EXPECT_EQ(enables, 1);
    EXPECT_FALSE(tasks.getTaskEnabled(7));

    // The first pass runs 0, skips 1, which 0 has just switched off, and runs 2, giving "02"; the
    // second has only 2 left, giving "022".
    tasks.update(0.1f);
    tasks.update(0.1f);
    // A later task switched off misses this pass; an earlier one misses the next.
    EXPECT_EQ(log, "022");
}

TEST(FishTaskController, DisableAllRunsTheDisableActionsOfRunningTasks) {
    FishTaskController<int> tasks;
    int disables = 0;
    for (int tag : {0, 1, 2})
        tasks.addTask(
            tag, nullptr, [&] { ++disables; }, nullptr);
    tasks.setTaskEnabled(0, true);
    tasks.setTaskEnabled(2, true);
    tasks.disableAll();
    // Task 1 was never switched on, so its disable action must not run: two calls, not three.
    EXPECT_EQ(disables, 2);
    for (int tag : {0, 1, 2})
        EXPECT_FALSE(tasks.getTaskEnabled(tag));
}

/// A fish whose states and tasks are its own methods, one of them replaced by a kind of fish below it.
struct MethodFish {
    virtual ~MethodFish() = default;
    virtual void enter() { log += "+base"; }
    void leave() { log += "-"; }
    void step(float deltaTime) { log += deltaTime > 0 ? "u" : "0"; }

    FishStateMachine<Tag> machine;
    FishTaskController<Tag> tasks;
    std::string log;
};

struct DerivedMethodFish : MethodFish {
    void enter() override { log += "+derived"; }
};

TEST(FishStateMachine, TakesTheOwnersMethodsAsTheyAreReplacedAndSkipsNullOnes) {
    DerivedMethodFish fish;
    // The enter method is virtual, so a pointer to the base's method still reaches the derived
    // one.
    fish.machine.addState(Tag::A, &fish, &MethodFish::enter, &MethodFish::leave, &MethodFish::step);
    fish.machine.addState(Tag::B, &fish, nullptr, nullptr, nullptr);
    fish.tasks.addTask(Tag::C, &fish, &MethodFish::enter, nullptr, &MethodFish::step);

    fish.machine.changeState(Tag::A);
    fish.machine.update(0.5f);
    fish.machine.changeState(Tag::B);
    // B has no actions at all, so the change logs only A's "-" and this update adds nothing.
    fish.machine.update(0.5f);
    fish.tasks.setTaskEnabled(Tag::C, true);
    // A time of 0 makes step log "0" instead of "u", which tells the task's step from the state's
    // and shows that the value is passed on.
    fish.tasks.update(0);
    fish.tasks.setTaskEnabled(Tag::C, false);
    EXPECT_EQ(fish.log, "+derivedu-+derived0");
}

}  // namespace
}  // namespace tide
