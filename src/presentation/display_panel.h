#pragma once

#include "host/component.h"
#include "host/ref.h"
#include "runtime/ui_tweener.h"
#include "story/game_events.h"

// What the text and image panels share: a tween that brings them on screen and the interaction
// channels, raised strictly in pairs because both are guarded by `open`.
class DisplayPanel : public host::Component {
  public:
    host::Ref<UITweener> showTween;
    host::Ref<BasicGameEvent> preventInteractionEvent;
    host::Ref<BasicGameEvent> allowInteractionEvent;

    bool open = false;

    template <class V>
    void Fields(V& v) {
        v("showTween", showTween);
        v("preventInteractionEvent", preventInteractionEvent);
        v("allowInteractionEvent", allowInteractionEvent);
    }

    // Panels start off screen and closed.
    void Start() override;

    void Show();
    void Hide();
};
