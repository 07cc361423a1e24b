/*
 * Tests coroutine routines that a component starts and the engine's scheduler resumes frame by
 * frame. StartRoutine runs a body up to its first yield at once; each Step then moves the clock
 * one frame on and resumes the routines whose wait is over. Most tests write journal entries or
 * count ticks and compare them with the frame expected. Others cover stopping, refusal on inactive
 * objects, exceptions, and a routine stepped by hand without the scheduler.
 */
#include <gtest/gtest.h>

#include "host/engine.h"
#include "support/engine_fixture.h"

using host::Routine;
using host::SceneObject;
using testsupport::EngineTest;

namespace {

class Runner : public host::Component {};

// The runner is made by a member initializer, after the base class has set up the engine it needs.
// Mark stamps each entry with the current frame, as in "b@1".
class RoutineTest : public EngineTest {
  protected:
    Runner* runner = SceneObject::Create("Runner")->AddComponent<Runner>();
    int64_t Frame() const { return host::Time::frameCount(); }
    void Mark(const std::string& what) { journal.push_back(what + "@" + std::to_string(Frame())); }
};

TEST_F(RoutineTest, StartRunsToFirstYieldAtOnce) {
    // A coroutine lambda reaches its captures through the lambda object, which the routine doesn't
    // keep alive. It therefore has to be a named local that outlives the routine; calling a
    // temporary lambda would leave the captures dangling after the first yield.
    auto body = [this]() -> Routine {
        Mark("a");
        co_yield host::NextFrame{};
        Mark("b");
    };
    runner->StartRoutine(body());
    EXPECT_EQ(journal, (std::vector<std::string>{"a@0"}));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a@0", "b@1"}));
    EXPECT_EQ(engine.scheduler().RunningCount(), 0u);
}

// Each wait kind, with dt 0.1: the frame on which the routine resumes.
struct WaitCase {
    const char* label;
    // A plain function pointer, so the lambdas that build the waits can't capture anything.
    host::WaitInstruction (*make)();
    float timeScale;
    int64_t resumeFrame;
};

class WaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTest, ResumesOnTheFirstFrameTheWaitIsOver) {
    const WaitCase& c = GetParam();
    engine.clock().timeScale = c.timeScale;
    engine.clock().fixedDeltaTime = 0.25f;
    Step();  // start from frame 1
    // Stays -1 if the routine never resumes within the 20 frames, which differs from each expected
    // frame.
    int64_t resumed = -1;
    auto body = [&]() -> Routine {
        co_yield c.make();
        resumed = Frame();
    };
    runner->StartRoutine(body());
    Step(20);
    EXPECT_EQ(resumed, c.resumeFrame) << c.label;
}

// The routine starts on frame 1. A wait of 0.35 s at 0.1 s per frame has 0.3 s behind it on frame
// 4 and 0.4 s on frame 5, so it resumes on 5. At half speed a frame adds 0.05 s and seven are
// needed, which gives frame 8. Game time passes the fixed step at 0.25 s on frame 3, when it
// reaches 0.3 s.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitTest,
    ::testing::Values(WaitCase{"next frame", [] { return host::WaitInstruction{host::NextFrame{}}; }, 1, 2},
                      WaitCase{"zero seconds still waits a frame",
                               [] { return host::WaitInstruction{host::WaitForSeconds{0}}; }, 1, 2},
                      WaitCase{"0.35 s of game time",
                               [] { return host::WaitInstruction{host::WaitForSeconds{0.35f}}; }, 1, 5},
                      WaitCase{"game time at half speed",
                               [] { return host::WaitInstruction{host::WaitForSeconds{0.35f}}; }, 0.5f, 8},
                      WaitCase{"real time ignores the scale",
                               [] { return host::WaitInstruction{host::WaitForSecondsRealtime{0.35f}}; },
                               0.5f, 5},
                      WaitCase{"next fixed step (0.25 s)",
                               [] { return host::WaitInstruction{host::WaitForFixedUpdate{}}; }, 1, 3}));

TEST_F(RoutineTest, YieldedRoutineIsWaitedForAndStartsAtOnce) {
    auto inner = [this]() -> Routine {
        Mark("inner-start");
        co_yield host::NextFrame{};
        Mark("inner-end");
    };
    auto outer = [&, this]() -> Routine {
        Mark("outer-start");
        // The inner routine starts within the same frame, and the outer one goes on in the frame
        // where the inner ends, so nesting costs no extra frame.
        co_yield inner();
        Mark("outer-end");
    };
    runner->StartRoutine(outer());
    Step(3);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"outer-start@0", "inner-start@0", "inner-end@1", "outer-end@1"}));
}

