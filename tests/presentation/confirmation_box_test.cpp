/*
 * Plays a yes-or-no question the way a player meets it, with taps on a small scene and a journal
 * of which actions ran. Load builds the scene from JSON, with or without something to lose, and
 * must come before Ask, which opens the question and lets the scene settle. The tests then tap the
 * answers or the button behind the box, and read the journal after each step to see what got
 * through.
 */
#include <gtest/gtest.h>

#include <string>

#include "presentation/confirmation_box.h"
#include "presentation_world.h"

using presentationtest::Call;
using presentationtest::Strings;

namespace {

// A screen with a button behind the question ("UI/Behind", journaled as "behind"), the question
// box over the whole screen ("UI/Box", its answers "UI/Box/Yes" and "UI/Box/No", journaled as
// "confirmed") and the object whose presence means there is something to lose ("Saved").
class ConfirmationBoxTest : public presentationtest::PresentationWorld {
  protected:
    // The flag changes only whether "Saved" is active. The object exists either way, so the box's
    // askWhileActive reference resolves in both cases.
    void Load(bool somethingToLose) {
        const std::string box = "UI/Box";
        // The raw strings join into one JSON text, with the calls and answers spliced in between.
        // The box starts at alpha 0 with its tween disabled, so it stays unseen until asked. At
        // 1280 by 720 it covers the button behind it, which is what lets it catch taps there.
        const std::string ui = R"({"name": "UI", "components": [{"type": "Canvas"}], "children": [
            {"name": "Behind", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [200, 80]}},
                {"type": "Image"},
                {"type": "Button", "fields": {"onClick": [)" +
                               Call("Journal", "ChannelLog", "Heard", "\"behind\"") + R"(]}}]},
            {"name": "Box", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [1280, 720]}},
                {"type": "CanvasGroup", "fields": {"alpha": 0}},
                {"type": "DisableWhileInvisible"},
                {"type": "TweenAlpha", "enabled": false, "fields": {"from": 0, "to": 1, "duration": 0.2}},
                {"type": "Image"},
                {"type": "ConfirmationBox", "fields": {
                    "showTween": {"object": "UI/Box", "component": "TweenAlpha"},
                    "askWhileActive": {"object": "Saved"},
                    "onConfirmed": [)" +
                               Call("Journal", "ChannelLog", "Heard", "\"confirmed\"") + R"(]}}],
             "children": [)" + Answer("Yes", 200, "Confirm") +
                               ",\n" + Answer("No", 400, "Cancel") + "]}]}";
        const std::string saved =
            R"({"name": "Saved", "active": )" + std::string(somethingToLose ? "true" : "false") + "}";
        const std::string journal =
            R"({"name": "Journal", "components": [{"type": "ChannelLog", "fields": {"tag": "heard"}}]})";
        LoadScene("Question", ui + ",\n" + saved + ",\n" + journal);
        Settle();
    }

    // The answers stand at x 200 and 400 and are 150 wide, which leaves 50 between them, so a tap
    // on one cannot hit the other. The operation is the ConfirmationBox method its click calls.
    static std::string Answer(const std::string& name, int x, const std::string& operation) {
        return R"({"name": ")" + name + R"(", "components": [
            {"type": "RectTransform", "fields": {"anchoredPosition": [)" +
               std::to_string(x) + R"(, -200], "sizeDelta": [150, 60]}},
            {"type": "Image"},
            {"type": "Button", "fields": {"onClick": [)" +
               Call("UI/Box", "ConfirmationBox", operation) + "]}}]}";
    }

    ConfirmationBox& Box() { return *Get<ConfirmationBox>("UI/Box"); }
    void Ask() {
        Box().Ask();
        // The fade takes 0.2 seconds, so alpha is read only once the scene has settled.
        Settle();
    }
};

TEST_F(ConfirmationBoxTest, WithNothingToLoseItGoesStraightOn) {
    Load(false);
    Ask();
    // The action ran from Ask itself, with no answer given.
    EXPECT_EQ(TakeJournal(), Strings{"heard confirmed"});
    EXPECT_FALSE(Box().asking());
    EXPECT_EQ(Alpha("UI/Box"), 0);
    // The box is still over the button but invisible, and must let the tap through.
    TapAndSettle("UI/Behind");
    EXPECT_EQ(TakeJournal(), Strings{"heard behind"});
}

TEST_F(ConfirmationBoxTest, WhileItAsksTapsBehindItAreCaughtAndOnlyYesGoesOn) {
    Load(true);
    Ask();
    EXPECT_TRUE(Box().asking());
    EXPECT_EQ(Alpha("UI/Box"), 1);
    TapAndSettle("UI/Behind");
    EXPECT_EQ(TakeJournal(), Strings{}) << "the tap behind the box went through";

    TapAndSettle("UI/Box/No");
    // No closes the box without running the confirmed action.
    EXPECT_EQ(TakeJournal(), Strings{});
    EXPECT_EQ(Alpha("UI/Box"), 0);
    TapAndSettle("UI/Behind");
    EXPECT_EQ(TakeJournal(), Strings{"heard behind"});

    // An earlier No must not keep the box from asking again.
    Ask();
    TapAndSettle("UI/Box/Yes");
    EXPECT_EQ(TakeJournal(), Strings{"heard confirmed"});
    EXPECT_EQ(Alpha("UI/Box"), 0);
    // A second yes after the box has gone asks nothing and does nothing.
    Box().Confirm();
    EXPECT_EQ(TakeJournal(), Strings{});
}

}  // namespace
