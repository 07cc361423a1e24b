#pragma once

namespace host {
class Registry;
}

// Every type of the Quorbit overlay, for scenes and templates: its localization, its page viewer
// and launcher, its widgets, popups and manager.
void RegisterOverlayTypes(host::Registry& registry);
