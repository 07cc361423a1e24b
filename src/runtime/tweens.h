#pragma once

#include "runtime/alpha_tween.h"
#include "runtime/position_tween.h"
#include "runtime/scale_tween.h"
#include "runtime/ui_tweener.h"

// The story game's own alpha, position and scale tweens, for its panels: the same kinds as the
// platform layer's, on the story's base.
class TweenAlpha : public runtime::AlphaTween<TweenAlpha, UITweener> {};
class TweenPosition : public runtime::PositionTween<TweenPosition, UITweener> {};
class TweenScale : public runtime::ScaleTween<TweenScale, UITweener> {};
