#pragma once

namespace host {
class Registry;
}  // namespace host

// Makes the panels, the quest display and the epilogue known to scenes.
void RegisterPresentationTypes(host::Registry& registry);
