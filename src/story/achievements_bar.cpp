/*
 * Redraws the bar on every update from one fraction, `fillAmount`, which sets both the percentage
 * text and the fill's share of the background's width.
 */
#include "story/achievements_bar.h"

#include <cmath>
#include <string>

#include "host/ui/rect_transform.h"
#include "story/achievement_manager.h"

namespace {
const char* const kPercentSuffix = "%";
}

void AchievementsBar::Update() {
    if (!disable) fillAmount = AchievementManager::GetCompletion();
    // Rounded down, so 6 of 7 (85.7) shows as 85% and the text does not run ahead of the bar.
    if (percentLabel)
        percentLabel->SetText(std::to_string(static_cast<int>(std::floor(fillAmount * 100.0f))) +
                              kPercentSuffix);
    host::RectTransform* fill = fillBar ? fillBar->GetComponent<host::RectTransform>() : nullptr;
    host::RectTransform* background = bgBar ? bgBar->GetComponent<host::RectTransform>() : nullptr;
    if (fill && background)
        fill->SetSizeWithCurrentAnchors(host::RectAxis::Horizontal, background->rect().width * fillAmount);
}
