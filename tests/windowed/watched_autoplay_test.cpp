/*
 * Plays the whole walkthrough in a 320x180 window, then reads the saved screenshots back from
 * disk. The test loads the same walkthrough again to work out each step's file name, and compares
 * a sparse grid of colours from each picture with the one before it. So a missing, blank or
 * unchanged screen is reported by the name of its step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game_setup.h"
#include "headless/walkthrough.h"
#include "host/device_env.h"
#include "support/temp_dir.h"
#include "watched_autoplay.h"
#include "windowed/virtual_display.h"
#include "windowed/window_fixture.h"

namespace {

using testsupport::Picture;
using testsupport::Rgb;

// The shipped walkthrough played in a small window, as fast as it goes, a screenshot a step.
class WatchedAutoplayTest : public testsupport::GameDisplayTest {
  protected:
    // The colours at a grid of points over the whole picture.
    static std::vector<Rgb> Samples(const Picture& picture) {
        std::vector<Rgb> samples;
        // Every eighth pixel each way, starting at 3: 40 columns by 23 rows, or 920 samples, for a
        // 320x180 picture.
        for (int x = 3; x < picture.width(); x += 8)
            for (int y = 3; y < picture.height(); y += 8)
                samples.push_back(picture.At({static_cast<float>(x), static_cast<float>(y)}));
        return samples;
    }

    testsupport::TempDir shots;
};

TEST(ShotName, NumbersTheStepFromOneAndKeepsOnlyLettersAndDigits) {
    // A run of other characters becomes one underscore, and none is left at the end: the space and
    // quote after tap give one, the closing quote nothing.
    EXPECT_EQ(ShotName(0, "tap \"Quiz/Next\""), "step-001-tap_Quiz_Next.png");
    EXPECT_EQ(ShotName(41, "expectScene \"Kitchen\""), "step-042-expectScene_Kitchen.png");
    // Three digits are a minimum width, so the thousandth step simply gets a longer number.
    EXPECT_EQ(ShotName(999, "wait 0.5"), "step-1000-wait_0_5.png");
}

TEST_F(WatchedAutoplayTest, EveryStepOfTheWalkthroughLeavesAScreenAndEveryTapChangesIt) {
    Game game(ORRIN_CONTENT_DIR);
    ASSERT_TRUE(game.started());
    WatchOptions options;
    options.window.width = 320;
    options.window.height = 180;
    options.window.sound = false;
    options.paced = false;
    options.shotsDir = shots.path();
    std::ostringstream out;
    ASSERT_EQ(WatchAutoplay(game, options, out), 0) << out.str();
    EXPECT_NE(out.str().find("autoplay: reached Epilogue"), std::string::npos);

    std::string error;
    const auto walkthrough = headless::LoadWalkthrough(&error);
    ASSERT_TRUE(walkthrough) << error;
    std::vector<Rgb> before;
    for (size_t i = 0; i < walkthrough->steps.size(); ++i) {
        const headless::WalkStep& step = walkthrough->steps[i];
        const std::string name = ShotName(i, headless::Describe(step));
        const Picture shot((std::filesystem::path(shots.path()) / name).string());
        ASSERT_TRUE(shot) << name;
        const std::vector<Rgb> now = Samples(shot);
        std::set<int> colours;
        for (const Rgb& c : now) colours.insert(c.r << 16 | c.g << 8 | c.b);
        EXPECT_GT(colours.size(), 8u) << name << " is blank";
        // A tap on what may not come up may have had nothing to tap.
        const bool tapped = step.kind == headless::WalkStep::Kind::Tap && !step.ifShownWithin;
        // The first step has no earlier picture, so the sizes differ and it is not compared; equal
        // sizes also keep the index into before in range.
        if (tapped && now.size() == before.size()) {
            size_t changed = 0;
            // Colours within 6 of each other count as the same, so slight differences in drawing
            // do not pass for a change.
            for (size_t s = 0; s < now.size(); ++s) changed += now[s].Near(before[s], 6) ? 0 : 1;
            EXPECT_GT(changed, 0u) << name << " looks like the step before it";
        }
        // Kept after every step, tap or not, so a tap is measured against the screen just before
        // it.
        before = now;
    }
}

}  // namespace
