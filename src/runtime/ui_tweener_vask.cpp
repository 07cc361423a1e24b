#include "runtime/ui_tweener_vask.h"

namespace TweenExtensions {

namespace {

// Back to the start of a pass in the given direction, then played or held there.
void FromBeginning(UITweener_Vask& t, bool forward, bool play) {
    t.SetDirection(forward);
    t.ResetToBeginning();
    if (play) {
        t.Play(forward);
    } else {
        t.SetEnabled(false);
    }
}

}  // namespace

void Pause(UITweener_Vask& t) { t.SetEnabled(false); }
void PlayForward_FromBeginning(UITweener_Vask& t) { FromBeginning(t, true, true); }
void PauseForward_FromBeginning(UITweener_Vask& t) { FromBeginning(t, true, false); }
void PlayReverse_FromBeginning(UITweener_Vask& t) { FromBeginning(t, false, true); }
void PauseReverse_FromBeginning(UITweener_Vask& t) { FromBeginning(t, false, false); }

}  // namespace TweenExtensions
