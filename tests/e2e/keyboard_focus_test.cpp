/*
 * Drives the shipped main menu through the window's key handlers and checks where the focus lands
 * and what the keys change. The focus is static state that outlives a game, so the fixture clears
 * it before the start and after each test. Tests reach a control with TabTo, then send arrows,
 * Enter or Escape, and wait where a panel has to open or close.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "e2e/game_fixture.h"
#include "focus_keys.h"
#include "headless/game_state.h"
#include "host/input/focus.h"
#include "presentation/settings_panel.h"
#include "runtime/player_settings.h"
#include "window_keys.h"

// Keyboard play over the shipped menu: Tab walks every tap target once round, the arrows go to
// the nearest one that way, and Enter taps the focused one as a tap would.
namespace e2etest {
namespace {

using host::FocusMove;

class KeyboardFocusTest : public GameTest {
  protected:
    void SetUp() override {
        if (!ShippedContentIsThere()) GTEST_SKIP() << "the shipped content is not there yet";
        host::Focus::Clear();
        StartGame();
        ASSERT_FALSE(player().ExpectScene("MainMenu"));
        player().Wait(1);
    }
    void TearDown() override { host::Focus::Clear(); }

    std::string Focused() const {
        const host::SceneObject* focused = host::Focus::Current();
        return focused ? focused->Path() : "(none)";
    }
    // Moves the focus until it is on `path`, by Tab; whether it got there within one round.
    bool TabTo(const std::string& path) {
        // Moves before it compares, so a path already focused is found again only after a full
        // round. The bound allows one move more than there are targets: with 6 targets, up to 7
        // moves.
        for (size_t i = 0; i <= headless::TapTargets().size(); ++i) {
            window_keys::MoveFocus(FocusMove::Next);
            if (Focused() == path) return true;
        }
        return false;
    }
};

TEST_F(KeyboardFocusTest, TabVisitsEveryTargetOnceARoundAndShiftTabGoesBack) {
    const size_t targets = headless::TapTargets().size();
    ASSERT_GT(targets, 5u);
    std::set<std::string> seen;
    for (size_t i = 0; i < targets; ++i) {
        window_keys::MoveFocus(FocusMove::Next);
        seen.insert(Focused());
    }
    // As many different paths as moves means that no target came up twice and none was missed.
    EXPECT_EQ(seen.size(), targets);
    const std::string last = Focused();
    // The round is complete here, so Next wraps past its end and Previous has to come back over
    // the same seam.
    window_keys::MoveFocus(FocusMove::Next);
    window_keys::MoveFocus(FocusMove::Previous);
    EXPECT_EQ(Focused(), last);
}

TEST_F(KeyboardFocusTest, TheArrowsGoToTheNearestTargetThatWay) {
    ASSERT_TRUE(TabTo("MenuUI/PracticeQuiz"));
    window_keys::MoveFocus(FocusMove::Down);
    EXPECT_EQ(Focused(), "MenuUI/Achievements");
    window_keys::MoveFocus(FocusMove::Up);
    EXPECT_EQ(Focused(), "MenuUI/PracticeQuiz");
    ASSERT_TRUE(host::Focus::ScreenBox(*host::Focus::Current()));
}

TEST_F(KeyboardFocusTest, EnterTapsTheFocusedTargetAndEscapeClosesWhatItOpened) {
    ASSERT_TRUE(TabTo("MenuUI/Settings"));
    window_keys::Advance();
    player().Wait(0.5f);
    auto* settings = game().engine().FindComponent<SettingsPanel>();
    ASSERT_TRUE(settings && settings->open());
    window_keys::Close();
    EXPECT_FALSE(settings->open());
}

TEST_F(KeyboardFocusTest, LeftAndRightWorkAFocusedSliderUpAndDownLeaveIt) {
    ASSERT_TRUE(TabTo("MenuUI/Settings"));
    window_keys::Advance();
    player().Wait(0.5f);
    const std::string slider = "MenuUI/SettingsPanel/MusicSlider";
    ASSERT_TRUE(TabTo(slider));
    window_keys::MoveFocus(FocusMove::Right);
    window_keys::MoveFocus(FocusMove::Right);
    // Left below takes 60 to 50, a step of ten, so the two Rights began at 40.
    EXPECT_EQ(runtime::PlayerSettings::MusicVolume(), 60);
    window_keys::MoveFocus(FocusMove::Left);
    EXPECT_EQ(runtime::PlayerSettings::MusicVolume(), 50);
    EXPECT_EQ(Focused(), slider);
    window_keys::Advance();
    // A frame passes so that any effect of Enter on the slider would show before the check.
    player().Frame();
    EXPECT_EQ(runtime::PlayerSettings::MusicVolume(), 50) << "Enter leaves it where it is";
    window_keys::MoveFocus(FocusMove::Down);
    EXPECT_EQ(Focused(), "MenuUI/SettingsPanel/EffectsSlider");

    // The effects slider still has the focus from the Down above when its panel closes, so this
    // Left would change its volume if hidden sliders took keys. Nothing earlier in the test moved
    // that volume, hence the comparison with the default.
    window_keys::Close();
    player().Wait(0.5f);
    window_keys::MoveFocus(FocusMove::Left);
    EXPECT_EQ(runtime::PlayerSettings::EffectsVolume(), runtime::PlayerSettings::kDefaultEffectsVolume)
        << "a slider out of sight is left alone";
}

}  // namespace
}  // namespace e2etest
