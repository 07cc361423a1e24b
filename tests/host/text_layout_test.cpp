/*
 * Checks how text is measured, wrapped and fitted to a box, first with the font and layout
 * functions alone and then through Text labels on a canvas. Box widths are often taken from the
 * font's own measurements, so the cases do not depend on exact pixel widths. WrapText breaks lines
 * at one given size, while FitText looks for a size whose wrapped result suits the box. The label
 * tests add what changes while a program runs: text, rectangle, text scale, screen resolution and
 * a font that cannot be read.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/device/screen.h"
#include "host/ui/font.h"
#include "host/ui/graphic.h"
#include "host/ui/text_layout.h"
#include "ui_support.h"

using host::Font;
using host::TextBlock;
using ::testing::ElementsAre;

namespace {

class TextLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        font = Font::Open(Font::kDefaultFile);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the font
        // without checking it again.
        ASSERT_NE(font, nullptr) << "the labels' font is installed with the build's packages";
    }
    int Width(const std::string& words, int size = 20) { return font->Width(words, size); }

    std::unique_ptr<Font> font;
};

TEST_F(TextLayoutTest, FontMeasuresAdvancesThatGrowWithTheText) {
    EXPECT_EQ(Width(""), 0);
    EXPECT_GT(Width("i"), 0);
    EXPECT_LT(Width("i"), Width("W"));
    EXPECT_LT(Width("tool"), Width("tool box"));
    // Twice the size should give twice the width; the 4 pixels leave room for rounding.
    EXPECT_NEAR(Width("tool box", 40), 2 * Width("tool box", 20), 4);
    EXPECT_GE(font->LineSkip(20), 20);
    EXPECT_EQ(Font::Open("/nonexistent/face.ttf"), nullptr);
}

// The width is given as a text to measure, so a case can ask for "just wide enough" or "one pixel
// short" of some words whatever the font's metrics are.
struct WrapCase {
    const char* name;
    std::string text;
    // The wrap width: the width of this text at size 20 plus `extra` pixels (no text: `extra`).
    std::string widthOf;
    // Added to the measured width, or used alone as the wrap width when widthOf is empty; a wrap
    // width of 0 then means no wrapping.
    int extra;
    std::vector<std::string> lines;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndLineBreaksAsTheWindowDoes) {
    const WrapCase cases[] = {
        {"no wrap width keeps lines whole",
         "Slip-joint pliers and a spanner",
         "",
         0,
         {"Slip-joint pliers and a spanner"}},
        {"exactly as wide stays on one line", "tool box", "tool box", 0, {"tool box"}},
        {"a pixel narrower breaks at the space", "tool box", "tool box", -1, {"tool", "box"}},
        {"greedy: as many words as fit", "a b c d e f", "a b c", 0, {"a b c", "d e f"}},
        {"line breaks are kept, blank lines too", "one\n\ntwo", "", 0, {"one", "", "two"}},
        {"a carriage return before a break is dropped", "one\r\ntwo", "", 0, {"one", "two"}},
        {"spaces at a break are dropped", "left   right", "right", 0, {"left", "right"}},
        {"leading spaces are dropped", "  left", "", 0, {"left"}},
        {"a word wider than a line breaks inside it", "abcdefgh", "abcd", 0, {"abcd", "efgh"}},
        {"not even one character fits: one per line", "ab", "", 1, {"a", "b"}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // For "tool box" with -1, the wrap width is one pixel less than the text needs, so it must
        // break at the space.
        const int wrap = c.widthOf.empty() ? c.extra : Width(c.widthOf) + c.extra;
        const TextBlock block = host::WrapText(*font, c.text, 20, wrap);
        EXPECT_EQ(block.lines, c.lines);
        // Blank lines count towards the height: "one\n\ntwo" is three line skips high.
        EXPECT_EQ(block.height, static_cast<int>(c.lines.size()) * font->LineSkip(20));
        EXPECT_EQ(block.fontSize, 20);
    }
}

TEST_F(TextLayoutTest, WrappedLinesNeverPassTheWidth) {
    const std::string words =
        "Mechanical Aptitude: help Orrin get to the aptitude test with a pair of "
        "slip-joint pliers, a flat-head screwdriver and a measuring tape.";
    for (int wrap : {60, 120, 200, 333}) {
        SCOPED_TRACE(wrap);
        const TextBlock block = host::WrapText(*font, words, 20, wrap);
        EXPECT_GT(block.lines.size(), 1u);
        // Each line is measured again with the font, so the check does not rest on the width the
        // block reports.
        for (const std::string& line : block.lines) EXPECT_LE(Width(line), wrap) << line;
        EXPECT_LE(block.width, wrap);
        EXPECT_TRUE(block.fits);
    }
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    const std::string words = "Adjustable spanner";
    struct Case {
        const char* name;
        int width, height;
    };
    const Case cases[] = {
        {"one line, narrow", 120, 30},
        {"two lines allowed", 120, 60},
        {"wide box", 600, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextBlock block = host::FitText(*font, words, 40, 8, c.width, c.height);
        ASSERT_TRUE(block.fits);
        EXPECT_LE(block.width, c.width);
        EXPECT_LE(block.height, c.height);
        // Shows that the size found is the largest: one size up must overflow, break a word or be
        // too tall. At 40, the size asked for, there is nothing larger to try.
        if (block.fontSize < 40) {
            const TextBlock larger = host::WrapText(*font, words, block.fontSize + 1, c.width);
            EXPECT_TRUE(!larger.fits || larger.wordsBroken || larger.height > c.height)
                << "size " << block.fontSize + 1 << " fits too";
        }
    }
    EXPECT_EQ(host::FitText(*font, words, 40, 8, 2000, 200).fontSize, 40) << "what fits keeps its size";
}

TEST_F(TextLayoutTest, BestFitShrinksAWordRatherThanBreakItWhereASmallerSizeKeepsItWhole) {
    // Exactly wide enough for the word at size 20. At 30 it breaks into two lines, for which a box
    // 200 high leaves plenty of room, so it is the broken word and not the height that makes
    // FitText go down to 20.
    const int width = Width("ACHIEVEMENTS", 20);
    const TextBlock broken = host::WrapText(*font, "ACHIEVEMENTS", 30, width);
    ASSERT_EQ(broken.lines.size(), 2u);
    EXPECT_TRUE(broken.wordsBroken);
    const TextBlock block = host::FitText(*font, "ACHIEVEMENTS", 30, 12, width, 200);
    EXPECT_EQ(block.fontSize, 20);
    EXPECT_THAT(block.lines, ElementsAre("ACHIEVEMENTS"));
    EXPECT_FALSE(block.wordsBroken);
    // The box is as wide as the word at size 8, below the minimum of 12, so no permitted size
    // keeps the word whole.
    const TextBlock narrow = host::FitText(*font, "ACHIEVEMENTS", 30, 12, Width("ACHIEVEMENTS", 8), 200);
    EXPECT_EQ(narrow.fontSize, 12) << "too long at every size: the smallest, broken";
    EXPECT_TRUE(narrow.wordsBroken);
}

TEST_F(TextLayoutTest, BestFitStopsAtTheSmallestSizeAndSaysItOverflows) {
    const TextBlock block = host::FitText(*font, "Adjustable spanner", 30, 12, 40, 10);
    EXPECT_EQ(block.fontSize, 12);
    EXPECT_FALSE(block.fits);
    // With a size of 10 and a minimum of 30, the minimum must not enlarge the text.
    EXPECT_EQ(host::FitText(*font, "x", 10, 30, 4, 4).fontSize, 10) << "a minimum above the size is the size";
}

class LabelLayoutTest : public testsupport::UiTest {
  protected:
    // Sets the fields directly before the first layout, with a fixed minimum of 10 for best fit.
    // Tests change the words later through SetText.
    host::Text* MakeLabel(host::Vector2 size, const std::string& words, int fontSize, bool bestFit) {
        host::RectTransform* rect = MakeRect(MakeCanvas("Canvas"), "Label", size);
        auto* label = rect->gameObject()->AddComponent<host::Text>();
        label->text = words;
        label->fontSize = fontSize;
        label->resizeTextForBestFit = bestFit;
        label->resizeTextMinSize = 10;
        return label;
    }
};

TEST_F(LabelLayoutTest, BestFitLabelShrinksToItsRectangleAndFollowsChanges) {
    host::Text* label = MakeLabel({180, 40}, "ADJUSTABLE SPANNER", 30, true);
    const int fitted = label->Layout().fontSize;
    EXPECT_LT(fitted, 30);
    EXPECT_GE(fitted, 10);
    EXPECT_TRUE(label->Layout().fits);

    label->SetText("SAW");
    EXPECT_EQ(label->Layout().fontSize, 30) << "a short text goes back to the full size";
    EXPECT_THAT(label->Layout().lines, ElementsAre("SAW"));

    label->SetText("ADJUSTABLE SPANNER");
    // The rectangle is changed without a call on the label, so Layout has to notice the new size
    // itself; a result kept from before would still have the old font size.
    label->gameObject()->GetComponent<host::RectTransform>()->sizeDelta = {400, 40};
    EXPECT_GT(label->Layout().fontSize, fitted) << "a wider rectangle takes a larger size";
}

TEST_F(LabelLayoutTest, WithoutBestFitTheSizeStaysAndOverflowShows) {
    // The same words, size and box as in the test above, but with best fit off the label reports
    // the overflow instead of shrinking.
    host::Text* label = MakeLabel({180, 40}, "ADJUSTABLE SPANNER", 30, false);
    EXPECT_EQ(label->Layout().fontSize, 30);
    EXPECT_FALSE(label->Layout().fits);
}

// Large text, and a small window's smallest readable size, grow a label only where it has room.
TEST_F(LabelLayoutTest, LabelsGrowForLargeTextAndSmallWindowsWhereTheyHaveRoom) {
    host::Text* roomy = MakeLabel({400, 80}, "SAW", 20, false);
    host::Text* tight = MakeLabel({60, 24}, "SAW", 20, false);
    // The scale is static and so applies to both labels: 20 times 1.25 is 25. It is set back to 1
    // below because it would otherwise carry over to other labels.
    host::Text::sizeScale = 1.25f;
    EXPECT_EQ(roomy->Layout().fontSize, 25);
    EXPECT_EQ(tight->Layout().fontSize, 20) << "no room: the authored size stays";
    host::Text::sizeScale = 1;
    EXPECT_EQ(roomy->Layout().fontSize, 20);

    // Half of 1280x720, so one canvas unit covers half a pixel and a size of 24 is needed for 12
    // pixels. The resolution is restored afterwards and the label must return to 20.
    host::Screen::SetResolution(640, 360);
    EXPECT_EQ(roomy->Layout().fontSize, 24) << "12 pixels high on a half-size screen";
    EXPECT_TRUE(roomy->Layout().fits);
    host::Screen::SetResolution(1280, 720);
    EXPECT_EQ(roomy->Layout().fontSize, 20);
}

TEST_F(LabelLayoutTest, WithoutTheFontLabelsKeepTheirSizesAndOneLineSaysSo) {
    // This choice of font applies to labels in general, so the test has to put the default back
    // before it ends.
    Font::UseForLabels("/nonexistent/labels.ttf");
    host::Text* label = MakeLabel({180, 40}, "ADJUSTABLE\nSPANNER", 30, true);
    // Without a font there is nothing to measure, so best fit leaves the size at 30 and lines
    // split only at the line break in the text.
    EXPECT_EQ(label->Layout().fontSize, 30);
    EXPECT_THAT(label->Layout().lines, ElementsAre("ADJUSTABLE", "SPANNER"));
    label->SetText("AGAIN");
    label->Layout();
    // Two different texts have been laid out by now, yet the unreadable font may be reported only
    // once.
    EXPECT_EQ(log.Texts(host::LogLevel::Error),
              std::vector<std::string>{"Font unreadable, labels keep their sizes: /nonexistent/labels.ttf"});
    Font::UseForLabels(Font::kDefaultFile);
    label->SetText("ADJUSTABLE SPANNER");
    EXPECT_LT(label->Layout().fontSize, 30) << "the font back, the label fits again";
}

}  // namespace
