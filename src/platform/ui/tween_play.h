#pragma once

#include "host/ref.h"
#include "runtime/ui_tweener_vask.h"

namespace Corvane::Quorbit::UI {

// Forward shows what the tween drives, reverse hides it; a missing tween is skipped.
inline void Play(const host::Ref<UITweener_Vask>& tween, bool forward) {
    if (tween) tween->Play(forward);
}

}  // namespace Corvane::Quorbit::UI
