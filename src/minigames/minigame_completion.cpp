/*
 * Keeps one flag per minigame id and one running total in the stored settings, and raises the
 * total only when the id's flag is new.
 */
#include "minigames/minigame_completion.h"

#include <string>

#include "host/log.h"
#include "host/settings.h"
#include "minigames/minigame_data.h"

namespace {

const char* const kCompletedPrefix = "completed";
const char* const kCountKey = "aptitudeQuestionsAnswered";
const char* const kUnnamed = "Minigame without MinigameData not counted: ";

}  // namespace

namespace MinigameCompletion {

std::optional<int> CountOnce(const host::SceneObject& minigame) {
    const MinigameData* data = minigame.GetComponent<MinigameData>();
    if (!data) {
        host::Log::Error(kUnnamed + minigame.name());
        return std::nullopt;
    }
    const std::string key = kCompletedPrefix + data->minigameID;
    // The key's presence is the mark, not its value; the id `knife` gives `completedknife`.
    if (host::Settings::HasKey(key)) return std::nullopt;
    host::Settings::SetInt(key, 1);
    // A total never stored reads as 0, so the first minigame returns 1.
    const int count = host::Settings::GetInt(kCountKey, 0) + 1;
    host::Settings::SetInt(kCountKey, count);
    return count;
}

}  // namespace MinigameCompletion
