#pragma once

#include <string>

#include "host/component.h"
#include "host/ref.h"
#include "story/game_events.h"

// Lets UI controls, animations and other components send a trigger to the quest manager.
class QuestTriggerSender : public host::Component {
  public:
    host::Ref<StringGameEvent> questTriggerEvent;
    std::string trigger;

    template <class V>
    void Fields(V& v) {
        v("questTriggerEvent", questTriggerEvent);
        v("trigger", trigger);
    }

    void Trigger();
    void TriggerWithNewTrigger(const std::string& newTrigger);
};
