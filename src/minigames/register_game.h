#pragma once

namespace host {
class Registry;
}

// Every type of the game, from the engine's own up to the minigames: what the game, the content
// checker and the end-to-end tests register before they load anything.
void RegisterGameTypes(host::Registry& registry);
