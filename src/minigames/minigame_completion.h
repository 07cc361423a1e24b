#pragma once

#include <optional>
#include <string>

// The completionist count: how many distinct minigames this device has finished. Each minigame
// counts once, under its own key in the stored settings, so the count survives new games and is
// gone only when the stored settings are wiped.
namespace MinigameCompletion {

// Counts the minigame unless it was counted before; the new count, or nothing when it was.
std::optional<int> CountOnce(const std::string& minigameID);

}  // namespace MinigameCompletion
