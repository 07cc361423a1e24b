#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "story/achievement.h"

// The device's local achievements: the fixed table, the ids earned so far and the completion.
// Each earned id is a stored-settings key, written the moment it is earned; the save files never
// hold achievements, so a new game keeps them.
// The ids of the fixed achievement table, for the places that earn them.
namespace AchievementIds {
inline constexpr const char* storyLessThan70 = "storyLessThan70";
inline constexpr const char* storyMoreThan70 = "storyMoreThan70";
inline constexpr const char* findAllQuestions = "findAllQuestions";
inline constexpr const char* completeFullQuiz = "completeFullQuiz";
inline constexpr const char* aceFullQuiz = "aceFullQuiz";
inline constexpr const char* accessResource = "accessResource";
inline constexpr const char* completeForm = "completeForm";
}  // namespace AchievementIds

class AchievementManager {
  public:
    AchievementManager() = delete;

    // Ids earned, in the order loaded or earned.
    static inline std::vector<std::string> earnedAchievements;
    // The seven ids, in table order.
    static const std::array<std::string, 7> availableAchievements;
    // The table's records; empty until Init.
    static inline std::vector<Achievement> achievements;

    // Fills the table afresh, then loads the earned ids from the stored settings.
    static void Init();
    // The earned list again: every table id that has a stored key, whatever its value.
    static void LoadAchievements();
    // Earns an id once, storing it at once; any id is accepted, also one outside the table.
    static void AddEarnedAchievement(const std::string& achievementName);
    // Forgets every earned table id and the permission to view them.
    static void ClearAchievements();
    // The record for an id (filling the table first if need be), or nothing with a warning.
    static std::optional<Achievement> GetAchivementData(const std::string& id);
    static bool HasAchievement(const std::string& id);
    // The achievements of the table earned on this device.
    static int EarnedCount();
    // Earned ids over available ids.
    static float GetCompletion();
    static bool AchievementsAvailableToView();
};
