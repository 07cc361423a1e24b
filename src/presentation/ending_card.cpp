/*
 * Composes one line of text for each label from the quest manager, the stored test grade and the
 * earned achievements. Nothing is cached, so each Refresh shows the values of that moment.
 */
#include "presentation/ending_card.h"

#include <string>

#include "story/achievement_manager.h"
#include "story/story_test_result.h"

namespace {

// The names passed to MinigamesCompletedIn; fixes in a room not listed here are not counted.
const char* const kRooms[] = {"Bedroom", "Kitchen", "LivingRoom"};

std::string FixesLine(const QuestManager* quests, int available) {
    // Stays 0 without a quest manager, and a room that gives no value adds 0.
    int done = 0;
    if (quests)
        for (const char* room : kRooms) done += quests->MinigamesCompletedIn(room).value_or(0);
    // 4 done with 6 available reads "Fixes done: 4 of 6"; with 0 available the total is dropped.
    return "Fixes done: " + std::to_string(done) + (available > 0 ? " of " + std::to_string(available) : "");
}

std::string TestLine() {
    const std::optional<StoryTestResult::Grade> grade = StoryTestResult::Load();
    if (!grade) return "Aptitude test: not taken";
    return "Aptitude test: " + std::to_string(grade->right) + "/" + std::to_string(grade->questions) + ", " +
           (grade->passed ? "passed" : "not passed");
}

std::string AchievementsLine() {
    return "Achievements: " + std::to_string(AchievementManager::EarnedCount()) + "/" +
           std::to_string(AchievementManager::availableAchievements.size());
}

}  // namespace

void EndingCard::Refresh() {
    if (fixesLabel) fixesLabel->SetText(FixesLine(questManager.get(), fixesAvailable));
    if (testLabel) testLabel->SetText(TestLine());
    if (achievementsLabel) achievementsLabel->SetText(AchievementsLine());
}
