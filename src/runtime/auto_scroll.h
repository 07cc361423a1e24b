#pragma once

#include "host/component.h"
#include "host/event.h"
#include "host/input/drag_phase.h"
#include "host/math.h"
#include "host/ref.h"
#include "host/ui/scroll_rect.h"

// Keeps its scroll view gliding at targetVelocity; a drag pauses it for delayToRestart seconds.
class AutoScroll : public host::Component {
  public:
    host::Vector2 targetVelocity{0, 1};
    float delayToRestart = 2;

    template <class V>
    void Fields(V& v) {
        v("targetVelocity", targetVelocity);
        v("delayToRestart", delayToRestart);
    }

    // Back to the top, paused.
    void ResetScroll();
    void PauseOnDrag();

    bool paused() const { return paused_; }
    float pausedTime() const { return pausedTime_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    host::Ref<host::ScrollRect> scrollRect_;
    host::Event<host::DragPhase, host::Vector2>::Token dragToken_ = 0;
    bool paused_ = false;
    float pausedTime_ = 0;
};
