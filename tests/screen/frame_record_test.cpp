#include "screen/frame_record.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using orrin::screen::FrameRecord;

// Frames of one fill each, keyed by its colour; the journal lists what was really drawn.
class FrameRecordTest : public ::testing::Test {
  protected:
    void Frame(const std::string& colour, bool again = false, bool drawable = true) {
        record.Add(
            [this, colour, drawable] {
                drawn.push_back(colour);
                return drawable;
            },
            colour);
        record.Play(again);
    }

    FrameRecord record;
    std::vector<std::string> drawn;
};

TEST_F(FrameRecordTest, DrawsAFrameOnlyWhenItDiffersFromTheLastDrawnWhole) {
    Frame("red");
    Frame("red");
    Frame("blue");
    Frame("red");
    Frame("red");
    EXPECT_EQ(drawn, (std::vector<std::string>{"red", "blue", "red"}));
    EXPECT_TRUE(record.whole());
}

TEST_F(FrameRecordTest, DrawsAgainWhileAPartOfTheFrameCouldNotBeDrawn) {
    Frame("red", false, false);
    EXPECT_FALSE(record.whole());
    Frame("red", false, false);
    Frame("red");
    Frame("red");
    EXPECT_EQ(drawn, (std::vector<std::string>{"red", "red", "red"}));
    EXPECT_TRUE(record.whole());
}

TEST_F(FrameRecordTest, DrawsTheSameFrameWhenAskedToAndTellsFramesOfOtherLengthsApart) {
    Frame("red");
    Frame("red", true);
    // "ab" + "c" keys differently from "a" + "bc": every text is keyed with its length.
    record.Add([this] { return drawn.push_back("ab c"), true; }, "ab", "c");
    record.Play(false);
    record.Add([this] { return drawn.push_back("a bc"), true; }, "a", "bc");
    record.Play(false);
    EXPECT_EQ(drawn, (std::vector<std::string>{"red", "red", "ab c", "a bc"}));
}

}  // namespace
