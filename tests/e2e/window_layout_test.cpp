/*
 * Opens the game's windows under each mix of language, text size and screen, and measures the
 * rectangles and text blocks the engine lays out. SetUp applies the three parameters and waits for
 * the main menu; TearDown puts the settings back, since they are changed through static calls and
 * not held by the fixture. The window checks gather every fault as a line of text, so a sound
 * layout compares equal to an empty string and a failure names all the offending parts at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "e2e/content_layout.h"
#include "e2e/game_fixture.h"
#include "e2e/phone_screen.h"
#include "host/device/screen.h"
#include "host/translation.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "host/ui/selectable.h"
#include "runtime/player_settings.h"

// The settings window, from the menu and from a room, and the room's MENU box on every screen the
// game is played on: each control a finger's size where the screen is touched, none over another,
// every part and its words inside the window, the window on the screen. And the menu's title clear
// of the mute button.
namespace e2etest {
namespace {

// In CSS pixels, so it is compared with ShortSideInCss and not with raw box sizes.
constexpr float kSmallestTap = 40;

// A desktop's 1280x720 window, a 640x360 one, a phone and a tablet (1180x820 CSS px at a ratio of
// 2, the 16:9 screen letterboxed in it).
enum class ScreenKind { Desktop, SmallWindow, Phone, Tablet };

// Desktop has no branch: it keeps the resolution the game started with. A new kind of screen needs
// its branch here and its name in CaseName.
void Use(ScreenKind screen) {
    if (screen == ScreenKind::SmallWindow) host::Screen::SetResolution(640, 360);
    if (screen == ScreenKind::Phone) UsePhoneScreen();
    if (screen == ScreenKind::Tablet) {
        // 1180 CSS px at a ratio of 2 make 2360 pixels across; 2360 * 9 / 16 is 1327.5, rounded up
        // to 1328. The doubled ratio also gives the density below, 2 * 96 = 192.
        host::Screen::SetResolution(2360, 1328);
        host::Screen::SetDpi(192);
    }
}

// The small window is not counted here, so its controls may be smaller than kSmallestTap.
bool Touched(ScreenKind screen) { return screen == ScreenKind::Phone || screen == ScreenKind::Tablet; }

// Turns an origin and a size into two opposite corners, the form in which boxes are compared with
// each other, with their window and with the screen.
Box BoxOf(const host::SceneObject& object) {
    const host::Rect r = host::PlacementOf(object).world();
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

// An object may carry several selectables, and one that answers clicks is enough. Plain labels
// have none and so escape the size check.
bool TakesTaps(const host::SceneObject& object) {
    for (const host::Selectable* control : object.GetComponents<host::Selectable>())
        if (control->AnswersClicks()) return true;
    return false;
}

// Converts through the screen's density: at 192 dpi a side of 80 pixels is 80 * 96 / 192 = 40 CSS
// px, which just passes, as only smaller values are faults.
float ShortSideInCss(const Box& box) {
    return std::min(box.right - box.left, box.top - box.bottom) * kCssPixelsPerInch / host::Screen::dpi();
}

using Case = std::tuple<int, bool, ScreenKind>;

// The parameter holds the language, whether the text is large, and the screen, in that order;
// SetUp, FaultsOf and CaseName read it by position.
class WindowLayoutTest : public GameTest, public testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        if (!ShippedContentIsThere()) GTEST_SKIP() << "the shipped content is not there yet";
        StartGame();
        host::Translation::SetLanguage(std::get<0>(GetParam()));
        runtime::PlayerSettings::SetLargeText(std::get<1>(GetParam()));
        Use(std::get<2>(GetParam()));
        ASSERT_FALSE(player().ExpectScene("MainMenu"));
        player().Wait(0.2f);
    }
    // GoogleTest calls this even when SetUp skipped or failed, so it sets fixed defaults and does
    // not rely on how far SetUp got.
    void TearDown() override {
        host::Translation::SetLanguage(host::Translation::kEnglish);
        runtime::PlayerSettings::SetLargeText(false);
        host::Screen::Reset();
    }

    // The result can be null, so callers check it before they measure the object.
    const host::SceneObject* Find(const std::string& path) { return game().engine().FindObject(path); }

    // Taps `path` and lets what it opens come in.
    void Open(const std::string& path) {
        // A failed assertion leaves only this helper and the test carries on, so what should have
        // opened may be missing afterwards.
        ASSERT_FALSE(player().Tap(path));
        player().Wait(0.5f);
    }

    // What is wrong with the window drawn by `frame` and made of `parts`, one line each.
    std::string FaultsOf(const host::SceneObject& frame, const std::vector<const host::SceneObject*>& parts) {
        std::string faults;
        const Box window = BoxOf(frame);
        const Box screen{0, 0, static_cast<float>(host::Screen::width()),
                         static_cast<float>(host::Screen::height())};
        if (!window.Inside(screen)) faults += frame.Path() + " runs off the screen\n";
        for (size_t i = 0; i < parts.size(); ++i) {
            const host::SceneObject& part = *parts[i];
            const Box box = BoxOf(part);
            if (!box.Inside(window)) faults += part.Path() + " runs out of its window\n";
            // Starting at i + 1 compares each pair once and no part with itself: 18 parts make 18
            // * 17 / 2 = 153 comparisons.
            for (size_t j = i + 1; j < parts.size(); ++j)
                if (box.Overlaps(BoxOf(*parts[j])))
                    faults += part.Path() + " overlaps " + parts[j]->Path() + "\n";
            // The size rule needs both a touched screen and a part that takes taps; titles and
            // labels may be as small as they like.
            if (Touched(std::get<2>(GetParam())) && TakesTaps(part) && ShortSideInCss(box) < kSmallestTap)
                faults += part.Path() + " is " + std::to_string(ShortSideInCss(box)) +
                          " CSS px on its short side\n";
            faults += WordsFaultsOf(part);
        }
        return faults;
    }
    static std::string WordsFaultsOf(const host::SceneObject& part) {
        std::string faults;
        std::vector<const host::Text*> labels;
        if (const auto* own = part.GetComponent<host::Text>()) labels.push_back(own);
        // Looks at the part's own text and at its direct children, such as a button's label, but
        // no deeper.
        for (const auto& child : part.children())
            if (const auto* label = child->GetComponent<host::Text>()) labels.push_back(label);
        for (const host::Text* label : labels) {
            const host::TextBlock& block = label->Layout();
            // Text that fits only because a word was split still counts as a fault.
            if (!block.fits || block.wordsBroken)
                faults += label->gameObject()->Path() + " does not hold \"" + label->DisplayedText() + "\"\n";
        }
        return faults;
    }

    // The settings window's parts: all it shows but the picture of its frame.
    std::string SettingsWindowFaults(const std::string& path) {
        const host::SceneObject *panel = Find(path), *frame = Find(path + "/Box");
        // ASSERT macros need a function returning void, so a missing window is reported as a fault
        // line, which fails the caller's comparison with an empty string.
        if (!panel || !frame) return path + " is not there";
        std::vector<const host::SceneObject*> parts;
        // The frame is a sibling of the controls, not their parent. Left in, it would overlap
        // every part inside it.
        for (const auto& child : panel->children())
            if (child.get() != frame) parts.push_back(child.get());
        // Two rows of three parts and five rows of two, plus the title and CLOSE, make 18. Without
        // the count, a panel that lost some of its parts would pass with nothing to fault.
        EXPECT_EQ(parts.size(), 1 + 2 * 3 + 5 * 2 + 1u) << "the title, seven rows and CLOSE";
        return FaultsOf(*frame, parts);
    }
};

TEST_P(WindowLayoutTest, TheSettingsWindowFromTheMenuFitsAndEveryControlTakesAFinger) {
    Open("MenuUI/Settings");
    EXPECT_EQ(SettingsWindowFaults("MenuUI/SettingsPanel"), "");
}

TEST_P(WindowLayoutTest, TheRoomsMenuAndItsSettingsWindowFitAndEveryControlTakesAFinger) {
    ASSERT_FALSE(player().Tap("MenuUI/NewGame"));
    ASSERT_FALSE(player().ExpectScene("Bedroom"));
    ASSERT_FALSE(player().Advance());
    Open("RoomUI/MenuButton");
    const host::SceneObject* box = Find("Settings/RoomMenu/Box");
    ASSERT_TRUE(box);
    std::vector<const host::SceneObject*> parts;
    // Here the parts are children of the box itself, unlike in the settings window, so nothing has
    // to be left out.
    for (const auto& child : box->children()) parts.push_back(child.get());
    EXPECT_EQ(parts.size(), 4u) << "the title and three buttons";
    EXPECT_EQ(FaultsOf(*box, parts), "");
    Open("Settings/RoomMenu/Box/Settings");
    EXPECT_EQ(SettingsWindowFaults("Settings/SettingsPanel"), "");
}

TEST_P(WindowLayoutTest, TheMenusTitleKeepsClearOfTheMuteButton) {
    const host::SceneObject *title = Find("MenuUI/Title"), *mute = Find("AudioManager/MuteButton");
    ASSERT_TRUE(title && mute);
    // The whole rectangles are compared, so the title's empty margin has to keep clear of the
    // button as well.
    EXPECT_FALSE(BoxOf(*title).Overlaps(BoxOf(*mute)))
        << "title " << BoxOf(*title) << ", mute button " << BoxOf(*mute);
    EXPECT_EQ(WordsFaultsOf(*title), "");
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    // Indexed by the value of ScreenKind, so the order must match the enum. Spanish with large
    // text on a phone becomes "SpanishLargeOnAPhone".
    static const char* const kScreens[] = {"OnADesktop", "InASmallWindow", "OnAPhone", "OnATablet"};
    const bool spanish = std::get<0>(info.param) == host::Translation::kSpanish;
    return std::string(spanish ? "Spanish" : "English") + (std::get<1>(info.param) ? "Large" : "") +
           kScreens[static_cast<int>(std::get<2>(info.param))];
}

// Two languages, two text sizes and four screens give 16 cases, each run through all three tests.
INSTANTIATE_TEST_SUITE_P(LanguagesSizesAndScreens, WindowLayoutTest,
                         testing::Combine(testing::Values(host::Translation::kEnglish,
                                                          host::Translation::kSpanish),
                                          testing::Bool(),
                                          testing::Values(ScreenKind::Desktop, ScreenKind::SmallWindow,
                                                          ScreenKind::Phone, ScreenKind::Tablet)),
                         CaseName);

}  // namespace
}  // namespace e2etest
