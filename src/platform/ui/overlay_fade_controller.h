#pragma once

#include "host/component.h"
#include "host/ref.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "runtime/tweens_vask.h"

namespace Corvane::Quorbit::UI {

// The dimming layer behind overlay windows. While dark it catches taps, which its dark image hands
// to the overlay manager's darkener handlers.
class OverlayFadeController : public host::Component {
  public:
    host::Ref<TweenAlpha_Vask> fadeTween;
    host::Ref<host::CanvasGroup> canvasGroup;
    host::Ref<host::Image> darkImage;

    template <class V>
    void Fields(V& v) {
        v("fadeTween", fadeTween);
        v("canvasGroup", canvasGroup);
        v("darkImage", darkImage);
    }

    void Darken() { SetDark(true); }
    void Undarken() { SetDark(false); }

  private:
    void SetDark(bool dark);
};

// A plain dimming layer that scenes bind to their own controls.
class Vask_Darkener : public host::Component {
  public:
    host::Ref<TweenAlpha_Vask> tween;

    template <class V>
    void Fields(V& v) {
        v("tween", tween);
    }

    void Darken();
    void UnDarken();
};

// Keeps a fully transparent group from swallowing taps: it catches them, and takes input, exactly
// while its opacity is above 0.
class AlphaSetsInteractable : public host::Component {
  public:
    void Start() override { canvasGroup = GetComponent<host::CanvasGroup>(); }
    void Update() override;

  private:
    host::Ref<host::CanvasGroup> canvasGroup;
};

}  // namespace Corvane::Quorbit::UI
