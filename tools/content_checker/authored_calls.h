#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/json.h"

namespace checker {

// What an operation makes of the text it is handed.
enum class TextUse {
    Dialogue,        // TextDisplayPanel.StartDialogue: "Quest|id" or a bare id
    Markup,          // TextDisplayPanel.ShowText: a line with markup
    Image,           // ImageDisplayPanel.ShowImage: an image spec
    Minigame,        // MinigameLoader.LoadMinigame: a template name under "Prefabs/"
    Trigger,         // QuestTriggerSender.TriggerWithNewTrigger, QuestEventManager.RunQuestTrigger
    CharacterState,  // CharacterStateChanger.SetState: a picture under "Images/CharacterStates/"
    PlayerMarker,    // PlayerObject.MoveToMarker: a scene object of a room the player is in
};

// The use of the text an authored call to `operation` of the registered type `component` hands on,
// or nothing when the story gives that text no meaning the checker follows.
std::optional<TextUse> UseOf(std::string_view component, std::string_view operation);

// A call authored with a fixed text: {"object": .., "component": .., "call": .., "arg": "text"}.
struct FixedTextCall {
    TextUse use;
    std::string text;
    std::string file;
};

// The callback lists of the scenes and templates, read from their files: what the scene objects
// built by the loader cannot tell once their calls are bound.
struct AuthoredCalls {
    std::vector<FixedTextCall> fixed;
    // A channel's name, to what its listeners' stringResponse does with the text it is raised with.
    std::map<std::string, std::vector<TextUse>, std::less<>> forwarded;
    // Every operation any callback list calls.
    std::set<std::string, std::less<>> operations;

    // Adds the calls of one scene or template file.
    void Scan(const host::Json& node, const std::string& file);

    const std::vector<TextUse>& ForwardedBy(std::string_view channel) const;

  private:
    void ScanCall(const host::Json& call, const std::string& file);
    void ScanListener(const host::Json& fields);
};

}  // namespace checker
