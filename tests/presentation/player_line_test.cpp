/*
 * Checks how two text boxes type out and read aloud what they are given, alone and side by side.
 * Tests set language and speech options first, then load both boxes, show text and compare the
 * labels with a recording of what was said and how often speech was stopped. The panel is fed
 * through a game event, the bare box by direct calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/device/speech.h"
#include "host/translation.h"
#include "host/ui/graphic.h"
#include "presentation/simple_text_box.h"
#include "presentation_world.h"
#include "runtime/player_settings.h"
#include "story/game_events.h"

using presentationtest::Strings;
using runtime::PlayerSettings;

namespace {

// The story's text box and a bare text box side by side, each typing out and reading aloud what
// it shows.
class PlayerLineTest : public presentationtest::PresentationWorld {
  protected:
    PlayerLineTest() : speech(host::Speech::UseRecording()) {}
    // The language is set for the whole process, so a test that switched to Spanish would
    // otherwise affect the ones after it.
    ~PlayerLineTest() override { host::Translation::SetLanguage(host::Translation::kEnglish); }

    void LoadBoxes() {
        using namespace presentationtest;
        LoadScene("Boxes", UiManager("0") + ",\n" + PanelUi() + ",\n" + PanelListeners() + R"(,
            {"name": "Box", "components": [
                {"type": "CanvasGroup", "fields": {"alpha": 0}},
                {"type": "TweenAlpha", "enabled": false, "fields": {"from": 0, "to": 1, "duration": 0.2}},
                {"type": "SimpleTextBox", "fields": {"label": {"object": "Box/Label"},
                    "showTween": {"object": "Box", "component": "TweenAlpha"}}}],
             "children": [{"name": "Label", "components": [{"type": "Text"}]}]})");
        Settle();
    }

    SimpleTextBox& Box() const { return *Get<SimpleTextBox>("Box"); }
    std::string BoxLabel() const { return Get<host::Text>("Box/Label")->text; }
    void ShowInPanel(const std::string& text) {
        // Raises the event instead of calling the panel, so the panel's listeners are exercised as
        // well.
        host::AssetRegistry::Instance().Find<StringGameEvent>("ShowText")->Raise(text);
        Settle();
    }
    Strings Said() const {
        Strings texts;
        for (const host::RecordingSpeech::Said& said : speech.said()) texts.push_back(said.text);
        return texts;
    }

    host::RecordingSpeech& speech;
};

TEST_F(PlayerLineTest, TheBareBoxTypesItsTextInTheGamesLanguageAndATapCompletesIt) {
    WriteFile("Texts/Spanish.json", R"({"texts": {"Meshed gears turn.": "Los engranajes giran."}})");
    // The catalogue is read from the file written just above, so the order of these two steps
    // matters.
    ASSERT_TRUE(host::Translation::LoadCatalogue());
    host::Translation::SetLanguage(host::Translation::kSpanish);
    PlayerSettings::SetTextSpeed(20);
    PlayerSettings::SetReadAloud(true);
    LoadBoxes();
    const std::string spanish = "Los engranajes giran.";

    Box().ShowText("Meshed gears turn.");
    // The whole translated line is said at once, before the label has finished typing.
    ASSERT_EQ(speech.said().size(), 1u);
    EXPECT_EQ(speech.said()[0].text, spanish);
    EXPECT_EQ(speech.said()[0].language, host::Translation::kSpanish);
    Step(4, kFrame);
    // Four frames at this speed type four characters, here "Los " with its space.
    EXPECT_EQ(BoxLabel(), spanish.substr(0, 4)) << "twenty characters a second";
    EXPECT_TRUE(Box().Typing());

    // The result tells whether the tap was used up: true when it completed a line, false when the
    // line was already whole.
    EXPECT_TRUE(Box().CompleteOnTap());
    EXPECT_EQ(BoxLabel(), spanish);
    EXPECT_FALSE(Box().CompleteOnTap()) << "a whole line leaves the tap to the box's owner";
    EXPECT_EQ(speech.said().size(), 1u) << "completing the line does not say it again";

    Box().Hide();
    EXPECT_EQ(speech.stops(), 1);
    Box().Hide();
    EXPECT_EQ(speech.stops(), 1) << "a box already closed has nothing to stop";
}

TEST_F(PlayerLineTest, EachBoxThatClosesStopsOnlyItsOwnWords) {
    struct Case {
        const char* name;
        bool readAloud;
        bool panelClosesFirst;
        int stopsAfterFirstClose;
        int stopsAfterBoth;
    };
    // The panel speaks first and the box second. Closing the panel first stops nothing, since the
    // box spoke last; closing the box then makes one stop. In the other order the box makes the
    // only stop. With reading off there is none.
    const Case cases[] = {
        {"the first to speak closes first", true, true, 0, 1},
        {"the last to speak closes first", true, false, 1, 1},
        {"read aloud off", false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case takes up recording anew, so its counts start from zero.
        host::RecordingSpeech& heard = host::Speech::UseRecording();
        PlayerSettings::SetReadAloud(c.readAloud);
        LoadBoxes();
        ShowInPanel("A lamp.");
        Box().ShowText("Which tool?");
        EXPECT_EQ(heard.said().size(), c.readAloud ? 2u : 0u);

        // Two lambdas have different types, so both are held as std::function for the conditional
        // operator to choose between them.
        const std::function<void()> closePanel = [&] { TapAndSettle("UI/TextPanel"); };
        const std::function<void()> closeBox = [&] { Box().Hide(); };
        (c.panelClosesFirst ? closePanel : closeBox)();
        EXPECT_EQ(heard.stops(), c.stopsAfterFirstClose);
        (c.panelClosesFirst ? closeBox : closePanel)();
        EXPECT_EQ(heard.stops(), c.stopsAfterBoth);
    }
}

}  // namespace
