#pragma once

namespace host {
class Registry;
}

// Every component and data asset type of the story library, with the operations scenes bind.
void RegisterStoryTypes(host::Registry& registry);
