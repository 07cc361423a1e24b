#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/game_fixture.h"
#include "host/engine.h"
#include "host/ui/canvas_group.h"

// What the shipped story shows as a puzzle is solved.
namespace e2etest {
namespace {

using headless::WalkStep;
using Kind = WalkStep::Kind;
using Steps = std::vector<WalkStep>;

const char* const kFixNote = "fix the ";

class StoryTextTest : public GameTest {
  protected:
    void SetUp() override {
        if (!ShippedContentIsThere()) GTEST_SKIP() << "the shipped content is not there yet";
        StartGame();
        walkthrough = Walkthrough();
    }

    void Tap(const std::string& path) {
        if (auto stuck = player().Tap(path)) FAIL() << "tap " << path << " in " << Scene() << ": " << *stuck;
    }

    // The walkthrough's steps, with each fix as a range of its own: [first, last).
    struct Fix {
        size_t first, last;
    };
    std::vector<Fix> Fixes() const {
        std::vector<Fix> fixes;
        const Steps& steps = walkthrough.steps;
        for (size_t i = 0; i < steps.size(); ++i) {
            if (!steps[i].note.starts_with(kFixNote)) continue;
            size_t last = i + 1;
            while (last < steps.size() && steps[last].note.empty() &&
                   (steps[last].kind != Kind::Tap || steps[last].target.find("Puzzle/") != std::string::npos))
                ++last;
            fixes.push_back({i, last});
        }
        return fixes;
    }
    headless::Walkthrough walkthrough;
};

// The right tool's response read, the puzzle fades out over several frames, and Orrin has stepped
// back from the drawer he fixed, still facing it.
TEST_F(StoryTextTest, ASolvedPuzzleFadesOutAndOrrinStepsBackFromWhatHeFixed) {
    const std::vector<Fix> fixes = Fixes();
    ASSERT_FALSE(fixes.empty());
    ASSERT_EQ(walkthrough.steps[fixes[0].first].target, "DeskDrawer");
    // Up to the right tool's response, shown and not yet read.
    Play(walkthrough, 0, fixes[0].last - 1);
    const host::SceneObject* puzzle = game().engine().FindObject("DeskDrawerPuzzle");
    ASSERT_TRUE(puzzle);
    const int puzzleId = puzzle->instanceID();
    const host::SceneObject* orrin = game().engine().FindObject("Player");
    ASSERT_TRUE(orrin);
    const float standing = orrin->transform().position().x;
    const host::SceneObject* back = game().engine().FindObject("DeskDrawerStepBack");
    ASSERT_TRUE(back);
    ASSERT_NE(back->transform().position().x, standing) << "Orrin hides none of the drawer where he stands";

    Tap("Panels/TextPanel");
    std::vector<float> alphas;
    for (int frame = 0; frame < 60; ++frame) {
        const host::SceneObject* still = game().engine().FindObject("DeskDrawerPuzzle");
        if (!still || still->instanceID() != puzzleId) break;
        alphas.push_back(still->GetComponent<host::CanvasGroup>()->alpha);
        player().Wait(Game::kFrameSeconds);
    }
    ASSERT_FALSE(alphas.empty());
    EXPECT_LT(alphas.size(), 60u) << "the puzzle never went";
    const auto between =
        std::count_if(alphas.begin(), alphas.end(), [](float a) { return a > 0.05f && a < 0.95f; });
    EXPECT_GE(between, 5) << "a cut, not a fade";
    EXPECT_TRUE(std::is_sorted(alphas.rbegin(), alphas.rend())) << "the fade went back up";

    EXPECT_EQ(orrin->transform().position().x, back->transform().position().x);
    EXPECT_TRUE(game().engine().FindObject("Player/Right"));
}

}  // namespace
}  // namespace e2etest
