/*
 * Fills one registry by calling six registration functions in a fixed order, from the host's types
 * to the minigames', so one call sets up the game's types.
 */
#include "minigames/register_game.h"

#include "host/host_types.h"
#include "host/registry.h"
#include "minigames/register_minigames.h"
#include "presentation/register_presentation.h"
#include "rooms/register_rooms.h"
#include "runtime/register_runtime.h"
#include "story/register_story.h"

void RegisterGameTypes(host::Registry& registry) {
    host::RegisterHostTypes(registry);
    RegisterRuntimeTypes(registry);
    RegisterStoryTypes(registry);
    RegisterRoomTypes(registry);
    RegisterPresentationTypes(registry);
    RegisterMinigameTypes(registry);
}
