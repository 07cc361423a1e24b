#pragma once

namespace host {

class Registry;

// Every component type of the engine host that scenes can author: the UI controls, the rendering
// state, colliders, and the device components (RegisterDeviceTypes).
void RegisterHostTypes(Registry& registry);

}  // namespace host
