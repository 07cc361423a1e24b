/*
 * Plays the knife puzzle from launch to removal in a room with a loader and the story's text box.
 * Pressing a card stores its index and raises that card's response; closing the text box is what
 * judges the stored index. A right answer raises MinigameFinished, on which the loader sends the
 * completion triggers and removes the puzzle after its delay. With a response delay there is a
 * beat between press and text, and some tests press or close within it. Solving can also raise the
 * stored minigame count, which may earn an achievement.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/asset_registry.h"
#include "host/math.h"
#include "host/settings.h"
#include "host/ui/graphic.h"
#include "minigame_world.h"
#include "minigames/knife_minigame.h"
#include "presentation/text_display_panel.h"
#include "story/achievement_manager.h"

namespace {

using host::Settings;
using minigametest::KnifeSpec;
using minigametest::Strings;

// InfoCount compares whole lines, so this has to match the logged text letter for letter.
const std::string kPressLogged = "Interacted wtih button";

// A knife puzzle launched in the room through the loader, answered through its buttons, with its
// responses shown in the story's text box and closed by tapping it.
class KnifeTest : public minigametest::MinigameWorld {
  protected:
    void SetUp() override { LoadRoom(); }

    // The template has to be on disk before the launch, because the loader reads it then. A failed
    // ASSERT in here leaves this helper but not the calling test.
    void Open(const KnifeSpec& knife) {
        WriteTemplate(knife.name, minigametest::KnifeTemplate(knife));
        Launch(knife.name);
        Settle();
        ASSERT_TRUE(Shown(knife.name)) << Errors();
    }
    void Press(const KnifeSpec& knife, int answer) {
        TapAndSettle(knife.name + "/Answer" + std::to_string(answer));
    }
    // The tap closes the panel, and that close reaches the puzzle as TextBoxClosed, so this is the
    // step that judges the last press.
    void CloseBox() { TapAndSettle("UI/TextPanel"); }
    // The correct answer, then the close of its response.
    void Solve(const KnifeSpec& knife) {
        Press(knife, knife.correctIndex);
        CloseBox();
    }

    TextDisplayPanel& Box() const { return *Get<TextDisplayPanel>("UI/TextPanel"); }
    std::string BoxText() const { return Get<host::Text>("UI/TextPanel/Label")->text; }
};

TEST_F(KnifeTest, AWrongAnswerShowsItsResponseAndOnlyTheRightOneSolvesThePuzzle) {
    KnifeSpec knife;
    // Two seconds outlast the settling after the close, so the solved puzzle can still be looked
    // at and pressed before it goes.
    knife.destructionDelay = 2;
    Open(knife);
    EXPECT_EQ(JournalOf({"prevent"}), Strings{"prevent"});
    EXPECT_TRUE(RoomLocked());

    Press(knife, 1);
    EXPECT_TRUE(Box().open);
    EXPECT_EQ(BoxText(), "response 1");
    CloseBox();
    EXPECT_FALSE(Box().open);
    EXPECT_TRUE(Get<KnifeMinigame>("Knife")->canInteract);
    EXPECT_TRUE(JournalOf({"finished"}).empty());

    Press(knife, 2);
    EXPECT_EQ(BoxText(), "response 2");
    // Cleared so that the lines checked next come from the close alone.
    journal.clear();
    CloseBox();
    ASSERT_TRUE(Shown("Knife")) << "removed before its delay";
    EXPECT_FALSE(Get<KnifeMinigame>("Knife")->canInteract);
    EXPECT_EQ(JournalOf({"finished", "removing"}), (Strings{"finished", "removing Knife"}));
    EXPECT_EQ(Triggers(), (Strings{"KnifeCompleted", "AnyMinigameCompleted"}));

    // Solved for good: a press is logged and shows nothing.
    Press(knife, 1);
    EXPECT_FALSE(Box().open);
    EXPECT_EQ(BoxText(), "response 2");
    // Two presses before the solve and one after it: a press is logged even when the puzzle no
    // longer takes it.
    EXPECT_EQ(InfoCount(kPressLogged), 3);

    // 40 frames of 0.05 s make the full 2 s of the delay, on top of what has already passed.
    Step(40, kFrame);
    EXPECT_FALSE(Shown("Knife"));
    EXPECT_FALSE(RoomLocked());
    EXPECT_EQ(Settings::GetInt("completedKnife"), 1);
    EXPECT_EQ(Settings::GetInt("aptitudeQuestionsAnswered"), 1);
    EXPECT_EQ(InfoCount("Minigames: 1"), 1);
    EXPECT_EQ(ErrorLines(), Strings{});
}

TEST_F(KnifeTest, AnyIndexPastTheFourthShowsTheLastResponse) {
    const KnifeSpec knife;
    Open(knife);
    auto& puzzle = *Get<KnifeMinigame>("Knife");
    // Called directly because the template has buttons for 0 to 4 alone. An index without a
    // response of its own, even -1, falls to the last text, yet lastSelection keeps the raw
    // number.
    for (int index : {4, 7, -1}) {
        puzzle.ClickedKnifeButton(index);
        Step(1, kFrame);
        EXPECT_EQ(BoxText(), "response 4") << index;
        EXPECT_EQ(puzzle.lastSelection, index);
    }
}

// A picked card says right or wrong at once; its response follows a beat later.
class CardMarkTest : public KnifeTest {
  protected:
    static constexpr float kBeat = 0.3f;

    // The responses raised are journaled as "shown <text>".
    void SetUp() override { LoadRoom({host::Json::parse(presentationtest::Heard("ShowText", "shown"))}); }
    // Taps without settling, unlike Press, so that the checks after it still fall within the beat.
    void Pick(int answer) { Tap("Knife/Answer" + std::to_string(answer)); }
    // "right", "wrong" or "" for the card of that answer, by its marks and tint.
    std::string Mark(int answer) const {
        const std::string card = "Answer" + std::to_string(answer);
        const bool right = Visible("Knife/" + card, "Right");
        const bool wrong = Visible("Knife/" + card, "Wrong");
        const host::Color tint = Get<host::Image>("Knife/" + card)->color;
        // Mark and tint must agree. A card with both marks, or a mark without its tint, comes out
        // as "mixed", so a half-applied state cannot pass for an untouched card.
        if (right && !wrong && tint == minigametest::kRightTint) return "right";
        if (wrong && !right && tint == minigametest::kWrongTint) return "wrong";
        return right || wrong || tint != host::Color::white() ? "mixed" : "";
    }
    // Raises the channel itself, since within the beat the text box is not open and has nothing to
    // tap.
    void RaiseTextBoxClosed() {
        host::AssetRegistry::Instance().Find<BasicGameEvent>("TextBoxClosed")->Raise();
    }

    KnifeSpec knife = [] {
        KnifeSpec spec;
        spec.responseDelay = kBeat;
        return spec;
    }();
};

TEST_F(CardMarkTest, TheCardIsMarkedBeforeItsResponseAndWrongCardsStayMarked) {
    Open(knife);
    Pick(1);
    EXPECT_EQ(Mark(1), "wrong");
    EXPECT_FALSE(Box().open) << "the text came with the mark";
    EXPECT_EQ(Get<KnifeMinigame>("Knife")->lastSelection, 1);
    // 0.3 s at 0.05 s a frame is about 6 frames; the one added makes up for the cast cutting off a
    // fraction.
    Step(static_cast<int>(kBeat / kFrame) + 1, kFrame);
    EXPECT_TRUE(Box().open);
    EXPECT_EQ(BoxText(), "response 1");
    CloseBox();

    Pick(2);
    EXPECT_EQ(Mark(2), "right");
    EXPECT_EQ(Mark(1), "wrong");
    for (int untried : {0, 3, 4}) EXPECT_EQ(Mark(untried), "") << untried;
    // The second answer waits for a beat of its own, though the first response has been read and
    // closed.
    EXPECT_FALSE(Box().open);
    Settle();
    EXPECT_EQ(BoxText(), "response 2");
    CloseBox();
    EXPECT_EQ(JournalOf({"finished"}), Strings{"finished"});
}

TEST_F(CardMarkTest, ABoxClosedBeforeTheResponseComesAnswersNothing) {
    Open(knife);
    Pick(knife.correctIndex);
    // The right card is already stored, so a puzzle that judged by lastSelection alone would be
    // solved here. The close has to be ignored while the response is pending, and the response
    // must still come.
    RaiseTextBoxClosed();
    Settle();
    EXPECT_TRUE(JournalOf({"finished"}).empty()) << "solved before its response was shown";
    EXPECT_EQ(BoxText(), "response 2");
    CloseBox();
    EXPECT_EQ(JournalOf({"finished"}), Strings{"finished"});
}

// The Part's rule holds through the beat: the last card pressed is the answer, and only its
// response is shown.
TEST_F(CardMarkTest, ASecondPressWithinTheBeatChangesTheAnswer) {
    Open(knife);
    Pick(knife.correctIndex);
    Pick(4);
    EXPECT_EQ(Mark(4), "wrong");
    Settle();
    EXPECT_EQ(BoxText(), "response 4");
    // One line, so the pending response of the first card was replaced and not merely covered by
    // the second.
    EXPECT_EQ(JournalOf({"shown"}), Strings{"shown response 4"});
    CloseBox();
    EXPECT_TRUE(JournalOf({"finished"}).empty());
}

// lastSelection starts at 0, so a puzzle whose answer is 0 is solved by any text box closing.
class FirstAnswerTest : public KnifeTest, public ::testing::WithParamInterface<int> {};

TEST_P(FirstAnswerTest, ATextBoxClosedBeforeAnyPressSolvesOnlyWhenTheAnswerIsTheFirst) {
    KnifeSpec knife;
    knife.correctIndex = GetParam();
    Open(knife);
    // Opens the text box with no card pressed, so its close is judged against the initial
    // lastSelection of 0: an answer of 0 is solved, an answer of 3 is not.
    host::AssetRegistry::Instance().Find<StringGameEvent>("ShowText")->Raise("The drawer is stuck.");
    Settle();
    CloseBox();
    EXPECT_EQ(JournalOf({"finished"}).size(), knife.correctIndex == 0 ? 1u : 0u);
    EXPECT_EQ(Settings::HasKey("completedKnife"), knife.correctIndex == 0);
}

// Applies to every TEST_P of FirstAnswerTest, including the one defined below.
INSTANTIATE_TEST_SUITE_P(CorrectIndex, FirstAnswerTest, ::testing::Values(0, 3));

// The dialogue whose end opens a puzzle closes the text box in that same frame.
TEST_P(FirstAnswerTest, TheCloseOfTheTapThatOpensThePuzzleDoesNotAnswerIt) {
    KnifeSpec knife;
    knife.correctIndex = GetParam();
    WriteTemplate(knife.name, minigametest::KnifeTemplate(knife));
    Launch(knife.name);
    // No frame runs between the launch and this close. With an answer of 0 it would solve the
    // puzzle at once if it were heard, so the new puzzle must let it pass.
    host::AssetRegistry::Instance().Find<BasicGameEvent>("TextBoxClosed")->Raise();
    Settle();
    ASSERT_TRUE(Shown("Knife")) << "solved and removed on opening";
    EXPECT_TRUE(Get<KnifeMinigame>("Knife")->canInteract);
    EXPECT_TRUE(JournalOf({"finished"}).empty());

    Solve(knife);
    EXPECT_EQ(JournalOf({"finished"}), Strings{"finished"});
}

// What is stored before the solve, and what must be stored and earned after it.
struct CountCase {
    const char* name;
    int storedCount;
    bool alreadyCounted;
    bool achievementEarning;
    int expectedCount;
    bool earned;
};

class CompletionistTest : public KnifeTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CompletionistTest, SolvingCountsEachMinigameOnceAndTheNineteenthEarnsTheAchievement) {
    const CountCase& c = GetParam();
    Settings::SetInt("aptitudeQuestionsAnswered", c.storedCount);
    if (c.alreadyCounted) Settings::SetInt("completedKnife", 1);
    KnifeSpec knife;
    knife.achievementEarning = c.achievementEarning;
    Open(knife);
    Solve(knife);

    EXPECT_EQ(JournalOf({"finished"}), Strings{"finished"});
    EXPECT_EQ(Settings::GetInt("aptitudeQuestionsAnswered"), c.expectedCount);
    // The key is there if this solve wrote it or if the case had set it beforehand.
    EXPECT_EQ(Settings::HasKey("completedKnife"), c.achievementEarning || c.alreadyCounted);
    // A count that stays put must not be logged: "Nineteenth" goes from 18 to 19 and expects one
    // "Minigames: 19", while "Replayed" stays at 18 and expects no "Minigames: 18".
    const bool counted = c.expectedCount != c.storedCount;
    EXPECT_EQ(InfoCount("Minigames: " + std::to_string(c.expectedCount)), counted ? 1 : 0);
    EXPECT_EQ(AchievementManager::HasAchievement("findAllQuestions"), c.earned);
    EXPECT_EQ(Settings::HasKey("findAllQuestions"), c.earned);
}

INSTANTIATE_TEST_SUITE_P(Counts, CompletionistTest,
                         ::testing::Values(CountCase{"Eighteenth", 17, false, true, 18, false},
                                           CountCase{"Nineteenth", 18, false, true, 19, true},
                                           CountCase{"Replayed", 18, true, true, 18, false},
                                           CountCase{"NotEarning", 18, false, false, 18, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KnifeTest, APuzzleWithoutMinigameDataIsNotCountedAndSaysSo) {
    KnifeSpec knife;
    host::Json puzzle = minigametest::KnifeTemplate(knife);
    host::Json& components = puzzle["components"];
    for (auto it = components.begin(); it != components.end(); ++it)
        if ((*it)["type"] == "MinigameData") {
            // Erasing invalidates the iterator, so the loop has to end right here.
            components.erase(it);
            break;
        }
    // Written and launched by hand, because Open would write the complete template over this one.
    WriteTemplate(knife.name, puzzle);
    Launch(knife.name);
    Settle();
    Solve(knife);

    EXPECT_EQ(JournalOf({"finished"}), Strings{"finished"});
    // The key is "completed" plus the minigame's ID, so a missing ID must not leave the bare
    // prefix behind.
    EXPECT_FALSE(Settings::HasKey("completed"));
    EXPECT_FALSE(Settings::HasKey("aptitudeQuestionsAnswered"));
    EXPECT_EQ(ErrorLines(), Strings{"Minigame without MinigameData not counted: Knife"});
}

}  // namespace
