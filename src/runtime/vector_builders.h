/*
 * Builds changed copies of two- and three-component vectors and converts between the two sizes.
 * Sizes maps a vector type to the result types of its own family, integer or float, while Has2 and
 * Has3 decide which builders accept it. The named MakeV functions fix a letter pattern and hand it
 * to MakeV2 or MakeV3, which fetch each component through Pick. Arguments come by value or const
 * reference, so the caller's vector stays as it was.
 */
#pragma once

#include <cstdint>
#include <type_traits>

#include "host/math.h"
#include "runtime/ivector.h"

// Component-wise builders shared by the integer and the float vectors. Each extensions namespace
// takes them in with a using-directive, so `IVector2Extensions::WithX(v, 3)` and
// `Vector2Extensions::WithX(v, 3.0f)` are the same code.
namespace runtime::vector_builders {

// Left undefined for other types, so MakeV2 and MakeV3 compile only for the vectors specialised
// below.
template <class V>
struct Sizes;
template <>
struct Sizes<host::Vector2> {
    using Two = host::Vector2;
    using Three = host::Vector3;
};
template <>
struct Sizes<host::Vector3> : Sizes<host::Vector2> {};
template <>
struct Sizes<Corvane::Quorbit::IVector2> {
    using Two = Corvane::Quorbit::IVector2;
    using Three = Corvane::Quorbit::IVector3;
};
template <>
struct Sizes<Corvane::Quorbit::IVector3> : Sizes<Corvane::Quorbit::IVector2> {};

template <class V>
concept Has3 = requires(V v) {
    v.z;
};
// The exact opposite of Has3, so a vector gets either the widening builders or the narrowing ones;
// x and y are not checked here.
template <class V>
concept Has2 = !Has3<V>;

// V cannot be deduced through this alias, so the vector argument alone decides it and the number
// converts: `WithX(v, 3)` also works on a float vector.
template <class V>
using Component = decltype(V::x);

template <class V>
V WithX(V v, Component<V> x) {
    v.x = x;
    return v;
}
template <class V>
V WithY(V v, Component<V> y) {
    v.y = y;
    return v;
}
template <Has3 V>
V WithZ(V v, Component<V> z) {
    v.z = z;
    return v;
}
// Integer components wrap around in 32 bits.
template <class C>
C Plus(C a, C b) {
    if constexpr (std::is_integral_v<C>) {
        // Signed overflow would be undefined, so the addition is unsigned: 2147483647 plus 1 gives
        // -2147483648.
        return static_cast<C>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    } else {
        return a + b;
    }
}
template <class V>
V AdjustX(V v, Component<V> by) {
    v.x = Plus(v.x, by);
    return v;
}
template <class V>
V AdjustY(V v, Component<V> by) {
    v.y = Plus(v.y, by);
    return v;
}
template <Has3 V>
V AdjustZ(V v, Component<V> by) {
    v.z = Plus(v.z, by);
    return v;
}

// 'X', 'Y' or 'Z' copy that component of `v`; '0' gives zero.
template <char Letter, class V>
Component<V> Pick(const V& v) {
    // Branches for other letters are discarded at compile time, which lets a vector without z be
    // used as long as 'Z' is not asked for.
    if constexpr (Letter == 'X') return v.x;
    if constexpr (Letter == 'Y') return v.y;
    if constexpr (Letter == 'Z') return v.z;
    if constexpr (Letter == '0') return 0;
}
// The letters are given in the order of the result's components and V is deduced from the
// argument.
template <char A, char B, char C, class V>
typename Sizes<V>::Three MakeV3(const V& v) {
    return {Pick<A>(v), Pick<B>(v), Pick<C>(v)};
}
template <char A, char B, class V>
typename Sizes<V>::Two MakeV2(const V& v) {
    return {Pick<A>(v), Pick<B>(v)};
}

// From a 2-vector.
template <Has2 V>
auto MakeV3XX0(const V& v) {
    return MakeV3<'X', 'X', '0'>(v);
}
template <Has2 V>
auto MakeV3XY0(const V& v) {
    return MakeV3<'X', 'Y', '0'>(v);
}
template <Has2 V>
auto MakeV3X0X(const V& v) {
    return MakeV3<'X', '0', 'X'>(v);
}
// (3, 5) becomes (3, 0, 5).
template <Has2 V>
auto MakeV3X0Y(const V& v) {
    return MakeV3<'X', '0', 'Y'>(v);
}
template <Has2 V>
auto MakeV30XX(const V& v) {
    return MakeV3<'0', 'X', 'X'>(v);
}
template <Has2 V>
auto MakeV30XY(const V& v) {
    return MakeV3<'0', 'X', 'Y'>(v);
}
template <Has2 V>
auto MakeV3YY0(const V& v) {
    return MakeV3<'Y', 'Y', '0'>(v);
}
template <Has2 V>
auto MakeV3YX0(const V& v) {
    return MakeV3<'Y', 'X', '0'>(v);
}
template <Has2 V>
auto MakeV3Y0Y(const V& v) {
    return MakeV3<'Y', '0', 'Y'>(v);
}
template <Has2 V>
auto MakeV3Y0X(const V& v) {
    return MakeV3<'Y', '0', 'X'>(v);
}
template <Has2 V>
auto MakeV30YY(const V& v) {
    return MakeV3<'0', 'Y', 'Y'>(v);
}
template <Has2 V>
auto MakeV30YX(const V& v) {
    return MakeV3<'0', 'Y', 'X'>(v);
}

// From a 3-vector.
template <Has3 V>
auto MakeV2XX(const V& v) {
    return MakeV2<'X', 'X'>(v);
}
template <Has3 V>
auto MakeV2XY(const V& v) {
    return MakeV2<'X', 'Y'>(v);
}
template <Has3 V>
auto MakeV2XZ(const V& v) {
    return MakeV2<'X', 'Z'>(v);
}
template <Has3 V>
auto MakeV2YX(const V& v) {
    return MakeV2<'Y', 'X'>(v);
}
template <Has3 V>
auto MakeV2YY(const V& v) {
    return MakeV2<'Y', 'Y'>(v);
}
template <Has3 V>
auto MakeV2YZ(const V& v) {
    return MakeV2<'Y', 'Z'>(v);
}
// (1, 2, 3) becomes (3, 1).
template <Has3 V>
auto MakeV2ZX(const V& v) {
    return MakeV2<'Z', 'X'>(v);
}
template <Has3 V>
auto MakeV2ZY(const V& v) {
    return MakeV2<'Z', 'Y'>(v);
}
template <Has3 V>
auto MakeV2ZZ(const V& v) {
    return MakeV2<'Z', 'Z'>(v);
}

}  // namespace runtime::vector_builders
