/*
 * Plays story and practice quizzes from cover to last page through taps, then checks what the
 * grading left behind. A test builds a QuizSpec, opens a quiz from it, answers, submits and
 * confirms, and from there walks the review with Next and Back. The grade is read from the quiz
 * itself and from state outside it: Settings, the stored StoryTestResult, quest flags and
 * achievements. Since that outside state outlives a quiz, tests seed it first where they must show
 * that it is cleared, counted once or left alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/asset_registry.h"
#include "host/settings.h"
#include "quiz_world.h"
#include "story/achievement_manager.h"
#include "story/quest_manager.h"
#include "story/story_test_result.h"

namespace {

using host::Settings;
using minigametest::kNone;
using minigametest::Question;
using minigametest::QuizSpec;
using minigametest::Strings;

bool Earned(const std::string& id) { return AchievementManager::HasAchievement(id); }

// Ten questions whose right answers are 0, 1, 2, 3, 0, ...
QuizSpec TenQuestions() {
    QuizSpec spec;
    for (int q = 0; q < 10; ++q) spec.questions.push_back(Question(q % 4));
    return spec;
}

// The first `right` answered right, the rest alternately wrong and unanswered.
std::vector<int> Picks(const QuizSpec& spec, int right) {
    std::vector<int> picks;
    for (int q = 0; q < static_cast<int>(spec.questions.size()); ++q) {
        const int correct = spec.questions[q].correctAnswerIndex;
        if (q < right) {
            picks.push_back(correct);
        } else {
            // Questions past the right ones alternate by parity, and the modulo wraps a wrong pick
            // from 3 to 0. With `right` 6, question 6 (answer 2) gets 3, question 7 gets none,
            // question 8 (answer 0) gets 1 and question 9 none, so both kinds of miss count
            // against the grade.
            picks.push_back(q % 2 == 0 ? (correct + 1) % 4 : kNone);
        }
    }
    return picks;
}

// `right` serves twice, as the number of right picks made and as the grade expected back; `name`
// becomes the suffix of the test's name.
struct StoryCase {
    const char* name;
    int right;
    bool passed;
};

class StoryGradeTest : public minigametest::QuizWorld, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(StoryGradeTest, SevenOfTenPassesAndSixFails) {
    const StoryCase& c = GetParam();
    // A pass and a full grade from an earlier attempt are planted so that opening the quiz has
    // something to clear.
    Settings::SetInt("PassedStoryTest", 1);
    StoryTestResult::Store({10, 10, true});
    const QuizSpec spec = TenQuestions();
    OpenStoryQuiz(spec);
    // The default of -1 tells a stored 0 from a missing key: opening must write the 0, not just
    // remove the key.
    EXPECT_EQ(Settings::GetInt("PassedStoryTest", -1), 0);
    EXPECT_FALSE(StoryTestResult::Load()) << "an earlier grade is gone once the test is taken again";

    AnswerAll(Picks(spec, c.right));
    SubmitAndConfirm();
    EXPECT_EQ(Quiz().finalGrade, c.right);
    EXPECT_EQ(Earned("storyMoreThan70"), c.passed);
    // Expected with seven right as well as with six, so this achievement can't be used to tell a
    // fail from a pass.
    EXPECT_TRUE(Earned("storyLessThan70"));
    EXPECT_EQ(Settings::GetInt("PassedStoryTest", -1), c.passed ? 1 : 0);
    const std::optional<StoryTestResult::Grade> grade = StoryTestResult::Load();
    // An ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->right, c.right);
    EXPECT_EQ(grade->questions, 10);
    EXPECT_EQ(grade->passed, c.passed);
    auto* story = host::AssetRegistry::Instance().Find<QuestManager>("QuestManager");
    // Exactly one of the two flags is set after grading, whichever way it went.
    EXPECT_EQ(story->HasFlag("quizPassed"), c.passed);
    EXPECT_EQ(story->HasFlag("quizFailed"), !c.passed);
    // This spec leaves completionistAchivementEarning alone; the key turns up in the test further
    // down that sets it.
    EXPECT_FALSE(Settings::HasKey("completedStoryQuiz"));

    EXPECT_TRUE(Shown("Quiz/Review"));
    // The review opens on question 0, so nine taps reach the last question and the tenth leaves it
    // for the final page.
    for (int q = 0; q < 10; ++q) Next();
    EXPECT_FALSE(Shown("Quiz/Review"));
    EXPECT_EQ(TextOf("Quiz/Final/Score"), std::to_string(c.right) + "/10");
    EXPECT_EQ(TextOf("Quiz/Final/Result"), c.passed ? "PASSED" : "NOT PASSED");
}

// Seven and six of ten sit on either side of the pass mark: 70% passes and 60% fails.
INSTANTIATE_TEST_SUITE_P(Right, StoryGradeTest,
                         ::testing::Values(StoryCase{"Seven", 7, true}, StoryCase{"Six", 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class QuizReviewTest : public minigametest::QuizWorld {};

TEST_F(QuizReviewTest, ReviewMarksEachAnswerAndWrongOnesBringTheirFeedbackLines) {
    QuizSpec spec;
    spec.questions = {Question(1, {"Never shown."}), Question(2, {"Look at the blade.", "Mind the handle."}),
                      Question(0, {"Only one fits.", "Try the paring knife."})};
    OpenStoryQuiz(spec);
    // One right, one wrong and one unanswered, against the right answers 1, 2 and 0.
    AnswerAll({1, 0, kNone});
    SubmitAndConfirm();

    // Right: the mark and the check on the answer, no feedback.
    EXPECT_EQ(Marked("Correct"), std::vector<int>{1});
    EXPECT_EQ(Marked("Check"), std::vector<int>{1});
    EXPECT_TRUE(Marked("Cross").empty());
    // The review keeps the player's pick selected but locks all four toggles.
    EXPECT_TRUE(Selected(1));
    for (int position = 0; position < 4; ++position) EXPECT_FALSE(Changeable(position)) << position;
    EXPECT_FALSE(Quiz().showingFeedback);
    EXPECT_EQ(FeedbackAlpha(), 0);

    // Wrong: the cross on the answer, the mark on the right one, the feedback line by line.
    TapAndSettle("Quiz/Next");
    EXPECT_EQ(Marked("Correct"), std::vector<int>{2});
    EXPECT_EQ(Marked("Cross"), std::vector<int>{0});
    EXPECT_TRUE(Marked("Check").empty());
    EXPECT_EQ(TextOf("Quiz/Feedback/Label"), "Look at the blade.");
    EXPECT_EQ(FeedbackAlpha(), 1);
    TapAndSettle("Quiz/Feedback");
    EXPECT_EQ(TextOf("Quiz/Feedback/Label"), "Mind the handle.");

    // Moving on keeps the line index: the next question's feedback starts at its second line.
    TapAndSettle("Quiz/Next");
    EXPECT_EQ(Marked("Correct"), std::vector<int>{0});
    // An unanswered question has no pick to cross, yet it counts as wrong: the right answer is
    // marked and the feedback shows.
    EXPECT_TRUE(Marked("Cross").empty());
    EXPECT_EQ(Quiz().feedbackLineIndex, 1);
    EXPECT_EQ(TextOf("Quiz/Feedback/Label"), "Try the paring knife.");
    // A tap on the last line closes the box and sets the index back to 0, which is why going back
    // below starts at the first line again.
    TapAndSettle("Quiz/Feedback");
    EXPECT_FALSE(Quiz().showingFeedback);
    EXPECT_EQ(Quiz().feedbackLineIndex, 0);
    EXPECT_EQ(FeedbackAlpha(), 0);

    TapAndSettle("Quiz/Back");
    EXPECT_EQ(TextOf("Quiz/Feedback/Label"), "Look at the blade.");
}

TEST_F(QuizReviewTest, AQuestionWithNothingToExplainHidesTheBoxLeftOpenBeforeIt) {
    QuizSpec spec;
    spec.questions = {Question(1, {"Never shown."}), Question(2, {"Look at the blade.", "Mind the handle."}),
                      Question(0)};
    OpenStoryQuiz(spec);
    // The third pick is wrong (the right answer is 0) and that question has no feedback lines.
    AnswerAll({1, 0, 1});
    SubmitAndConfirm();
    TapAndSettle("Quiz/Next");
    ASSERT_EQ(FeedbackAlpha(), 1);

    // Back to a right answer, then on to a wrong one without lines: no box either way, and the
    // line index stays where the player left it.
    TapAndSettle("Quiz/Back");
    EXPECT_FALSE(Quiz().showingFeedback);
    EXPECT_EQ(FeedbackAlpha(), 0);
    TapAndSettle("Quiz/Next");
    // Moves the index to 1 and leaves the box open, the state the next question has to cope with.
    TapAndSettle("Quiz/Feedback");
    ASSERT_EQ(TextOf("Quiz/Feedback/Label"), "Mind the handle.");
    TapAndSettle("Quiz/Next");
    EXPECT_FALSE(Quiz().showingFeedback);
    EXPECT_EQ(FeedbackAlpha(), 0);
    EXPECT_EQ(Quiz().feedbackLineIndex, 1);
}

// The right answer is found by position, the player's by the toggle's index.
TEST_F(QuizReviewTest, MarksGoByPositionWhileGradingGoesByIndex) {
    QuizSpec spec;
    spec.questions = {Question(0, {"Not shown: graded right."}, 2)};
    // Positions 0 and 1 swap their indexes. Picking position 1 submits index 0, which equals the
    // right answer, so the grade is 1; the review still looks for the answer at position 0 and
    // crosses position 1.
    spec.toggleIndexes = {1, 0, 2, 3};
    OpenStoryQuiz(spec);
    AnswerAll({1});  // the toggle at position 1 stands for answer 0
    SubmitAndConfirm();

    EXPECT_EQ(Quiz().finalGrade, 1);
    EXPECT_EQ(Marked("Correct"), std::vector<int>{0});
    EXPECT_EQ(Marked("Cross"), std::vector<int>{1});
    EXPECT_TRUE(Marked("Check").empty());
    EXPECT_FALSE(Quiz().showingFeedback);
    // The question was made with two answers, so the toggle at position 2 is hidden.
    EXPECT_FALSE(Shown(AnswerPath(2)));
}

TEST_F(QuizReviewTest, TheStoryQuizCountsOnceTowardTheCompletionistButNeverAwardsIt) {
    // Planted at 18 so that one count shows as 19 and a second would show as 20.
    Settings::SetInt("aptitudeQuestionsAnswered", 18);
    QuizSpec spec;
    spec.questions = {Question(0)};
    spec.completionistAchivementEarning = true;
    OpenStoryQuiz(spec);
    AnswerAll({0});
    SubmitAndConfirm();
    EXPECT_EQ(Settings::GetInt("completedStoryQuiz"), 1);
    EXPECT_EQ(Settings::GetInt("aptitudeQuestionsAnswered"), 19);
    EXPECT_FALSE(Earned("findAllQuestions"));

    // The first quiz must be gone before the second opens, as both are found under the path
    // "Quiz". The template written by OpenStoryQuiz is used again, and completedStoryQuiz is still
    // stored from the first round.
    Quiz().DestroyMe();
    Settle();
    Launch("StoryQuiz");
    Step(1, kFrame);
    AnswerAll({0});
    SubmitAndConfirm();
    EXPECT_EQ(Settings::GetInt("aptitudeQuestionsAnswered"), 19);
}

struct PracticeCase {
    const char* name;
    std::vector<int> picks;
    bool aced;
};

// The practice quiz, opened by the main menu's button.
class PracticeQuizTest : public minigametest::QuizWorld,
                         public ::testing::WithParamInterface<PracticeCase> {};

TEST_P(PracticeQuizTest, ThePracticeQuizAwardsItsOwnAchievementsAndShowsThemInTheMenu) {
    const PracticeCase& c = GetParam();
    // Opening the story quiz would reset this to 0; the check after grading shows that the
    // practice quiz leaves it at 1.
    Settings::SetInt("PassedStoryTest", 1);
    QuizSpec spec;
    spec.minigameID = "PracticeQuiz";
    spec.achievementEarning = false;
    spec.mainMenuVersion = true;
    spec.questions = {Question(2, {"Story only."}), Question(3, {"Story only."})};
    // The template has to exist under this name before the menu button is tapped.
    WriteTemplate("PracticeQuizMinigameMainMenu", minigametest::QuizTemplate(spec));
    LoadMenu({"completeFullQuiz", "aceFullQuiz"});
    TapAndSettle("Menu/Practice");
    // Stops here if the quiz didn't open, since Quiz() dereferences what it finds without a check.
    ASSERT_TRUE(Shown("Quiz")) << Errors();

    AnswerAll(c.picks);
    SubmitAndConfirm();
    EXPECT_TRUE(Earned("completeFullQuiz"));
    EXPECT_EQ(Earned("aceFullQuiz"), c.aced);
    EXPECT_TRUE(Shown("Rows/completeFullQuiz/Icon"));
    EXPECT_EQ(Shown("Rows/aceFullQuiz/Icon"), c.aced);
    EXPECT_FALSE(Earned("storyLessThan70"));
    EXPECT_EQ(Settings::GetInt("PassedStoryTest"), 1);

    // Both questions carry feedback lines and one case gets a question wrong, yet no box may open.
    // The last Next lands on the final page.
    for (size_t q = 0; q < spec.questions.size(); ++q) {
        EXPECT_FALSE(Quiz().showingFeedback) << q;
        TapAndSettle("Quiz/Next");
    }
    EXPECT_EQ(FeedbackAlpha(), 0);
    EXPECT_TRUE(Shown("Quiz/Final"));
    // The practice quiz has no pass mark: it says whether it was aced.
    EXPECT_EQ(TextOf("Quiz/Final/Result"), c.aced ? "QUIZ ACED!" : "NOW TRY FOR A PERFECT SCORE");
}

// The right answers are 2 and 3, so {2, 3} aces the quiz and {2, 0} misses the second question.
INSTANTIATE_TEST_SUITE_P(Scores, PracticeQuizTest,
                         ::testing::Values(PracticeCase{"Perfect", {2, 3}, true},
                                           PracticeCase{"OneWrong", {2, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
