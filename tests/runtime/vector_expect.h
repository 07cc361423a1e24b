#pragma once

#include <gtest/gtest.h>

#include "host/math.h"

namespace runtimetest {

// Equal to within rounding, axis by axis.
inline void ExpectNear(host::Vector3 actual, host::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

}  // namespace runtimetest
