#pragma once

namespace host {
class Registry;
}

// The overlay's localization components, for scenes and templates.
void RegisterLocalizationTypes(host::Registry& registry);
