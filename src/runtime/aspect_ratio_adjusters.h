#pragma once

#include "host/component.h"
#include "host/event.h"
#include "host/math.h"
#include "host/ref.h"
#include "host/render/animation_curve.h"
#include "host/render/camera.h"
#include "host/ui/canvas.h"

// Follows the screen's shape with a component's look, from start on and whenever the resolution
// changes.
class ResolutionFollower : public host::Component {
  public:
    void OnDestroy() override;

  protected:
    // OnResolutionChanged from now until this component goes.
    void Follow();
    virtual void OnResolutionChanged() = 0;

  private:
    host::Event<int, int>::Token token_ = 0;
};

// Widens the camera's view on taller screens: the curve maps the screen's height-to-width ratio,
// 0.46 to 0.75 taken as 0 to 1, to a vertical field of view within fovRange.
class AdjustFOVToAspectRatio : public ResolutionFollower {
  public:
    host::Vector2 fovRange;  // minimum, maximum, in degrees
    host::AnimationCurve fovRangeCurve;

    template <class V>
    void Fields(V& v) {
        v("fovRange", fovRange);
        v("fovRangeCurve", fovRangeCurve);
    }

    void Adjust();

    void Start() override;
    void Update() override { Adjust(); }

  private:
    void OnResolutionChanged() override { Adjust(); }

    host::Ref<host::Camera> camera_;
};

// Scales its object with the screen's height-to-width ratio, with fixed scales for 4:3 screens.
class AdjustScaleWithAspectRatio : public ResolutionFollower {
  public:
    host::Ref<host::Canvas> refCanvas;  // authored, but not read
    float scalingAmount = 1;
    float maxScale = 1;
    bool fourByThreeFix = false;

    template <class V>
    void Fields(V& v) {
        v("refCanvas", refCanvas);
        v("scalingAmount", scalingAmount);
        v("maxScale", maxScale);
        v("fourByThreeFix", fourByThreeFix);
    }

    void AdjustScale();

    void Start() override;

  private:
    void OnResolutionChanged() override { AdjustScale(); }
};
