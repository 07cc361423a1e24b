/*
 * Checks the geometry of the puzzle templates straight from their JSON, without starting the game.
 * PuzzleTemplates finds the files, UiBox turns a node's RectTransform into a Box, and the tests
 * compare those boxes with each other and with the picture's own size. The boxes are comparable
 * because they belong to children looked up on the same panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/content_layout.h"

// The puzzle panels as their template files lay them out, in canvas units round the screen's centre.
namespace e2etest {
namespace {

// Uses just the node's own anchoredPosition and sizeDelta: no parent offset, anchor, pivot or
// scale goes in, so only boxes of siblings can be compared. A node without a RectTransform gives a
// default Box.
Box UiBox(const host::Json& node) {
    const host::Json* rect = ComponentOf(node, "RectTransform");
    if (!rect) return {};
    const auto& fields = (*rect)["fields"];
    return Box::Around(fields["anchoredPosition"][0], fields["anchoredPosition"][1], fields["sizeDelta"][0],
                       fields["sizeDelta"][1]);
}

std::vector<std::string> PuzzleTemplates() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ContentPath("Prefabs")))
        if (entry.path().stem().string().ends_with("Puzzle")) names.push_back(entry.path().stem().string());
    // The directory iterator promises no order; sorting makes the templates run in the same
    // sequence everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PuzzlePanelLayout, PictureAndToolCardsSitInsideTheCardClearOfTheHeadingAndOfEachOther) {
    const auto names = PuzzleTemplates();
    // Adding or removing a template means changing this count; without the check an empty list
    // would pass the loop unexamined.
    ASSERT_EQ(names.size(), 19u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const host::Json panel = ReadJson("Prefabs/" + name + ".json");
        const host::Json* card = ChildOf(panel, "Card");
        const host::Json* heading = ChildOf(panel, "Heading");
        const host::Json* picture = ChildOf(panel, "Picture");
        const host::Json* question = ChildOf(panel, "Question");
        // A failed ASSERT leaves the whole test, so the dereferences below never meet a null, but
        // the templates after this one go unchecked.
        ASSERT_TRUE(card && heading && picture && question);
        const Box cardBox = UiBox(*card), pictureBox = UiBox(*picture);
        EXPECT_TRUE(UiBox(*heading).Inside(cardBox));
        EXPECT_TRUE(pictureBox.Inside(cardBox)) << pictureBox << " in " << cardBox;
        EXPECT_FALSE(pictureBox.Overlaps(UiBox(*heading))) << pictureBox;
        EXPECT_FALSE(pictureBox.Overlaps(UiBox(*question))) << pictureBox;
        for (int i = 0; i < 5; ++i) {
            const host::Json* answer = ChildOf(panel, "Answer" + std::to_string(i));
            ASSERT_TRUE(answer) << i;
            const Box answerBox = UiBox(*answer);
            EXPECT_TRUE(answerBox.Inside(cardBox)) << i << ": " << answerBox << " in " << cardBox;
            EXPECT_FALSE(answerBox.Overlaps(pictureBox)) << i;
            EXPECT_FALSE(answerBox.Overlaps(UiBox(*question))) << i;
        }
    }
}

TEST(PuzzlePanelLayout, TheCloseUpIsShownAtItsOwnSize) {
    for (const std::string& name : PuzzleTemplates()) {
        SCOPED_TRACE(name);
        const host::Json panel = ReadJson("Prefabs/" + name + ".json");
        const host::Json* picture = ChildOf(panel, "Picture");
        ASSERT_TRUE(picture);
        const host::Json* image = ComponentOf(*picture, "Image");
        ASSERT_TRUE(image);
        const host::PictureSize size = PictureSizeOf((*image)["fields"]["sprite"]);
        const Box box = UiBox(*picture);
        EXPECT_GT(size.width, 0);
        // The match is exact: a picture 400 wide needs a sizeDelta of 400, and 399.5 fails.
        EXPECT_EQ(box.right - box.left, static_cast<float>(size.width));
        EXPECT_EQ(box.top - box.bottom, static_cast<float>(size.height));
    }
}

}  // namespace
}  // namespace e2etest
