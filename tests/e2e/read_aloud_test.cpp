/*
 * Plays the shipped game against a speech device that records phrases, then compares the recording
 * with the labels on screen. SetUp installs the recorder before starting the game; the tests tap
 * through the fixture's player and read back the last phrase, the full list or the count of stops.
 * A phrase is recorded whole at once, while its label may still be typing, so the two agree only
 * when the text is complete. Read aloud, text speed and language are set through static calls and
 * outlive a test, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/game_fixture.h"
#include "host/device/speech.h"
#include "host/translation.h"
#include "host/ui/graphic.h"
#include "minigames/quiz_minigame.h"
#include "runtime/player_settings.h"

// Read aloud and typed-out text over the shipped game: the quizzes' questions and answers, the
// story test's feedback and the epilogue, through the generated templates and the player's taps.
namespace e2etest {
namespace {

using host::Translation;
using runtime::PlayerSettings;

// The second entry of the speed table, which the settings window labels "Slow". TearDown goes back
// to speed 0.
constexpr int kSlow = PlayerSettings::kTextSpeeds[1];

class ReadAloudTest : public GameTest {
  protected:
    // A skip here also skips the test body, so speech may stay null; TearDown still runs.
    void SetUp() override {
        if (!ShippedContentIsThere()) GTEST_SKIP() << "the shipped content is not there yet";
        speech = &host::Speech::UseRecording();
        StartGame();
        ASSERT_FALSE(player().ExpectScene("MainMenu"));
    }
    void TearDown() override {
        PlayerSettings::SetReadAloud(false);
        PlayerSettings::SetTextSpeed(0);
        Translation::SetLanguage(Translation::kEnglish);
    }

    // FAIL returns from this helper only, so the test itself carries on after a tap that got
    // stuck, with the failure already recorded.
    void Tap(const std::string& path) {
        if (auto stuck = player().Tap(path)) FAIL() << "tap " << path << " in " << Scene() << ": " << *stuck;
    }
    // The placeholder keeps back() off an empty list and makes a failed comparison readable.
    std::string LastSaid() const { return speech->said().empty() ? "(nothing)" : speech->said().back().text; }
    // Reads what the label displays at this moment, which during typing is only the beginning of
    // the line. A missing object or label gives text naming the path, so the comparison fails with
    // a useful message.
    std::string Shown(const std::string& path) {
        const host::SceneObject* object = game().engine().FindObject(path);
        const host::Text* label = object ? object->GetComponent<host::Text>() : nullptr;
        return label ? label->DisplayedText() : "(no label at " + path + ")";
    }
    // Null while no quiz is there; the tests wait on that both for the opening and for the
    // closing.
    QuizMinigame* Quiz() { return game().engine().FindComponent<QuizMinigame>(); }

    // Must be fetched again after each UseRecording call, since a new recording starts empty.
    host::RecordingSpeech* speech = nullptr;
};

// The two expected texts stay empty in the "off" case, which leaves the loop before either is
// compared.
struct QuestionCase {
    const char* name;
    bool readAloud;
    int language;
    const char* howToStarts;
    const char* firstQuestion;
};

TEST_F(ReadAloudTest, APracticeQuestionIsSaidWithItsAnswersInTheGamesLanguage) {
    const QuestionCase cases[] = {
        {"English", true, Translation::kEnglish, "15 questions. Pick an answer",
         "Gear A turns anticlockwise. Which way does gear B turn? A: Clockwise. B: Anticlockwise. "
         "C: It does not turn. D: Back and forth."},
        {"Spanish", true, Translation::kSpanish, "15 preguntas. Elige una respuesta",
         "El engranaje A gira en sentido antihorario. ¿Hacia dónde gira el engranaje B? A: En sentido "
         "horario. B: En sentido antihorario. C: No gira. D: Adelante y atrás."},
        {"off", false, Translation::kEnglish, "", ""},
    };
    // Each case restarts the game to get back to the menu and takes a new recording, so phrases
    // from the case before do not count.
    for (const QuestionCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartGame();
        ASSERT_FALSE(player().ExpectScene("MainMenu"));
        speech = &host::Speech::UseRecording();
        PlayerSettings::SetReadAloud(c.readAloud);
        Translation::SetLanguage(c.language);
        Tap("MenuUI/PracticeQuiz");
        ASSERT_TRUE(player().StepUntil([&] { return Quiz() != nullptr; }));
        player().Wait(0.1f);
        if (c.readAloud) {
            EXPECT_EQ(LastSaid(), Shown("Quiz/Cover/About")) << "the cover says how to answer";
            EXPECT_TRUE(LastSaid().starts_with(c.howToStarts)) << LastSaid();
        }
        Tap("Quiz/Cover");
        Tap("Quiz/Answer1");
        Tap("Quiz/Next");
        if (!c.readAloud) {
            EXPECT_TRUE(speech->said().empty()) << LastSaid();
            continue;
        }
        // The three phrases are the cover, the first question and the second. Tapping an answer
        // adds none.
        ASSERT_EQ(speech->said().size(), 3u);
        EXPECT_EQ(speech->said()[1].text, c.firstQuestion);
        EXPECT_TRUE(
            LastSaid().ends_with(c.language == Translation::kEnglish ? "D: Ten turns." : "D: Diez vueltas."))
            << "the next question follows: " << LastSaid();
        for (const host::RecordingSpeech::Said& said : speech->said()) EXPECT_EQ(said.language, c.language);
    }
}

TEST_F(ReadAloudTest, ClosingTheQuizEndsWhatItWasSaying) {
    PlayerSettings::SetReadAloud(true);
    Tap("MenuUI/PracticeQuiz");
    ASSERT_TRUE(player().StepUntil([&] { return Quiz() != nullptr; }));
    const size_t questions = Quiz()->questions.size();
    Tap("Quiz/Cover");
    // Starting on the first question, one Next per question goes past the last one to the "all
    // answered" page. No answer is picked on the way, hence the score of 0 below.
    for (size_t q = 0; q < questions; ++q) Tap("Quiz/Next");
    EXPECT_EQ(LastSaid(), "ALL ANSWERED. " + Shown("Quiz/Over/Label"));
    Tap("Quiz/Submit");
    EXPECT_EQ(LastSaid(), "SUBMIT. Submit your answers? You cannot change them afterwards. SUBMIT. NOT YET.");
    Tap("Quiz/Box/Confirm");
    // Confirming leads back through the questions from the first, so one tap fewer reaches the
    // last: with 15 questions, 14 taps. The Next after that opens the score page.
    for (size_t q = 1; q < questions; ++q) Tap("Quiz/Next");
    EXPECT_TRUE(LastSaid().starts_with("How many millimetres are there in 3 centimetres?")) << LastSaid();
    Tap("Quiz/Next");
    EXPECT_EQ(LastSaid(),
              "YOUR SCORE. 0/" + std::to_string(questions) + ". NOW TRY FOR A PERFECT SCORE. CONTINUE.")
        << "the score page";
    // Counted just before closing, so that stops from the earlier pages do not matter and closing
    // must add exactly one.
    const int stops = speech->stops();
    Tap("Quiz/Final/Close");
    ASSERT_TRUE(player().StepUntil([&] { return Quiz() == nullptr; }));
    EXPECT_EQ(speech->stops(), stops + 1);
}

TEST_F(ReadAloudTest, TheStoryTestsFeedbackIsTypedOutSaidAndCompletedByATap) {
    const headless::Walkthrough walkthrough = Walkthrough();
    using Kind = headless::WalkStep::Kind;
    // The inner Find gives the new game tap, and the outer one looks for the quiz cover from
    // there. Play stops short of that step, so the cover is still there to tap. Speech, slow text
    // and Spanish are switched on only afterwards, which leaves the walk up to here at its usual
    // speed.
    Play(walkthrough, 0,
         Find(walkthrough, Kind::Tap, "Quiz/Cover", Find(walkthrough, Kind::Tap, "MenuUI/NewGame")));
    PlayerSettings::SetReadAloud(true);
    PlayerSettings::SetTextSpeed(kSlow);
    Translation::SetLanguage(Translation::kSpanish);
    QuizMinigame* quiz = Quiz();
    ASSERT_TRUE(quiz);
    Tap("Quiz/Cover");
    for (const QuizQuestion& question : quiz->questions) {
        // The first question wrong: its feedback has two lines.
        const bool first = &question == &quiz->questions.front();
        // The index matches the number in the right button's name, so adding 1 picks its wrong
        // neighbour: index 2 would tap Answer3 for the first question and Answer2 for a later one.
        Tap("Quiz/Answer" +
            std::to_string(first ? question.correctAnswerIndex + 1 : question.correctAnswerIndex));
        Tap("Quiz/Next");
    }
    Tap("Quiz/Submit");
    Tap("Quiz/Box/Confirm");

    const std::string label = "Quiz/Feedback/Label";
    const std::string firstLine = "Los engranajes que encajan entre sí giran en sentidos opuestos.";
    ASSERT_TRUE(quiz->showingFeedback);
    EXPECT_EQ(LastSaid(), firstLine) << "the feedback is said whole at once";
    const std::string typed = Shown(label);
    EXPECT_LT(typed.size(), firstLine.size());
    EXPECT_TRUE(firstLine.starts_with(typed)) << typed;
    // A tap has two meanings here: while the line is typing it completes it, and once the line is
    // whole it goes on. Two feedback lines therefore take four taps, the last of which closes the
    // box.
    Tap("Quiz/Feedback");
    EXPECT_EQ(Shown(label), firstLine) << "a tap completes the line";
    Tap("Quiz/Feedback");
    EXPECT_EQ(LastSaid(), "A hace girar a B al revés, y B hace girar a C al revés otra vez: C gira como A.");
    EXPECT_NE(Shown(label), LastSaid()) << "typed out again";
    Tap("Quiz/Feedback");
    EXPECT_EQ(Shown(label), LastSaid());
    const int stops = speech->stops();
    Tap("Quiz/Feedback");
    EXPECT_FALSE(quiz->showingFeedback);
    EXPECT_EQ(speech->stops(), stops + 1) << "closing the box ends its line";

    Tap("Quiz/Next");
    EXPECT_TRUE(LastSaid().starts_with("¿Dónde debes empujar para levantar la roca")) << LastSaid();
}

// The bracketed lines of a transcript, in order of their text: what the player read.
std::vector<std::string> LinesRead(const std::string& transcript) {
    std::vector<std::string> lines;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with('[')) lines.push_back(line);
    // Sorting drops the order but keeps duplicates, so a line that is lost or read twice still
    // makes two transcripts differ.
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST_F(ReadAloudTest, AutoplayAtASlowTextSpeedReadsTheSameLinesWholeAndSaysTheEpilogue) {
    std::ostringstream instant;
    ASSERT_EQ(headless::Autoplay(game(), instant), 0) << instant.str();

    // The second run must start as fresh as the first. Speed and read aloud are set after this, or
    // they would be forgotten too.
    ForgetSettingsAndSaves();
    StartGame();
    speech = &host::Speech::UseRecording();
    PlayerSettings::SetTextSpeed(kSlow);
    PlayerSettings::SetReadAloud(true);
    std::ostringstream slow;
    ASSERT_EQ(headless::Autoplay(game(), slow), 0) << slow.str();
    EXPECT_EQ(Scene(), "Epilogue");
    EXPECT_EQ(LinesRead(slow.str()), LinesRead(instant.str()));

    const std::string lastLine = Shown("EpilogueUI/TextBox/Label");
    ASSERT_NE(lastLine, "");
    EXPECT_EQ(LastSaid(), lastLine) << "the epilogue is read to its last line";
    // Searches the whole recording, because these phrases were said long before the epilogue.
    const auto said = [&](const std::string& text) {
        return std::any_of(speech->said().begin(), speech->said().end(),
                           [&](const host::RecordingSpeech::Said& s) { return s.text == text; });
    };
    EXPECT_TRUE(said("Righty-tighty, lefty-loosey: anticlockwise loosens a standard thread."));
    EXPECT_TRUE(said("How long is the bolt? A: 3.5 cm. B: 4 cm. C: 4.5 cm. D: 5 cm."));
}

}  // namespace
}  // namespace e2etest
