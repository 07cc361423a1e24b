/*
 * Plays the walkthrough to its end, then compares the ending card's lines with the state that the
 * same run left in the quest manager. After that it checks the world rectangles of five interface
 * objects against the screen and against each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/game_fixture.h"
#include "host/asset_registry.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "story/quest_manager.h"

// The shipped epilogue after the whole walkthrough: the card tells what this game did, and the
// buttons, the card and the text box each have a place of their own on the picture.
namespace e2etest {
namespace {

bool Overlap(const host::Rect& a, const host::Rect& b) {
    // A rectangle here is a corner plus a size, so the far edge is x + width. Touching edges do
    // not count as overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class EpilogueCardTest : public GameTest {};

TEST_F(EpilogueCardTest, TheEndingCardSaysWhatTheWalkthroughDid) {
    if (!ShippedContentIsThere()) GTEST_SKIP() << "the shipped content is not there yet";
    StartGame();
    const headless::Walkthrough walkthrough = Walkthrough();
    Play(walkthrough, 0, walkthrough.steps.size());
    ASSERT_EQ(Scene(), "Epilogue");

    auto* quests = host::AssetRegistry::Instance().Find<QuestManager>("QuestManager");
    ASSERT_NE(quests, nullptr);
    int fixes = 0;
    // A room that gives no count adds 0 to the sum.
    for (const char* room : {"Bedroom", "Kitchen", "LivingRoom"})
        fixes += quests->MinigamesCompletedIn(room).value_or(0);
    // Without this, a run that completed nothing could still match a card saying 0.
    EXPECT_GT(fixes, 0);
    auto line = [&](const std::string& name) {
        host::SceneObject* object = game().engine().FindObject("EpilogueUI/EndingCard/" + name);
        // A missing object yields a text no expectation matches, so the check fails with a
        // readable message.
        return object ? object->GetComponent<host::Text>()->text : "(none)";
    };
    EXPECT_EQ(line("Fixes"), "Fixes done: " + std::to_string(fixes) + " of 19");
    // Only the start and end of the line are fixed, leaving the score between them free.
    EXPECT_TRUE(line("Test").starts_with("Aptitude test: ")) << line("Test");
    EXPECT_TRUE(line("Test").ends_with(", passed")) << "the walkthrough passes the test: " << line("Test");
    EXPECT_EQ(line("Achievements"), "Achievements: 7/7");

    std::vector<std::pair<std::string, host::Rect>> placed;
    for (const char* path : {"EpilogueUI/SurveyButton", "EpilogueUI/CertificateButton",
                             "EpilogueUI/MenuButton", "EpilogueUI/EndingCard", "EpilogueUI/TextBox"}) {
        host::SceneObject* object = game().engine().FindObject(path);
        ASSERT_NE(object, nullptr) << path << " is shown at the end";
        const host::Rect rect = host::PlacementOf(*object).world();
        // The whole rectangle must lie within 1280 by 720; touching the border is allowed.
        EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= 1280 && rect.y + rect.height <= 720)
            << path;
        // Each rectangle is compared with those placed before it, so the five give ten pairs, each
        // tested once.
        for (const auto& [other, at] : placed) EXPECT_FALSE(Overlap(rect, at)) << path << " over " << other;
        placed.emplace_back(path, rect);
    }
}

}  // namespace
}  // namespace e2etest
