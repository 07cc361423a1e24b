#pragma once

namespace host {
class Registry;
}

namespace Corvane::Quorbit {

// The account layer's component types (with the web client's, which it builds on).
void RegisterAccountTypes(host::Registry& registry);

}  // namespace Corvane::Quorbit
