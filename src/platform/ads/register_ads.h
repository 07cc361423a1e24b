#pragma once

namespace host {
class Registry;
}

// Every type of the sponsored content, for scenes and templates: the ad manager and its views.
void RegisterAdsTypes(host::Registry& registry);
