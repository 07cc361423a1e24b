#pragma once

#include <string>

#include "host/component.h"
#include "host/ref.h"
#include "host/ui/graphic.h"
#include "runtime/ui_tweener.h"
#include "story/game_events.h"

// Announces a quest (or its completion) and waits for the player to tap it away, which the story
// hears as "questPopupDismissed".
class QuestStartedPopup : public host::Component {
  public:
    host::Ref<host::Text> label;
    host::Ref<StringGameEvent> questTriggerEvent;
    host::Ref<UITweener> tween;
    host::Ref<BasicGameEvent> preventInteractionEvent;
    host::Ref<BasicGameEvent> allowInteractionEvent;

    template <class V>
    void Fields(V& v) {
        v("label", label);
        v("questTriggerEvent", questTriggerEvent);
        v("tween", tween);
        v("preventInteractionEvent", preventInteractionEvent);
        v("allowInteractionEvent", allowInteractionEvent);
    }

    void SetText(const std::string& text);
    void Show();
    void Tapped();
};
