#pragma once

#include <string>

#include "host/component.h"
#include "host/ref.h"
#include "host/scene_object.h"
#include "story/game_events.h"
#include "story/quest_trigger_sender.h"

// The room's side of a minigame: creates it from its template on top of the room and, when the
// minigame reports that it is done, tells the story and takes it away again.
class MinigameLoader : public host::Component {
  public:
    // Set by LoadMinigame; reads as none once that minigame has gone.
    host::Ref<host::SceneObject> currentMinigameObject;
    host::Ref<BasicGameEvent> preventInteractionEvent;
    host::Ref<BasicGameEvent> allowInteractionEvent;
    host::Ref<QuestTriggerSender> questTriggerSender;

    template <class V>
    void Fields(V& v) {
        v("preventInteractionEvent", preventInteractionEvent);
        v("allowInteractionEvent", allowInteractionEvent);
        v("questTriggerSender", questTriggerSender);
    }

    // A minigame already on screen stays. A template that cannot be read is logged by the engine
    // and raises nothing: no minigame would ever allow the room's interaction again.
    void LoadMinigame(const std::string& minigamePrefabName);
    // Nothing while no minigame is on screen.
    void DestroyMinigame();

  private:
    void SendTrigger(const std::string& trigger);
};
