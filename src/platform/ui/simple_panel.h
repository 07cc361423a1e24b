#pragma once

#include "host/component.h"
#include "host/ref.h"
#include "runtime/ui_tweener_vask.h"

namespace Corvane::Quorbit::UI {

// A window that shows and hides through a tween. `showing` is what it last asked for, which
// callers test to know whether the window is open.
class SimplePanel : public host::Component {
  public:
    bool showing = false;

    void Start() override { FindTween(); }

    void Show();
    void Hide();
    void Toggle();

  private:
    void FindTween();

    host::Ref<UITweener_Vask> showTween;
};

}  // namespace Corvane::Quorbit::UI
