#pragma once

namespace host {
class Registry;
}  // namespace host

// The runtime components scenes can author, with the operations they can bind: the tweens of
// both families and the presentation helpers.
void RegisterRuntimeTypes(host::Registry& registry);
