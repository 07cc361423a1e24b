/*
 * Checks the three lines of the epilogue's card against what the saves and the device hold. The
 * fixture clears the achievements and writes the room counts, each test stores its own
 * achievements or grade, and LoadCard then builds a card that fills its labels as it loads.
 * Anything stored after that shows only once Refresh is called or the card is loaded again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/ui/graphic.h"
#include "presentation/ending_card.h"
#include "presentation_world.h"
#include "story/achievement_manager.h"
#include "story/story_test_result.h"

namespace {

// The epilogue's card over a quest manager whose rooms counted some fixes.
class EndingCardTest : public presentationtest::PresentationWorld {
  protected:
    EndingCardTest() {
        AchievementManager::Init();
        // Achievements are kept in static state, so ones earned in an earlier test would otherwise
        // be counted here.
        AchievementManager::ClearAchievements();
        WriteQuestManager(
            R"({"minigamesCompleted_Bedroom": 3, "minigamesCompleted_Kitchen": 2, "minigamesCompleted_LivingRoom": 4})");
    }

    // The 19 is set on the card itself and does not come from the quest manager, which supplies
    // only the fixes done.
    void LoadCard() {
        LoadScene("Epilogue", R"(
            {"name": "Card", "components": [{"type": "EndingCard", "fields": {
                "questManager": {"asset": "QuestManager"}, "fixesAvailable": 19,
                "fixesLabel": {"object": "UI/Fixes", "component": "Text"},
                "testLabel": {"object": "UI/Test", "component": "Text"},
                "achievementsLabel": {"object": "UI/Achievements", "component": "Text"}}}]},
            {"name": "UI", "components": [{"type": "Canvas"}], "children": [
                {"name": "Fixes", "components": [{"type": "Text"}]},
                {"name": "Test", "components": [{"type": "Text"}]},
                {"name": "Achievements", "components": [{"type": "Text"}]}]})");
    }

    std::string Line(const std::string& name) const { return Get<host::Text>("UI/" + name)->text; }
};

TEST_F(EndingCardTest, SaysWhatThePlayerDidFromTheSavesAndTheDevice) {
    // These three ids and the unlisted one below make four stored achievements, of which the card
    // must count 3.
    for (const char* id :
         {AchievementIds::storyLessThan70, AchievementIds::storyMoreThan70, AchievementIds::accessResource})
        AchievementManager::AddEarnedAchievement(id);
    // Not one of the seven: it is not counted among them.
    AchievementManager::AddEarnedAchievement("somethingElse");
    StoryTestResult::Store({9, 10, true});
    LoadCard();
    // The rooms hold 3, 2 and 4 fixes, which add up to 9.
    EXPECT_EQ(Line("Fixes"), "Fixes done: 9 of 19");
    EXPECT_EQ(Line("Test"), "Aptitude test: 9/10, passed");
    EXPECT_EQ(Line("Achievements"), "Achievements: 3/7");

    AchievementManager::AddEarnedAchievement(AchievementIds::completeForm);
    // The card is already loaded, so it has to be told to read the achievements again.
    Get<EndingCard>("Card")->Refresh();
    EXPECT_EQ(Line("Achievements"), "Achievements: 4/7");
}

TEST_F(EndingCardTest, TheTestLineFollowsTheStoredGrade) {
    struct Case {
        const char* name;
        std::function<void()> before;
        std::string line;
    };
    // The order matters, because nothing clears the stored grade between cases. "Never graded" has
    // to come first, and Begin has to follow a stored 6/10 to show that starting again drops the
    // old grade.
    const Case cases[] = {
        {"never graded", [] {}, "Aptitude test: not taken"},
        {"not passed",
         [] {
             StoryTestResult::Store({6, 10, false});
         },
         "Aptitude test: 6/10, not passed"},
        {"taken again, not yet graded", [] { StoryTestResult::Begin(); }, "Aptitude test: not taken"},
        {"passed",
         [] {
             StoryTestResult::Store({7, 10, true});
         },
         "Aptitude test: 7/10, passed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        // Each case loads a new card after its change, so the line comes from the store and not
        // from the card before.
        LoadCard();
        EXPECT_EQ(Line("Test"), c.line);
    }
}

}  // namespace
