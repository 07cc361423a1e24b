#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/engine.h"
#include "runtime/coroutine_utilities.h"
#include "runtime/task.h"
#include "support/engine_fixture.h"

using host::Routine;
using testsupport::EngineTest;

namespace {

class TaskTest : public EngineTest {
  protected:
    int64_t Frame() const { return host::Time::frameCount(); }
    void Mark(const std::string& what) { journal.push_back(what + "@" + std::to_string(Frame())); }

    // Three steps, one frame apart, each noted in the journal.
    Routine Steps() {
        for (int i = 1; i <= 3; ++i) {
            Mark("step" + std::to_string(i));
            co_yield host::NextFrame{};
        }
    }

    int CountRoots(const host::Scene& scene, const std::string& name) const {
        int count = 0;
        for (const auto& root : scene.roots()) count += root->name() == name;
        return count;
    }

    // Unloads the active scene at the start of the next frame and makes a fresh one active.
    void ChangeScene() {
        engine.QueueSceneChange([this] {
            engine.UnloadScene(engine.ActiveScene());
            engine.SetActiveScene(engine.CreateScene("Next"));
        });
    }

    Task::FinishedHandler Recording() {
        return [this](bool manual) { Mark(manual ? "finished-manual" : "finished"); };
    }
};

TEST_F(TaskTest, TakesItsFirstStepOneFrameAfterStartAndReportsTheNaturalEnd) {
    Task task(Steps(), Recording());
    EXPECT_TRUE(task.Running());
    Step(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"step1@1", "step2@2", "step3@3", "finished@4"}));
    EXPECT_FALSE(task.Running());
}

TEST_F(TaskTest, WithoutAutoStartNothingHappensUntilStart) {
    Task task(Steps(), Recording(), false, false);
    Step(3);
    EXPECT_FALSE(task.Running());
    EXPECT_TRUE(journal.empty());
    task.Start();
    EXPECT_TRUE(task.Running());
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"step1@4"}));
}

TEST_F(TaskTest, StopFinishesOnceAsManualAtTheNextResume) {
    int calls = 0;
    Task task(Steps(), [&](bool manual) {
        ++calls;
        EXPECT_TRUE(manual);
    });
    Step(2);
    task.Stop();
    EXPECT_FALSE(task.Running());
    Step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"step1@1", "step2@2"}));
}

TEST_F(TaskTest, StopDoesNotCutAWaitShort) {
    auto longWait = [this]() -> Routine {
        co_yield host::WaitForSeconds{1.0f};
        Mark("after-wait");
    };
    Task task(longWait(), Recording());
    Step(2);
    task.Stop();
    Step(20);
    // The wait began on frame 1 (time 0.1) and is over on frame 11; the stop is seen then.
    EXPECT_EQ(journal, (std::vector<std::string>{"finished-manual@11"}));
}

TEST_F(TaskTest, PausedBeforeItsFirstResumeWaitsForUnpause) {
    Task task(Steps());
    task.Pause();
    Step(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(task.Paused());
    task.Unpause();
    Step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"step1@4"}));
}

TEST_F(TaskTest, PauseHoldsTheRoutineBetweenSteps) {
    Task task(Steps());
    Step(1);
    task.Pause();
    Step(3);
    task.Unpause();
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"step1@1", "step2@5", "step3@6"}));
}

TEST_F(TaskTest, ForwardsTheWrappedRoutinesWaits) {
    auto inner = [this]() -> Routine {
        Mark("inner");
        co_yield host::NextFrame{};
        Mark("inner-end");
    };
    auto body = [&, this]() -> Routine {
        co_yield host::WaitForSeconds{0.35f};
        Mark("waited");
        co_yield inner();
        Mark("after-inner");
    };
    Task task(body(), Recording());
    Step(10);
    // 0.35 s from frame 1 (time 0.1) is over at time 0.5, frame 5.
    EXPECT_EQ(journal, (std::vector<std::string>{"waited@5", "inner@5", "inner-end@6", "after-inner@6",
                                                 "finished@6"}));
}

