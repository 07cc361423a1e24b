/*
 * Holds two text conversions to the C++ standard library: host::ShortestText must give the
 * characters std::to_chars gives for a float, and host::ReadNumber the value, end position and
 * error std::from_chars gives. The writing tests go from picked values to the neighbours of the
 * powers of two and then to a stride through the 32-bit patterns, while the reading test runs one
 * list of texts at both widths. The last test joins the two by reading back what was written.
 * Expected results are computed at run time, so no expected text is stored here.
 */
#include "host/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// What saves have always held: the standard library's shortest form.
std::string StandardText(float value) {
    // to_chars writes no terminating null, so the string is built from the start of the buffer and
    // the returned end pointer.
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Shared by the first writing test and the read-back test. Besides zeros, extremes, infinities and
// NaNs it has values on both sides of the switch between plain and exponent notation, and integers
// at 2^24, where floats stop holding each integer: 16777217.0f is already 16777216.
const std::vector<float> kAwkwardFloats = {0.0f,
                                           -0.0f,
                                           1.0f,
                                           -1.0f,
                                           0.1f,
                                           0.5625f,
                                           45.0f,
                                           100.0f,
                                           1e-4f,
                                           1e-5f,
                                           1.5e-7f,
                                           1e10f,
                                           1e15f,
                                           1e16f,
                                           123456792.0f,
                                           16777216.0f,
                                           16777217.0f,
                                           0.99999994f,
                                           1.00000012f,
                                           3.4028235e38f,
                                           1.17549435e-38f,
                                           7.038531e-26f,
                                           8.589973e9f,
                                           1.993e-37f,
                                           9.999999e-1f,
                                           1234567.0f,
                                           12345678.0f,
                                           0.3f,
                                           2.0f / 3.0f,
                                           std::numeric_limits<float>::max(),
                                           std::numeric_limits<float>::lowest(),
                                           std::numeric_limits<float>::min(),
                                           std::numeric_limits<float>::denorm_min(),
                                           std::numeric_limits<float>::infinity(),
                                           -std::numeric_limits<float>::infinity(),
                                           std::numeric_limits<float>::quiet_NaN(),
                                           -std::numeric_limits<float>::quiet_NaN()};

TEST(NumberTextTest, AwkwardFloatsReadAsTheStandardWritesThem) {
    // EXPECT lets the loop go on, so one run shows each value that differs. The two sweeps below
    // use ASSERT and stop at the first, as one mistake there could fail many thousands of times.
    for (float value : kAwkwardFloats) EXPECT_EQ(host::ShortestText(value), StandardText(value)) << value;
}

// Every power of two has a narrower gap below it than above, the case a naive search gets wrong.
TEST(NumberTextTest, PowersOfTwoAndTheirNeighbours) {
    // -149 is the exponent of the smallest subnormal and 127 that of the largest power of two a
    // float holds. The neighbour below 2^-149 is 0, and the one above 2^127 is still finite.
    for (int exponent = -149; exponent <= 127; ++exponent) {
        const float power = std::ldexp(1.0f, exponent);
        for (float value : {std::nextafter(power, 0.0f), power, std::nextafter(power, INFINITY)})
            ASSERT_EQ(host::ShortestText(value), StandardText(value)) << exponent;
    }
}

// A deterministic walk over the bit patterns, every sign, exponent and kind of mantissa.
TEST(NumberTextTest, SweepOfBitPatterns) {
    constexpr std::uint64_t kStride = 4093;  // prime, so the low mantissa bits vary too
    // The counter has 64 bits because a 32-bit one would wrap around before passing UINT32_MAX and
    // the loop would not end. The stride leaves about a million values to compare.
    for (std::uint64_t bits = 0; bits <= UINT32_MAX; bits += kStride) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        ASSERT_EQ(host::ShortestText(value), StandardText(value)) << bits;
    }
}

const std::vector<std::string> kNumberTexts = {
    "0",
    "-0",
    "1",
    "-1.5",
    "0.1",
    ".5",
    "5.",
    "12px",
    "1e10",
    "1E-3",
    "1e",
    "1e+",
    "1.5.5",
    "100 200",
    "1,2",
    "inf",
    "-Infinity",
    "nan",
    "NaN(123)",
    "infx",
    "0x1p3",
    "-0x10",
    "+1",
    " 1",
    "",
    "-",
    ".",
    "abc",
    "-.e1",
    "1e400",
    "-1e400",
    "3.4028235e38",
    "3.5e38",
    "1e-30",
    "1e-310",
    "4.9e-324",
    "179769313486231570000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "00000000"};

// The bits, so that -0 and 0 differ; a NaN is only its sign.
template <typename T>
auto Bits(T value) {
    using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
    // A positive NaN becomes 1 and a negative one 2, so differing payload bits do not fail a
    // comparison.
    if (std::isnan(value)) return Bits{std::signbit(value) ? 2u : 1u};
    return std::bit_cast<Bits>(value);
}

template <typename T>
void ExpectReadsAsTheStandard(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    // Both start at 7 because from_chars leaves its output alone when it fails. For "abc" both
    // must still be 7 afterwards, which would expose a reader that stores 0 on failure.
    T ours = 7, theirs = 7;
    const std::from_chars_result got = host::ReadNumber(first, last, ours);
    const std::from_chars_result want = std::from_chars(first, last, theirs);
    EXPECT_EQ(got.ec, want.ec) << text;
    EXPECT_EQ(got.ptr - first, want.ptr - first) << text;
    EXPECT_EQ(Bits(ours), Bits(theirs)) << text;
}

// Both widths are needed because the range limits differ: 3.5e38 is an ordinary double but out of
// range for a float.
TEST(NumberTextTest, ReadsNumbersAsFromCharsDoes) {
    for (const std::string& text : kNumberTexts) {
        ExpectReadsAsTheStandard<double>(text);
        ExpectReadsAsTheStandard<float>(text);
    }
}

// The shortest text still has to single out its float, so reading it must restore the same bits,
// the sign of zero included. A NaN only has to come back as a NaN of the same sign.
TEST(NumberTextTest, WrittenFloatsReadBack) {
    for (float value : kAwkwardFloats) {
        const std::string text = host::ShortestText(value);
        float back = 0;
        host::ReadNumber(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(Bits(back), Bits(value)) << text;
    }
}

}  // namespace
