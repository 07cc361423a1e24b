/*
 * Drives two text fields in a real window and checks their text, the focus, the window's key
 * callbacks and the pixels drawn. Input comes in two ways: xdotool types through the X server, and
 * the Push helpers put SDL events straight into the queue. Either way nothing reaches a field
 * until Step runs a frame, so each test queues input, steps, and only then looks.
 */
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/time.h"
#include "host/ui/graphic.h"
#include "host/ui/input_field.h"
#include "windowed/window_fixture.h"

namespace testsupport {
namespace {

using host::Color;
using host::InputField;
using host::Rect;
using host::Vector2;

const char* const kTitle = "TextEntryWindowTest";
const Color kFieldColor{0.95f, 0.95f, 0.9f, 1};
// Where the fields are on the 1280x720 screen.
const Vector2 kEmailCentre{640, 460};
const Vector2 kPasswordCentre{640, 360};
// The field's rectangle from its lower corner: the centre less half of 400 by 60, so 640 - 200 =
// 440 and 460 - 30 = 430. It must follow the centres above and the size in AddField.
const Rect kEmailArea{440, 430, 400, 60};
const Rect kPasswordArea{440, 330, 400, 60};

// A sign-in form in the window: an e-mail field and a password field, each a light rectangle with
// a dark label in it.
class TextEntryWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the form
        // would be built with no window to show it.
        if (IsSkipped()) return;
        host::SceneObject* canvas = MakeCanvas("Form");
        email = AddField(canvas, "Email", kEmailCentre);
        password = AddField(canvas, "Password", kPasswordCentre);
        password->contentType = InputField::ContentType::Password;
        email->onEndEdit.Add([this](const std::string& text) { ended.push_back(text); });
        OpenWindow({.title = kTitle,
                    .onAdvanceKey = [this] { ++advances; },
                    .onCloseKey = [this] { ++closes; },
                    .onFocusKey = nullptr});
        Step();
    }

    InputField* AddField(host::SceneObject* canvas, const std::string& name, Vector2 centre) {
        // Positions count from the middle of the 1280x720 screen, so the e-mail field lands at (0,
        // 100) and the password field at (0, 0).
        auto* rect = MakeRect(canvas, name, {400, 60}, centre - Vector2{640, 360});
        rect->gameObject()->AddComponent<host::Image>()->color = kFieldColor;
        auto* field = rect->gameObject()->AddComponent<InputField>();
        auto* label =
            MakeRect(rect->gameObject(), "Text", {380, 50})->gameObject()->AddComponent<host::Text>();
        label->color = Color::black();
        label->fontSize = 32;
        label->alignment = host::TextAnchor::MiddleLeft;
        // The label covers most of the field; it lets clicks through to the field's own rectangle.
        label->raycastTarget = false;
        field->textComponent = label;
        return field;
    }

    // Types through the X server's keyboard, the way a player's keys reach the window.
    void TypeOnKeyboard(const std::string& text) {
        // Finds the window by its exact title and waits until it has the focus before typing. The
        // text sits in single quotes for the shell, so it must not contain one.
        const std::string command = std::string("xdotool search --sync --name '^") + kTitle +
                                    "$' windowfocus --sync type --delay 5 '" + text + "' 2>/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        Step(3);
    }

    void PushText(const char* text) const {
        SDL_Event event{};
        event.text.type = SDL_TEXTINPUT;
        event.text.windowID = SDL_GetWindowID(window->window());
        // The event holds a fixed buffer, and longer text is cut to fit it.
        SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    void PushKeyWith(SDL_Keycode key, Uint16 mod) const {
        SDL_Event event{};
        event.key.type = SDL_KEYDOWN;
        event.key.windowID = SDL_GetWindowID(window->window());
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    InputField* email = nullptr;
    InputField* password = nullptr;
    std::vector<std::string> ended;
    int advances = 0;
    int closes = 0;
};

TEST_F(TextEntryWindowTest, KeysTypeIntoTheClickedFieldAndSpaceAndEnterStopAdvancing) {
    PushKey(SDLK_SPACE);
    Step();
    EXPECT_EQ(advances, 1) << "with no field being typed into, Space advances";

    Click(kEmailCentre);
    Step(2);
    ASSERT_TRUE(email->isFocused());
    EXPECT_TRUE(SDL_IsTextInputActive()) << "text input is on while a field is typed into";
    TypeOnKeyboard("ana@example.org");
    EXPECT_EQ(email->text(), "ana@example.org");

    PushKey(SDLK_LEFT);
    PushKey(SDLK_BACKSPACE);
    PushKey(SDLK_SPACE);
    PushText(" ");
    PushKey(SDLK_HOME);
    PushKey(SDLK_DELETE);
    Step();
    EXPECT_EQ(email->text(), "na@example.o g");
    EXPECT_EQ(advances, 1) << "Space typed a space and did not advance";

    // The caret is still at the start after Delete, so the paste goes in front, and its line break
    // is dropped: "xy" and then the rest.
    SDL_SetClipboardText("x\ny");
    PushKeyWith(SDLK_v, KMOD_LCTRL);
    PushKey(SDLK_RETURN);
    Step();
    EXPECT_EQ(email->text(), "xyna@example.o g");
    // Comparing the whole list also shows that the edit ended just once.
    EXPECT_EQ(ended, std::vector<std::string>{"xyna@example.o g"});
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_EQ(advances, 1) << "Enter ended the edit and did not advance";
    Step();
    EXPECT_FALSE(SDL_IsTextInputActive()) << "text input is off again";
}

TEST_F(TextEntryWindowTest, EscapeStillClosesWhileAFieldIsTypedInto) {
    Click(kEmailCentre);
    Step(2);
    ASSERT_TRUE(email->isFocused());
    PushKey(SDLK_ESCAPE);
    Step();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(email->text(), "");
}

TEST_F(TextEntryWindowTest, APasswordShowsDotsAndTheFieldBeingTypedIntoABlinkingCaret) {
    Click(kEmailCentre);
    Step(2);
    // All of this is handled in one step, in the order it was queued: the first text goes to the
    // e-mail field, Tab moves the focus, and the second goes to the password.
    PushText("ana");
    PushKey(SDLK_TAB);
    PushText("hunter2");
    Step();
    ASSERT_TRUE(password->isFocused());
    EXPECT_EQ(password->text(), "hunter2");

    // Steps are 0.1 s: at 0.6 s into a second the caret is off, at 1.1 s it is on.
    while (std::fmod(host::Time::unscaledTime(), 1.0f) < 0.55f) Step();
    const Picture off = Screenshot("caret_off.png");
    // Five steps are half a second, which carries the blink from its dark half to its lit one.
    Step(5);
    const Picture on = Screenshot("caret_on.png");
    ASSERT_TRUE(off && on);
    // The field is nearly white and the label black, so pixels darker than 80 are letters, dots or
    // caret.
    const int emailInk = on.CountDarkerThan(kEmailArea, 80);
    EXPECT_GT(emailInk, 50) << "the e-mail's letters";
    EXPECT_EQ(off.CountDarkerThan(kEmailArea, 80), emailInk) << "no caret in the field left behind";
    const int dots = off.CountDarkerThan(kPasswordArea, 80);
    // Seven characters were typed; this asks for more than 20 dark pixels a dot, 140 in all.
    EXPECT_GT(dots, 7 * 20) << "seven dots";
    EXPECT_GT(on.CountDarkerThan(kPasswordArea, 80), dots + 20) << "the caret after them";
}

}  // namespace
}  // namespace testsupport