TEST_F(TaskTest, ATaskNobodyKeepsStillRunsAndReports) {
    { Task(Steps(), Recording()); }
    Step(5);
    EXPECT_EQ(journal.back(), "finished@4");
}

TEST_F(TaskTest, HandlersCanBeAddedAndRemovedWhileItRuns) {
    Task task(Steps());
    std::vector<std::string> heard;
    auto token = task.Finished().Add([&](bool) { heard.push_back("removed"); });
    task.Finished().Add([&](bool manual) { heard.push_back(manual ? "manual" : "natural"); });
    Step(1);
    task.Finished().Remove(token);
    Step(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"natural"}));
}

TEST_F(TaskTest, StartingTwiceStepsTheSameRoutineFromTwoWrappers) {
    Task task(Steps(), false, false);
    task.Start();
    task.Start();
    Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"step1@1", "step2@1", "step3@2"}));
}

int captureless = 0;

TEST_F(TaskTest, PlainActionHandlerIgnoresManual) {
    int calls = 0;
    Task task(Steps(), [&] { ++calls; });
    task.Stop();
    captureless = 0;
    Task plain(Steps(), [] { ++captureless; });
    Task handler(
        Steps(), [](bool manual) { captureless += manual ? 10 : 100; }, false, true);
    Step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(captureless, 101);
}

// Deferred calls made on frame 0: the frame on which the action runs. The frame durations are
// summed as floats from the first step (frame 1) until the sum is no longer below the delay, and
// the action runs on the step after that.
struct DeferredCase {
    const char* label;
    float dt;
    float delay;
    int64_t runsOnFrame;
};

class DeferredCallTiming : public TaskTest, public ::testing::WithParamInterface<DeferredCase> {};

TEST_P(DeferredCallTiming, RunsOnceOnTheFrameTheSummedDurationsReachTheDelay) {
    const DeferredCase& c = GetParam();
    std::vector<int64_t> ranOn;
    Task::DeferredCall(c.delay, [&] { ranOn.push_back(Frame()); });
    EXPECT_TRUE(ranOn.empty()) << "never at once";
    Step(static_cast<int>(c.runsOnFrame) + 10, c.dt);
    EXPECT_EQ(ranOn, std::vector<int64_t>{c.runsOnFrame}) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Delays, DeferredCallTiming,
                         ::testing::Values(
                             // Five 0.1f frames sum to exactly 0.5f.
                             DeferredCase{"0.5 s at 0.1 s frames", 0.1f, 0.5f, 6},
                             DeferredCase{"0 s: on the first step", 0.1f, 0.0f, 1},
                             DeferredCase{"negative delay: on the first step", 0.1f, -1.0f, 1},
                             // Three 0.1f frames sum to 0.3f itself, though 3 x 0.1f is a little above 0.3f.
                             DeferredCase{"0.3 s at 0.1 s frames", 0.1f, 0.3f, 4},
                             // Sixty (1/60)f frames sum to 0.9999997f in float, so it takes a sixty-first.
                             DeferredCase{"1 s at 60 frames a second", 1.0f / 60, 1.0f, 62},
                             // Twenty-five 0.02f frames sum to 0.50000006f, reaching the delay a frame early.
                             DeferredCase{"0.5 s at 0.02 s frames", 0.02f, 0.5f, 26}));

TEST_F(TaskTest, DeferredCallSumsScaledFrameTime) {
    host::Time::SetTimeScale(0.5f);
    int64_t ranOn = -1;
    Task::DeferredCall(0.5f, [&] { ranOn = Frame(); });
    Step(20);
    EXPECT_EQ(ranOn, 11);  // ten frames of 0.05f game seconds
}

