/*
 * Plays clips on scene objects: Play picks a state and writes the clip's start, then each Update
 * in a later frame moves elapsed_ on and has Apply write the curves' values. Apply looks up
 * targets and properties by name on each call, and Field turns the pair into the float to write.
 * playing_ is empty when nothing runs, while currentState_ and playCount_ change on every Play,
 * even one that finds no playable state.
 */
#include "host/render/animator.h"

#include <cmath>

#include "host/engine.h"
#include "host/log.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"

namespace host {

namespace {

// The field of `object` the property drives, or nullptr when the object lacks its component.
float* Field(SceneObject& object, ClipProperty property) {
    switch (property) {
        case ClipProperty::AnchoredPositionX:
        case ClipProperty::AnchoredPositionY: {
            auto* rect = object.GetComponent<RectTransform>();
            if (!rect) return nullptr;
            return property == ClipProperty::AnchoredPositionX ? &rect->anchoredPosition.x
                                                               : &rect->anchoredPosition.y;
        }
        case ClipProperty::LocalScaleX:
            return &object.transform().localScale.x;
        case ClipProperty::LocalScaleY:
            return &object.transform().localScale.y;
        case ClipProperty::LocalScaleZ:
            return &object.transform().localScale.z;
        case ClipProperty::Alpha: {
            auto* group = object.GetComponent<CanvasGroup>();
            return group ? &group->alpha : nullptr;
        }
        case ClipProperty::ColorR:
        case ClipProperty::ColorG:
        case ClipProperty::ColorB:
        case ClipProperty::ColorA: {
            auto* graphic = object.GetComponent<Graphic>();
            if (!graphic) return nullptr;
            Color& color = graphic->color;
            float* channels[] = {&color.r, &color.g, &color.b, &color.a};
            // Relies on the four colour properties standing together in the enum in r, g, b, a
            // order: ColorB is two after ColorR and picks channels[2].
            return channels[static_cast<int>(property) - static_cast<int>(ClipProperty::ColorR)];
        }
    }
    return nullptr;
}

}  // namespace

bool CanAnimate(const SceneObject& object, ClipProperty property) {
    // The cast only lets Field be reused; the pointer is compared with nullptr and nothing is
    // written through it.
    return Field(const_cast<SceneObject&>(object), property) != nullptr;
}

void Animator::Play(const std::string& stateName) {
    currentState_ = stateName;
    ++playCount_;
    for (const AnimatorState& state : states) {
        if (state.name != stateName) continue;
        // Ends in the warning below, without trying a later state of the same name. As with an
        // unknown name, playing_ is left alone, so a clip already running goes on.
        if (!state.clip.loaded()) break;
        playing_ = state.clip;
        elapsed_ = 0;
        playedInFrame_ = Engine::Current().clock().frameCount;
        Apply(*playing_, 0);
        return;
    }
    const std::string where = gameObject() ? gameObject()->Path() : name();
    Log::Warning("Animator on " + where + " has no playable state \"" + stateName + "\"");
}

float Animator::time() const {
    if (!playing_) return 0;
    // elapsed_ keeps growing through a loop and is wrapped only here: with a length of 2, an
    // elapsed 5 gives 1, and exactly 2 gives 0.
    return playing_->loop() ? std::fmod(elapsed_, playing_->length()) : elapsed_;
}

void Animator::Update() {
    if (!playing_) return;
    const Clock& clock = Engine::Current().clock();
    // The frame Play ran in already shows the clip's start.
    if (clock.frameCount == playedInFrame_) return;
    elapsed_ += unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime;
    if (!playing_->loop() && elapsed_ >= playing_->length()) {
        // Held to the length so that the final write is the clip's exact end: with a length of 1,
        // a step from 0.9 to 1.1 shows 1. The reset comes after Apply, which still reads the clip
        // inside playing_.
        elapsed_ = playing_->length();
        Apply(*playing_, elapsed_);
        playing_.reset();
        return;
    }
    Apply(*playing_, time());
}

void Animator::Apply(const AnimationClip& clip, float at) {
    for (const ClipCurve& curve : clip.curves()) {
        SceneObject* target = curve.path.empty() ? gameObject() : gameObject()->Find(curve.path);
        std::optional<ClipProperty> property = ParseClipProperty(curve.property);
        // A curve whose target, property or component is missing is passed over silently, and the
        // clip's other curves still play.
        if (!target || !property) continue;
        if (float* field = Field(*target, *property)) *field = curve.curve.Evaluate(at);
    }
}

}  // namespace host
