/*
 * Pins down the cursor of a single Dialogue: Advance moves it forward, stops on the last line and
 * returns true once there is nothing further, while IsMoreText and GetCurrentLine read the
 * position. The edge cases are an empty line list and a cursor set outside the lines.
 */
#include "story/dialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"

namespace {

using host::LogLevel;

// The three result vectors run in parallel: index i belongs to call i + 1 of Advance, and they
// must have equal length.
struct CursorCase {
    std::vector<std::string> lines;
    std::vector<bool> moreTextBefore;  // IsMoreText before each Advance
    std::vector<bool> finished;        // what each Advance returns
    std::vector<int> cursor;           // currentLine after each Advance
};

class DialogueCursorTest : public testing::TestWithParam<CursorCase> {};

// With lines a, b, c the calls return false, false, true and leave the cursor at 1, 2, 2: the
// third finds no further line and stays.
TEST_P(DialogueCursorTest, AdvanceWalksTheLinesAndRestsOnTheLast) {
    const CursorCase& c = GetParam();
    Dialogue dialogue{"quest", "id", c.lines};
    for (size_t i = 0; i < c.finished.size(); ++i) {
        SCOPED_TRACE("advance " + std::to_string(i + 1));
        EXPECT_EQ(dialogue.IsMoreText(), c.moreTextBefore[i]);
        EXPECT_EQ(dialogue.Advance(), c.finished[i]);
        EXPECT_EQ(dialogue.currentLine, c.cursor[i]);
        EXPECT_EQ(dialogue.GetCurrentLine(), c.lines[c.cursor[i]]);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, DialogueCursorTest,
                         testing::Values(
                             // One line: finished at the first Advance, the cursor never moves.
                             CursorCase{{"only"}, {false, false}, {true, true}, {0, 0}},
                             CursorCase{
                                 {"a", "b", "c"}, {true, true, false}, {false, false, true}, {1, 2, 2}},
                             // Advancing a finished dialogue keeps reporting it finished.
                             CursorCase{{"a", "b"}, {true, false, false}, {false, true, true}, {1, 1, 1}}));

TEST(DialogueTest, StartingAgainAtZeroWalksTheWholeDialogueOnceMore) {
    Dialogue dialogue{"quest", "id", {"first", "second"}};
    // Ends when Advance reports the last line. The cursor then rests on "second", so it has to be
    // set back by hand.
    while (!dialogue.Advance()) {
    }
    dialogue.currentLine = 0;
    EXPECT_EQ(dialogue.GetCurrentLine(), "first");
    EXPECT_TRUE(dialogue.IsMoreText());
    EXPECT_FALSE(dialogue.Advance());
    EXPECT_EQ(dialogue.GetCurrentLine(), "second");
}

TEST(DialogueTest, AnEmptyLineListHasNoMoreTextWithoutWarningAndNeverGivesALine) {
    testsupport::LogCapture log;
    Dialogue dialogue{"quest", "id", {}};

    EXPECT_FALSE(dialogue.IsMoreText());
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
    EXPECT_EQ(dialogue.GetCurrentLine(), "");
    EXPECT_TRUE(dialogue.Advance());
    EXPECT_EQ(dialogue.GetCurrentLine(), "");
}

TEST(DialogueTest, ACursorOffTheLinesGivesNoLine) {
    Dialogue dialogue{"quest", "id", {"a", "b"}};
    // With two lines, 2 is the first index past the end and -1 lies before the start.
    for (int cursor : {-1, 2, 7}) {
        dialogue.currentLine = cursor;
        EXPECT_EQ(dialogue.GetCurrentLine(), "") << cursor;
    }
}

}  // namespace