TEST_F(TaskTest, RealTimeFormWaitsByTheGameClock) {
    host::Time::SetTimeScale(0.5f);
    int64_t ranOn = -1;
    Task::DeferredCall(0.5f, true, [&] { ranOn = Frame(); });
    Step(20);
    // The timed wait starts on the first step (frame 1, game time 0.05) and is over at 0.55.
    EXPECT_EQ(ranOn, 11);
}

TEST_F(TaskTest, FixedTimeFormCountsPhysicsSteps) {
    host::Time::SetFixedDeltaTime(0.25f);
    std::vector<int64_t> ranOn;
    Task::DeferredCall(0.5f, false, true, [&] { ranOn.push_back(Frame()); });
    Step(20);
    // The first step (frame 1) adds 0.25 and waits for a physics step: frame 3 adds the second,
    // frame 5's physics step runs the action.
    EXPECT_EQ(ranOn, std::vector<int64_t>{5});
}

TEST_F(TaskTest, DeferredCallsInOneSceneShareAHostAndTheNextSceneGetsItsOwn) {
    Task::DeferredCall(1.0f, [] {});
    Task::DeferredCall(1.0f, [] {});
    EXPECT_EQ(CountRoots(engine.ActiveScene(), "TaskManager"), 1);
    ChangeScene();
    Step();
    EXPECT_EQ(CountRoots(engine.ActiveScene(), "TaskManager"), 0);
    Task::DeferredCall(1.0f, [] {});
    EXPECT_EQ(CountRoots(engine.ActiveScene(), "TaskManager"), 1);
}

TEST_F(TaskTest, SceneBoundTaskDiesWithItsSceneWithoutReporting) {
    bool ran = false;
    Task::DeferredCall(0.5f, [&] { ran = true; });
    Task task(Steps(), Recording());
    Step(1);
    ChangeScene();
    Step(20);
    EXPECT_FALSE(ran);
    EXPECT_EQ(journal, (std::vector<std::string>{"step1@1"}));
}

TEST_F(TaskTest, TaskThatIgnoresSceneChangesRunsOnThroughThem) {
    Task task(Steps(), Recording(), true);
    EXPECT_EQ(CountRoots(engine.PersistentScene(), "ImmortalTaskManager"), 1);
    Step(1);
    ChangeScene();
    Step(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"step1@1", "step2@2", "step3@3", "finished@4"}));
}

TEST_F(TaskTest, StartAfterTheHostWasDestroyedMakesANewOne) {
    Task task(Steps(), Recording(), false, false);
    ChangeScene();
    Step();
    task.Start();
    Step(5);
    EXPECT_EQ(CountRoots(engine.ActiveScene(), "TaskManager"), 1);
    EXPECT_EQ(journal.back(), "finished@5");
}

TEST_F(TaskTest, EachCopyHasItsOwnHosts) {
    Task::DeferredCall(1.0f, [] {});
    Corvane::Quorbit::Task::DeferredCall(1.0f, [] {});
    Corvane::Quorbit::Task::DeferredCall(1.0f, [] {});
    EXPECT_EQ(CountRoots(engine.ActiveScene(), "TaskManager"), 2);
    Corvane::Quorbit::Task immortal(Steps(), true);
    Task storyImmortal(Steps(), true);
    EXPECT_EQ(CountRoots(engine.PersistentScene(), "ImmortalTaskManager"), 2);
}

TEST_F(TaskTest, WaitForRealSecondsSumsUnscaledFrameTime) {
    host::Time::SetTimeScale(0.1f);
    auto body = [this]() -> Routine {
        co_yield CoroutineUtilities::WaitForRealSeconds(0.5f);
        Mark("done");
    };
    Task task(body());
    Step(10);
    // The wait's first step is on frame 1 as the task's; five frames of 0.1 s end it on frame 6.
    EXPECT_EQ(journal, (std::vector<std::string>{"done@6"}));
}

}  // namespace
