/*
 * Gives the registry the component types under their scene names, together with the member
 * functions that can be bound to them by name. The tweens go through two templates: RegisterTween
 * attaches the operations common to them, and RegisterEndsTween adds two more to what it returns.
 * The helpers share no base operations, so they are listed one at a time with their own.
 */
#include "runtime/register_runtime.h"

#include "host/registry.h"
#include "runtime/aspect_ratio_adjusters.h"
#include "runtime/audio_manager.h"
#include "runtime/auto_scroll.h"
#include "runtime/interactivity_guards.h"
#include "runtime/set_active.h"
#include "runtime/small_screen_layout.h"
#include "runtime/texture_animator.h"
#include "runtime/tween_slider.h"
#include "runtime/tween_spot_light.h"
#include "runtime/tween_to_transform_position.h"
#include "runtime/tweens.h"
#include "runtime/tweens_vask.h"

namespace {

using runtime::Tweener;

// What every tween offers the scenes.
template <class T>
host::ComponentType& RegisterTween(host::Registry& registry, const char* name) {
    // The list points at Tweener's members, not T's, so it is written once for all tween types.
    // The cast selects the form of Play that takes a bool. The returned component type lets a
    // caller chain further operations.
    return registry.Component<T>(name)
        .Op("Play", static_cast<void (Tweener::*)(bool)>(&Tweener::Play))
        .Op("PlayForward", &Tweener::PlayForward)
        .Op("PlayReverse", &Tweener::PlayReverse)
        .Op("ResetToBeginning", &Tweener::ResetToBeginning)
        .Op("Toggle", &Tweener::Toggle)
        .Op("SetForward", &Tweener::SetForward)
        .Op("SetReverse", &Tweener::SetReverse)
        .Op("SetDirection", &Tweener::SetDirection)
        .Op("SetTweenFactor", &Tweener::SetTweenFactor)
        .Op("SetStartToCurrentValue", &Tweener::SetStartToCurrentValue)
        .Op("SetEndToCurrentValue", &Tweener::SetEndToCurrentValue);
}

// Position and scale kinds can also show either end on their target.
template <class T>
void RegisterEndsTween(host::Registry& registry, const char* name) {
    // These two are named through T because the value kinds define them, as PositionTween and
    // ScaleTween do; a T without both members does not compile here.
    RegisterTween<T>(registry, name)
        .Op("SetCurrentValueToStart", &T::SetCurrentValueToStart)
        .Op("SetCurrentValueToEnd", &T::SetCurrentValueToEnd);
}

// The string is separate from the C++ class name: renaming a class leaves its scene name alone,
// while changing the string changes the name scenes have to use. A new tween type needs its own
// line here, in the form that matches the operations it has.
void RegisterTweens(host::Registry& registry) {
    RegisterTween<TweenAlpha_Vask>(registry, "TweenAlpha_Vask");
    RegisterEndsTween<TweenPosition_Vask>(registry, "TweenPosition_Vask");
    RegisterEndsTween<TweenScale_Vask>(registry, "TweenScale_Vask");
    RegisterTween<TweenAlpha>(registry, "TweenAlpha");
    RegisterEndsTween<TweenPosition>(registry, "TweenPosition");
    RegisterEndsTween<TweenScale>(registry, "TweenScale");
    RegisterTween<TweenSlider>(registry, "TweenSlider");
    RegisterTween<TweenSpotLight>(registry, "TweenSpotLight");
    RegisterTween<TweenToTransformPosition>(registry, "TweenToTransformPosition");
}

void RegisterPresentationHelpers(host::Registry& registry) {
    registry.Component<TextureAnimator>("TextureAnimator")
        .Op("Play", &TextureAnimator::Play)
        .Op("Stop", &TextureAnimator::Stop);
    registry.Component<AudioManager>("AudioManager")
        .Op("ToggleMute", &AudioManager::ToggleMute)
        .Op("Mute", &AudioManager::Mute)
        .Op("PlayButtonClick", &AudioManager::PlayButtonClick)
        .Op("SetupButtonClickSounds", &AudioManager::SetupButtonClickSounds);
    registry.Component<PlayButtonSound>("PlayButtonSound").Op("Setup", &PlayButtonSound::Setup);
    registry.Component<AdjustFOVToAspectRatio>("AdjustFOVToAspectRatio")
        .Op("Adjust", &AdjustFOVToAspectRatio::Adjust);
    registry.Component<AdjustScaleWithAspectRatio>("AdjustScaleWithAspectRatio")
        .Op("AdjustScale", &AdjustScaleWithAspectRatio::AdjustScale);
    registry.Component<SmallScreenLayout>("SmallScreenLayout").Op("Apply", &SmallScreenLayout::Apply);
    registry.Component<AutoScroll>("AutoScroll")
        .Op("ResetScroll", &AutoScroll::ResetScroll)
        .Op("PauseOnDrag", &AutoScroll::PauseOnDrag);
    // This type and the next are registered without operations: scenes can author them but have
    // nothing to bind.
    registry.Component<DisableWhileInvisible>("DisableWhileInvisible");
    registry.Component<DisableWhileTweening>("DisableWhileTweening");
    registry.Component<SetActive>("SetActive")
        .Op("True", &SetActive::True)
        .Op("False", &SetActive::False)
        .Op("Toggle", &SetActive::Toggle);
}

}  // namespace

// The two groups have no type in common, so a name is registered once per call.
void RegisterRuntimeTypes(host::Registry& registry) {
    RegisterTweens(registry);
    RegisterPresentationHelpers(registry);
}
