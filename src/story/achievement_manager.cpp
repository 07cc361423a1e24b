/*
 * Keeps the achievement records and the earned ids in static lists, with the stored settings as
 * the lasting copy of what was earned. Init copies the fixed table into the records and then
 * rebuilds the earned list from the stored keys. Only GetAchivementData runs Init by itself; the
 * earned checks and counts read the list as it stands, so loading has to come first.
 */
#include "story/achievement_manager.h"

#include <algorithm>

#include "host/log.h"
#include "host/settings.h"

namespace {

const char* const kCanSeeKey = "CanSeeCheevos";
const char* const kEarned = "AchievementEarned_";
const char* const kNotFound = "No Achivement found for: ";

// The fixed table, in the order the menu lists it.
const std::array<Achievement, 7> kTable = {{
    {AchievementIds::storyLessThan70, "Mechanical Aptitude", "Help Orrin get to the aptitude test."},
    {AchievementIds::storyMoreThan70, "Mechanically Minded", "Help Orrin land the technician job."},
    {AchievementIds::findAllQuestions, "Completionist",
     "Discover all aptitude questions in Orrin's apartment."},
    {AchievementIds::completeFullQuiz, "Making Perfect", "Complete the extended quiz."},
    {AchievementIds::aceFullQuiz, "Quizmaster", "Ace the extended quiz."},
    {AchievementIds::accessResource, "Curious Cat", "Learn more about manufacturing.\nPress 'CAREERS'"},
    {AchievementIds::completeForm, "Manufacturing Enthusiast",
     "Get in touch with Veltrane.\nPress 'CONNECT'"},
}};

std::array<std::string, kTable.size()> TableIds() {
    std::array<std::string, kTable.size()> ids;
    for (size_t i = 0; i < kTable.size(); ++i) ids[i] = kTable[i].id;
    return ids;
}

}  // namespace

// Must stay below kTable, since objects in one source file are initialised in order of definition.
// The size 7 has to change together with the table's, or the types no longer match.
const std::array<std::string, 7> AchievementManager::availableAchievements = TableIds();

void AchievementManager::Init() {
    achievements.assign(kTable.begin(), kTable.end());
    LoadAchievements();
}

void AchievementManager::LoadAchievements() {
    // Ids outside the table are dropped from memory here, though their stored keys remain.
    earnedAchievements.clear();
    for (const std::string& id : availableAchievements)
        if (host::Settings::HasKey(id)) earnedAchievements.push_back(id);
}

void AchievementManager::AddEarnedAchievement(const std::string& achievementName) {
    // Keeps the list free of duplicates, which GetCompletion relies on because it divides the
    // list's size.
    if (HasAchievement(achievementName)) return;
    earnedAchievements.push_back(achievementName);
    host::Settings::SetInt(achievementName, 1);
    host::Log::Info(kEarned + achievementName);
}

void AchievementManager::ClearAchievements() {
    host::Settings::SetInt(kCanSeeKey, 0);
    // The keys go before the reload, which rebuilds the list from them; in the other order the
    // earned ids would come back.
    for (const std::string& id : availableAchievements) host::Settings::DeleteKey(id);
    LoadAchievements();
}

std::optional<Achievement> AchievementManager::GetAchivementData(const std::string& id) {
    // An empty list means Init has not run yet; running it also reloads the earned ids.
    if (achievements.empty()) Init();
    auto found = std::find_if(achievements.begin(), achievements.end(),
                              [&](const Achievement& achievement) { return achievement.id == id; });
    if (found != achievements.end()) return *found;
    host::Log::Warning(kNotFound + id);
    return std::nullopt;
}

bool AchievementManager::HasAchievement(const std::string& id) {
    return std::find(earnedAchievements.begin(), earnedAchievements.end(), id) != earnedAchievements.end();
}

// Counts over the table, so an earned id from outside it adds nothing.
int AchievementManager::EarnedCount() {
    return static_cast<int>(
        std::count_if(availableAchievements.begin(), availableAchievements.end(), HasAchievement));
}

float AchievementManager::GetCompletion() {
    // Dividing as floats keeps the fraction: 3 of 7 gives about 0.43, where integers would give 0.
    return static_cast<float>(earnedAchievements.size()) / static_cast<float>(availableAchievements.size());
}

// A key that was never stored reads as 0, so viewing stays off until 1 is stored.
bool AchievementManager::AchievementsAvailableToView() { return host::Settings::GetInt(kCanSeeKey, 0) == 1; }
