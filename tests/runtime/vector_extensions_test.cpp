/*
 * Checks the helpers that build a changed copy of a vector or color: replace, adjust or scale one
 * component, rearrange components, or add an offset turned by a rotation. Plain arithmetic is
 * compared with ==, while rotated results go through ExpectNear because the quaternion brings
 * rounding.
 */
#include <gtest/gtest.h>

#include "vector_expect.h"

#include "runtime/vector_extensions.h"

using host::Color;
using host::Quaternion;
using host::Vector2;
using host::Vector3;
namespace V2 = Corvane::Quorbit::Vector2Extensions;
namespace V3 = Corvane::Quorbit::Vector3Extensions;
namespace C = Corvane::Quorbit::ColorExtensions;

using runtimetest::ExpectNear;

namespace {

TEST(VectorExtensionsTest, FloatBuilders) {
    const Vector2 v{1.5f, -2};
    EXPECT_EQ(V2::WithX(v, 4), (Vector2{4, -2}));
    EXPECT_EQ(V2::AdjustY(v, 0.5f), (Vector2{1.5f, -1.5f}));
    // The letters after V3 name the source of x, y and z in turn, with 0 for a constant: Y0X of
    // (1.5, -2) is (-2, 0, 1.5).
    EXPECT_EQ(V2::MakeV3Y0X(v), (Vector3{-2, 0, 1.5f}));
    EXPECT_EQ(V2::MakeV30YY(v), (Vector3{0, -2, -2}));
    const Vector3 w{1, 2, 3};
    EXPECT_EQ(V3::WithZ(w, 0), (Vector3{1, 2, 0}));
    EXPECT_EQ(V3::AdjustZ(w, 0.25f), (Vector3{1, 2, 3.25f}));
    EXPECT_EQ(V3::MakeV2ZY(w), (Vector2{3, 2}));
    EXPECT_EQ(V3::MakeV2XX(w), (Vector2{1, 1}));
}

TEST(VectorExtensionsTest, RelativeAdjustmentsRotateTheOffset) {
    const Quaternion quarterTurnY = Quaternion::Euler(0, 90, 0);  // x goes to -z
    const Vector3 start{1, 1, 1};
    // The offset is rotated, not the start: (2, 0, 0) turns into (0, 0, -2), and adding that to
    // (1, 1, 1) gives (1, 1, -1).
    ExpectNear(V3::AdjustXRelative(start, 2, quarterTurnY), {1, 1, -1});
    ExpectNear(V3::AdjustZRelative(start, 2, quarterTurnY), {3, 1, 1});
    ExpectNear(V3::AdjustYRelative(start, 2, quarterTurnY), {1, 3, 1});
    ExpectNear(V3::AdjustRelative(start, {2, 0, 2}, quarterTurnY), {3, 1, -1});
    ExpectNear(V3::AdjustRelative(start, {2, 0, 2}, Quaternion::identity()), {3, 1, 3});
}

TEST(ColorExtensionsTest, OneChannelOrAllWithoutClamping) {
    const Color c{0.5f, 0.25f, 1, 0.8f};
    EXPECT_EQ(C::WithR(c, 2), (Color{2, 0.25f, 1, 0.8f}));
    EXPECT_EQ(C::WithG(c, 0), (Color{0.5f, 0, 1, 0.8f}));
    EXPECT_EQ(C::WithB(c, -1), (Color{0.5f, 0.25f, -1, 0.8f}));
    EXPECT_EQ(C::WithA(c, 0), (Color{0.5f, 0.25f, 1, 0}));
    EXPECT_EQ(C::MultR(c, 4), (Color{2, 0.25f, 1, 0.8f}));
    EXPECT_EQ(C::MultG(c, 2), (Color{0.5f, 0.5f, 1, 0.8f}));
    EXPECT_EQ(C::MultB(c, 0.5f), (Color{0.5f, 0.25f, 0.5f, 0.8f}));
    EXPECT_EQ(C::MultA(c, 0.5f), (Color{0.5f, 0.25f, 1, 0.4f}));
    EXPECT_EQ(C::MultRGB(c, 2), (Color{1, 0.5f, 2, 0.8f}));
    // RGBA scales alpha as well, 0.8 to 1.6, where RGB leaves it alone.
    EXPECT_EQ(C::MultRGBA(c, 2), (Color{1, 0.5f, 2, 1.6f}));
}

}  // namespace
