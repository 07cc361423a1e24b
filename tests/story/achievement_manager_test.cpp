/*
 * Checks how AchievementManager keeps earned ids in a static list and in the stored settings at
 * once. Earning writes both, Init and LoadAchievements rebuild the list from the settings, and
 * ClearAchievements empties both. Only the ids of the fixed table are looked for when loading,
 * which several tests use to tell the two stores apart. The fixture empties the static lists and
 * opens fresh settings, so a test can begin with stored values and then call Init.
 */
#include "story/achievement_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/settings.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using host::LogLevel;
using host::Settings;

// Written out here instead of read from the manager, so that a changed, missing or reordered id in
// availableAchievements fails the first test.
const std::vector<std::string> kIds = {"storyLessThan70",  "storyMoreThan70", "findAllQuestions",
                                       "completeFullQuiz", "aceFullQuiz",     "accessResource",
                                       "completeForm"};

// The registry is process-wide, so each test starts it empty over a fresh stored-settings file.
class AchievementManagerTest : public testing::Test {
  protected:
    AchievementManagerTest() {
        AchievementManager::earnedAchievements.clear();
        AchievementManager::achievements.clear();
    }

    // Collects what the manager logs, so a test can check that a message came once, or not again.
    testsupport::LogCapture log;
    testsupport::ScopedDataFolder data;
};

TEST_F(AchievementManagerTest, InitFillsTheFixedTableOnceInOrder) {
    AchievementManager::Init();
    // A second Init must not append: the table still has seven records afterwards.
    AchievementManager::Init();

    struct Row {
        std::string id, displayName, description;
    };
    const std::vector<Row> expected = {
        {"storyLessThan70", "Mechanical Aptitude", "Help Orrin get to the aptitude test."},
        {"storyMoreThan70", "Mechanically Minded", "Help Orrin land the technician job."},
        {"findAllQuestions", "Completionist", "Discover all aptitude questions in Orrin's apartment."},
        {"completeFullQuiz", "Making Perfect", "Complete the extended quiz."},
        {"aceFullQuiz", "Quizmaster", "Ace the extended quiz."},
        {"accessResource", "Curious Cat", "Learn more about manufacturing.\nPress 'CAREERS'"},
        {"completeForm", "Manufacturing Enthusiast", "Get in touch with Veltrane.\nPress 'CONNECT'"},
    };
    // Stops the test on a wrong size, so the loop below cannot index past the end of the table.
    ASSERT_EQ(AchievementManager::achievements.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Achievement& got = AchievementManager::achievements[i];
        EXPECT_EQ(got.id, expected[i].id);
        EXPECT_EQ(got.displayName, expected[i].displayName);
        EXPECT_EQ(got.description, expected[i].description);
    }
    EXPECT_EQ(std::vector<std::string>(AchievementManager::availableAchievements.begin(),
                                       AchievementManager::availableAchievements.end()),
              kIds);
}

TEST_F(AchievementManagerTest, InitLoadsEveryStoredTableIdInTableOrderWhateverItsValue) {
    // Stored in a different order from the table, to show that the loaded list follows the table
    // and not the order of writing.
    Settings::SetInt("completeForm", 1);
    Settings::SetInt("storyLessThan70", 0);  // only the key's presence counts
    Settings::SetString("aceFullQuiz", "yes");
    Settings::SetInt("notInTheTable", 1);

    AchievementManager::Init();

    EXPECT_EQ(AchievementManager::earnedAchievements,
              (std::vector<std::string>{"storyLessThan70", "aceFullQuiz", "completeForm"}));
    EXPECT_TRUE(AchievementManager::HasAchievement("completeForm"));
    EXPECT_FALSE(AchievementManager::HasAchievement("notInTheTable"));
}

TEST_F(AchievementManagerTest, EarningStoresAtOnceAndLogsOnlyTheFirstTime) {
    AchievementManager::Init();
    AchievementManager::AddEarnedAchievement("aceFullQuiz");
    // Earning the same id again adds no second entry and no second log line.
    AchievementManager::AddEarnedAchievement("aceFullQuiz");

    EXPECT_EQ(AchievementManager::earnedAchievements, std::vector<std::string>{"aceFullQuiz"});
    EXPECT_EQ(Settings::GetInt("aceFullQuiz"), 1);
    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"AchievementEarned_aceFullQuiz"});

    // It is on disk: a store opened afresh on the same file still has it.
    Settings::Close();
    ASSERT_TRUE(Settings::Open(data.File("settings.sqlite3")));
    // Loading rebuilds the list instead of adding to it, so the id still in memory cannot stand in
    // for one missing from the reopened file.
    AchievementManager::LoadAchievements();
    EXPECT_EQ(AchievementManager::earnedAchievements, std::vector<std::string>{"aceFullQuiz"});
}

