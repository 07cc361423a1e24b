#pragma once

#include <string>

#include "host/component.h"
#include "host/ref.h"
#include "story/game_events.h"

// The tool-choice puzzle: five answers, each with its own response in the text box; the puzzle is
// solved when the box closes after the correct answer's response. Its finishing channels are the
// MultipleEventRaiser beside it; its name is the MinigameData beside it.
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
    }

    void Start() override;
    // Answer button i passes i; any index past 3, negative ones too, shows the last response.
    void ClickedKnifeButton(int index);
    // The text box was closed: solves the puzzle when the last answer pressed was the right one.
    void HandleTextBoxClosed();

  private:
    const std::string& Response(int index) const;
    void CountTowardCompletionist();

    // The dialogue whose end opens the puzzle closes the text box in the same frame; that close
    // must not answer the puzzle, whatever its right answer is.
    bool started = false;
};
