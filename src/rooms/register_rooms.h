#pragma once

namespace host {
class Registry;
}  // namespace host

// Makes the rooms' components and data assets known to scenes and content files.
void RegisterRoomTypes(host::Registry& registry);
