/*
 * Checks how a 16:9 screen is fitted into a window and how points are converted between the two.
 * One parameterised test runs Letterbox::Fit over a table of sizes, and two more convert points on
 * a fitted box in both directions. Window y counts down from the top, screen y up from the bottom.
 */
#include "screen/letterbox.h"

#include <ostream>

#include <gtest/gtest.h>

namespace orrin::screen {
namespace {

struct FitCase {
    const char* name;
    int drawableWidth, drawableHeight;
    float pixelsPerPoint;
    Letterbox expected;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, KeepsTheScreenAtSixteenByNineInTheMiddle) {
    const FitCase& c = GetParam();
    EXPECT_EQ(Letterbox::Fit(c.drawableWidth, c.drawableHeight, c.pixelsPerPoint), c.expected);
}

// The expected values are offset x and y, width, height and pixels per point. For "square", 1000 *
// 9 / 16 is 562.5, rounded to 563, and half of the remaining 437 gives 218. For "odd", the one
// spare column leaves the offset at 0.
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFit,
                         ::testing::Values(FitCase{"exact", 1280, 720, 1, {0, 0, 1280, 720, 1}},
                                           FitCase{"square", 1000, 1000, 1, {0, 218, 1000, 563, 1}},
                                           FitCase{"wide", 2000, 720, 1, {360, 0, 1280, 720, 1}},
                                           FitCase{"odd", 1281, 720, 1, {0, 0, 1280, 720, 1}},
                                           FitCase{"hidpi", 2560, 1440, 2, {0, 0, 2560, 1440, 2}},
                                           FitCase{"minimised", 0, 0, 1, {0, 0, 0, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Letterbox, MapsWindowPointsToScreenPixelsFromTheLowerLeft) {
    // A 1000x1000 window: the screen is 1000x563, with bars of 218 above and 219 below.
    const Letterbox box = Letterbox::Fit(1000, 1000);
    // Screen y is 563 - (y - 218): 218 gives 563, 781 gives 0 and 500 gives 281. In the bars it
    // leaves the range, as 100 gives 681 and 900 gives -119.
    EXPECT_EQ(box.ToScreen(0, 218), (host::Vector2{0, 563}));
    EXPECT_EQ(box.ToScreen(1000, 781), (host::Vector2{1000, 0}));
    EXPECT_EQ(box.ToScreen(500, 500), (host::Vector2{500, 281}));
    EXPECT_TRUE(box.OnScreen(box.ToScreen(500, 500)));
    EXPECT_FALSE(box.OnScreen(box.ToScreen(500, 100))) << "the bar above";
    EXPECT_FALSE(box.OnScreen(box.ToScreen(500, 900))) << "the bar below";
    EXPECT_EQ(box.ToWindow({500, 281}), (host::Vector2{500, 500}));
}

TEST(Letterbox, CountsWindowPointsOnADenseDisplayAsSeveralPixels) {
    const Letterbox box = Letterbox::Fit(2560, 1440, 2);
    EXPECT_EQ(box.ToScreen(640, 360), (host::Vector2{1280, 720}));
    EXPECT_EQ(box.ToWindow({1280, 720}), (host::Vector2{640, 360}));
}

}  // namespace
}  // namespace orrin::screen
