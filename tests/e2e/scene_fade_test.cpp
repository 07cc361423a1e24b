#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/game_fixture.h"
#include "host/ui/canvas_group.h"

// The shipped game's scene changes, watched frame by frame: the screen the front end draws after
// each frame must never show the next room uncovered before its fade-in.
namespace e2etest {
namespace {

struct Sample {
    std::string scene;
    float cover;  // the fading layer's opacity, as the frame is drawn
};

class SceneFadeTest : public GameTest {
  protected:
    void SetUp() override {
        if (!ShippedContentIsThere()) GTEST_SKIP() << "the shipped content is not there yet";
        StartGame();
    }

    float Cover() {
        host::SceneObject* fader = game().engine().FindObject("SceneChanger/Fader");
        const auto* group = fader ? fader->GetComponent<host::CanvasGroup>() : nullptr;
        return group ? group->alpha : -1;
    }

    // Frame by frame from the tap on `path` until `scene` has been uncovered.
    std::vector<Sample> WatchChange(const std::string& path, const std::string& scene) {
        std::vector<Sample> samples;
        EXPECT_FALSE(player().Tap(path));
        for (int frame = 0; frame < 600; ++frame) {
            player().Frame();
            samples.push_back({Scene(), Cover()});
            if (Scene() == scene && samples.back().cover == 0) break;
        }
        return samples;
    }
};

// The frames of one change: the old room covers up, the new one comes covered and uncovers.
void ExpectCoveredThroughout(const std::vector<Sample>& samples, const std::string& scene) {
    ASSERT_FALSE(samples.empty());
    ASSERT_EQ(samples.back().scene, scene) << "never arrived";
    ASSERT_EQ(samples.back().cover, 0) << "never uncovered";
    size_t arrival = 0;
    while (samples[arrival].scene != scene) ++arrival;
    ASSERT_GT(arrival, 0u);
    EXPECT_EQ(samples[arrival - 1].cover, 1) << "the old room was not covered when it went";
    for (size_t frame = 1; frame < arrival; ++frame)
        EXPECT_GE(samples[frame].cover, samples[frame - 1].cover) << "frame " << frame;
    EXPECT_EQ(samples[arrival].cover, 1) << "the new room's first frame";
    for (size_t frame = arrival + 1; frame < samples.size(); ++frame)
        EXPECT_LE(samples[frame].cover, samples[frame - 1].cover) << "frame " << frame;
}

TEST_F(SceneFadeTest, ARoomChangeStaysCoveredFromTheFadeOutToTheNewRoomsFadeIn) {
    const headless::Walkthrough walkthrough = Walkthrough();
    const size_t newGame = Find(walkthrough, headless::WalkStep::Kind::Tap, "MenuUI/NewGame");
    const size_t door = Find(walkthrough, headless::WalkStep::Kind::ExpectScene, "Kitchen") - 1;
    ASSERT_LT(door, walkthrough.steps.size());
    Play(walkthrough, 0, newGame);
    {
        SCOPED_TRACE("new game");
        ExpectCoveredThroughout(WatchChange("MenuUI/NewGame", "Bedroom"), "Bedroom");
    }
    Play(walkthrough, newGame + 1, door);
    SCOPED_TRACE("the bedroom's door");
    ExpectCoveredThroughout(WatchChange(walkthrough.steps[door].target, "Kitchen"), "Kitchen");
}

}  // namespace
}  // namespace e2etest
