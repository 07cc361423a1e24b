/*
 * Checks the seeded generator, both as separate Rng objects and as the shared one behind
 * host::Random, and the form of new UUIDs. Whole sequences of mixed draws are compared, so a
 * single draw that strays from its seed shows up. Tests that use the shared generator seed it
 * first and so don't depend on what ran before them.
 */
#include "host/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using host::Rng;

// A mix of every kind of draw, so that a seed is shown to fix all of them.
std::vector<float> Draws(Rng& rng) {
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(static_cast<float>(rng.Range(0, 62)));
        draws.push_back(rng.Range(0.9f, 1.1f));
        draws.push_back(rng.Value());
    }
    return draws;
}

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
    Rng first(42), second(42), other(43);
    std::vector<float> expected = Draws(first);
    EXPECT_EQ(Draws(second), expected);
    EXPECT_NE(Draws(other), expected);

    // Seeding again after 150 draws must lead back to the very start, with nothing left over from
    // the earlier draws. The shared generator has to follow the same sequence as a separate Rng
    // with that seed.
    first.Seed(42);
    EXPECT_EQ(Draws(first), expected);
    host::Random::InitState(42);
    EXPECT_EQ(Draws(host::Random::Shared()), expected);
}

TEST(RandomTest, WholeNumberRangesExcludeTheTopAndCoverTheRest) {
    Rng rng(1);
    std::set<int> seen;
    // With five possible values, a thousand draws leave practically no chance of missing one, and
    // the seed fixes the outcome anyway.
    for (int i = 0; i < 1000; ++i) seen.insert(rng.Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed whole-number range gives its first argument.
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(5, 4), 5);
}

TEST(RandomTest, FloatDrawsStayWithinTheirClosedRange) {
    host::Random::InitState(7);
    for (int i = 0; i < 1000; ++i) {
        float value = host::Random::Value();
        EXPECT_TRUE(value >= 0.0f && value <= 1.0f) << value;
        float pitch = host::Random::Range(0.9f, 1.1f);
        EXPECT_TRUE(pitch >= 0.9f && pitch <= 1.1f) << pitch;
        // Reversed float bounds span the same interval, unlike the whole-number case, which falls
        // back to the first bound.
        float swapped = host::Random::Range(2.0f, 1.0f);
        EXPECT_TRUE(swapped >= 1.0f && swapped <= 2.0f) << swapped;
    }
    EXPECT_EQ(host::Random::Range(3.0f, 3.0f), 3.0f);
}

// xxxxxxxx-xxxx-4xxx-Vxxx-xxxxxxxxxxxx, lower-case hex, V one of 8 9 a b.
bool IsVersion4(const std::string& uuid) {
    if (uuid.size() != 36) return false;
    for (size_t i = 0; i < uuid.size(); ++i) {
        const char c = uuid[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    // Index 14 opens the third group and index 19 the fourth; these two digits carry the version
    // and the variant.
    return uuid[14] == '4' && std::string_view("89ab").find(uuid[19]) != std::string_view::npos;
}

TEST(UuidTest, UuidsAreVersion4InLowerCaseAndUnique) {
    EXPECT_FALSE(IsVersion4("0123abcd-0000-1000-8000-000000000000"))
        << "the check itself must refuse version 1";
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        std::string uuid = host::NewUuid();
        EXPECT_TRUE(IsVersion4(uuid)) << uuid;
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
