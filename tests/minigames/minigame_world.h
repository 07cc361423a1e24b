#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/json.h"
#include "host/math.h"
#include "minigames/minigame_loader.h"
#include "presentation/presentation_world.h"

// A room with a minigame loader and the story's text box, and a main menu, built from content
// files; the minigames come from templates the tests write under Prefabs/.
namespace minigametest {

using presentationtest::Strings;

struct KnifeSpec {
    std::string name = "Knife";  // the template and its root object
    std::string minigameID = "Knife";
    int correctIndex = 2;
    bool achievementEarning = true;
    float destructionDelay = 0.5f;
    // The beat between a card's mark and its response.
    float responseDelay = 0;
};

struct QuestionSpec {
    int correctAnswerIndex = 0;
    Strings feedbackLines;
    int numberOfAnswers = 4;
};

inline QuestionSpec Question(int correctAnswerIndex, Strings feedbackLines = {}, int numberOfAnswers = 4) {
    return {correctAnswerIndex, std::move(feedbackLines), numberOfAnswers};
}

struct QuizSpec {
    std::string minigameID = "StoryQuiz";
    std::vector<QuestionSpec> questions;
    // The `index` of each of the four answer toggles, in order.
    std::vector<int> toggleIndexes = {0, 1, 2, 3};
    bool achievementEarning = true;
    bool mainMenuVersion = false;
    bool completionistAchivementEarning = false;
};

// One authored call, with its fixed argument unless `arg` is null.
host::Json Call(const std::string& path, const std::string& type, const std::string& op,
                host::Json arg = nullptr);
// A root object "Listens<channel>" whose listener makes `call` as the channel's `response`.
host::Json Listener(const std::string& channel, const std::string& response, host::Json call);

// A knife puzzle whose five answers are "Knife/Answer0" ... "Knife/Answer4", each answering
// "response i" and each a card with the marks "Right" and "Wrong", tinted kRightTint or
// kWrongTint when picked; solving it raises "MinigameFinished". Its removal journals
// "removing NAME".
host::Json KnifeTemplate(const KnifeSpec& spec);
inline const host::Color kRightTint{0.5f, 1, 0.5f, 1};
inline const host::Color kWrongTint{1, 0.5f, 0.5f, 1};
// A quiz whose root is "Quiz": "Quiz/Cover", "Quiz/Answer0" ... "Quiz/Answer3" (each with its
// Correct, Check and Cross marks), "Quiz/Next", "Quiz/Back", "Quiz/Submit", "Quiz/Over",
// "Quiz/Box/Confirm", "Quiz/Box/Cancel", "Quiz/Feedback", "Quiz/Final/Score", "Quiz/Final/Close".
host::Json QuizTemplate(const QuizSpec& spec);

class MinigameWorld : public presentationtest::PresentationWorld {
  protected:
    MinigameWorld();

    // content/Prefabs/<name>.json
    void WriteTemplate(std::string_view name, const host::Json& root);
    // The room: a controller, the loader and the text panel, with the minigame channels
    // journaled as "prevent", "allow", "finished" and "trigger <trigger>", and counted by the
    // controller. `extra` are more root objects.
    void LoadRoom(const std::vector<host::Json>& extra = {});
    // The menu: its controller, its practice quiz button "Menu/Practice", and achievement rows
    // "Rows/<id>" whose earned icon is "Rows/<id>/Icon".
    void LoadMenu(const Strings& rows);

    // What the quest manager's launch channel would send.
    void Launch(const std::string& templateName);
    MinigameLoader& Loader() const;
    // Whether the room's controller blocks taps on the room.
    bool RoomLocked() const;
    // The triggers sent, but the text box's "dialogClick".
    Strings Triggers() const;

    // The journal lines of these tags, in order.
    Strings JournalOf(const Strings& tags) const;
    Strings ErrorLines() const { return log.Texts(host::LogLevel::Error); }
    int InfoCount(const std::string& line) const;
    bool Shown(std::string_view path) const;
};

}  // namespace minigametest
