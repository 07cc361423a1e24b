#pragma once

#include <any>
#include <cstdint>

namespace runtime {

// The arithmetic the integer vectors share, over their components in order. Sums, differences
// and products wrap around in 32 bits, as the vectors' owners expect of int.
template <class V>
struct IntVectorOps {
    friend V operator+(V a, const V& b) {
        return Zip(a, b, [](uint32_t p, uint32_t q) { return p + q; });
    }
    friend V operator-(V a, const V& b) {
        return Zip(a, b, [](uint32_t p, uint32_t q) { return p - q; });
    }
    friend V operator*(V a, int k) {
        return Map(a, [k](uint32_t p) { return p * static_cast<uint32_t>(k); });
    }
    // Truncates toward zero. The divisor must not be 0.
    friend V operator/(V a, int k) {
        for (int V::*axis : V::kAxes) a.*axis = k == -1 ? Negated(a.*axis) : a.*axis / k;
        return a;
    }
    friend V& operator++(V& v) {
        return v = Map(v, [](uint32_t p) { return p + 1; });
    }
    friend V& operator--(V& v) {
        return v = Map(v, [](uint32_t p) { return p - 1; });
    }
    friend V operator++(V& v, int) {
        V before = v;
        ++v;
        return before;
    }
    friend V operator--(V& v, int) {
        V before = v;
        --v;
        return before;
    }
    friend bool operator==(const V& a, const V& b) {
        for (int V::*axis : V::kAxes)
            if (a.*axis != b.*axis) return false;
        return true;
    }

    // True only for another vector of this kind with equal components.
    bool Equals(const std::any& other) const {
        const V* vector = std::any_cast<V>(&other);
        return vector && *vector == Self();
    }
    // h = 13, then h = 7 h + c for each component c, in 32 bits.
    int GetHashCode() const {
        uint32_t h = 13;
        for (int V::*axis : V::kAxes) h = 7 * h + static_cast<uint32_t>(Self().*axis);
        return static_cast<int>(h);
    }

  private:
    const V& Self() const { return static_cast<const V&>(*this); }
    static int Negated(int c) { return static_cast<int>(0u - static_cast<uint32_t>(c)); }
    template <class F>
    static V Map(V v, F f) {
        for (int V::*axis : V::kAxes) v.*axis = static_cast<int>(f(static_cast<uint32_t>(v.*axis)));
        return v;
    }
    template <class F>
    static V Zip(V a, const V& b, F f) {
        for (int V::*axis : V::kAxes)
            a.*axis = static_cast<int>(f(static_cast<uint32_t>(a.*axis), static_cast<uint32_t>(b.*axis)));
        return a;
    }
};

// Equality and hash for hashed containers: serves as both the Hash and the KeyEqual argument.
template <class V>
struct IntVectorComp {
    bool Equals(const V& one, const V& two) const { return one == two; }
    // The components XORed: a different hash from the vector's own.
    int GetHashCode(const V& v) const {
        int h = 0;
        for (int V::*axis : V::kAxes) h ^= v.*axis;
        return h;
    }
    size_t operator()(const V& v) const { return static_cast<size_t>(GetHashCode(v)); }
    bool operator()(const V& one, const V& two) const { return Equals(one, two); }
};

}  // namespace runtime

namespace Corvane::Quorbit {

struct IVector2 : runtime::IntVectorOps<IVector2> {
    int x = 0;
    int y = 0;

    IVector2() = default;
    explicit IVector2(int all) : x(all), y(all) {}
    IVector2(int x, int y) : x(x), y(y) {}
    static IVector2 zero() { return {}; }

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }

    static constexpr int IVector2::*kAxes[] = {&IVector2::x, &IVector2::y};
};

struct IVector3 : runtime::IntVectorOps<IVector3> {
    int x = 0;
    int y = 0;
    int z = 0;

    IVector3() = default;
    explicit IVector3(int all) : x(all), y(all), z(all) {}
    IVector3(int x, int y) : x(x), y(y) {}
    IVector3(int x, int y, int z) : x(x), y(y), z(z) {}
    static IVector3 zero() { return {}; }

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }

    static constexpr int IVector3::*kAxes[] = {&IVector3::x, &IVector3::y, &IVector3::z};
};

using IVector2Comp = runtime::IntVectorComp<IVector2>;
using IVector3Comp = runtime::IntVectorComp<IVector3>;

}  // namespace Corvane::Quorbit
