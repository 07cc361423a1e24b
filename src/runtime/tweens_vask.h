/*
 * Binds each shared tween template to UITweener_Vask, so that TweenExtensions can pause and
 * restart these tweens, which the story's own tweens cannot use.
 */
#pragma once

#include "runtime/alpha_tween.h"
#include "runtime/position_tween.h"
#include "runtime/scale_tween.h"
#include "runtime/ui_tweener_vask.h"

// The platform layer's tween kinds.
class TweenAlpha_Vask : public runtime::AlphaTween<TweenAlpha_Vask, UITweener_Vask> {};
class TweenPosition_Vask : public runtime::PositionTween<TweenPosition_Vask, UITweener_Vask> {};
class TweenScale_Vask : public runtime::ScaleTween<TweenScale_Vask, UITweener_Vask> {};
