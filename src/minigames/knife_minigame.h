#pragma once

#include <string>
#include <vector>

#include "host/component.h"
#include "host/ref.h"
#include "host/routine.h"
#include "minigames/tool_card.h"
#include "story/game_events.h"

// The tool-choice puzzle: five answers, each with its own response in the text box; the puzzle is
// solved when the box closes after the correct answer's response. Its finishing channels are the
// MultipleEventRaiser beside it; its name is the MinigameData beside it. A pressed card is marked
// right or wrong at once, and its response follows a beat later, so the mark is seen first.
class KnifeMinigame : public host::Component {
  public:
    host::Ref<StringGameEvent> showTextBoxEvent;
    int lastSelection = 0;
    std::string button0Response;
    std::string button1Response;
    std::string button2Response;
    std::string button3Response;
    std::string button4Response;
    int correctIndex = 0;
    bool canInteract = true;
    // Whether solving counts toward the completionist achievement.
    bool achievementEarning = true;
    // The answer cards, in answer order; an index without a card marks nothing.
    std::vector<host::Ref<ToolCard>> toolCards;
    // Seconds between a card's mark and its response; none shows the response at once.
    float responseDelay = 0;

    template <class V>
    void Fields(V& v) {
        v("showTextBoxEvent", showTextBoxEvent);
        v("lastSelection", lastSelection);
        v("button0Response", button0Response);
        v("button1Response", button1Response);
        v("button2Response", button2Response);
        v("button3Response", button3Response);
        v("button4Response", button4Response);
        v("correctIndex", correctIndex);
        v("canInteract", canInteract);
        v("achievementEarning", achievementEarning);
        v("toolCards", toolCards);
        v("responseDelay", responseDelay);
    }

    void Start() override;
    // Answer button i passes i; any index past 3, negative ones too, shows the last response.
    void ClickedKnifeButton(int index);
    // The text box was closed: solves the puzzle when the last answer pressed was the right one
    // and its response has been shown.
    void HandleTextBoxClosed();

  private:
    const std::string& Response(int index) const;
    void MarkCard(int index);
    host::Routine AnswerAfterTheMark();
    void CountTowardCompletionist();

    // The dialogue whose end opens the puzzle closes the text box in the same frame; that close
    // must not answer the puzzle, whatever its right answer is.
    bool started = false;
    // A card was pressed and its response is still to come; a box closed meanwhile was showing
    // something else, so it answers nothing.
    bool answering = false;
};
