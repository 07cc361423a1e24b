/*
 * Small value types for vectors, rotations, colours and rectangles, with the scalar helpers beside
 * them. Operations return new values, apart from the in-place vector +=. Rotations are built from
 * degrees by Euler, combined with the quaternion product and applied to a vector with the other
 * operator*. The quaternion code does not normalise, so it relies on callers keeping unit length.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace host {

struct Vector2 {
    float x = 0, y = 0;

    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // The factor is not clamped: t = 1.5 between 0 and 10 gives 15 per component. Mathf::Lerp
    // would stop at 10.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }

    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 one() { return {1, 1, 1}; }
};

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    bool operator==(const Quaternion&) const = default;

    // The order of the factors matters: (a * b) * v rotates v by b first, then by a.
    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    Vector3 operator*(Vector3 v) const {
        // v' = q v q*, expanded.
        Vector3 u{x, y, z};
        // With t = 2(u x v), the rotated vector is v + w t + u x t, which needs two cross products
        // instead of two full quaternion products. It holds for unit quaternions only.
        Vector3 t = Cross(u, v) * 2.0f;
        return v + t * w + Cross(u, t);
    }

    // This is the conjugate, which equals the inverse only at unit length; there is no division by
    // the squared length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }

    static Quaternion identity() { return {}; }

    // Degrees, applied z, then x, then y, as the common engines do.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        auto axis = [](float deg, float ax, float ay, float az) {
            // A quaternion stores half the angle, hence 360 and not 180: 90 degrees gives about
            // 0.785 radians, so s and w are both about 0.707.
            float half = deg * 3.14159265358979f / 360.0f;
            float s = std::sin(half);
            return Quaternion{ax * s, ay * s, az * s, std::cos(half)};
        };
        return axis(yDeg, 0, 1, 0) * axis(xDeg, 1, 0, 0) * axis(zDeg, 0, 0, 1);
    }

  private:
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color white() { return {1, 1, 1, 1}; }
    static Color black() { return {0, 0, 0, 1}; }
    static Color clear() { return {0, 0, 0, 0}; }
    static Color Lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
    // All four edges count as inside, so two rectangles sharing an edge both contain a point on
    // it. A negative width or height contains nothing.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

namespace Mathf {
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// std::clamp requires lo <= hi; the caller has to keep that order.
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace Mathf

}  // namespace host
