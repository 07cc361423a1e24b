/*
 * Evaluates a curve by finding the two keys around a time and blending their values and slopes,
 * which relies on SortKeys having put the keys in time order.
 */
#include "host/render/animation_curve.h"

#include <algorithm>

namespace host {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { SortKeys(); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero, so the slope is then 0. From (0, 0) to (2, 10) it is 5,
    // and that slope at both inner ends makes the cubic a straight line.
    const float slope = timeEnd == timeStart ? 0 : (valueEnd - valueStart) / (timeEnd - timeStart);
    return {{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The checks above leave `time` strictly between the first and last key, so `next` has a key
    // before it and `span` is above 0 even where keys share a time.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes over time while s runs from 0 to 1, hence the factor `span`.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

void AnimationCurve::SortKeys() {
    // Stable, so keys sharing a time keep their authored order and form a step from the earlier
    // one's value to the later one's.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

}  // namespace host
