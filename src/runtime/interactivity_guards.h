#pragma once

#include "host/component.h"
#include "host/ref.h"
#include "host/ui/canvas_group.h"
#include "host/ui/selectable.h"
#include "runtime/ui_tweener.h"

// Lets its canvas group take taps only while it is visible enough.
class DisableWhileInvisible : public host::Component {
  public:
    float alphaCutoff = 0.01f;

    template <class V>
    void Fields(V& v) {
        v("alphaCutoff", alphaCutoff);
    }

    void Start() override;
    void Update() override;

  private:
    host::Ref<host::CanvasGroup> canvasGroup_;
};

// Keeps its button (else its canvas group) from being worked while `tweener` runs.
class DisableWhileTweening : public host::Component {
  public:
    host::Ref<UITweener> tweener;

    template <class V>
    void Fields(V& v) {
        v("tweener", tweener);
    }

    void Start() override;
    void Update() override;

  private:
    host::Ref<host::Button> button_;
    host::Ref<host::CanvasGroup> canvasGroup_;
};
