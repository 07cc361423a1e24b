/*
 * Checks, on the shipped content, how the main menu's windows are placed, faded and stacked. The
 * fixture starts the game and waits for the menu, and its small helpers turn an object's path into
 * a rectangle or a combined alpha, which the tests compare with two plain geometry functions. Taps
 * go through the simulated player, whose calls give back something false when they succeed, hence
 * the ASSERT_FALSE around them. One test switches to the phone's screen and has to put the screen
 * back at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/game_fixture.h"
#include "e2e/phone_screen.h"
#include "headless/game_state.h"
#include "host/input/focus.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"

// The main menu's windows over the shipped menu: in the middle of the screen, the menu dimmed
// behind them and out of reach, and their rows laid out without overlaps.
namespace e2etest {
namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with a from
// x 0 to 10 and b starting at x 10, b.x < a.x + a.width is 10 < 10, which is false.
bool Overlap(const host::Rect& a, const host::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Shared edges are allowed here: a row exactly as wide as its box still counts as inside.
bool Inside(const host::Rect& inner, const host::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

class MenuPanelsTest : public GameTest {
  protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test's body from running, so the tests need no check of
        // their own.
        if (!ShippedContentIsThere()) GTEST_SKIP() << "the shipped content is not there yet";
        StartGame();
        ASSERT_FALSE(player().ExpectScene("MainMenu"));
    }

    host::SceneObject& Object(const std::string& path) {
        host::SceneObject* object = game().engine().FindObject(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    host::Rect Where(const std::string& path) { return host::PlacementOf(Object(path)).world(); }
    // Combined takes the groups above the object into account too, so a window hidden through a
    // parent does not read as shown.
    float Alpha(const std::string& path) { return host::CanvasGroup::Combined(Object(path)).alpha; }
};

TEST_F(MenuPanelsTest, AWindowSitsInTheMiddleOverTheDimmedMenuAndCatchesTheTapsBehindIt) {
    struct Case {
        const char* opener;
        const char* panel;
    };
    for (const Case& c : {Case{"MenuUI/Careers", "MenuUI/ResourcesPanel"},
                          Case{"MenuUI/Achievements", "MenuUI/AchievementsPanel"}}) {
        const std::string panel = c.panel;
        SCOPED_TRACE(panel);
        ASSERT_FALSE(player().Tap(c.opener));
        // Time for the window to fade in: the next line wants an alpha of exactly 1, not one on
        // its way there.
        player().Wait(0.5f);
        ASSERT_EQ(Alpha(panel), 1);
        const host::Rect box = Where(panel + "/Box");
        // 640 and 360 are half of 1280 and 720, so the box's centre has to be the screen's centre.
        EXPECT_FLOAT_EQ(box.x + box.width / 2, 640);
        EXPECT_FLOAT_EQ(box.y + box.height / 2, 360);
        const auto* dim = Object(panel).GetComponent<host::Image>();
        ASSERT_NE(dim, nullptr);
        EXPECT_TRUE(dim->raycastTarget);
        EXPECT_GT(dim->color.a, 0.4f) << "the menu behind is dimmed";

        // With no save NEW GAME starts at once: behind the window it must not.
        player().TapBlindly(Object("MenuUI/NewGame"));
        // A game started by mistake gets time to leave the menu before the scene is checked.
        player().Wait(0.5f);
        EXPECT_EQ(Scene(), "MainMenu");
        EXPECT_EQ(Alpha(panel), 1);

        ASSERT_FALSE(player().Tap(panel + "/Close"));
        player().Wait(0.5f);
        EXPECT_EQ(Alpha(panel), 0);
    }
    // The counterpart to the blind taps above: without it they would also pass if the button never
    // worked at all.
    player().TapBlindly(Object("MenuUI/NewGame"));
    EXPECT_FALSE(player().ExpectScene("Bedroom")) << "with the windows closed the same tap starts a game";
}

TEST_F(MenuPanelsTest, AchievementRowsKeepNameAndDescriptionApartAndClearOfTheButtons) {
    const std::string panel = "MenuUI/AchievementsPanel";
    ASSERT_FALSE(player().Tap("MenuUI/Achievements"));
    player().Wait(0.5f);
    const host::Rect box = Where(panel + "/Box");
    // Grows by each row checked, so a row is compared with the bar, the buttons and the rows
    // before it: Row2 meets 3 + 2 = 5 rectangles.
    std::vector<host::Rect> taken = {Where(panel + "/Bar"), Where(panel + "/Reset"), Where(panel + "/Close")};
    for (int row = 0; row < 7; ++row) {
        const std::string path = panel + "/Row" + std::to_string(row);
        SCOPED_TRACE(path);
        const host::Rect rect = Where(path);
        EXPECT_TRUE(Inside(rect, box));
        for (const host::Rect& other : taken) EXPECT_FALSE(Overlap(rect, other));
        taken.push_back(rect);
        const host::Rect name = Where(path + "/Name"), description = Where(path + "/Description");
        EXPECT_TRUE(Inside(name, rect));
        EXPECT_TRUE(Inside(description, rect));
        EXPECT_FALSE(Overlap(name, description));
        EXPECT_FLOAT_EQ(name.x, description.x) << "aligned on the left";
        // Shown only once earned, so looked up among the inactive too.
        const host::SceneObject* earned = Object(path).Find("Earned");
        ASSERT_NE(earned, nullptr);
        EXPECT_FALSE(Overlap(host::PlacementOf(*earned).world(), name));
        EXPECT_FALSE(Overlap(host::PlacementOf(*earned).world(), description));
        for (const char* part : {"/Name", "/Description"}) {
            const auto* label = Object(path + part).GetComponent<host::Text>();
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->text.empty()) << part;
            EXPECT_TRUE(label->Layout().fits) << label->text;
        }
    }
}

TEST_F(MenuPanelsTest, TheCornerGearsLieClearOfEverythingThatCanBeTappedOnADesktopAndAPhone) {
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "on a phone" : "on a desktop");
        // The desktop pass has to come first, because the phone's screen stays set until the reset
        // after the loop.
        if (phone) UsePhoneScreen();
        // Until the menu has faded in, nothing can be tapped.
        player().Wait(1);
        const host::Rect gears = Where("MenuUI/Gears");
        const std::vector<const host::SceneObject*> targets = headless::TapTargets();
        // Guards the loop below, which would pass without checking anything if no targets were
        // found.
        EXPECT_GT(targets.size(), 8u);
        for (const host::SceneObject* target : targets) {
            const auto box = host::Focus::ScreenBox(*target);
            ASSERT_TRUE(box) << target->Path();
            EXPECT_FALSE(Overlap(*box, gears)) << target->Path();
        }
    }
    // The screen is set through static calls and would otherwise keep the phone's size after this
    // test.
    host::Screen::Reset();
}

}  // namespace
}  // namespace e2etest
