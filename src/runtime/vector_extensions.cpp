/*
 * Implements the vector and colour helpers that need no template in the header. The integer
 * vectors share Magnitude and Text, which walk the type's kAxes list of member pointers, so one
 * body serves both sizes. The relative adjustments for a single axis all go through
 * AdjustRelative, and the one-channel colour functions through With and Mult. Each function works
 * on copies or const references and returns a new value.
 */
#include "runtime/vector_extensions.h"

#include <cmath>
#include <cstdint>

namespace Corvane::Quorbit {

namespace {

// Squares are multiplied and summed unsigned, which also works for negative components: (-3, 4)
// gives 9 + 16 = 25, and so 5.
template <class V>
float Magnitude(const V& v) {
    uint32_t sum = 0;
    for (int V::*axis : V::kAxes) sum += static_cast<uint32_t>(v.*axis) * static_cast<uint32_t>(v.*axis);
    return std::sqrt(static_cast<float>(static_cast<int>(sum)));
}

template <class V>
std::string Text(const V& v) {
    std::string text = "(";
    for (int V::*axis : V::kAxes) {
        // The separator goes before each axis but the first, recognised by comparing member
        // pointers: (3, -4) gives "(3, -4)".
        if (axis != V::kAxes[0]) text += ", ";
        text += std::to_string(v.*axis);
    }
    return text + ")";
}

}  // namespace

float IVector2Extensions::magnitude(const IVector2& v) { return Magnitude(v); }
host::Vector2 IVector2Extensions::MakeVector2(const IVector2& v) {
    // The casts are required, since braces reject an implicit int to float conversion. Components
    // beyond 16777216 in size may be rounded.
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}
std::string IVector2Extensions::toString(const IVector2& v) { return Text(v); }

float IVector3Extensions::magnitude(const IVector3& v) { return Magnitude(v); }
host::Vector3 IVector3Extensions::MakeVector3(const IVector3& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}
std::string IVector3Extensions::toString(const IVector3& v) { return Text(v); }

host::Vector3 Vector3Extensions::AdjustRelative(host::Vector3 vector, host::Vector3 adjustBy,
                                                host::Quaternion relativeTo) {
    // Only the offset is rotated, not `vector`. With a quarter turn that carries x onto y,
    // adjusting (1, 1, 1) by (2, 0, 0) gives (1, 3, 1).
    return vector + relativeTo * adjustBy;
}
host::Vector3 Vector3Extensions::AdjustXRelative(host::Vector3 vector, float adjustBy,
                                                 host::Quaternion relativeTo) {
    return AdjustRelative(vector, {adjustBy, 0, 0}, relativeTo);
}
host::Vector3 Vector3Extensions::AdjustYRelative(host::Vector3 vector, float adjustBy,
                                                 host::Quaternion relativeTo) {
    return AdjustRelative(vector, {0, adjustBy, 0}, relativeTo);
}
host::Vector3 Vector3Extensions::AdjustZRelative(host::Vector3 vector, float adjustBy,
                                                 host::Quaternion relativeTo) {
    return AdjustRelative(vector, {0, 0, adjustBy}, relativeTo);
}

namespace ColorExtensions {

namespace {
// The channel is a compile-time member pointer, so the wrappers below differ only in the member
// they name.
template <float host::Color::*Channel>
host::Color With(host::Color c, float value) {
    c.*Channel = value;
    return c;
}
template <float host::Color::*Channel>
host::Color Mult(host::Color c, float by) {
    // The old channel value is read from `c` before With changes its own copy: 0.5 by 3 gives 1.5.
    return With<Channel>(c, c.*Channel * by);
}
}  // namespace

host::Color WithR(host::Color c, float r) { return With<&host::Color::r>(c, r); }
host::Color WithG(host::Color c, float g) { return With<&host::Color::g>(c, g); }
host::Color WithB(host::Color c, float b) { return With<&host::Color::b>(c, b); }
host::Color WithA(host::Color c, float a) { return With<&host::Color::a>(c, a); }
host::Color MultR(host::Color c, float by) { return Mult<&host::Color::r>(c, by); }
host::Color MultG(host::Color c, float by) { return Mult<&host::Color::g>(c, by); }
host::Color MultB(host::Color c, float by) { return Mult<&host::Color::b>(c, by); }
host::Color MultA(host::Color c, float by) { return Mult<&host::Color::a>(c, by); }
host::Color MultRGB(host::Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }
host::Color MultRGBA(host::Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a * by}; }

}  // namespace ColorExtensions

}  // namespace Corvane::Quorbit
