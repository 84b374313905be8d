/*
 * Checks when coroutines run by a component resume, and what ends them. A host component logs its
 * progress between waits, and the tests step the engine and compare the log. A routine runs up to
 * its first wait inside startRoutine, and later parts run during frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {
struct Host : Component {
    std::vector<std::string> log;
    Routine steps() {
        log.push_back("begin");
        co_await NextFrame{};
        log.push_back("next " + std::to_string(engine().time().frameCount));
        co_await EndOfFrame{};
        log.push_back("eof " + std::to_string(engine().time().frameCount));
        co_await WaitSeconds{0.5f};
        log.push_back("waited");
    }
    Routine child() {
        log.push_back("child");
        co_await NextFrame{};
        log.push_back("child done");
    }
    Routine parent() {
        co_await child();
        log.push_back("parent after child");
    }
    // The loop has no exit of its own. It gives control back at the wait in each round, so it has
    // to be ended from outside.
    Routine forever() {
        while (true) {
            log.push_back("tick");
            co_await NextFrame{};
        }
    }
};
}  // namespace

TEST(Routine, RunsToFirstWaitThenOnceAFrameAsAsked) {
    Engine e;
    auto& h = e.create("H").addComponent<Host>();
    h.startRoutine(h.steps());
    EXPECT_THAT(h.log, ElementsAre("begin"));
    e.step();
    e.step();
    // Both entries carry frame 1, so the end-of-frame wait finishes in the same frame that resumed
    // the routine.
    EXPECT_THAT(h.log, ElementsAre("begin", "next 1", "eof 1"));
    // The half-second wait began at the end of frame 1 and the second step has used 1/60 s of it.
    // About 0.47 s have passed after this call, and the next 0.1 s goes beyond 0.5.
    e.advance(0.45f);
    EXPECT_EQ(h.log.size(), 3u);
    e.advance(0.1f);
    EXPECT_EQ(h.log.back(), "waited");
    EXPECT_EQ(e.routineCount(), 0u);
}

TEST(Routine, AwaitingAnotherRoutineResumesWhenItEnds) {
    Engine e;
    auto& h = e.create("H").addComponent<Host>();
    h.startRoutine(h.parent());
    EXPECT_THAT(h.log, ElementsAre("child"));
    e.step();
    // The parent continues in the same step in which its child ends, without losing a frame.
    EXPECT_THAT(h.log, ElementsAre("child", "child done", "parent after child"));
}

TEST(Routine, StopByNameDeactivationAndDestructionEndRoutines) {
    Engine e;
    GameObject& o = e.create("H");
    auto& h = o.addComponent<Host>();
    h.startRoutine(h.forever(), "forever");
    e.step();
    h.stopRoutine("forever");
    e.step();
    // One tick comes from the start and one from the first step; the stop prevents a third.
    EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "tick"), 2);

    h.startRoutine(h.forever());
    o.setActive(false);
    e.step();
    // Starting adds the third tick, and deactivation ends the routine before the step could add a
    // fourth.
    EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "tick"), 3);
    o.setActive(true);
    h.startRoutine(h.forever());
    e.destroy(o);
    e.step();
    e.step();
    EXPECT_EQ(e.routineCount(), 0u);
}

TEST(Routine, WaitUntilChecksEachFrame) {
    Engine e;
    auto& h = e.create("H").addComponent<Host>();
    bool go = false;
    // Host and flag are passed as parameters because the coroutine keeps those itself, whereas
    // captures would stay in the lambda object and be lost with it.
    auto waiter = [](Host& host, bool& flag) -> Routine {
        co_await WaitUntil{[&flag] { return flag; }};
        host.log.push_back("released");
    };
    h.startRoutine(waiter(h, go));
    e.advance(0.2f);
    EXPECT_TRUE(h.log.empty());
    go = true;
    e.step();
    EXPECT_THAT(h.log, ElementsAre("released"));
}