TEST_F(RoutineTest, StopByHandleByNameAndAll) {
    int ticks[3] = {0, 0, 0};
    // The index is a parameter by value, so each routine keeps its own copy in its coroutine
    // frame.
    auto ticker = [&](int i) -> Routine {
        for (;;) {
            ++ticks[i];
            co_yield host::NextFrame{};
        }
    };
    // Starting gives each routine its first tick and each Step one more until it is stopped. The
    // first is stopped after one Step (2 ticks), the named one after two (3) and the last after
    // three (4). The final Step must change nothing.
    auto handle = runner->StartRoutine(ticker(0));
    runner->StartRoutine("named", ticker(1));
    runner->StartRoutine(ticker(2));
    Step();
    runner->StopRoutine(handle);
    Step();
    runner->StopRoutine("named");
    Step();
    runner->StopAllRoutines();
    Step();
    EXPECT_EQ(ticks[0], 2);
    EXPECT_EQ(ticks[1], 3);
    EXPECT_EQ(ticks[2], 4);
}

TEST_F(RoutineTest, RoutineEndsWhenItsObjectIsDeactivatedOrDestroyed) {
    int ticks = 0;
    auto ticker = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_yield host::NextFrame{};
        }
    };
    runner->StartRoutine(ticker());
    Step();
    // Deactivation ends the routine for good. Activating the object again doesn't resume it, so
    // the count stays at 2: one tick from the start and one from the first Step.
    runner->gameObject()->SetActive(false);
    runner->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(ticks, 2);

    // The reactivated object accepts a new routine, which ticks once at the start. Destroying the
    // object then ends it before it can tick again.
    runner->StartRoutine(ticker());
    host::Destroy(runner->gameObject());
    Step(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(engine.scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartingOnInactiveObjectIsRefusedWithError) {
    runner->gameObject()->SetActive(false);
    auto body = []() -> Routine { co_yield host::NextFrame{}; };
    // The handle that comes back tests false, and the error names both the routine and the object.
    EXPECT_FALSE(runner->StartRoutine("blink", body()));
    EXPECT_TRUE(log.Contains(host::LogLevel::Error,
                             "Routine blink could not be started because the object 'Runner' is inactive"));
}

TEST_F(RoutineTest, RoutineMayStopItselfAndStartOthers) {
    auto other = [this]() -> Routine {
        Mark("other");
        co_yield host::NextFrame{};
        Mark("other-2");
    };
    auto self = [&, this]() -> Routine {
        co_yield host::NextFrame{};
        runner->StartRoutine(other());
        // The running routine isn't cut off at this call: it goes on to its next yield and is then
        // never resumed, so "never" isn't marked. The routine started just before is independent
        // of it and carries on.
        runner->StopRoutine("self");
        co_yield host::NextFrame{};
        Mark("never");
    };
    runner->StartRoutine("self", self());
    Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"other@1", "other-2@2"}));
}

TEST_F(RoutineTest, HandSteppedRoutineExposesCurrent) {
    auto body = []() -> Routine {
        co_yield host::WaitForSeconds{2};
        co_yield host::NextFrame{};
    };
    Routine r = body();
    // Each MoveNext runs to the next yield, whose value Current then holds. No time passes here:
    // the two seconds are only reported, and waiting is the scheduler's work. The third call
    // reaches the end of the body and returns false.
    ASSERT_TRUE(r.MoveNext());
    ASSERT_TRUE(std::holds_alternative<host::WaitForSeconds>(r.Current()));
    EXPECT_EQ(std::get<host::WaitForSeconds>(r.Current()).seconds, 2.0f);
    ASSERT_TRUE(r.MoveNext());
    EXPECT_TRUE(std::holds_alternative<host::NextFrame>(r.Current()));
    EXPECT_FALSE(r.MoveNext());
    EXPECT_TRUE(r.Done());
}

TEST_F(RoutineTest, ThrowingRoutineEndsWithLoggedError) {
    auto body = []() -> Routine {
        // Yielding first makes the exception occur during a Step and not inside StartRoutine. It
        // must not escape from Step, but end up as a log line with its text.
        co_yield host::NextFrame{};
        throw std::runtime_error("boom");
    };
    runner->StartRoutine("fragile", body());
    Step(2);
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "Routine fragile ended with an exception: boom"));
    EXPECT_EQ(engine.scheduler().RunningCount(), 0u);
}

}  // namespace
