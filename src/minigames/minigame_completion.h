#pragma once

#include <optional>

#include "host/scene_object.h"

// The completionist count: how many distinct minigames this device has finished. Each minigame
// counts once, under its own key in the stored settings, so the count survives new games and is
// gone only when the stored settings are wiped.
namespace MinigameCompletion {

// Counts the minigame on `minigame` (named by its MinigameData) unless it was counted before; the
// new count, or nothing when it was. A minigame that names itself nowhere is an error and is not
// counted: every such minigame would share one key.
std::optional<int> CountOnce(const host::SceneObject& minigame);

}  // namespace MinigameCompletion
