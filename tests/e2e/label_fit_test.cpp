#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "e2e/game_fixture.h"
#include "e2e/phone_screen.h"
#include "headless/autoplay.h"
#include "host/translation.h"
#include "host/ui/canvas.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "runtime/player_settings.h"

// Every label the player sees on the walkthrough, from the menu to the epilogue, lies within its
// rectangle: best-fit labels at a size they fit at, the others at their own; on a desktop's screen
// and on a phone's, where the controls take their larger forms.
namespace e2etest {
namespace {

bool OnScreen(const host::Text& label) {
    if (label.text.empty() || !label.IsActiveAndEnabled()) return false;
    const host::Canvas* canvas = host::Canvas::RootOf(*label.gameObject());
    return canvas && canvas->IsActiveAndEnabled() &&
           host::CanvasGroup::Combined(*label.gameObject()).alpha > 0;
}

// In each of the game's languages, at each text size, on each screen.
class LabelFitTest : public GameTest, public testing::WithParamInterface<std::tuple<int, bool, bool>> {
  protected:
    static int Language() { return std::get<0>(GetParam()); }
    static bool LargeText() { return std::get<1>(GetParam()); }
    static bool OnAPhone() { return std::get<2>(GetParam()); }

    void TearDown() override {
        host::Translation::SetLanguage(host::Translation::kEnglish);
        runtime::PlayerSettings::SetLargeText(false);
        host::Screen::Reset();
    }
};

TEST_P(LabelFitTest, NoLabelOnTheWalkthroughOverflowsItsRectangle) {
    if (!ShippedContentIsThere()) GTEST_SKIP() << "the shipped content is not there yet";
    StartGame();
    host::Translation::SetLanguage(Language());
    runtime::PlayerSettings::SetLargeText(LargeText());
    if (OnAPhone()) UsePhoneScreen();
    std::set<std::string> overflowing;
    auto look = [&] {
        for (const host::Text* label : game().engine().FindComponents<host::Text>()) {
            if (!OnScreen(*label)) continue;
            const host::TextBlock& block = label->Layout();
            if (!block.fits)
                overflowing.insert(label->gameObject()->Path() + " at " + std::to_string(block.fontSize) +
                                   ": " + label->DisplayedText());
        }
    };
    headless::StepWatcher watcher;
    watcher.stepDone = [&](headless::Player&, size_t, const headless::WalkStep&) { look(); };
    const headless::Walkthrough walkthrough = Walkthrough();
    look();
    ASSERT_FALSE(
        headless::RunSteps(player(), transcript(), walkthrough, 0, walkthrough.steps.size(), watcher));
    std::string list;
    for (const std::string& line : overflowing) list += line + "\n";
    EXPECT_TRUE(overflowing.empty()) << list;
}

INSTANTIATE_TEST_SUITE_P(LanguagesSizesAndScreens, LabelFitTest,
                         testing::Combine(testing::Values(host::Translation::kEnglish,
                                                          host::Translation::kSpanish),
                                          testing::Bool(), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<int, bool, bool>>& info) {
                             const bool spanish = std::get<0>(info.param) == host::Translation::kSpanish;
                             return std::string(spanish ? "Spanish" : "English") +
                                    (std::get<1>(info.param) ? "Large" : "") +
                                    (std::get<2>(info.param) ? "OnAPhone" : "OnADesktop");
                         });

}  // namespace
}  // namespace e2etest
