/*
 * Covers moving and shuffling list items and wrapping arrays as JSON objects. The shuffle tests
 * seed a separate generator like the global one, replay the expected draws on it and compare both
 * the order of the list and the next number drawn, so an extra or missing draw is caught as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/random.h"
#include "runtime/json_helper.h"
#include "runtime/list_extensions.h"

using Strings = std::vector<std::string>;

namespace {

struct MoveCase {
    int from;
    int to;
    Strings expected;
};

class MoveItemIndexTest : public ::testing::TestWithParam<MoveCase> {};

// The target index counts after the item is taken out: moving 1 to 2 removes b, leaving a, c, d,
// and inserts it at 2 to give a, c, b, d.
TEST_P(MoveItemIndexTest, MovesIntoTheShortenedList) {
    Strings list{"a", "b", "c", "d"};
    ListExtensions::MoveItemIndex(list, GetParam().from, GetParam().to);
    EXPECT_EQ(list, GetParam().expected);
}

// With four items, 3 is the last valid index on either side; -1 and 4 leave the list as it was.
INSTANTIATE_TEST_SUITE_P(
    Moves, MoveItemIndexTest,
    ::testing::Values(MoveCase{0, 3, {"b", "c", "d", "a"}}, MoveCase{3, 0, {"d", "a", "b", "c"}},
                      MoveCase{1, 2, {"a", "c", "b", "d"}}, MoveCase{2, 2, {"a", "b", "c", "d"}},
                      MoveCase{0, 4, {"a", "b", "c", "d"}}, MoveCase{-1, 0, {"a", "b", "c", "d"}},
                      MoveCase{4, 0, {"a", "b", "c", "d"}}));

TEST(ListExtensionsTest, MoveItemIndexOnAnEmptyListDoesNothing) {
    Strings list;
    Corvane::Quorbit::ListExtensions::MoveItemIndex(list, 0, 0);
    EXPECT_TRUE(list.empty());
}

// Draws the same numbers as Shuffle would: one per item, k in [0, n) for n = count down to 1.
std::vector<int> Draws(std::uint32_t seed, int count) {
    host::Rng rng(seed);
    std::vector<int> draws;
    for (int n = count; n > 0; --n) draws.push_back(rng.Range(0, n));
    return draws;
}

TEST(ListExtensionsTest, ShuffleSwapsEachDrawWithTheLastUnshuffledItem) {
    const std::vector<int> draws = Draws(7, 5);
    Strings expected{"a", "b", "c", "d", "e"};
    // The first draw, from [0, 5), is swapped with index 4, the next, from [0, 4), with index 3,
    // and so on down to index 0.
    for (int n = 5, i = 0; n > 0; ++i) std::swap(expected[draws[i]], expected[--n]);

    // Shuffle draws from the global generator, so it gets the seed that Draws used.
    host::Random::InitState(7);
    Strings list{"a", "b", "c", "d", "e"};
    ListExtensions::Shuffle(list);
    EXPECT_EQ(list, expected);
    // Exactly five draws were taken: the next one is the sixth of the sequence.
    host::Rng reference(7);
    for (int i = 0; i < 5; ++i) reference.Range(0, 5 - i);
    EXPECT_EQ(host::Random::Range(0, 1000), reference.Range(0, 1000));
}

TEST(ListExtensionsTest, ShuffleOfOneItemDrawsOnceAndKeepsIt) {
    host::Random::InitState(3);
    Strings list{"only"};
    ListExtensions::Shuffle(list);
    EXPECT_EQ(list, Strings{"only"});
    host::Rng reference(3);
    // Range(0, 1) can only give 0, but the draw is repeated here to keep the reference in step
    // with Shuffle.
    reference.Range(0, 1);
    EXPECT_EQ(host::Random::Range(0, 1000), reference.Range(0, 1000));
}

TEST(JsonHelperTest, ArraysTravelAsTheItemsMember) {
    EXPECT_EQ(JsonHelper::ToJson(Strings{"p", "q"}), R"({"Items":["p","q"]})");
    // The second argument asks for indented text, four spaces a level.
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{1}, true), "{\n    \"Items\": [\n        1\n    ]\n}");
    EXPECT_EQ(JsonHelper::FromJson<std::string>(R"({"Items":["p","q"]})"), (Strings{"p", "q"}));
    EXPECT_EQ(Corvane::Quorbit::JsonHelper::FromJson<int>(R"({"Items":[]})"), std::vector<int>{});
}

// Malformed text, an item of the wrong type and a missing Items member all end alike, in an empty
// list.
TEST(JsonHelperTest, TextThatIsNoWrapperGivesNoItems) {
    EXPECT_TRUE(JsonHelper::FromJson<std::string>("not json").empty());
    EXPECT_TRUE(JsonHelper::FromJson<int>(R"({"Items":["x"]})").empty());
    EXPECT_TRUE(JsonHelper::FromJson<int>("{}").empty());
}

}  // namespace
