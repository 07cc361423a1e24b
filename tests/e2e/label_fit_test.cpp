#include <gtest/gtest.h>

#include <set>
#include <string>

#include "e2e/game_fixture.h"
#include "headless/autoplay.h"
#include "host/translation.h"
#include "host/ui/canvas.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "runtime/player_settings.h"

// Every label the player sees on the walkthrough, from the menu to the epilogue, lies within its
// rectangle: best-fit labels at a size they fit at, the others at their own.
namespace e2etest {
namespace {

bool OnScreen(const host::Text& label) {
    if (label.text.empty() || !label.IsActiveAndEnabled()) return false;
    const host::Canvas* canvas = host::Canvas::RootOf(*label.gameObject());
    return canvas && canvas->IsActiveAndEnabled() &&
           host::CanvasGroup::Combined(*label.gameObject()).alpha > 0;
}

struct FitCase {
    int language;
    bool largeText;
};

// In each of the game's languages, at each text size.
class LabelFitTest : public GameTest, public testing::WithParamInterface<FitCase> {
  protected:
    void TearDown() override {
        host::Translation::SetLanguage(host::Translation::kEnglish);
        runtime::PlayerSettings::SetLargeText(false);
    }
};

TEST_P(LabelFitTest, NoLabelOnTheWalkthroughOverflowsItsRectangle) {
    if (!ShippedContentIsThere()) GTEST_SKIP() << "the shipped content is not there yet";
    StartGame();
    host::Translation::SetLanguage(GetParam().language);
    runtime::PlayerSettings::SetLargeText(GetParam().largeText);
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

INSTANTIATE_TEST_SUITE_P(
    Languages, LabelFitTest,
    testing::Values(FitCase{host::Translation::kEnglish, false}, FitCase{host::Translation::kSpanish, false},
                    FitCase{host::Translation::kEnglish, true}, FitCase{host::Translation::kSpanish, true}),
    [](const testing::TestParamInfo<FitCase>& info) {
        return std::string(info.param.language == host::Translation::kSpanish ? "Spanish" : "English") +
               (info.param.largeText ? "Large" : "");
    });

}  // namespace
}  // namespace e2etest
