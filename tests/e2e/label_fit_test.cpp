#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "e2e/game_fixture.h"
#include "e2e/phone_screen.h"
#include "headless/autoplay.h"
#include "host/translation.h"
#include "host/ui/canvas.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "host/ui/selectable.h"
#include "runtime/player_settings.h"

// Every label the player sees on the walkthrough, from the menu to the epilogue, and in the
// settings window, lies within its rectangle: best-fit labels at a size they fit at, the others at
// their own; a button's words keep clear of its sides; on a desktop's screen and on a phone's,
// where the controls take their larger forms.
namespace e2etest {
namespace {

// How far a button's words keep from its left and right edges, in canvas units.
constexpr float kButtonMargin = 16;

bool OnScreen(const host::Text& label) {
    if (label.text.empty() || !label.IsActiveAndEnabled()) return false;
    const host::Canvas* canvas = host::Canvas::RootOf(*label.gameObject());
    return canvas && canvas->IsActiveAndEnabled() &&
           host::CanvasGroup::Combined(*label.gameObject()).alpha > 0;
}

// The button whose words `label` are: its parent, when that answers taps and has no other label.
// A box with several texts is a panel that happens to take taps.
const host::Selectable* ButtonOf(const host::Text& label) {
    const host::SceneObject* parent = label.gameObject()->parent();
    if (!parent) return nullptr;
    for (const auto& child : parent->children())
        if (child.get() != label.gameObject() && child->GetComponent<host::Text>()) return nullptr;
    for (const host::Selectable* control : parent->GetComponents<host::Selectable>())
        if (control->AnswersClicks()) return control;
    return nullptr;
}

// Where the laid-out words of `label` start and end across the screen.
std::pair<float, float> WordsAcross(const host::Text& label, const host::TextBlock& block) {
    const host::UiPlacement placement = host::PlacementOf(*label.gameObject());
    const host::Rect box = placement.world();
    const float width = static_cast<float>(block.width) * placement.scale.x;
    const int column = static_cast<int>(label.alignment) % 3;
    const float left = column == 0   ? box.x
                       : column == 1 ? box.x + (box.width - width) / 2
                                     : box.x + box.width - width;
    return {left, left + width};
}

// Words laid out closer than kButtonMargin to a side of their button.
bool CrowdsItsButton(const host::Text& label, const host::TextBlock& block) {
    const host::Selectable* button = ButtonOf(label);
    if (!button) return false;
    const host::UiPlacement placement = host::PlacementOf(*button->gameObject());
    const host::Rect box = placement.world();
    const float margin = kButtonMargin * placement.scale.x;
    const auto [left, right] = WordsAcross(label, block);
    return left < box.x + margin - 0.5f || right > box.x + box.width - margin + 0.5f;
}

// What is wrong with how `label` is laid out, or nullptr.
const char* FaultOf(const host::Text& label, const host::TextBlock& block) {
    if (!block.fits) return " overflows at ";
    if (block.wordsBroken) return " breaks a word at ";
    if (CrowdsItsButton(label, block)) return " crowds its button at ";
    return nullptr;
}

// A desktop's 1280x720 window; a phone; a 640x360 window on a desktop's screen, where the controls
// take their larger forms and the text its smallest size.
enum class ScreenKind { Desktop, Phone, SmallWindow };

void Use(ScreenKind screen) {
    if (screen == ScreenKind::Phone) UsePhoneScreen();
    if (screen == ScreenKind::SmallWindow) host::Screen::SetResolution(640, 360);
}

// In each of the game's languages, at each text size, on each screen.
class LabelFitTest : public GameTest, public testing::WithParamInterface<std::tuple<int, bool, ScreenKind>> {
  protected:
    static int Language() { return std::get<0>(GetParam()); }
    static bool LargeText() { return std::get<1>(GetParam()); }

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
    Use(std::get<2>(GetParam()));
    std::set<std::string> overflowing;
    auto look = [&] {
        for (const host::Text* label : game().engine().FindComponents<host::Text>()) {
            if (!OnScreen(*label)) continue;
            const host::TextBlock& block = label->Layout();
            if (const char* fault = FaultOf(*label, block))
                overflowing.insert(label->gameObject()->Path() + fault + std::to_string(block.fontSize) +
                                   ": " + label->DisplayedText());
        }
    };
    headless::StepWatcher watcher;
    watcher.stepDone = [&](headless::Player&, size_t, const headless::WalkStep&) { look(); };
    const headless::Walkthrough walkthrough = Walkthrough();
    look();
    // The settings window, which the walkthrough does not open.
    ASSERT_FALSE(player().Tap("MenuUI/Settings"));
    player().Wait(0.5f);
    look();
    ASSERT_FALSE(player().Tap("MenuUI/SettingsPanel/Close"));
    player().Wait(0.5f);
    ASSERT_FALSE(
        headless::RunSteps(player(), transcript(), walkthrough, 0, walkthrough.steps.size(), watcher));
    std::string list;
    for (const std::string& line : overflowing) list += line + "\n";
    EXPECT_TRUE(overflowing.empty()) << list;
}

using Case = std::tuple<int, bool, ScreenKind>;

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    static const char* const kScreens[] = {"OnADesktop", "OnAPhone", "InASmallWindow"};
    const bool spanish = std::get<0>(info.param) == host::Translation::kSpanish;
    return std::string(spanish ? "Spanish" : "English") + (std::get<1>(info.param) ? "Large" : "") +
           kScreens[static_cast<int>(std::get<2>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    LanguagesSizesAndScreens, LabelFitTest,
    testing::Combine(testing::Values(host::Translation::kEnglish, host::Translation::kSpanish),
                     testing::Bool(),
                     testing::Values(ScreenKind::Desktop, ScreenKind::Phone, ScreenKind::SmallWindow)),
    CaseName);

}  // namespace
}  // namespace e2etest
