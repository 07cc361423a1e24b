/*
 * Pins the arithmetic, equality, hashing, text and JSON form of the integer vectors, along with
 * the free functions that build new vectors from them. Expected values are worked out by hand,
 * with extremes such as INT_MAX where plain signed arithmetic would overflow. The vectors carry
 * two separate hashes: their own GetHashCode, which weighs each component by position, and that of
 * the Comp types, which ignores the order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <unordered_set>

#include "host/serializer.h"
#include "runtime/ivector.h"
#include "runtime/vector_extensions.h"

using Corvane::Quorbit::IVector2;
using Corvane::Quorbit::IVector2Comp;
using Corvane::Quorbit::IVector3;
using Corvane::Quorbit::IVector3Comp;
namespace I2 = Corvane::Quorbit::IVector2Extensions;
namespace I3 = Corvane::Quorbit::IVector3Extensions;

namespace Corvane::Quorbit {
// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads must sit in the
// vectors' own namespace; in the unnamed one below they would be passed over and failures would
// print less readably.
void PrintTo(const IVector2& v, std::ostream* os) { *os << IVector2Extensions::toString(v); }
void PrintTo(const IVector3& v, std::ostream* os) { *os << IVector3Extensions::toString(v); }
}  // namespace Corvane::Quorbit

namespace {

TEST(IVectorTest, Constructors) {
    EXPECT_EQ(IVector2(), IVector2(0, 0));
    EXPECT_EQ(IVector2(4), IVector2(4, 4));
    EXPECT_EQ(IVector2::zero(), IVector2(0, 0));
    EXPECT_EQ(IVector3(), IVector3(0, 0, 0));
    EXPECT_EQ(IVector3(-2), IVector3(-2, -2, -2));
    // Two arguments leave z at 0, while a single one fills every component.
    EXPECT_EQ(IVector3(1, 2), IVector3(1, 2, 0));
}

TEST(IVectorTest, ArithmeticMakesNewVectors) {
    const IVector2 a(5, -3), b(2, 7);
    EXPECT_EQ(a + b, IVector2(7, 4));
    EXPECT_EQ(a - b, IVector2(3, -10));
    EXPECT_EQ(a * 3, IVector2(15, -9));
    EXPECT_EQ(IVector3(1, 2, 3) + IVector3(10, 20, 30), IVector3(11, 22, 33));
    EXPECT_EQ(IVector3(1, 2, 3) * -2, IVector3(-2, -4, -6));
    EXPECT_EQ(a, IVector2(5, -3)) << "operands unchanged";
    EXPECT_TRUE(a != b);
    EXPECT_FALSE(a != IVector2(5, -3));
}

TEST(IVectorTest, DivisionTruncatesTowardZero) {
    // -7 / 2 is -3.5 and becomes -3; rounding down would give -4.
    EXPECT_EQ(IVector2(-7, 2) / 2, IVector2(-3, 1));
    EXPECT_EQ(IVector3(7, -8, 9) / -2, IVector3(-3, 4, -4));
}

// Signed overflow is undefined in C++, so the operators must wrap by other means, such as unsigned
// arithmetic.
TEST(IVectorTest, ArithmeticWrapsAroundIn32Bits) {
    EXPECT_EQ(IVector2(INT_MAX, INT_MIN) + IVector2(1, -1), IVector2(INT_MIN, INT_MAX));
    // Twice INT_MAX is 0xFFFFFFFE, which reads as -2 in 32 bits.
    EXPECT_EQ(IVector2(INT_MAX, 2) * 2, IVector2(-2, 4));
    // The true quotient, 2147483648, does not fit an int, and a plain division may trap on some
    // processors; the expected result is INT_MIN itself.
    EXPECT_EQ(IVector2(INT_MIN, 4) / -1, IVector2(INT_MIN, -4));
    EXPECT_EQ(IVector2(INT_MAX, 0).GetHashCode(), static_cast<int>(7u * INT_MAX + 637u));
}

TEST(IVectorTest, IncrementAndDecrementEveryComponent) {
    IVector2 v(1, 2);
    EXPECT_EQ(++v, IVector2(2, 3));
    // The postfix form returns the value from before the step, so (2, 3) is compared although v is
    // already (3, 4).
    EXPECT_EQ(v++, IVector2(2, 3));
    EXPECT_EQ(v, IVector2(3, 4));
    IVector3 w(0, 0, 0);
    --w;
    EXPECT_EQ(w, IVector3(-1, -1, -1));
}

TEST(IVectorTest, EqualsOnlyAnotherVectorOfTheSameKind) {
    const IVector2 v(1, 2);
    EXPECT_TRUE(v.Equals(IVector2(1, 2)));
    EXPECT_FALSE(v.Equals(IVector2(2, 1)));
    EXPECT_FALSE(v.Equals(std::any{}));
    // Has the same x and y, and z = 0, but the kind decides before any component does.
    EXPECT_FALSE(v.Equals(IVector3(1, 2)));
    EXPECT_FALSE(v.Equals(42));
    EXPECT_TRUE(IVector3(1, 2, 3).Equals(IVector3(1, 2, 3)));
}

// The vectors' own hash is 637 + 7x + y, so (1, 2) gives 637 + 7 + 2 = 646; in three dimensions it
// is 4459 + 49x + 7y + z. The Comp hash is an XOR of the components: 1 ^ 2 = 3 and 1 ^ 2 ^ 4 = 7.
TEST(IVectorTest, HashCodes) {
    EXPECT_EQ(IVector2(1, 2).GetHashCode(), 646);
    EXPECT_EQ(IVector2(0, 0).GetHashCode(), 637);
    EXPECT_EQ(IVector3(0, 0, 0).GetHashCode(), 4459);
    EXPECT_EQ(IVector3(1, 2, 3).GetHashCode(), 49 + 14 + 3 + 4459);
    EXPECT_EQ(IVector2Comp{}.GetHashCode(IVector2(1, 2)), 3);
    EXPECT_EQ(IVector3Comp{}.GetHashCode(IVector3(1, 2, 4)), 7);
    EXPECT_TRUE(IVector3Comp{}.Equals(IVector3(1, 2, 4), IVector3(1, 2, 4)));
}

TEST(IVectorTest, CompServesAHashedSet) {
    // The same type is given twice because it serves as both the hasher and the equality test.
    std::unordered_set<IVector2, IVector2Comp, IVector2Comp> seen;
    seen.insert(IVector2(1, 2));
    seen.insert(IVector2(2, 1));  // the same XOR hash, a different vector
    seen.insert(IVector2(1, 2));
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.count(IVector2(2, 1)), 1u);
}

TEST(IVectorTest, RecordFields) {
    IVector3 v(1, -2, 3);
    EXPECT_EQ(host::ToJson(v), R"({"x":1,"y":-2,"z":3})");
    auto read = host::FromJson<IVector2>(R"({"x":9,"y":8})");
    // Asserted, since the result is dereferenced next and holds nothing when reading fails.
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, IVector2(9, 8));
}

TEST(IVectorExtensionsTest, BuildersMakeNewVectors) {
    const IVector2 v(5, 6);
    EXPECT_EQ(I2::WithX(v, 1), IVector2(1, 6));
    EXPECT_EQ(I2::WithY(v, 1), IVector2(5, 1));
    EXPECT_EQ(I2::AdjustX(v, -2), IVector2(3, 6));
    EXPECT_EQ(I2::AdjustY(v, 4), IVector2(5, 10));
    EXPECT_EQ(I2::AdjustX(IVector2(INT_MAX, 0), 1), IVector2(INT_MIN, 0));
    const IVector3 w(1, 2, 3);
    EXPECT_EQ(I3::WithZ(w, 9), IVector3(1, 2, 9));
    EXPECT_EQ(I3::AdjustZ(w, 1), IVector3(1, 2, 4));
    EXPECT_EQ(v, IVector2(5, 6));
}

// After the V2 or V3 in a name, each letter says which source component fills that place, and a 0
// puts in zero: V3 then 0YX turns (5, 6) into (0, 6, 5).
TEST(IVectorExtensionsTest, LettersNameTheComponents) {
    const IVector2 v(5, 6);
    EXPECT_EQ(I2::MakeV30YX(v), IVector3(0, 6, 5));
    EXPECT_EQ(I2::MakeV3XX0(v), IVector3(5, 5, 0));
    EXPECT_EQ(I2::MakeV3X0Y(v), IVector3(5, 0, 6));
    EXPECT_EQ(I2::MakeV3Y0X(v), IVector3(6, 0, 5));
    EXPECT_EQ(I2::MakeV30XY(v), IVector3(0, 5, 6));
    const IVector3 w(1, 2, 3);
    EXPECT_EQ(I3::MakeV2ZX(w), IVector2(3, 1));
    EXPECT_EQ(I3::MakeV2YZ(w), IVector2(2, 3));
    EXPECT_EQ(I3::MakeV2ZZ(w), IVector2(3, 3));
}

TEST(IVectorExtensionsTest, MagnitudeTextAndFloatVectors) {
    // Sums that are perfect squares, 9 + 16 = 25 and 4 + 9 + 36 = 49, make the roots exact, so the
    // floats can be compared for equality.
    EXPECT_EQ(I2::magnitude(IVector2(3, 4)), 5.0f);
    EXPECT_EQ(I3::magnitude(IVector3(2, 3, 6)), 7.0f);
    EXPECT_EQ(I2::toString(IVector2(3, 4)), "(3, 4)");
    EXPECT_EQ(I3::toString(IVector3(-1, 0, 12)), "(-1, 0, 12)");
    // The outer parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(I2::MakeVector2(IVector2(3, -4)), (host::Vector2{3, -4}));
    EXPECT_EQ(I3::MakeVector3(IVector3(1, 2, 3)), (host::Vector3{1, 2, 3}));
}

}  // namespace
