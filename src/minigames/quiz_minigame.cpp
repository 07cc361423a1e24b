/*
 * Runs a quiz from its cover through the questions to submission, then replays the questions as a
 * review that ends on the grade page. The next and back buttons serve both passes, and
 * quizFinished decides whether they record answers or only turn pages. currentQuestion selects the
 * page and the slot in answersGiven, so an answer has to be recorded before the index moves. Grade
 * switches to the review and reports the result, with mainMenuVersion choosing practice wording
 * and awards. The pages shown are also spoken through voice_.
 */
#include "minigames/quiz_minigame.h"

#include <algorithm>

#include "host/engine.h"
#include "host/translation.h"
#include "minigames/minigame_completion.h"
#include "presentation/panel_parts.h"
#include "rooms/main_menu_controller.h"
#include "rooms/room_controller.h"
#include "runtime/task.h"
#include "runtime/tweens.h"
#include "story/achievement_manager.h"
#include "story/story_test_result.h"

namespace {

const char* const kQuestionTitle = "QUESTION ";
const char* const kOutOf = "/";
const char* const kPassed = "PASSED";
const char* const kNotPassed = "NOT PASSED";
const char* const kAced = "QUIZ ACED!";
const char* const kNotAced = "NOW TRY FOR A PERFECT SCORE";
constexpr int kNoAnswer = -1;
constexpr float kPassRatio = 0.7f;

void SetLabel(const host::Ref<host::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Adds a full stop unless the text already ends in one of the three marks: "Saw" becomes "Saw.",
// "Really?" stays. Empty text stays empty, which lets SpokenPage skip blank labels.
std::string EndedAsSentence(std::string text) {
    if (!text.empty() && text.find_last_of(".?!") != text.size() - 1) text += '.';
    return text;
}

// `text` in the game's language, ending as a sentence does.
std::string Sentence(const std::string& text) { return EndedAsSentence(host::Translation::Translate(text)); }

// Every label the page shows, in order, as sentences.
std::string SpokenPage(const host::SceneObject* page) {
    std::string spoken;
    if (!page) return spoken;
    for (const host::Text* label : page->GetComponentsInChildren<host::Text>()) {
        const std::string said = EndedAsSentence(label->DisplayedText());
        if (!said.empty()) spoken += (spoken.empty() ? "" : " ") + said;
    }
    return spoken;
}

}  // namespace

void QuizMinigame::Start() {
    currentQuestion = 0;
    panel::SetVisible(quizCoverObject, true);
    HideAnswerToggles();
    // Gives the questions their slots, marked unanswered; OnQuestion refuses a question that has
    // no slot.
    answersGiven.insert(answersGiven.end(), questions.size(), kNoAnswer);
    if (backButton) backButton->interactable = false;
    panel::SetVisible(submitButton, false);
    if (!mainMenuVersion) StoryTestResult::Begin();
    if (howToLabel) voice_.Say(howToLabel->DisplayedText());
}

// ---- The quiz's buttons and toggles

void QuizMinigame::ClickedQuizCover() {
    panel::SetVisible(quizCoverObject, false);
    ShowQuestion(false);
}

void QuizMinigame::ClickedNextButton() {
    if (quizFinished) {
        AdvanceQuestion();
        if (currentQuestion < QuestionCount()) return ShowQuestion(true);
        return ShowFinalGrade();
    }
    // Must come before AdvanceQuestion, because the answer is stored under currentQuestion.
    RecordCurrentAnswer();
    AdvanceQuestion();
    if (currentQuestion < QuestionCount()) return ShowQuestion(false);
    // The toggles of the last question are still active behind the closing page; going back
    // unlocks them again through ShowAnswer.
    LockAnswerToggles();
    // The page is about every question, not the last one.
    SetLabel(questionTitleLabel, "");
    SetLabel(questionCountLabel, "");
    panel::SetVisible(quizOverObject, true);
    panel::SetVisible(submitButton, true);
    voice_.Say(SpokenPage(quizOverObject.get()));
}

void QuizMinigame::ClickedBackButton() {
    // Grade also returns to the first question, without touching the back button, so this check
    // keeps the index from falling below zero.
    if (currentQuestion == 0) return;
    // From the closing page the index is already past the last question, so nothing is recorded
    // and the last answer is kept.
    if (!quizFinished) RecordCurrentAnswer();
    GoBackQuestion();
    panel::SetVisible(quizOverObject, false);
    ShowQuestion(quizFinished);
}

void QuizMinigame::ClickedSubmitButton() {
    panel::Play(submitChickenboxTween, true);
    if (submitChickenboxTween) voice_.Say(SpokenPage(submitChickenboxTween->gameObject()));
}

void QuizMinigame::ClickedConfirmSubmissionButton() {
    Grade();
    panel::Play(submitChickenboxTween, false);
}

void QuizMinigame::ClickedCancelSubmissionButton() { panel::Play(submitChickenboxTween, false); }

void QuizMinigame::AdvanceFeedback() {
    if (!showingFeedback) return;
    // A tap that the text box uses to complete its text does not also move on to the next line.
    if (textBox && textBox->CompleteOnTap()) return;
    ++feedbackLineIndex;
    ShowFeedback();
}

// Selecting stores nothing; RecordCurrentAnswer reads the toggles when the player leaves the
// question.
void QuizMinigame::AnswerSelected() {}

void QuizMinigame::DestroyMe() {
    // Further calls must not restart the fade or schedule a second destruction.
    if (destroying) return;
    destroying = true;
    float fadeSeconds = 0;
    if (auto* fade = GetComponent<TweenAlpha>()) {
        fade->PlayReverse();
        fadeSeconds = fade->duration;
    }
    // The object goes once the fade has had its time, or after a zero delay when there is no fade.
    // The reference is tested again because the object may have gone by then.
    Task::DeferredCall(fadeSeconds, [quiz = host::Ref<host::SceneObject>(gameObject())] {
        if (quiz) host::Destroy(quiz.get());
    });
}

// ---- Questions

bool QuizMinigame::OnQuestion() const {
    // False on the closing page too, where currentQuestion equals QuestionCount(); recording and
    // showing then do nothing.
    return currentQuestion >= 0 && currentQuestion < QuestionCount() &&
           currentQuestion < static_cast<int>(answersGiven.size());
}

// An index without a slot reads as unanswered, so callers need no range check of their own.
int QuizMinigame::AnswerGiven(int q) const {
    return q >= 0 && q < static_cast<int>(answersGiven.size()) ? answersGiven[q] : kNoAnswer;
}

// Compared in single precision, as the ratio is computed: 7 of 10 passes.
bool QuizMinigame::Passed() const {
    // An empty quiz does not pass, and the count is tested first to avoid dividing by zero. 5 of 7
    // (0.714) passes, 6 of 9 (0.667) does not.
    return QuestionCount() > 0 &&
           static_cast<float>(finalGrade) / static_cast<float>(QuestionCount()) >= kPassRatio;
}

void QuizMinigame::LockAnswerToggles() {
    for (const host::Ref<QuizAnswerToggle>& toggle : answerToggles)
        if (toggle) toggle->ToggleInteractable(false);
}

void QuizMinigame::HideAnswerToggles() {
    for (const host::Ref<QuizAnswerToggle>& toggle : answerToggles) {
        if (!toggle) continue;
        // RecordCurrentAnswer reads hidden toggles as well, so one left on would become the answer
        // to a later question.
        toggle->Reset();
        toggle->gameObject()->SetActive(false);
    }
}

// Every toggle counts, not only the question's; the last one on wins.
void QuizMinigame::RecordCurrentAnswer() {
    if (!OnQuestion()) return;
    int answer = kNoAnswer;
    for (const host::Ref<QuizAnswerToggle>& toggle : answerToggles)
        if (toggle && toggle->IsSelected()) answer = toggle->index;
    // With no toggle on this writes kNoAnswer, so a choice the player took back is cleared too.
    answersGiven[currentQuestion] = answer;
}

void QuizMinigame::AdvanceQuestion() {
    ++currentQuestion;
    if (backButton) backButton->interactable = true;
}

void QuizMinigame::GoBackQuestion() {
    --currentQuestion;
    if (currentQuestion <= 0 && backButton) backButton->interactable = false;
}

void QuizMinigame::ShowQuestion(bool review) {
    if (!OnQuestion()) return;
    const QuizQuestion& question = questions[currentQuestion];
    const std::string number = std::to_string(currentQuestion + 1);
    SetLabel(questionTitleLabel, kQuestionTitle + number);
    SetLabel(questionCountLabel, number + kOutOf + std::to_string(QuestionCount()));
    // Clears the previous question's marks and choices before ShowAnswer switches on the toggles
    // this question uses.
    HideAnswerToggles();
    panel::SetVisible(reviewBanner, review);
    if (questionImage) questionImage->sprite = question.questionImage;
    // A negative count is raised to 0 before the cast, which would turn it into a huge number.
    // Five answers with four toggles show four.
    const size_t shown =
        std::min(static_cast<size_t>(std::max(question.numberOfAnswers, 0)), answerToggles.size());
    for (size_t position = 0; position < shown; ++position) {
        if (QuizAnswerToggle* toggle = answerToggles[position].get())
            ShowAnswer(*toggle, static_cast<int>(position), question, review);
    }
    // An unanswered question holds kNoAnswer, which matches no answer position, so it counts as
    // wrong and gets its feedback.
    const bool wrong = AnswerGiven(currentQuestion) != question.correctAnswerIndex;
    // The feedback is said in place of the question, which the player has heard already.
    if (review && !mainMenuVersion && wrong && !question.feedbackLines.empty()) return ShowFeedback();
    // A box left open by the question before must not explain this one.
    if (review) HideFeedback();
    voice_.Say(SpokenQuestion(question, shown));
}

std::string QuizMinigame::SpokenQuestion(const QuizQuestion& question, size_t shown) const {
    std::string spoken = Sentence(question.questionText);
    // `shown` is at most the number of toggles, so indexing them is in range; positions without a
    // text are left out. With toggles labelled A and B the result reads like "Which one? A: Saw.
    // B: Knife."
    for (size_t position = 0; position < shown && position < question.answerTexts.size(); ++position) {
        const QuizAnswerToggle* toggle = answerToggles[position].get();
        // The letter as the toggle shows it.
        if (toggle && toggle->label) spoken += ' ' + toggle->label->DisplayedText() + ':';
        spoken += ' ' + Sentence(question.answerTexts[position]);
    }
    return spoken;
}

// The right answer goes by position, the player's by the toggle's index: the marks agree with the
// grading only where each toggle's index is its position.
void QuizMinigame::ShowAnswer(QuizAnswerToggle& toggle, int position, const QuizQuestion& question,
                              bool review) {
    const int answer = AnswerGiven(currentQuestion);
    const bool chosen = toggle.index == answer;
    const bool right = position == question.correctAnswerIndex;
    toggle.gameObject()->SetActive(true);
    toggle.ToggleInteractable(!review);
    // If the right answer is at position 2 and the player chose 1, position 2 gets the correct
    // label and toggle 1 the cross.
    toggle.ToggleCorrectLabel(review && right);
    if (review && chosen) {
        if (right) {
            toggle.TurnOnCheckmark();
        } else {
            toggle.TurnOnXCross();
        }
    }
    // Restores the recorded choice after the reset. While answering this matters beyond looks:
    // leaving the page records the toggles again.
    if (answer != kNoAnswer && chosen) toggle.ToggleOn();
}

// The index is not reset on moving between questions, only when a question's lines run out.
void QuizMinigame::ShowFeedback() {
    if (!OnQuestion()) return;
    const std::vector<std::string>& lines = questions[currentQuestion].feedbackLines;
    // Two lines are shown at indexes 0 and 1; the advance to 2 closes the box and returns the
    // index to 0, ready for the next question's first line.
    if (feedbackLineIndex >= 0 && feedbackLineIndex < static_cast<int>(lines.size())) {
        showingFeedback = true;
        if (textBox) textBox->ShowText(lines[feedbackLineIndex]);
        return;
    }
    HideFeedback();
    feedbackLineIndex = 0;
}

void QuizMinigame::HideFeedback() {
    // With the flag down, AdvanceFeedback ignores further taps.
    showingFeedback = false;
    if (textBox) textBox->Hide();
}

void QuizMinigame::ShowFinalGrade() {
    SetLabel(scoreLabel, std::to_string(finalGrade) + kOutOf + std::to_string(QuestionCount()));
    if (mainMenuVersion) {
        // Practice asks for a perfect score, while the story asks for the pass ratio.
        SetLabel(resultLabel, finalGrade == QuestionCount() ? kAced : kNotAced);
    } else {
        SetLabel(resultLabel, Passed() ? kPassed : kNotPassed);
    }
    panel::SetVisible(reviewBanner, false);
    panel::SetVisible(finalGradePageObject, true);
    voice_.Say(SpokenPage(finalGradePageObject.get()));
}

// ---- Grading

void QuizMinigame::Grade() {
    // Set before the first review page: from here on the next and back buttons no longer record,
    // so the graded answers stay as they were.
    quizFinished = true;
    currentQuestion = 0;
    // Counting starts from zero, so grading again does not add to an earlier score.
    finalGrade = 0;
    for (int q = 0; q < QuestionCount(); ++q)
        if (questions[q].correctAnswerIndex == AnswerGiven(q)) ++finalGrade;
    ShowQuestion(true);
    panel::SetVisible(quizOverObject, false);
    panel::SetVisible(submitButton, false);

    // Passed() reads finalGrade, so the reports have to follow the count above.
    if (achievementEarning) ReportStoryResult(Passed());
    // The quiz only counts; the knife puzzle checks the count against the achievement.
    if (completionistAchivementEarning) MinigameCompletion::CountOnce(*gameObject());
    // Without the check on the count, an empty quiz would be perfect at 0 of 0.
    if (mainMenuVersion) AwardPractice(QuestionCount() > 0 && finalGrade == QuestionCount());
}

void QuizMinigame::ReportStoryResult(bool passed) {
    if (passed) AchievementManager::AddEarnedAchievement(AchievementIds::storyMoreThan70);
    // Earned for having taken the test at all, on both branches.
    AchievementManager::AddEarnedAchievement(AchievementIds::storyLessThan70);
    StoryTestResult::Store({finalGrade, QuestionCount(), passed});
    // The result is stored before the room is told; a scene without a room still keeps the result
    // and the achievements.
    if (RoomController* room = host::FindObjectOfType<RoomController>()) room->QuizFinished(passed);
}

void QuizMinigame::AwardPractice(bool perfect) {
    AchievementManager::AddEarnedAchievement(AchievementIds::completeFullQuiz);
    if (perfect) AchievementManager::AddEarnedAchievement(AchievementIds::aceFullQuiz);
    // The menu reloads last, after both achievements have been added.
    if (MainMenuController* menu = host::FindObjectOfType<MainMenuController>()) menu->ReloadAchievements();
}
