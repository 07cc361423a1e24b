#pragma once

#include "runtime/tweener.h"

namespace AnimationOrTween_Vask {
using Direction = runtime::TweenDirection;
}  // namespace AnimationOrTween_Vask

// The platform layer's tween family: its overlay windows, ads and web view show and hide with
// these.
class UITweener_Vask : public runtime::TweenerFamily<UITweener_Vask> {};

namespace TweenExtensions {
// Disables the tween where it stands.
void Pause(UITweener_Vask& t);
void PlayForward_FromBeginning(UITweener_Vask& t);
void PauseForward_FromBeginning(UITweener_Vask& t);
void PlayReverse_FromBeginning(UITweener_Vask& t);
void PauseReverse_FromBeginning(UITweener_Vask& t);
}  // namespace TweenExtensions
