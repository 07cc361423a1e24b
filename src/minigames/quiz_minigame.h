#pragma once

#include <string>
#include <vector>

#include "host/component.h"
#include "host/ref.h"
#include "host/scene_object.h"
#include "host/ui/graphic.h"
#include "host/ui/selectable.h"
#include "minigames/quiz_answer_toggle.h"
#include "minigames/quiz_question.h"
#include "presentation/read_aloud_voice.h"
#include "presentation/simple_text_box.h"
#include "runtime/ui_tweener.h"

// The multiple-choice quiz: a cover, questions answered with free movement back and forth, a
// confirmation box, grading, a review pass with marks (and, in the story version, feedback lines
// for wrong answers) and a final score page. The story version reports pass or fail to the room;
// the practice version, opened from the main menu, awards its own achievements. It fades out
// through the alpha tween beside it. With read aloud on, the cover's how-to, each question with its
// answers, the all-answered page, the submit box and the score page are said as they come up.
class QuizMinigame : public host::Component {
  public:
    std::vector<QuizQuestion> questions;
    // A question uses the first numberOfAnswers of these.
    std::vector<host::Ref<QuizAnswerToggle>> answerToggles;
    host::Ref<host::Image> questionImage;
    host::Ref<host::SceneObject> quizCoverObject;
    // What the cover says about answering.
    host::Ref<host::Text> howToLabel;
    // After the last question, before submitting.
    host::Ref<host::SceneObject> quizOverObject;
    host::Ref<host::SceneObject> finalGradePageObject;
    // Shown while the graded answers are reviewed.
    host::Ref<host::SceneObject> reviewBanner;
    // The story version's verdict on the score page: passed or not passed.
    host::Ref<host::Text> resultLabel;
    // The confirmation box: forward shows it, backward hides it.
    host::Ref<UITweener> submitChickenboxTween;
    host::Ref<host::SceneObject> submitButton;
    host::Ref<host::Text> questionTitleLabel;
    host::Ref<host::Text> questionCountLabel;
    host::Ref<host::Text> scoreLabel;
    host::Ref<host::Button> backButton;
    // Shows the feedback lines.
    host::Ref<SimpleTextBox> textBox;
    // The story version: grading awards the story achievements and reports pass or fail.
    bool achievementEarning = false;
    // The practice version of the main menu.
    bool mainMenuVersion = false;
    // Grading counts this quiz toward the completionist achievement.
    bool completionistAchivementEarning = false;
    // Authored in the templates, read by no operation.
    host::Ref<host::Text> timerLabel;
    host::Ref<host::Button> nextButton;
    host::Ref<host::Text> nextButtonLabel;
    host::Ref<host::SceneObject> correctMark;
    host::Ref<host::SceneObject> incorrectMark;

    // One per question, -1 for no answer.
    std::vector<int> answersGiven;
    int currentQuestion = 0;
    // Graded, now in review.
    bool quizFinished = false;
    int finalGrade = 0;
    int feedbackLineIndex = 0;
    bool showingFeedback = false;
    bool destroying = false;

    template <class V>
    void Fields(V& v) {
        v("questions", questions);
        v("answerToggles", answerToggles);
        v("questionImage", questionImage);
        v("quizCoverObject", quizCoverObject);
        v("howToLabel", howToLabel);
        v("quizOverObject", quizOverObject);
        v("finalGradePageObject", finalGradePageObject);
        v("reviewBanner", reviewBanner);
        v("resultLabel", resultLabel);
        v("submitChickenboxTween", submitChickenboxTween);
        v("submitButton", submitButton);
        v("questionTitleLabel", questionTitleLabel);
        v("questionCountLabel", questionCountLabel);
        v("scoreLabel", scoreLabel);
        v("backButton", backButton);
        v("textBox", textBox);
        v("achievementEarning", achievementEarning);
        v("mainMenuVersion", mainMenuVersion);
        v("completionistAchivementEarning", completionistAchivementEarning);
        v("timerLabel", timerLabel);
        v("nextButton", nextButton);
        v("nextButtonLabel", nextButtonLabel);
        v("correctMark", correctMark);
        v("incorrectMark", incorrectMark);
    }

    void Start() override;
    void OnDestroy() override { voice_.Stop(); }

    // ---- The quiz's buttons and toggles.
    void ClickedQuizCover();
    void ClickedNextButton();
    void ClickedBackButton();
    // Brings up the confirmation box.
    void ClickedSubmitButton();
    // Grades, then takes the confirmation box away.
    void ClickedConfirmSubmissionButton();
    // Takes the confirmation box away without grading.
    void ClickedCancelSubmissionButton();
    // The player tapped the feedback box: the rest of a line being typed, else the next line, or
    // the box closes after the last.
    void AdvanceFeedback();
    // A hook for the toggles; nothing to do.
    void AnswerSelected();
    // Fades the quiz out and removes it after the fade; once.
    void DestroyMe();

  private:
    int QuestionCount() const { return static_cast<int>(questions.size()); }
    // Whether currentQuestion names a question that is set up (past the last one it does not).
    bool OnQuestion() const;
    // The recorded answer to question q, -1 for none.
    int AnswerGiven(int q) const;

    bool Passed() const;

    void HideAnswerToggles();
    // The page after the last question and its confirmation box show the last question's toggles
    // with its recorded answer; a tap there would change the screen but not the record.
    void LockAnswerToggles();
    void RecordCurrentAnswer();
    void AdvanceQuestion();
    void GoBackQuestion();
    void ShowQuestion(bool review);
    void ShowAnswer(QuizAnswerToggle& toggle, int position, const QuizQuestion& question, bool review);
    // "Question? A: answer. B: answer." in the game's language, for the first `shown` answers.
    std::string SpokenQuestion(const QuizQuestion& question, size_t shown) const;
    void ShowFeedback();
    void HideFeedback();
    void ShowFinalGrade();

    void Grade();
    void ReportStoryResult(bool passed);
    void AwardPractice(bool perfect);

    ReadAloudVoice voice_;
};
