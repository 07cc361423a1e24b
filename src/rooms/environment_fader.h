#pragma once

#include "host/component.h"
#include "host/ref.h"
#include "runtime/ui_tweener.h"
#include "story/game_events.h"

// Fades the room view out or back in and tells the story when the fade is over, so a quest item
// can wait for "fadeCompleted".
class EnvironmentFader : public host::Component {
  public:
    host::Ref<UITweener> tween;
    // Expected to be the quest trigger channel.
    host::Ref<StringGameEvent> fadeCompletedTriggerEvent;

    template <class V>
    void Fields(V& v) {
        v("tween", tween);
        v("fadeCompletedTriggerEvent", fadeCompletedTriggerEvent);
    }

    void FadeOut();
    void FadeIn();

  private:
    void Fade(bool forward);
};
