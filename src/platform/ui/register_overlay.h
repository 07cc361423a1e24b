#pragma once

namespace host {
class Registry;
}

// The overlay's widgets (and, with them, its manager and popups), for scenes and templates.
void RegisterOverlayTypes(host::Registry& registry);
