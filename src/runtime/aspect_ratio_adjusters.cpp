/*
 * Turns the screen's height divided by its width into a camera's field of view or an object's
 * scale. Both adjusters subscribe and apply themselves once in Start; the camera one also
 * recomputes on every update.
 */
#include "runtime/aspect_ratio_adjusters.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "host/device/screen.h"
#include "host/log.h"
#include "host/scene_object.h"

namespace {

constexpr const char* kAdjustingFor = "Adjusting for: ";

float HeightToWidth() {
    return static_cast<float>(host::Screen::height()) / static_cast<float>(host::Screen::width());
}

// The shortest text that reads back as the same float ("0.5625").
std::string FloatText(float value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

}  // namespace

void ResolutionFollower::Follow() {
    // Dropping the old token first keeps a repeated Follow from leaving two subscriptions behind.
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
    // A ratio of 0.605 gives 0.145 / 0.29, the middle of the curve at 0.5.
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
    host::Log::Info(kAdjustingFor + FloatText(ratio));
    float scale = std::min(maxScale, scalingAmount * ratio);
    // The fix replaces the computed scale, maxScale included: a ratio of 0.75 gives 0.75, and
    // 0.5625 gives 0.9.
    if (fourByThreeFix) scale = ratio >= 0.7f ? 0.75f : 0.9f;
    transform().localScale = {scale, scale, 1};
}
