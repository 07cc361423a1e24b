#pragma once

#include <string>
#include <string_view>
#include <utility>

// How the game reads the texts authored in quest actions, calls and dialogue lines.
namespace checker {

// The first two parts of `data` split at every "|"; a missing part is empty, later ones are
// dropped (sendEvent, setObjectState and the text panel's "Quest|id" all read it so).
std::pair<std::string, std::string> FirstTwoParts(std::string_view data);

// The quest and dialogue id a StartDialogue text names: "Quest|id", or a bare id of quest "none".
std::pair<std::string, std::string> DialogueOf(std::string_view startDialogueText);
// "Quest|id", how the checker keys a dialogue.
std::string DialogueKey(std::string_view quest, std::string_view id);

// An image spec without its position markers: the picture's name under "Images/".
std::string ImageName(std::string_view imageSpec);

// The text in double quotes, as problem lines show what was authored.
std::string Quoted(std::string_view text);

// Whether the trigger is a tap on an object, which the catch-all answers when nothing else does.
bool IsInteraction(std::string_view trigger);

}  // namespace checker
