/*
 * Drives text fields the way a user would: taps, typed text and edit keys are queued on Input, and
 * a Step delivers them. The form's callbacks add lines to one journal, which shows what happened
 * and in which order. Carets are counted in characters while the text is UTF-8, so many inputs mix
 * one-byte and longer characters. The last test checks the UTF-8 helpers on their own, without a
 * form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/input/input.h"
#include "host/ui/graphic.h"
#include "host/ui/input_field.h"
#include "host/utf8.h"
#include "ui_support.h"

namespace {

using host::EditKey;
using host::Input;
using host::InputField;
using host::SceneObject;

// A sign-in form: an e-mail field, a password field limited to 8 characters, and a button, each
// with a background image that catches taps; the fields show their text in a label and have a
// placeholder.
class TextEntryTest : public testsupport::UiTest {
  protected:
    TextEntryTest() {
        canvas = MakeCanvas("Form");
        email = MakeField("Email", 100);
        password = MakeField("Password", 0);
        password->contentType = InputField::ContentType::Password;
        // Counted in characters, not bytes: "ñañañaña" just fits, though it takes 12 bytes.
        password->characterLimit = 8;
        auto* buttonRect = MakeRect(canvas, "Login", {200, 60}, {0, -100});
        buttonRect->gameObject()->AddComponent<host::Image>();
        auto* button = buttonRect->gameObject()->AddComponent<host::Button>();
        button->onClick.Add([this] { journal.push_back("login"); });
        Step();
    }

    InputField* MakeField(const std::string& name, float y) {
        auto* rect = MakeRect(canvas, name, {400, 60}, {0, y});
        rect->gameObject()->AddComponent<host::Image>();
        auto* field = rect->gameObject()->AddComponent<InputField>();
        auto* label =
            MakeRect(rect->gameObject(), "Text", {380, 50})->gameObject()->AddComponent<host::Text>();
        // The label lies over the field's background. With its raycast off, a tap goes through to
        // the image on the field itself.
        label->raycastTarget = false;
        auto* hint =
            MakeRect(rect->gameObject(), "Placeholder", {380, 50})->gameObject()->AddComponent<host::Text>();
        hint->raycastTarget = false;
        field->textComponent = label;
        field->placeholder = hint;
        // The name is copied into the callbacks because the reference does not outlive this call.
        // "Email=a", "Email done a" and "Email sent a" tell a change, the end of an edit and a
        // submit apart in the journal.
        field->onValueChanged.Add(
            [this, name](const std::string& text) { journal.push_back(name + "=" + text); });
        field->onEndEdit.Add(
            [this, name](const std::string& text) { journal.push_back(name + " done " + text); });
        field->onSubmit.Add(
            [this, name](const std::string& text) { journal.push_back(name + " sent " + text); });
        return field;
    }

    void Tap(const std::string& path) {
        // A failed ASSERT leaves only this helper, so the calling test still runs on after a tap
        // that found nothing.
        ASSERT_TRUE(Input::TapObject(path));
        Step();
    }
    void Type(const std::string& text) {
        Input::QueueText(text);
        Step();
    }
    void Press(std::initializer_list<EditKey> keys) {
        // The keys are queued together and handled in one step, in the order given.
        for (EditKey key : keys) Input::QueueKey(key);
        Step();
    }
    static std::string Label(const InputField* field) { return field->textComponent->text; }

    SceneObject* canvas;
    InputField* email;
    InputField* password;
};

TEST_F(TextEntryTest, ATapFocusesTheFieldAndTypingGoesInAtTheCaret) {
    // Text without a focused field is dropped, not kept: after the tap below, the field holds no
    // "lost".
    Type("lost");
    EXPECT_EQ(email->text(), "") << "nothing is typed into before a field is tapped";
    Tap("Form/Email");
    EXPECT_TRUE(email->isFocused());
    Type("ana@");
    Type("example.org");
    EXPECT_EQ(email->text(), "ana@example.org");
    EXPECT_EQ(Label(email), "ana@example.org");
    // 4 characters of "ana@" and 11 of "example.org".
    EXPECT_EQ(email->caretPosition(), 15u);
    // One change is reported per delivered text, not one per character.
    EXPECT_EQ(journal, (std::vector<std::string>{"Email=ana@", "Email=ana@example.org"}));
}

TEST_F(TextEntryTest, EditKeysMoveByCharacterAlsoOverMultiByteOnes) {
    struct Case {
        const char* name;
        const char* start;
        std::vector<EditKey> keys;
        const char* typed;
        const char* text;
        size_t caret;
    };
    // In the second case the caret starts at 5, two Lefts bring it to 3, and Backspace takes the
    // whole ñ, which leaves "seor" with the caret at 2. Working by bytes would leave half a letter
    // behind.
    const Case cases[] = {
        {"backspace at the end", "señor", {EditKey::Backspace}, "", "seño", 4},
        {"backspace over a two-byte letter",
         "señor",
         {EditKey::Left, EditKey::Left, EditKey::Backspace},
         "",
         "seor",
         2},
        {"delete before a four-byte one",
         "a😀b",
         {EditKey::Home, EditKey::Right, EditKey::Delete},
         "",
         "ab",
         1},
        {"home then type", "bc", {EditKey::Home}, "a", "abc", 1},
        {"end after moving", "ac", {EditKey::Left, EditKey::End}, "d", "acd", 3},
        {"left at the start stays", "x", {EditKey::Home, EditKey::Left, EditKey::Backspace}, "", "x", 0},
        {"right at the end stays", "x", {EditKey::Right, EditKey::Delete}, "", "x", 1},
        {"type in the middle", "ñu", {EditKey::Left}, "ß", "ñßu", 2},
    };
    Tap("Form/Email");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetText leaves the caret at the end, and the cases count on it: the first one removes
        // the r without moving. The field keeps its focus from one case to the next.
        email->SetText(c.start);
        for (EditKey key : c.keys) Input::QueueKey(key);
        // Queued after the keys, so the text goes in where they left the caret. It is empty in the
        // cases that are about keys alone.
        Input::QueueText(c.typed);
        Step();
        EXPECT_EQ(email->text(), c.text);
        EXPECT_EQ(email->caretPosition(), c.caret);
    }
}

TEST_F(TextEntryTest, TypedAndPastedTextKeepsToOneLineAndTheLimit) {
    Tap("Form/Password");
    // The last two bytes form U+0085, a control character outside ASCII, which must go like the
    // tab, the line break and the others.
    Type("pa\tss\n\x7f\x01\xc2\x85");
    EXPECT_EQ(password->text(), "pass") << "control characters are dropped";
    // The byte \xff never occurs in UTF-8. \xc3 opens a two-byte letter, but the w after it cannot
    // continue one, so only \xc3 goes and the w stays.
    Type("\xff\xc3word");
    EXPECT_EQ(password->text(), "password") << "broken sequences are dropped";
    Type("s");
    EXPECT_EQ(password->text(), "password") << "the limit holds";
    // Deleting the p leaves 7 of 8 characters and the caret at 0, so just one ¿ of the three gets
    // in, at the front.
    Press({EditKey::Home, EditKey::Delete});
    Type("¿¿¿");
    EXPECT_EQ(password->text(), "¿assword") << "a paste is cut to the room left";
    // The limit holds for text set by code too: 12 characters are cut to 8.
    password->SetText("ñañañañañaña");
    EXPECT_EQ(password->text(), "ñañañaña");
}

TEST_F(TextEntryTest, APasswordShowsADotPerCharacterAndThePlaceholderOnlyWhenEmpty) {
    EXPECT_TRUE(password->placeholder->enabled());
    Tap("Form/Password");
    Type("ñ1");
    EXPECT_EQ(Label(password), "\u2022\u2022");
    EXPECT_EQ(password->displayText(), "\u2022\u2022");
    // Unlike caretPosition, which counts characters, this is a byte offset into the shown text, so
    // it grows by the size of a dot and not by that of the hidden letter.
    EXPECT_EQ(password->displayCaret(), 2 * InputField::kPasswordDot.size());
    EXPECT_FALSE(password->placeholder->enabled());
    Press({EditKey::Backspace, EditKey::Backspace});
    EXPECT_EQ(Label(password), "");
    EXPECT_TRUE(password->placeholder->enabled());
    EXPECT_EQ(Label(email), "") << "the e-mail field shows its text as it is";
}

TEST_F(TextEntryTest, EnterTabAndTapsElsewhereEndTheEditAndOnlyEnterSendsIt) {
    Tap("Form/Email");
    Type("a");
    Press({EditKey::Tab});
    EXPECT_TRUE(password->isFocused()) << "Tab moves on";
    Type("p");
    Press({EditKey::Tab});
    EXPECT_TRUE(email->isFocused()) << "and round to the first field";
    Press({EditKey::Enter});
    EXPECT_EQ(InputField::Focused(), nullptr);
    Type("ignored");
    Tap("Form/Password");
    Tap("Form/Login");
    EXPECT_EQ(InputField::Focused(), nullptr);
    Tap("Form/Email");
    Input::QueueTap({5, 5});  // on no control at all
    Step();
    // Enter reports the end of the edit before it sends, and a tap on the button ends the
    // password's edit before the click arrives. An edit that changed nothing is still reported as
    // done.
    EXPECT_EQ(journal, (std::vector<std::string>{"Email=a", "Email done a", "Password=p", "Password done p",
                                                 "Email done a", "Email sent a", "Password done p", "login",
                                                 "Email done a"}));
}

TEST_F(TextEntryTest, OnlyAFieldThatTakesInputGetsTheFocusAndKeepsIt) {
    password->interactable = false;
    Tap("Form/Password");
    EXPECT_EQ(InputField::Focused(), nullptr);

    Tap("Form/Email");
    // With the password field off there is no other field to go to, and Tab does not come back to
    // the one it left.
    Press({EditKey::Tab});
    EXPECT_EQ(InputField::Focused(), nullptr) << "Tab skips a field that takes no input";

    Tap("Form/Email");
    email->gameObject()->SetActive(false);
    // The focus goes as soon as the object is hidden, without a step.
    EXPECT_EQ(InputField::Focused(), nullptr);
    email->gameObject()->SetActive(true);
    Type("x");
    EXPECT_EQ(email->text(), "") << "a field shown again waits for a tap";
}

TEST_F(TextEntryTest, InputIsDeliveredInTheOrderItCame) {
    // Input is called directly because the helpers step after each event. Here all five wait for a
    // single step; handling the taps ahead of the text would put "me" in the password field.
    Input::TapObject("Form/Email");
    Input::QueueText("me");
    Input::TapObject("Form/Password");
    Input::QueueText("secret");
    Input::QueueKey(EditKey::Enter);
    Step();
    EXPECT_EQ(email->text(), "me");
    EXPECT_EQ(password->text(), "secret");
    EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST(Utf8Test, CountsStepsAndCleansCodePoints) {
    const std::string text = "a\u00f1\u20ac\U0001F600";  // 1, 2, 3 and 4 bytes
    EXPECT_EQ(host::utf8::Length(text), 4u);
    // The characters start at bytes 0, 1, 3 and 6 of 10, so index 2 is at byte 3. An index past
    // the end gives the size, as below.
    EXPECT_EQ(host::utf8::OffsetOf(text, 2), 3u);
    EXPECT_EQ(host::utf8::OffsetOf(text, 9), text.size());
    EXPECT_EQ(host::utf8::Next(text, 1), 3u);
    EXPECT_EQ(host::utf8::Previous(text, text.size()), 6u);
    EXPECT_EQ(host::utf8::Previous(text, 0), 0u);
    std::u32string decoded;
    const std::string broken = text + "\xc0\xaf";
    // Decode moves the offset on by itself, past a broken byte too, or this loop would not end.
    // The two bad bytes give one U+FFFD each.
    for (size_t at = 0; at < broken.size();) decoded += host::utf8::Decode(broken, at);
    EXPECT_EQ(decoded, U"a\u00f1\u20ac\U0001F600\uFFFD\uFFFD");
    // Printable leaves out what Decode replaces, and drops control characters such as the tab as
    // well.
    const std::pair<std::string, std::string> cleaned[] = {
        {text, text},
        {"\xc0\xaf", ""},          // overlong slash
        {"\xed\xa0\x80", ""},      // a surrogate
        {"\xf4\x90\x80\x80", ""},  // past Unicode
        {"ab\xe2\x82", "ab"},      // cut short
        {"tab\there", "tabhere"},
    };
    for (const auto& [in, out] : cleaned) EXPECT_EQ(host::utf8::Printable(in), out) << in;
}

}  // namespace
