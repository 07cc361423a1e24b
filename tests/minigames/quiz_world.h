#pragma once

#include <string>
#include <vector>

#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/selectable.h"
#include "host/ui/toggle.h"
#include "minigame_world.h"
#include "minigames/quiz_minigame.h"

namespace minigametest {

// A pick that leaves the question unanswered.
constexpr int kNone = -1;

// Plays a quiz made from a template, through its buttons and toggles.
class QuizWorld : public MinigameWorld {
  protected:
    // The story quiz, launched in the room by the loader; it has had its first frame.
    void OpenStoryQuiz(const QuizSpec& spec) {
        WriteTemplate("StoryQuiz", QuizTemplate(spec));
        LoadRoom();
        Launch("StoryQuiz");
        Step(1, kFrame);
        ASSERT_NE(Get<QuizMinigame>("Quiz"), nullptr) << Errors();
    }

    QuizMinigame& Quiz() const { return *Get<QuizMinigame>("Quiz"); }

    // Each a tap on the quiz's own controls.
    void Pick(int position) { Tap(AnswerPath(position)); }
    void Next() { Tap("Quiz/Next"); }
    void Back() { Tap("Quiz/Back"); }
    // Picks each answer (kNone leaves a question unanswered) and moves on, from the cover to the
    // page after the last question.
    void AnswerAll(const std::vector<int>& picks) {
        Tap("Quiz/Cover");
        for (int pick : picks) {
            if (pick != kNone) Pick(pick);
            Next();
        }
    }
    void SubmitAndConfirm() {
        TapAndSettle("Quiz/Submit");
        TapAndSettle("Quiz/Box/Confirm");
    }

    static std::string AnswerPath(int position) { return "Quiz/Answer" + std::to_string(position); }
    bool Selected(int position) const {
        auto* toggle = Get<host::Toggle>(AnswerPath(position));
        return toggle && toggle->isOn();
    }
    bool Changeable(int position) const {
        auto* toggle = Get<host::Toggle>(AnswerPath(position));
        return toggle && toggle->interactable;
    }
    // The positions whose mark ("Correct", "Check" or "Cross") shows.
    std::vector<int> Marked(const std::string& mark) const {
        std::vector<int> positions;
        for (int position = 0; position < 4; ++position)
            if (Shown(AnswerPath(position) + "/" + mark)) positions.push_back(position);
        return positions;
    }
    std::string TextOf(const std::string& path) const {
        auto* text = Get<host::Text>(path);
        return text ? text->text : "(hidden)";
    }
    bool BackEnabled() const { return Get<host::Button>("Quiz/Back")->interactable; }
    float FeedbackAlpha() const { return Get<host::CanvasGroup>("Quiz/Feedback")->alpha; }
    float BoxAlpha() const { return Get<host::CanvasGroup>("Quiz/Box")->alpha; }
};

}  // namespace minigametest
