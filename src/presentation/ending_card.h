#pragma once

#include "host/component.h"
#include "host/ref.h"
#include "host/ui/graphic.h"
#include "story/quest_manager.h"

// The epilogue's card of what the player did: the fixes of this game (the rooms' counted
// puzzles in the quest manager), the story test's grade and the achievements earned on the
// device. Filled on its first frame and again on Refresh (the survey button earns one).
class EndingCard : public host::Component {
  public:
    host::Ref<QuestManager> questManager;
    // How many fixes the rooms hold.
    int fixesAvailable = 0;
    host::Ref<host::Text> fixesLabel;
    host::Ref<host::Text> testLabel;
    host::Ref<host::Text> achievementsLabel;

    template <class V>
    void Fields(V& v) {
        v("questManager", questManager);
        v("fixesAvailable", fixesAvailable);
        v("fixesLabel", fixesLabel);
        v("testLabel", testLabel);
        v("achievementsLabel", achievementsLabel);
    }

    void Start() override { Refresh(); }
    void Refresh();
};
