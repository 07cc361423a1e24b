#pragma once

#include <string>

#include "host/component.h"
#include "host/ref.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "runtime/tweens_vask.h"

namespace Corvane::Quorbit::UI {

// A cover that fades in over a form while it waits, and catches the taps meant for it meanwhile.
class LoadingPanel : public host::Component {
  public:
    void Awake() override;

    void Show();
    void Hide();
    // Hidden without its fade.
    void HideAtOnce();

  private:
    host::Ref<TweenAlpha_Vask> showTween;
    host::Ref<host::CanvasGroup> canvasGroup;
};

// A cover with an error message, written as it is given.
class ErrorPanel : public host::Component {
  public:
    host::Ref<host::Text> errorLabel;

    template <class V>
    void Fields(V& v) {
        v("errorLabel", errorLabel);
    }

    void Start() override;

    void Show(const std::string& errorMessage);
    void Hide();
    bool showing() const { return showing_; }

  private:
    host::Ref<TweenAlpha_Vask> showTween;
    host::Ref<host::CanvasGroup> canvasGroup;
    bool showing_ = false;
};

}  // namespace Corvane::Quorbit::UI
