#pragma once

#include <string>
#include <vector>

#include "host/render/picture.h"

// One question of a quiz, as authored in its template. The question and its answers are drawn in
// the picture; their English words beside it are what is read aloud.
struct QuizQuestion {
    host::Sprite questionImage;
    std::string questionText;
    // A to D, as the picture has them.
    std::vector<std::string> answerTexts;
    // The `index` of the right answer toggle.
    int correctAnswerIndex = 0;
    // Shown one by one in review when the player's answer was wrong; may be empty.
    std::vector<std::string> feedbackLines;
    // How many of the quiz's answer toggles this question uses, from the first.
    int numberOfAnswers = 0;

    template <class V>
    void Fields(V& v) {
        v("questionImage", questionImage);
        v("questionText", questionText);
        v("answerTexts", answerTexts);
        v("correctAnswerIndex", correctAnswerIndex);
        v("feedbackLines", feedbackLines);
        v("numberOfAnswers", numberOfAnswers);
    }
};
