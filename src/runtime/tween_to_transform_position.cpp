/*
 * Blends an object between a fixed start and a target whose position is read again at each step,
 * so a moving target is followed. The start lives in a marker object, which the finishing step,
 * OnDisable or a new Begin removes.
 */
#include "runtime/tween_to_transform_position.h"

#include "host/engine.h"

namespace {
constexpr const char* kMarkerName = "from";
}  // namespace

void TweenToTransformPosition::OnUpdate(float factor, bool isFinished) {
    if (!to) return;
    // The object itself moves with each step, so its start has to be stored elsewhere before the
    // first move.
    if (!from) {
        from = host::SceneObject::Create(kMarkerName);
        from->transform().SetPosition(transform().position());
    }
    // At factor 0.25, a start at x 0 and a target at x 8 give x 2.
    transform().SetPosition(from->transform().position() * (1 - factor) +
                            to->transform().position() * factor);
    if (!isFinished) return;
    DestroyMarker();
    if (parentWhenFinished) gameObject()->SetParent(to.get());
}

void TweenToTransformPosition::OnDisable() {
    UITweener::OnDisable();
    DestroyMarker();
}

TweenToTransformPosition* TweenToTransformPosition::Begin(host::SceneObject* object, float duration,
                                                          host::SceneObject* to) {
    auto* tween = UITweener::Begin<TweenToTransformPosition>(object, duration, 0);
    if (!tween) return nullptr;
    // A reused tween may still hold a marker from its last run; without it, the next step starts
    // from the present position.
    tween->DestroyMarker();
    tween->to = to;
    return runtime::EndAtOnceIfInstant(tween, duration);
}

// The reference goes at once: the object itself only at the end of the frame.
void TweenToTransformPosition::DestroyMarker() {
    if (!from) return;
    host::Destroy(from.get());
    from = nullptr;
}
