/*
 * Fills the row at Start from AchievementManager; an achievement earned later shows only after
 * another UpdateState call, and references left unset are skipped.
 */
#include "story/achievement_label.h"

#include "story/achievement_manager.h"

void AchievementLabel::Start() { UpdateState(); }

void AchievementLabel::UpdateState() {
    if (std::optional<Achievement> achievement = AchievementManager::GetAchivementData(id)) {
        if (nameLabel) nameLabel->SetText(achievement->displayName);
        if (descLabel) descLabel->SetText(achievement->description);
    }
    if (earnedIcon) earnedIcon->SetActive(AchievementManager::HasAchievement(id));
}
