/*
 * Derives a camera's field of view and an object's scale from the screen's height divided by its
 * width. Each Start subscribes through Follow and also applies the ratio once itself, so the look
 * is right before any resolution change. OnDestroy must drop the subscription, because its handler
 * holds a bare pointer to the component.
 */
#include "runtime/aspect_ratio_adjusters.h"

#include <algorithm>
#include <string>

#include "host/device/screen.h"
#include "host/log.h"
#include "host/number_text.h"
#include "host/scene_object.h"

namespace {

constexpr const char* kAdjustingFor = "Adjusting for: ";

float HeightToWidth() {
    return static_cast<float>(host::Screen::height()) / static_cast<float>(host::Screen::width());
}

}  // namespace

void ResolutionFollower::Follow() {
    // Dropping the old token first keeps a repeated call from leaving two handlers.
    host::Screen::resolutionChanged().Remove(token_);
    token_ = host::Screen::resolutionChanged().Add([this](int, int) { OnResolutionChanged(); });
}

void ResolutionFollower::OnDestroy() { host::Screen::resolutionChanged().Remove(token_); }

void AdjustFOVToAspectRatio::Start() {
    camera_ = GetComponent<host::Camera>();
    Follow();
    Adjust();
}

void AdjustFOVToAspectRatio::Adjust() {
    const float t = (HeightToWidth() - 0.46f) / 0.29f;
    // Not std::clamp: a range authored upside down must not be undefined.
    float fov = fovRangeCurve.Evaluate(t);
    if (fov < fovRange.x) {
        fov = fovRange.x;
    } else if (fov > fovRange.y) {
        fov = fovRange.y;
    }
    if (camera_) camera_->fieldOfView = fov;
}

void AdjustScaleWithAspectRatio::Start() {
    Follow();
    AdjustScale();
}

void AdjustScaleWithAspectRatio::AdjustScale() {
    const float ratio = HeightToWidth();
    host::Log::Info(kAdjustingFor + host::ShortestText(ratio));
    float scale = std::min(maxScale, scalingAmount * ratio);
    // The fix replaces the computed scale, maxScale included: 768 by 1024 gives 0.75, 1080 by 1920
    // gives 0.9.
    if (fourByThreeFix) scale = ratio >= 0.7f ? 0.75f : 0.9f;
    transform().localScale = {scale, scale, 1};
}