TEST_F(AchievementManagerTest, AnIdOutsideTheTableCountsUntilTheNextLoad) {
    AchievementManager::AddEarnedAchievement("accessResource");
    // The id is accepted and stored without a check against the table, so completion counts it: 2
    // / 7. Loading asks only for table ids and drops it, which leaves 1 / 7.
    AchievementManager::AddEarnedAchievement("madeUp");

    EXPECT_TRUE(AchievementManager::HasAchievement("madeUp"));
    EXPECT_EQ(Settings::GetInt("madeUp"), 1);
    EXPECT_FLOAT_EQ(AchievementManager::GetCompletion(), 2.0f / 7.0f);

    AchievementManager::LoadAchievements();
    EXPECT_EQ(AchievementManager::earnedAchievements, std::vector<std::string>{"accessResource"});
    EXPECT_FLOAT_EQ(AchievementManager::GetCompletion(), 1.0f / 7.0f);
}

TEST_F(AchievementManagerTest, CompletionIsEarnedOverSeven) {
    EXPECT_EQ(AchievementManager::GetCompletion(), 0.0f);
    for (size_t k = 1; k <= kIds.size(); ++k) {
        AchievementManager::AddEarnedAchievement(kIds[k - 1]);
        // The expected value is the same float division, so exact comparison holds on each pass.
        // With all seven ids the result is exactly 1, not just near it.
        EXPECT_EQ(AchievementManager::GetCompletion(), static_cast<float>(k) / 7.0f) << k;
    }
    EXPECT_EQ(AchievementManager::GetCompletion(), 1.0f);
}

TEST_F(AchievementManagerTest, ClearForgetsTheTableIdsAndTheRightToView) {
    for (const std::string& id : kIds) AchievementManager::AddEarnedAchievement(id);
    // Set by hand, because the right to view is a setting of its own and the check below needs it
    // on before clearing.
    Settings::SetInt("CanSeeCheevos", 1);
    EXPECT_TRUE(AchievementManager::AchievementsAvailableToView());

    AchievementManager::ClearAchievements();

    EXPECT_TRUE(AchievementManager::earnedAchievements.empty());
    for (const std::string& id : kIds) EXPECT_FALSE(Settings::HasKey(id)) << id;
    // The table ids are removed from the settings, but this key stays and is set to 0. The default
    // of -1 in the next check would show if it were missing.
    EXPECT_TRUE(Settings::HasKey("CanSeeCheevos"));
    EXPECT_EQ(Settings::GetInt("CanSeeCheevos", -1), 0);
    EXPECT_FALSE(AchievementManager::AchievementsAvailableToView());
    EXPECT_EQ(AchievementManager::GetCompletion(), 0.0f);
}

TEST_F(AchievementManagerTest, ViewingNeedsTheStoredOne) {
    EXPECT_FALSE(AchievementManager::AchievementsAvailableToView());
    // The value has to be exactly 1: 2 does not count as true. The check before the loop covers
    // the missing key.
    for (int stored : {0, 2, 1}) {
        Settings::SetInt("CanSeeCheevos", stored);
        EXPECT_EQ(AchievementManager::AchievementsAvailableToView(), stored == 1) << stored;
    }
}

TEST_F(AchievementManagerTest, DataLookupFillsAnEmptyTableAndWarnsForAnUnknownId) {
    Settings::SetInt("completeForm", 1);

    // Init has not run. The lookup finds the table empty and fills it, and the stored id becomes
    // earned as well, so calling it first has the effect of an Init.
    std::optional<Achievement> found = AchievementManager::GetAchivementData("completeForm");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->displayName, "Manufacturing Enthusiast");
    EXPECT_EQ(AchievementManager::achievements.size(), 7u);
    EXPECT_TRUE(AchievementManager::HasAchievement("completeForm"));

    // An unknown id gives an empty optional and one warning. The earlier successful lookup logged
    // none, as the exact list below shows.
    EXPECT_FALSE(AchievementManager::GetAchivementData("madeUp").has_value());
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"No Achivement found for: madeUp"});
}

}  // namespace
