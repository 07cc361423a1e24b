#pragma once

#include <string>

#include "host/component.h"
#include "host/ref.h"
#include "host/routine.h"
#include "story/game_data.h"
#include "story/quest_manager.h"

// Connects a story scene to the quest manager: starts the opening quest in a new game and passes
// the quest trigger channel's triggers in.
class QuestEventManager : public host::Component {
  public:
    host::Ref<GameData> gameData;
    host::Ref<QuestManager> questManager;

    template <class V>
    void Fields(V& v) {
        v("gameData", gameData);
        v("questManager", questManager);
    }

    void Start() override;

    // Bound to the quest trigger channel's listener.
    void RunQuestTrigger(const std::string& trigger);
    // A new game from inside the story: everything reset, then the opening quest again.
    void RestartAllQuests();

  private:
    host::Routine StartFirstGame();
    void StartOpeningQuest();
    bool Ready() const;
};
