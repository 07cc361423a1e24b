#include "minigames/minigame_completion.h"

#include "host/settings.h"

namespace {

const char* const kCompletedPrefix = "completed";
const char* const kCountKey = "aptitudeQuestionsAnswered";

}  // namespace

namespace MinigameCompletion {

std::optional<int> CountOnce(const std::string& minigameID) {
    const std::string key = kCompletedPrefix + minigameID;
    if (host::Settings::HasKey(key)) return std::nullopt;
    host::Settings::SetInt(key, 1);
    const int count = host::Settings::GetInt(kCountKey, 0) + 1;
    host::Settings::SetInt(kCountKey, count);
    return count;
}

}  // namespace MinigameCompletion
