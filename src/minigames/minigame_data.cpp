/*
 * Looks up an object's minigame id and returns a copy that outlives the object.
 */
#include "minigames/minigame_data.h"

std::string MinigameData::IdOf(const host::SceneObject& object) {
    const MinigameData* data = object.GetComponent<MinigameData>();
    return data ? data->minigameID : std::string();
}
