/*
 * Drives a three-question quiz from its cover through the questions, the end page, the
 * confirmation box and the review to the score page, checking at each stop which controls show and
 * respond. Moving in either direction records the current question's answer, so tests look at
 * answersGiven or at the toggles after coming back. Confirming the box grades the quiz and returns
 * it to the first question for review.
 */
#include <gtest/gtest.h>

#include <vector>

#include "quiz_world.h"

namespace {

using minigametest::kNone;
using minigametest::Question;
using minigametest::QuizSpec;

QuizSpec ThreeQuestions() {
    QuizSpec spec;
    spec.questions = {Question(0), Question(1), Question(2)};
    return spec;
}

class QuizNavigationTest : public minigametest::QuizWorld {};

TEST_F(QuizNavigationTest, TheQuizOpensOnItsCoverWithNothingAnswered) {
    OpenStoryQuiz(ThreeQuestions());
    EXPECT_TRUE(Shown("Quiz/Cover"));
    EXPECT_FALSE(Shown("Quiz/Submit"));
    EXPECT_TRUE(Marked("Correct").empty());
    for (int position = 0; position < 4; ++position) EXPECT_FALSE(Shown(AnswerPath(position)));
    // An entry of -1 stands for no answer, the same value as kNone.
    EXPECT_EQ(Quiz().answersGiven, (std::vector<int>{-1, -1, -1}));

    Tap("Quiz/Cover");
    EXPECT_FALSE(Shown("Quiz/Cover"));
    EXPECT_EQ(TextOf("Quiz/Title"), "QUESTION 1");
    EXPECT_EQ(TextOf("Quiz/Count"), "1/3");
    for (int position = 0; position < 4; ++position) EXPECT_TRUE(Changeable(position)) << position;
}

TEST_F(QuizNavigationTest, EveryMoveRecordsTheLastToggleOnOrNoAnswer) {
    OpenStoryQuiz(ThreeQuestions());
    Tap("Quiz/Cover");
    Next();  // question 1 left unanswered
    Pick(0);
    Pick(2);  // both on: the later one counts
    Next();
    Pick(3);
    // Going back records too: without it the 3 picked on the last question would be missing from
    // the list below.
    Back();
    EXPECT_EQ(Quiz().answersGiven, (std::vector<int>{-1, 2, 3}));

    // Back on question 2, only the recorded answer shows as selected.
    EXPECT_EQ(TextOf("Quiz/Title"), "QUESTION 2");
    EXPECT_EQ(TextOf("Quiz/Count"), "2/3");
    EXPECT_TRUE(Selected(2));
    EXPECT_FALSE(Selected(0));
    Next();
    EXPECT_TRUE(Selected(3));
}

TEST_F(QuizNavigationTest, TheBackButtonIsOffOnTheFirstQuestionOnly) {
    OpenStoryQuiz(ThreeQuestions());
    Tap("Quiz/Cover");
    EXPECT_FALSE(BackEnabled());
    // Calling the handler directly gets past the disabled button, so this checks the handler's own
    // lower bound: the question stays 0 and does not become -1.
    Quiz().ClickedBackButton();  // what a tap would do, were the button on
    EXPECT_EQ(Quiz().currentQuestion, 0);

    Next();
    EXPECT_TRUE(BackEnabled());
    Next();
    Back();
    EXPECT_TRUE(BackEnabled());
    Back();
    EXPECT_FALSE(BackEnabled());
    EXPECT_EQ(TextOf("Quiz/Title"), "QUESTION 1");
    Next();
    EXPECT_TRUE(BackEnabled());
}

TEST_F(QuizNavigationTest, BackFromTheEndPageKeepsSubmitAvailableFromAnyQuestion) {
    OpenStoryQuiz(ThreeQuestions());
    // The third pick is wrong (3 where 2 is right), which accounts for the final grade of 2. The
    // last move lands on the end page.
    AnswerAll({0, 1, 3});
    EXPECT_TRUE(Shown("Quiz/Over"));
    EXPECT_TRUE(Shown("Quiz/Submit"));

    // The last question's toggles stay in view there and under the box, but a tap cannot change
    // what the screen shows away from what was recorded.
    for (int position = 0; position < 4; ++position) EXPECT_FALSE(Changeable(position)) << position;
    TapAndSettle("Quiz/Submit");
    Pick(1);
    EXPECT_FALSE(Selected(1));
    EXPECT_TRUE(Selected(3));
    TapAndSettle("Quiz/Box/Cancel");
    EXPECT_FALSE(Changeable(3));

    Back();
    EXPECT_FALSE(Shown("Quiz/Over"));
    EXPECT_TRUE(Shown("Quiz/Submit"));
    EXPECT_EQ(TextOf("Quiz/Title"), "QUESTION 3");
    EXPECT_TRUE(Selected(3));
    EXPECT_TRUE(Changeable(1));
    EXPECT_FALSE(Shown("Quiz/Review"));

    // Two moves lead from the third question to the first, so the quiz is submitted far from the
    // end page.
    Back();
    Back();
    SubmitAndConfirm();
    EXPECT_TRUE(Quiz().quizFinished);
    EXPECT_EQ(Quiz().finalGrade, 2);
    EXPECT_FALSE(Shown("Quiz/Submit"));
    EXPECT_FALSE(Shown("Quiz/Over"));
}

TEST_F(QuizNavigationTest, TheConfirmationBoxCanBeDismissedWithoutGrading) {
    OpenStoryQuiz(ThreeQuestions());
    AnswerAll({0, 1, 2});
    TapAndSettle("Quiz/Submit");
    EXPECT_EQ(BoxAlpha(), 1);

    TapAndSettle("Quiz/Box/Cancel");
    EXPECT_EQ(BoxAlpha(), 0);
    EXPECT_FALSE(Quiz().quizFinished);
    EXPECT_TRUE(Shown("Quiz/Over"));

    SubmitAndConfirm();
    EXPECT_EQ(BoxAlpha(), 0);
    EXPECT_TRUE(Quiz().quizFinished);
    // Once graded, the quiz goes back to its first question, where the review begins.
    EXPECT_EQ(TextOf("Quiz/Title"), "QUESTION 1");
}

TEST_F(QuizNavigationTest, ReviewWalksToTheScorePageAndTheQuizFadesOutOnce) {
    OpenStoryQuiz(ThreeQuestions());
    // Two right and one unanswered: a skipped question still counts in the total, giving "2/3".
    AnswerAll({0, kNone, 2});
    SubmitAndConfirm();
    Next();
    EXPECT_TRUE(BackEnabled());
    Next();
    // Two moves only reach the third question; the score page needs one more.
    EXPECT_FALSE(Shown("Quiz/Final"));
    Next();
    EXPECT_TRUE(Shown("Quiz/Final"));
    EXPECT_EQ(TextOf("Quiz/Final/Score"), "2/3");

    Tap("Quiz/Final/Close");
    // Asks for removal a second time while the first is under way; this must neither cut the fade
    // short nor log an error.
    Quiz().DestroyMe();
    Step(8, kFrame);  // the fade lasts 0.5 s
    EXPECT_TRUE(Shown("Quiz"));
    // The quiz still shows after 8 frames and is gone after 12 in all, so the fade ends somewhere
    // between.
    Step(4, kFrame);
    EXPECT_FALSE(Shown("Quiz"));
    EXPECT_EQ(ErrorLines(), minigametest::Strings{});
}

}  // namespace
