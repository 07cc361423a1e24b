#pragma once

namespace host {
class Registry;
}

namespace Corvane::Net {

// The web client's component types, for scenes and logs: the location lookup a scene places and
// the pipeline's own host.
void RegisterNetTypes(host::Registry& registry);

}  // namespace Corvane::Net
