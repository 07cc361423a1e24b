/*
 * Plays the shipped walkthrough on a phone's screen and measures what can be tapped along the way.
 * Before each step the fixture measures the controls and the text box on show, then the step's own
 * target, and keeps the smallest size seen for each path. Sizes are converted from screen pixels
 * to CSS pixels, and targets that are too small are gathered into one message at the end instead
 * of stopping the run at the first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "e2e/game_fixture.h"
#include "e2e/phone_screen.h"
#include "headless/game_state.h"
#include "host/input/collider.h"
#include "host/render/camera.h"
#include "host/ui/canvas.h"
#include "host/ui/canvas_group.h"
#include "host/ui/rect_transform.h"
#include "host/ui/selectable.h"

// On a phone in landscape, whatever the player taps on the walkthrough is at least 40 CSS pixels
// on its short side: what each step taps, the text boxes read on, and every other control shown
// on the way.
namespace e2etest {
namespace {

constexpr float kSmallestTap = 40;
// How long to wait for a step's target to come up before it is measured.
constexpr float kMostWait = 5;

struct CssSize {
    float width = 0, height = 0;
    float shortSide() const { return std::min(width, height); }
};

// An interface object is measured by its rectangle, an object in the room by its collider as the
// main camera projects it. Without either, or with a collider but no camera, there is no size.
std::optional<CssSize> SizeOnScreen(const host::SceneObject& object) {
    host::Rect pixels;
    if (const auto* rect = object.GetComponent<host::RectTransform>()) {
        pixels = rect->worldRect();
    } else if (const auto* collider = object.GetComponent<host::Collider>();
               collider && host::Camera::main()) {
        const host::Rect bounds = collider->worldBounds();
        const host::Vector3 low = host::Camera::main()->WorldToScreenPoint({bounds.x, bounds.y, 0});
        const host::Vector3 high =
            host::Camera::main()->WorldToScreenPoint({bounds.x + bounds.width, bounds.y + bounds.height, 0});
        // Only width and height are used later; the absolute values keep them positive whichever
        // corner is projected lower.
        pixels = {low.x, low.y, std::abs(high.x - low.x), std::abs(high.y - low.y)};
    } else {
        return std::nullopt;
    }
    // At the phone's 288 dpi this is 96 / 288, a third: a control 120 pixels high measures 40 CSS
    // pixels and just passes.
    const float css = kCssPixelsPerInch / host::Screen::dpi();
    return CssSize{pixels.width * css, pixels.height * css};
}

// Being active and interactable is not enough: a control faded out to alpha 0 by its groups, or
// one whose root canvas is off, cannot be seen and is left out.
bool ShownControl(const host::Selectable& control) {
    if (!control.IsActiveAndEnabled() || !control.IsInteractable() || !control.AnswersClicks()) return false;
    const host::Canvas* canvas = host::Canvas::RootOf(*control.gameObject());
    return canvas && canvas->IsActiveAndEnabled() &&
           host::CanvasGroup::Combined(*control.gameObject()).alpha > 0;
}

class PhoneTapsTest : public GameTest {
  protected:
    // In the destructor, so that the screen is also put back when the test returns early.
    ~PhoneTapsTest() override { host::Screen::Reset(); }

    // The smallest each target measured.
    void Measure(const host::SceneObject& object) {
        const std::optional<CssSize> size = SizeOnScreen(object);
        if (!size) return;
        // Inserts only for a path not met before; otherwise the new size replaces the old if its
        // short side is smaller. After 60 x 50, a size of 90 x 45 is kept, since 45 < 50.
        auto [at, added] = smallest.try_emplace(object.Path(), *size);
        if (!added && size->shortSide() < at->second.shortSide()) at->second = *size;
    }
    void MeasureShown() {
        for (const host::Selectable* control : game().engine().FindComponents<host::Selectable>())
            if (ShownControl(*control)) Measure(*control->gameObject());
        // The text box is measured separately because it is tapped to read on without having to be
        // among the selectables.
        if (const host::SceneObject* box = headless::OpenTextBox()) Measure(*box);
    }
    void MeasureTarget(const headless::WalkStep& step) {
        if (step.kind != headless::WalkStep::Kind::Tap && step.kind != headless::WalkStep::Kind::Type) return;
        const host::SceneObject* target = nullptr;
        // The condition stores what it finds in target, so a null afterwards means that no object
        // had this path at the last look. A step that may be skipped brings its own, possibly
        // shorter, wait.
        player().StepUntil(
            [&] { return (target = game().engine().FindObject(step.target)) && target->activeInHierarchy(); },
            step.ifShownWithin.value_or(kMostWait));
        if (target) Measure(*target);
    }

    std::map<std::string, CssSize> smallest;
};

TEST_F(PhoneTapsTest, EveryTargetOnTheWalkthroughIsLargeEnoughForAFinger) {
    if (!ShippedContentIsThere()) GTEST_SKIP() << "the shipped content is not there yet";
    StartGame();
    UsePhoneScreen();
    const headless::Walkthrough walkthrough = Walkthrough();
    for (size_t i = 0; i < walkthrough.steps.size(); ++i) {
        // Measured before the step is played, since playing it may close or replace what is on the
        // screen.
        MeasureShown();
        MeasureTarget(walkthrough.steps[i]);
        Play(walkthrough, i, i + 1);
        // A fatal failure inside Play returns only from the function it happened in, so the loop
        // has to stop by itself.
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(Scene(), "Epilogue");
    std::string small;
    for (const auto& [path, size] : smallest) {
        const std::string measured = std::to_string(size.width) + " x " + std::to_string(size.height);
        // Puts the size into the test's report, for the targets that are large enough too.
        RecordProperty(path, measured);
        if (size.shortSide() < kSmallestTap) small += path + ": " + measured + " CSS px\n";
    }
    // Without this the test would pass if nothing had been measured.
    EXPECT_GT(smallest.size(), 20u) << "the walkthrough's targets were measured";
    EXPECT_TRUE(small.empty()) << small;
}

}  // namespace
}  // namespace e2etest
