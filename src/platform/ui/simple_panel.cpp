/*
 * Keeps a panel's `showing` flag and its tween in step; each call looks the tween up first, so a
 * Show before Start still animates.
 */
#include "platform/ui/simple_panel.h"

#include "platform/ui/tween_play.h"

namespace Corvane::Quorbit::UI {

void SimplePanel::FindTween() {
    if (!showTween) showTween = GetComponent<UITweener_Vask>();
}

void SimplePanel::Show() {
    FindTween();
    showing = true;
    Play(showTween, true);
}

void SimplePanel::Hide() {
    FindTween();
    showing = false;
    Play(showTween, false);
}

void SimplePanel::Toggle() {
    FindTween();
    showing = !showing;
    if (showTween) showTween->Toggle();
}

}  // namespace Corvane::Quorbit::UI
