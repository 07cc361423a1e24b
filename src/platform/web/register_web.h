#pragma once

namespace host {
class Registry;
}

// The overlay's page viewer and link launcher, for scenes and templates.
void RegisterWebTypes(host::Registry& registry);
