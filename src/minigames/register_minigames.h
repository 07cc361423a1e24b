#pragma once

namespace host {
class Registry;
}  // namespace host

// The minigames' components, with the operations their templates and the rooms bind: the loader,
// the delayed removal, the tool-choice puzzle and the quiz.
void RegisterMinigameTypes(host::Registry& registry);
