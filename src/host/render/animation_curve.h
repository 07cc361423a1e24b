#pragma once

#include <initializer_list>
#include <vector>

namespace host {

// One key of a curve: a value at a time, with the slopes the curve has just before and just after.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

// An authored curve: cubic Hermite between neighbouring keys, held at the first and last key's
// values outside them. Keys are kept in time order.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }

    bool operator==(const AnimationCurve&) const = default;

    template <class V>
    void Fields(V& v) {
        v("keys", keys_);
    }
    // Authored keys may come in any order.
    void OnAfterDeserialize() { SortKeys(); }

  private:
    void SortKeys();

    std::vector<Keyframe> keys_;
};

}  // namespace host
