/*
 * Works the settings window by taps and drags, then checks the stored value, the label beside the
 * control and the effect on the running game, such as the volume of the next sound or the language
 * of the menu behind it. Calling StartGame again within a test stands for a restart, which shows
 * what was kept. The text scale, reduced motion and language are static state shared with the
 * game, so tests depend on the order in which they are set and read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "e2e/game_fixture.h"
#include "headless/game_state.h"
#include "host/device/audio_backend.h"
#include "host/device/speech.h"
#include "host/input/input.h"
#include "host/translation.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "host/utf8.h"
#include "presentation/settings_panel.h"
#include "runtime/audio_manager.h"
#include "runtime/player_settings.h"
#include "runtime/tweener.h"

// The settings window over the shipped game: from the menu and from a room's MENU, every control
// stored and applied at once, and kept for the next start.
namespace e2etest {
namespace {

using runtime::PlayerSettings;

class SettingsWindowTest : public GameTest {
  protected:
    void SetUp() override {
        if (!ShippedContentIsThere()) GTEST_SKIP() << "the shipped content is not there yet";
        StartGame();
        ASSERT_FALSE(player().ExpectScene("MainMenu"));
    }
    // These switches are static and would otherwise carry over into whichever test runs next.
    void TearDown() override {
        PlayerSettings::SetLargeText(false);
        PlayerSettings::SetReduceMotion(false);
        PlayerSettings::SetReadAloud(false);
        host::Translation::SetLanguage(host::Translation::kEnglish);
    }

    // The rectangle is in the same coordinates as the pointer, so the drag test can take its
    // points from it. An unknown path gives an empty rectangle.
    host::Rect ScreenRect(const std::string& path) {
        const host::SceneObject* object = game().engine().FindObject(path);
        return object ? host::PlacementOf(*object).world() : host::Rect{};
    }
    std::string Shown(const std::string& path) {
        const host::SceneObject* object = game().engine().FindObject(path);
        const host::Text* label = object ? object->GetComponent<host::Text>() : nullptr;
        return label ? label->DisplayedText() : "(no label at " + path + ")";
    }
};

// Both paths are relative to the panel. The check is a function because it must read the live
// value after the tap, not when the table is built.
struct ControlCase {
    const char* button;
    std::function<bool()> applied;
    const char* valueLabel;
    const char* shown;
};

TEST_F(SettingsWindowTest, EachControlOfTheMenusWindowIsStoredAndShownAtOnce) {
    const std::string panel = "MenuUI/SettingsPanel/";
    ASSERT_FALSE(player().Tap("MenuUI/Settings"));
    EXPECT_EQ(Shown(panel + "MusicValue"), "40%");
    EXPECT_EQ(Shown(panel + "TextSpeed/Label"), "Instant");
    // Half way across the track is 50%, a change from the 40% shown when the window opened.
    ASSERT_FALSE(player().TapAcross(panel + "MusicSlider", 0.5f));
    EXPECT_EQ(PlayerSettings::MusicVolume(), 50);
    EXPECT_EQ(Shown(panel + "MusicValue"), "50%");
    // One tap moves a control one step on from its starting value. Language has to come last: the
    // labels before it are expected in English, and once it switches "Slow" reads "Lenta".
    const ControlCase cases[] = {
        {"TextSpeed", [] { return PlayerSettings::TextSpeed() == PlayerSettings::kTextSpeeds[1]; },
         "TextSpeed/Label", "Slow"},
        {"TextSize", [] { return host::Text::sizeScale == PlayerSettings::kLargeTextScale; },
         "TextSize/Label", "Large"},
        {"Motion", [] { return runtime::Tweener::reduceMotion; }, "Motion/Label", "Reduced"},
        {"ReadAloud", [] { return PlayerSettings::ReadAloud(); }, "ReadAloud/Label", "On"},
        {"Language", [] { return host::Translation::Language() == host::Translation::kSpanish; },
         "Language/Label", "Español"},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_FALSE(player().Tap(panel + c.button));
        EXPECT_TRUE(c.applied());
        EXPECT_EQ(Shown(panel + c.valueLabel), c.shown);
    }
    EXPECT_EQ(Shown("MenuUI/NewGame/Label"), "NUEVA PARTIDA") << "the menu follows the language at once";
    EXPECT_EQ(Shown(panel + "TextSpeed/Label"), "Lenta");

    // A second start without clearing the settings, so what holds afterwards comes from what was
    // kept.
    StartGame();
    ASSERT_FALSE(player().ExpectScene("MainMenu"));
    EXPECT_EQ(host::Text::sizeScale, PlayerSettings::kLargeTextScale) << "kept for the next start";
    EXPECT_TRUE(runtime::Tweener::reduceMotion);
    EXPECT_EQ(PlayerSettings::MusicVolume(), 50);
}

TEST_F(SettingsWindowTest, AVolumeSliderGoesWhereItIsTappedOrDraggedInTensAndIsHeardAtOnce) {
    // SetUp has already started a game, so another is started with the recording device in place.
    host::RecordingAudio& audio = host::Audio::UseRecording();
    StartGame();
    ASSERT_FALSE(player().ExpectScene("MainMenu"));
    ASSERT_FALSE(player().Tap("MenuUI/Settings"));
    const std::string slider = "MenuUI/SettingsPanel/EffectsSlider";
    struct {
        float across;
        // Taps settle on the nearest ten: 0.34 across is 34%, which becomes 30, and 0.36 becomes
        // 40. The two ends give exactly 0 and 100.
        int percent;
    } const taps[] = {{0, 0}, {0.34f, 30}, {0.36f, 40}, {1, 100}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.across);
        ASSERT_FALSE(player().TapAcross(slider, tap.across));
        EXPECT_EQ(PlayerSettings::EffectsVolume(), tap.percent);
        EXPECT_EQ(Shown("MenuUI/SettingsPanel/EffectsValue"), std::to_string(tap.percent) + "%");
    }

    // Measured once, before dragging. The height stays at the middle of the track, so only the
    // horizontal position varies.
    const host::Rect track = ScreenRect(slider);
    const float y = track.y + track.height / 2;
    // A queued drag event needs a frame to be handled, so every phase gets its own.
    auto drag = [&](host::DragPhase phase, float x) {
        host::Input::QueueDrag(phase, {x, y});
        player().Frame();
    };
    drag(host::DragPhase::Begin, track.x + track.width / 2);
    EXPECT_EQ(PlayerSettings::EffectsVolume(), 50) << "from where the drag began";
    // A point 200 units left of the track is held at 0 rather than going negative or being
    // ignored.
    drag(host::DragPhase::Move, track.x - 200);
    EXPECT_EQ(PlayerSettings::EffectsVolume(), 0) << "past the end, no further than it";
    // The last move and the release lie on either side of the same step: 68% and 72% both settle
    // on 70.
    drag(host::DragPhase::Move, track.x + track.width * 0.68f);
    drag(host::DragPhase::End, track.x + track.width * 0.72f);
    EXPECT_EQ(PlayerSettings::EffectsVolume(), 70);
    const host::Rect handle = ScreenRect(slider + "/Handle"), fill = ScreenRect(slider + "/Fill");
    // The handle's centre and the right edge of the fill belong at the stored 70%, not at the 72%
    // where the drag was let go.
    EXPECT_NEAR(handle.x + handle.width / 2, track.x + track.width * 0.7f, 0.5f);
    EXPECT_NEAR(fill.x + fill.width, track.x + track.width * 0.7f, 0.5f);

    // Closing the window plays the click, which gives a sound to measure: an effects volume of 70
    // is recorded as 0.7.
    ASSERT_FALSE(player().Tap("MenuUI/SettingsPanel/Close"));
    ASSERT_FALSE(audio.plays().empty());
    EXPECT_EQ(audio.plays().back().clip, "Sounds/click");
    EXPECT_FLOAT_EQ(audio.plays().back().volume, 0.7f) << "the next sound is at the new volume";
}

TEST_F(SettingsWindowTest, ATypedLineCompletesOnATapAndTheNextTapGoesOn) {
    // Has to be set before the new game, so that the room's first line is typed out slowly.
    PlayerSettings::SetTextSpeed(PlayerSettings::kTextSpeeds[1]);
    ASSERT_FALSE(player().Tap("MenuUI/NewGame"));
    ASSERT_FALSE(player().ExpectScene("Bedroom"));
    ASSERT_TRUE(player().StepUntil([] { return headless::OpenTextBox() != nullptr; }));
    const std::string label = "Panels/TextPanel/Label";
    const std::string typed = Shown(label);
    player().Wait(0.5f);
    const std::string later = Shown(label);
    EXPECT_GT(later.size(), typed.size()) << "typed out: " << later;
    // The longer text must begin with the earlier one, which shows that the same line grew and no
    // new line replaced it.
    EXPECT_EQ(later.compare(0, typed.size(), typed), 0);
    ASSERT_FALSE(player().Tap("Panels/TextPanel"));
    const std::string whole = Shown(label);
    // The margin of five keeps a letter or two of ordinary typing from passing as a completed
    // line.
    EXPECT_GT(host::utf8::Length(whole), host::utf8::Length(later) + 5) << "the tap shows the rest at once";
    // Two seconds without a tap, to show that a whole line does not go on by itself.
    player().Wait(2);
    EXPECT_EQ(Shown(label), whole) << "the line waits for the next tap";
    ASSERT_FALSE(player().Tap("Panels/TextPanel"));
    player().Wait(0.2f);
    // Only the first part is compared, so the check also fails if the next line were merely added
    // after the old one. A next line that is still short is simply unequal.
    EXPECT_NE(Shown(label).substr(0, whole.size()), whole) << "the next tap goes on to the next line";
}

TEST_F(SettingsWindowTest, ReadAloudSaysEachLineAsItIsShownInTheGamesLanguage) {
    host::RecordingSpeech& speech = host::Speech::UseRecording();
    PlayerSettings::SetReadAloud(true);
    host::Translation::SetLanguage(host::Translation::kSpanish);
    ASSERT_FALSE(player().Tap("MenuUI/NewGame"));
    ASSERT_FALSE(player().ExpectScene("Bedroom"));
    ASSERT_TRUE(player().StepUntil([] { return headless::OpenTextBox() != nullptr; }));
    // Must stop the test when nothing was said, because back() on an empty list is undefined.
    ASSERT_FALSE(speech.said().empty());
    EXPECT_EQ(speech.said().back().text, Shown("Panels/TextPanel/Label"));
    EXPECT_EQ(speech.said().back().language, host::Translation::kSpanish);
    // Compared as "more than" below, so the test does not depend on how many phrases one tap leads
    // to.
    const size_t lines = speech.said().size();
    ASSERT_FALSE(player().Tap("Panels/TextPanel"));
    player().Wait(0.3f);
    EXPECT_GT(speech.said().size(), lines) << "the next line is said too";

    PlayerSettings::SetReadAloud(false);
    // Counted after switching off; the same tap that added a phrase before must now leave the
    // count alone.
    const size_t before = speech.said().size();
    ASSERT_FALSE(player().Tap("Panels/TextPanel"));
    player().Wait(0.3f);
    EXPECT_EQ(speech.said().size(), before) << "silent once switched off";
}

TEST_F(SettingsWindowTest, TheRoomsMenuLeadsToTheSameWindowOverTheRoom) {
    ASSERT_FALSE(player().Tap("MenuUI/NewGame"));
    ASSERT_FALSE(player().ExpectScene("Bedroom"));
    // The bedroom opens with a text box, so the game is advanced before MENU is tapped.
    ASSERT_FALSE(player().Advance());
    ASSERT_FALSE(player().Tap("RoomUI/MenuButton"));
    ASSERT_FALSE(player().Tap("Settings/RoomMenu/Box/Settings"));
    // This pointer is read again after Close, where open() must turn false: the window shuts but
    // its component stays in the room.
    auto* settings = game().engine().FindComponent<SettingsPanel>();
    ASSERT_TRUE(settings && settings->open());
    ASSERT_FALSE(player().TapAcross("Settings/SettingsPanel/MusicSlider", 0.3f));
    EXPECT_EQ(PlayerSettings::MusicVolume(), 30);
    ASSERT_FALSE(player().Tap("Settings/SettingsPanel/Close"));
    EXPECT_FALSE(settings->open());
    EXPECT_EQ(Scene(), "Bedroom");
}

}  // namespace
}  // namespace e2etest
