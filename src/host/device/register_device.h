#pragma once

namespace host {

class Registry;

// The device components scenes can author: AudioSource and AudioListener.
void RegisterDeviceTypes(Registry& registry);

}  // namespace host
