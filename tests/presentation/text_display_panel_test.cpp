/*
 * Checks what the player sees and what the quest side hears when dialogues, loose texts and
 * pictures pass through the text and image panels. Most tests write their dialogue files, load the
 * panel scene, raise a channel with a string payload and let the scene's listeners hand it to a
 * panel. Taps go through the UI, and what the panels raise in answer lands in the shared journal
 * in the order raised. Dialogue files must be written before the scene loads, since loading is
 * what reads them. Time moves only when a test steps frames, so text can be checked at once but
 * fades and pauses need a settle.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/render/renderer.h"
#include "host/translation.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "presentation/simple_text_box.h"
#include "presentation/text_display_panel.h"
#include "presentation/ui_manager.h"
#include "presentation_world.h"
#include "story/game_events.h"

using host::LogLevel;
using presentationtest::Strings;

namespace {

// The text and image panels in a scene of their own, driven through the channels the quest
// manager and the room raise, and tapped through the UI.
class TextPanelTest : public presentationtest::PresentationWorld {
  protected:
    // The pictures must exist before a test shows them: "lamp" is for the image window, "happy"
    // for the player's look. The look "orrin" comes from the base fixture.
    TextPanelTest() {
        WritePicture("Images/lamp");
        WritePicture("Images/CharacterStates/happy");
    }

    // The panel scene, loaded afresh on every call (the dialogue files read again).
    // `extra` objects go before the journals.
    void LoadPanels(std::string_view delay = "0.1", const std::string& extra = "") {
        using namespace presentationtest;
        // The journals stay last because the latest listener hears a raise first. `extra` is
        // joined straight onto them, so it must be empty or end with its own comma. On a second
        // call in the same test the scene file is not rewritten, so a new `delay` or `extra` would
        // have no effect.
        LoadScene("Panels", UiManager(delay) + ",\n" + Player() + ",\n" + PanelUi() + ",\n" +
                                PanelListeners() + ",\n" + extra + PanelJournals());
        Settle();
        // Drops whatever was raised while loading, so a test's journal starts with its own first
        // action.
        journal.clear();
    }

    // Goes through the same asset the scene's listeners are wired to, and the listeners have run
    // when this returns. The assets are loaded along with the scene, so load one first; the
    // channel must be one that carries a string, which "PreventInteraction" does not.
    void Raise(std::string_view channel, const std::string& payload) {
        host::AssetRegistry::Instance().Find<StringGameEvent>(channel)->Raise(payload);
    }
    void StartDialogue(const std::string& id) { Raise("ShowDialogue", id); }
    void ShowText(const std::string& text) { Raise("ShowText", text); }

    // Expects the panel scene to be loaded: a missing object would give a null pointer here, not a
    // failed expectation.
    std::string Label() const { return Get<host::Text>("UI/TextPanel/Label")->text; }
    // The icons and the hint start inactive, and a plain lookup finds active objects only, so
    // these go through the parent.
    bool MoreIcon() const { return Visible("UI/TextPanel", "MoreTextIcon"); }
    bool CompleteIcon() const { return Visible("UI/TextPanel", "DialogueCompleteIcon"); }
    bool TapHint() const { return Visible("UI/TextPanel", "TapToContinue"); }
    // The reference belongs to the scene now loaded. Fetch it again after another LoadPanels,
    // which starts the scene afresh.
    TextDisplayPanel& Box() const { return *Get<TextDisplayPanel>("UI/TextPanel"); }
    ImageDisplayPanel& Picture() const { return *Get<ImageDisplayPanel>("UI/ImagePanel"); }
    std::string PictureName() const { return Get<host::Image>("UI/ImagePanel/Window")->sprite.name(); }
    host::Vector2 WindowPosition() const {
        return Get<host::RectTransform>("UI/ImagePanel/Window")->anchoredPosition;
    }
    // The markers Left, Center and Right stand at x = -400, 0 and 400. Comparing with the marker
    // rather than with numbers keeps the tests valid when the layout moves.
    host::Vector2 PositionOf(std::string_view marker) const {
        return Get<host::RectTransform>("UI/ImagePanel/" + std::string(marker))->anchoredPosition;
    }
    std::string PlayerLook() const { return Get<host::MeshRenderer>("Player")->material.mainTexture.name(); }
};

// Loading already ran 20 frames of 0.05 s, a full second, so this also shows that neither 0.2 s
// fade starts by itself.
TEST_F(TextPanelTest, TheBoxStartsOffScreenAndClosed) {
    LoadPanels();

    EXPECT_FALSE(Box().open);
    EXPECT_FALSE(Picture().open);
    EXPECT_EQ(Alpha("UI/TextPanel"), 0);
    EXPECT_EQ(Alpha("UI/ImagePanel"), 0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TextPanelTest, AThreeLineDialogueWithARightPositionedPicture) {
    WriteDialogues("intro", "Intro", R"([{"id": "wake", "lines":
        ["Good morning.", "showImage|positionRight|lamp", "The lamp is on."]}])");
    LoadPanels();

    StartDialogue("Intro|wake");
    Settle();
    EXPECT_EQ(TakeJournal(), Strings{"prevent"});
    EXPECT_EQ(Label(), "Good morning.");
    EXPECT_TRUE(MoreIcon());
    EXPECT_FALSE(CompleteIcon());
    EXPECT_EQ(Alpha("UI/TextPanel"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Starting Intro|wake"));

    // The command line shows the picture at the right and steps on at once.
    TapAndSettle("UI/TextPanel");
    // The first dialogClick is the player's tap, "prevent" comes from the picture opening, and the
    // second dialogClick is the command line stepping on without a tap. The box was open already,
    // so it adds no "prevent" of its own.
    EXPECT_EQ(TakeJournal(), (Strings{"trigger dialogClick", "prevent", "trigger dialogClick"}));
    EXPECT_EQ(PictureName(), "lamp");
    EXPECT_EQ(WindowPosition(), PositionOf("Right"));
    EXPECT_EQ(Alpha("UI/ImagePanel"), 1);
    EXPECT_EQ(Label(), "The lamp is on.");
    EXPECT_FALSE(MoreIcon());
    EXPECT_TRUE(CompleteIcon());
    EXPECT_EQ(Alpha("UI/TextPanel"), 1);

    TapAndSettle("UI/TextPanel");
    // The second "allow" belongs to the picture, which closes together with the dialogue. A
    // dialogue that ends with no picture open gives just one, as the next test shows.
    EXPECT_EQ(TakeJournal(),
              (Strings{"allow", "trigger dialogClick", "allow", "trigger dialogueCompleted", "closed"}));
    EXPECT_EQ(Alpha("UI/TextPanel"), 0);
    EXPECT_EQ(Alpha("UI/ImagePanel"), 0);
    EXPECT_FALSE(Box().open);
    EXPECT_FALSE(Picture().open);
    EXPECT_EQ(Box().currentDialogue, nullptr);

    // A tap on the closed box changes nothing.
    TapAndSettle("UI/TextPanel");
    EXPECT_TRUE(journal.empty());
}

TEST_F(TextPanelTest, ADialogueStartedBeforeThePanelsFirstFrameStaysOpenAndFreesTheRoom) {
    WriteDialogues("intro", "Intro", R"([{"id": "wake", "lines": ["Good morning."]}])");
    // The scene's own first raise comes before the panel's first frame.
    const auto early =
        host::SceneManager::sceneLoaded().Add([this](host::Scene&) { StartDialogue("Intro|wake"); });
    // The handler starts the dialogue inside this call, and the second that follows gives the
    // panel's first frames every chance to close the box again. Anything the early start raised is
    // cleared from the journal here.
    LoadPanels();
    // The handler captures this test while the event is reached through a static call, so it is
    // taken off as soon as the scene is up.
    host::SceneManager::sceneLoaded().Remove(early);

    EXPECT_TRUE(Box().open);
    EXPECT_EQ(Label(), "Good morning.");
    EXPECT_EQ(Alpha("UI/TextPanel"), 1);

    TapAndSettle("UI/TextPanel");
    EXPECT_EQ(TakeJournal(),
              (Strings{"allow", "trigger dialogClick", "trigger dialogueCompleted", "closed"}));
    EXPECT_FALSE(Box().open);
}

TEST_F(TextPanelTest, ASetCharStateOneLinerChangesThePlayerAndFinishesWithoutOpening) {
    WriteDialogues("intro", "Intro", R"([{"id": "smile", "lines": ["setCharState|happy"]}])");
    LoadPanels();

    StartDialogue("Intro|smile");
    Settle();

    EXPECT_EQ(PlayerLook(), "happy");
    // With no line to show, the box never opens, so there is neither "prevent" nor "allow". The
    // quest still hears the step and the completion.
    EXPECT_EQ(journal, (Strings{"trigger dialogClick", "trigger dialogueCompleted", "closed"}));
    EXPECT_FALSE(Box().open);
    EXPECT_EQ(Alpha("UI/TextPanel"), 0);
    EXPECT_EQ(Box().currentDialogue, nullptr);
}

// Unlike a command in the middle of a dialogue, which steps on, these have no next line to go to,
// so the box shows the text itself.
TEST_F(TextPanelTest, ImageCommandsInFreeTextsAndOnLastLinesAlsoShowTheirText) {
    struct Case {
        std::string name;
        bool pictureBefore;
        std::string lineBefore;  // the dialogue's line before the command; none for a free text
        std::string text;
        std::string label;
        bool pictureAfter;
        std::string position;
    };
    // Only a leading "showImage|" is cut from the label: "showImage|positionLeft|lamp" leaves
    // "positionLeft|lamp". "hideImage" also works in the middle of a text and stays in the label.
    // Without a position word the picture goes to Center.
    const Case cases[] = {
        {"free showImage", false, "", "showImage|positionLeft|lamp", "positionLeft|lamp", true, "Left"},
        {"last-line showImage", false, "Hello.", "showImage|lamp", "lamp", true, "Center"},
        {"right wins over left", false, "", "showImage|positionLeft|positionRight|lamp",
         "positionLeft|positionRight|lamp", true, "Right"},
        {"free hideImage", true, "", "hideImage", "hideImage", false, ""},
        {"last-line hideImage", true, "Hello.", "Bye. hideImage", "Bye. hideImage", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = c.lineBefore.empty() ? "" : "\"" + c.lineBefore + "\", ";
        WriteDialogues("cases", "none", R"([{"id": "case", "lines": [)" + before + "\"" + c.text + "\"]}]");
        // Each case overwrites the same dialogue file, and this call reads it again. It also gives
        // a fresh scene, so no box or picture is left open from the case before.
        LoadPanels();
        // The hideImage cases need a picture on screen, or its absence afterwards would prove
        // nothing.
        if (c.pictureBefore) Raise("ShowImage", "lamp");

        if (c.lineBefore.empty()) {
            ShowText(c.text);
        } else {
            // A bare id is looked up in quest "none", the quest the file above is written under.
            StartDialogue("case");
            Settle();
            TapAndSettle("UI/TextPanel");
        }
        Settle();

        EXPECT_EQ(Label(), c.label);
        EXPECT_TRUE(Box().open);
        EXPECT_TRUE(CompleteIcon());
        EXPECT_FALSE(MoreIcon());
        EXPECT_EQ(Picture().open, c.pictureAfter);
        EXPECT_EQ(Alpha("UI/ImagePanel"), c.pictureAfter ? 1 : 0);
        if (c.pictureAfter) {
            EXPECT_EQ(WindowPosition(), PositionOf(c.position));
            EXPECT_EQ(PictureName(), "lamp");
        }
    }
}

TEST_F(TextPanelTest, AFreeSetCharStateTextOnlyChangesThePlayer) {
    LoadPanels();
    ASSERT_EQ(PlayerLook(), "orrin");

    ShowText("setCharState|happy");
    Settle();

    EXPECT_EQ(PlayerLook(), "happy");
    // A free text is no dialogue, so no dialogClick or completion goes out, unlike the same
    // command as a dialogue line.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(Box().open);

    ShowText("setCharState|default");
    EXPECT_EQ(PlayerLook(), "orrin");
}

TEST_F(TextPanelTest, ASetCharStateLineWithoutAPlayerStillStepsOn) {
    WriteDialogues("intro", "none", R"([{"id": "look", "lines": ["setCharState|happy", "Hm."]}])");
    using namespace presentationtest;
    // A scene name of its own is needed, because a name already loaded in this test would keep its
    // old objects, the player included.
    LoadScene("NoPlayer",
              UiManager("0.1") + ",\n" + PanelUi() + ",\n" + PanelListeners() + ",\n" + PanelJournals());
    Settle();
    journal.clear();

    StartDialogue("look");

    EXPECT_EQ(Label(), "Hm.");
    // The command's step sends dialogClick first; "prevent" follows when "Hm." opens the box. Both
    // happen within the raise, with no frame run.
    EXPECT_EQ(journal, (Strings{"trigger dialogClick", "prevent"}));
}

TEST_F(TextPanelTest, TheTapHintShowsWithItsTextAndGoesWithTheNextPlainText) {
    LoadPanels();

    ShowText("showTapHint|Tap the lamp to switch it on.");
    EXPECT_EQ(Label(), "Tap the lamp to switch it on.");
    EXPECT_TRUE(TapHint());
    EXPECT_TRUE(CompleteIcon());

    ShowText("It is on.");
    EXPECT_EQ(Label(), "It is on.");
    EXPECT_FALSE(TapHint());
}

TEST_F(TextPanelTest, AChangeOfLanguageShowsFromTheNextLine) {
    WriteFile("Texts/Spanish.json", R"({"texts": {"Good morning.": "Buenos días.", "The lamp is on.":
        "La lámpara está encendida.", "A lamp.": "Una lámpara."}})");
    // The catalogue has to be loaded after the Spanish file is written and before the switch of
    // language, or the labels would stay English.
    ASSERT_TRUE(host::Translation::LoadCatalogue());
    WriteDialogues("intro", "Intro", R"([{"id": "wake", "lines": ["Good morning.", "The lamp is on."]}])");
    LoadPanels();

    StartDialogue("Intro|wake");
    Settle();
    EXPECT_EQ(Label(), "Good morning.");
    host::Translation::SetLanguage(host::Translation::kSpanish);
    Settle();
    EXPECT_EQ(Label(), "Good morning.") << "the line on screen stays as it was";
    TapAndSettle("UI/TextPanel");
    EXPECT_EQ(Label(), "La lámpara está encendida.");
    EXPECT_EQ(Box().currentDialogue->lines[1], "The lamp is on.") << "the dialogue itself stays English";
    TapAndSettle("UI/TextPanel");

    ShowText("A lamp.");
    Settle();
    EXPECT_EQ(Label(), "Una lámpara.") << "a text sent to the box is shown in the game's language too";
    // The language is set through a static call and not on this fixture, so the test puts English
    // back itself.
    host::Translation::SetLanguage(host::Translation::kEnglish);
}

TEST_F(TextPanelTest, ASingleTextIsDismissedByOneTap) {
    LoadPanels();

    ShowText("A lamp.");
    Settle();
    EXPECT_EQ(TakeJournal(), Strings{"prevent"});
    EXPECT_TRUE(Box().open);

    TapAndSettle("UI/TextPanel");
    // Same as the end of a dialogue but without dialogueCompleted, which a loose text does not
    // send.
    EXPECT_EQ(TakeJournal(), (Strings{"allow", "trigger dialogClick", "closed"}));
    EXPECT_FALSE(Box().open);
    EXPECT_EQ(Alpha("UI/TextPanel"), 0);
}

TEST_F(TextPanelTest, DialogueIdsNameTheirQuestAndNoneIsNotNone) {
    WriteDialogues("lower", "none", R"([{"id": "hello", "lines": ["filed under none"]}])");
    WriteDialogues("upper", "None", R"([{"id": "hello", "lines": ["filed under None"]}])");
    WriteDialogues("intro", "Intro", R"([{"id": "hello", "lines": ["filed under Intro"]}])");
    LoadPanels();

    struct Case {
        std::string id;
        std::string label;
    };
    // The first part names the quest, the second the dialogue, and a third is ignored. Quest names
    // are case-sensitive: "hello" finds "none", while "None|hello" finds the other file. Each
    // start replaces the dialogue still running, so no taps are needed between cases.
    const Case cases[] = {
        {"hello", "filed under none"},
        {"None|hello", "filed under None"},
        {"Intro|hello|ignored", "filed under Intro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        StartDialogue(c.id);
        EXPECT_EQ(Label(), c.label);
    }
}

TEST_F(TextPanelTest, AMissingDialogueShowsNothingAndNamesItInAWarning) {
    WriteDialogues("upper", "None", R"([{"id": "hello", "lines": ["filed under None"]}])");
    WriteDialogues("intro", "Intro", R"([{"id": "wake", "lines": ["One.", "Two."]}])");
    LoadPanels();
    StartDialogue("Intro|wake");
    journal.clear();

    // A bare id is looked up in quest "none", whatever other quests file under that id.
    StartDialogue("hello");

    EXPECT_TRUE(log.Contains(LogLevel::Info, "Starting hello"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Dialogue not found: none|hello"));
    EXPECT_EQ(Label(), "One.");
    EXPECT_TRUE(journal.empty());
    // The dialogue in progress is dropped all the same: the next tap dismisses the box.
    EXPECT_EQ(Box().currentDialogue, nullptr);
    Settle();
    TapAndSettle("UI/TextPanel");
    // No dialogueCompleted here: the running dialogue was dropped, not finished, so its quest must
    // not count it as done.
    EXPECT_EQ(journal, (Strings{"allow", "trigger dialogClick", "closed"}));
}

// A quest answering "dialogClick" with a dialogue: the same one again starts over at its first line;
// one that does not exist takes the running one away and the box closes.
struct AnswerCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string answer;
    std::string label;
    bool open;
    Strings journal;
};

class DialogClickAnswerTest : public TextPanelTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(DialogClickAnswerTest, ADialogueStartedByTheTapsOwnTriggerHasTheBox) {
    const AnswerCase& c = GetParam();
    using presentationtest::Call;
    WriteDialogues("intro", "Intro", R"([{"id": "wake", "lines": ["One.", "Two.", "Three."]}])");
    // The listener answers every quest trigger with the fixed id, which takes the place of the
    // payload: the channel carries "dialogClick", the panel gets "Intro|wake".
    LoadPanels(
        "0.1",
        presentationtest::Listener(
            "QuestTrigger", "stringResponse",
            "[" + Call("UI/TextPanel", "TextDisplayPanel", "StartDialogue", "\"" + c.answer + "\"") + "]") +
            ",\n");
    StartDialogue("Intro|wake");
    Settle();
    journal.clear();

    TapAndSettle("UI/TextPanel");

    // "One." in both cases means the tap did not go on to "Two." after its trigger had replaced or
    // removed the dialogue.
    EXPECT_EQ(Label(), c.label);
    EXPECT_EQ(Box().open, c.open);
    EXPECT_EQ(journal, c.journal);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DialogClickAnswerTest,
    testing::Values(AnswerCase{"TheSameAgain", "Intro|wake", "One.", true, {"trigger dialogClick"}},
                    AnswerCase{"OneThatDoesNotExist",
                               "Intro|missing",
                               "One.",
                               false,
                               {"trigger dialogClick", "allow", "closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextPanelTest, TapsDuringTheInteractionPauseAreDropped) {
    WriteDialogues("count", "none", R"([{"id": "count", "lines": ["One.", "Two.", "Three.", "Four."]}])");
    LoadPanels("0.5");
    StartDialogue("count");

    Tap("UI/TextPanel");
    EXPECT_EQ(Label(), "Two.");

    Step(3, kFrame);
    Tap("UI/TextPanel");  // 0.2 s after the accepted one
    EXPECT_EQ(Label(), "Two.");

    // These 7 frames and the tap's own make 12 since the accepted tap, or 0.6 s, past the 0.5 s
    // pause. Only 0.4 s have passed since the dropped tap, so a dropped tap must not restart the
    // pause.
    Step(7, kFrame);
    Tap("UI/TextPanel");  // 0.6 s after it
    EXPECT_EQ(Label(), "Three.");
}

TEST_F(TextPanelTest, ATapOnTheClosedBoxStillRestartsThePause) {
    LoadPanels("0.5");
    UIManager& ui = *Get<UIManager>("UIManager");
    ASSERT_TRUE(ui.canInteract);

    Tap("UI/TextPanel");

    EXPECT_FALSE(ui.canInteract);
    EXPECT_TRUE(journal.empty());
    // 11 frames of 0.05 s are 0.55 s, the first whole frame clearly past the 0.5 s pause.
    Step(11, kFrame);
    EXPECT_TRUE(ui.canInteract);
}

TEST_F(TextPanelTest, SwitchingTheUiManagerOffAndOnDuringAPauseEndsThePause) {
    LoadPanels("0.5");
    ShowText("Hello.");
    // Taken while the object is active, since a lookup by path would not find it once switched
    // off.
    UIManager& ui = *Get<UIManager>("UIManager");
    Tap("UI/TextPanel");
    ASSERT_FALSE(ui.canInteract);

    ui.gameObject()->SetActive(false);
    ui.gameObject()->SetActive(true);
    // This adds 0.55 s, longer than the pause, so the check holds whether the pause ends at the
    // switch or runs out afterwards. What must not happen is that it lasts for good and every
    // later tap is dropped.
    Step(11, kFrame);

    EXPECT_TRUE(ui.canInteract);
    ShowText("Again.");
    Tap("UI/TextPanel");
    EXPECT_FALSE(Box().open) << "the next tap is taken";
}

TEST_F(TextPanelTest, TappingThePictureAwayHidesItAndSendsImageClick) {
    LoadPanels();
    // The channel's payload has no "showImage|" in front; that word only marks a command inside a
    // text.
    Raise("ShowImage", "positionRight|lamp");
    Settle();
    EXPECT_EQ(TakeJournal(), Strings{"prevent"});
    int closed = 0;
    Picture().onCloseCallback = [&closed] { ++closed; };

    TapAndSettle("UI/ImagePanel/Window");

    EXPECT_EQ(TakeJournal(), (Strings{"allow", "trigger imageClick"}));
    // Exactly one call over the whole second, so neither the tap nor the end of the fade reports
    // the closing twice.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Alpha("UI/ImagePanel"), 0);
}

TEST_F(TextPanelTest, TheSimpleTextBoxShowsItsTextAndHides) {
    // This box needs no UI manager, channels or listeners: the test calls it directly. It starts
    // at alpha 0, and the 0.2 s fade takes 4 frames, well within a settle.
    LoadScene("Quiz", R"({"name": "Box", "components": [
        {"type": "CanvasGroup", "fields": {"alpha": 0}},
        {"type": "TweenAlpha", "enabled": false, "fields": {"from": 0, "to": 1, "duration": 0.2}},
        {"type": "SimpleTextBox", "fields": {"label": {"object": "Box/Label"},
            "showTween": {"object": "Box", "component": "TweenAlpha"}}}],
     "children": [{"name": "Label", "components": [{"type": "Text"}]}]})");
    auto& box = *Get<SimpleTextBox>("Box");

    box.ShowText("Which tool cuts bread?");
    Settle();
    EXPECT_EQ(Get<host::Text>("Box/Label")->text, "Which tool cuts bread?");
    EXPECT_EQ(Alpha("Box"), 1);

    box.Hide();
    Settle();
    EXPECT_EQ(Alpha("Box"), 0);
}

}  // namespace
