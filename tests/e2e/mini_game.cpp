/*
 * Holds a small game as JSON text and writes it out as the folder of files the game loads. Assets
 * and dialogues are fixed tables, while the scenes are put together by helpers that return
 * fragments for a component, an object or a whole scene. The pieces find one another by name
 * alone: assets by asset name, scene objects by their path from the scene's root, methods by
 * component type and call. A rename in one string therefore has to be repeated in the others that
 * mention it, since the C++ compiler checks none of it.
 */
#include "e2e/mini_game.h"

#include <filesystem>
#include <fstream>

namespace e2etest {

namespace {

// Pairs of file name and content. The name is repeated in the JSON and is what the "asset"
// references use, and the instance IDs differ from entry to entry. In the Intro quest the data
// "wake" and "lamp" match the ids of the Intro dialogues, and the trigger "interactWith_lamp" ends
// in the objectID of the Bedroom's lamp.
const char* const kAssets[][2] = {
    {"QuestTriggers", R"({"type": "StringGameEvent", "name": "QuestTriggers", "instanceID": 10})"},
    {"ShowText", R"({"type": "StringGameEvent", "name": "ShowText", "instanceID": 11})"},
    {"ShowDialogue", R"({"type": "StringGameEvent", "name": "ShowDialogue", "instanceID": 12})"},
    {"PreventInteraction", R"({"type": "BasicGameEvent", "name": "PreventInteraction", "instanceID": 13})"},
    {"AllowInteraction", R"({"type": "BasicGameEvent", "name": "AllowInteraction", "instanceID": 14})"},
    {"TextBoxClosed", R"({"type": "BasicGameEvent", "name": "TextBoxClosed", "instanceID": 15})"},
    {"QuestManager", R"({"type": "QuestManager", "name": "QuestManager", "instanceID": 20, "fields": {
        "quests": [{"quest": {"asset": "Intro"}}],
        "showQuestDialogueEvent": {"asset": "ShowDialogue"},
        "showQuestTextEvent": {"asset": "ShowText"}}})"},
    {"GameData", R"({"type": "GameData", "name": "GameData", "instanceID": 21, "fields": {
        "questManager": {"asset": "QuestManager"}, "dialogueData": {"asset": "DialogueData"},
        "objectStateDict": {"asset": "ObjectStates"}}})"},
    {"ObjectStates", R"({"type": "ScriptableDictionary", "name": "ObjectStates", "instanceID": 22})"},
    {"InteractableStrings",
     R"({"type": "ScriptableDictionary", "name": "InteractableStrings", "instanceID": 23,
        "fields": {"_dict": {"_keys": ["window"], "_values": ["Rain on the glass."]}}})"},
    {"DialogueData", R"({"type": "DialogueData", "name": "DialogueData", "instanceID": 24})"},
    {"Bedroom",
     R"({"type": "RoomData", "name": "Bedroom", "instanceID": 30, "fields": {"roomName": "Bedroom"}})"},
    {"ToEpilogue", R"({"type": "RoomTransition", "name": "ToEpilogue", "instanceID": 40,
        "fields": {"roomName": "Epilogue", "roomScene": "Epilogue"}})"},
    {"Intro", R"({"type": "Quest", "name": "Intro", "instanceID": 50, "fields": {"questName": "Intro",
        "questItems": [
            {"questName": "Intro", "id": "wake", "startTrigger": "enterBedroom",
             "actions": [{"action": 0, "data": "wake"}]},
            {"questName": "Intro", "id": "lamp", "startTrigger": "interactWith_lamp",
             "actions": [{"action": 0, "data": "lamp"}, {"action": 11, "data": "accessResource"}]}]}})"},
};

// Pairs of file name and content, written under Json. A line such as "showButton|menu" is an
// instruction to the epilogue and not something to read, so kMiniTranscript goes from "Orrin made
// it." straight to "The end.".
const char* const kDialogues[][2] = {
    {"Intro", R"({"quest": "Intro", "objects": [
        {"id": "wake", "lines": ["Orrin: Morning already?", "Orrin: Where did I put that charger?"]},
        {"id": "lamp", "lines": ["Orrin: The lamp works, at least."]}]})"},
    {"None", R"({"quest": "None", "objects": [
        {"id": "epilogue", "lines": ["Orrin made it.", "showButton|menu", "The end."]}]})"},
};

// The fading layer every scene has.
const char* const kSceneChanger = R"(
    {"name": "SceneChanger", "components": [
        {"type": "Canvas", "fields": {"sortingOrder": 100}},
        {"type": "SceneChanger", "fields": {"fade": {"object": "SceneChanger/Fader", "component": "TweenAlpha"},
            "questManager": {"asset": "QuestManager"}}}],
     "children": [
        {"name": "Fader", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "CanvasGroup"},
            {"type": "Image", "fields": {"raycastTarget": false}},
            {"type": "TweenAlpha", "enabled": false, "fields": {"duration": 0.5, "from": 0, "to": 1}}]},
        {"name": "SceneFaderBlocker", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "Image"}]}]})";

// Placed in the menu and in the Bedroom with the same saveFileName, so that both scenes refer to
// one save. The Epilogue goes without it.
const char* const kGameSaver = R"(
    {"name": "GameSaver", "components": [{"type": "GameSaver", "fields": {"saveFileName": "mini",
        "questManager": {"asset": "QuestManager"}, "gameData": {"asset": "GameData"},
        "objectStates": {"asset": "ObjectStates"}}}]})";

// Returns a child object for a canvas. The name is relative to the parent it is put under, while
// the target is a path from the scene's root: the "Trap" button becomes UI/Trap but calls a
// component on "Room". The arguments are pasted in unescaped, so a quote or a backslash in one of
// them would break the JSON.
std::string Button(const std::string& name, int x, int y, const std::string& target, const std::string& type,
                   const std::string& call, bool active = true) {
    // The bool is spelled out as a word, because JSON wants true or false and appending the bool
    // itself would add a raw character.
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [160, 50]}},
        {"type": "Image"},
        {"type": "Button", "fields": {"onClick": [{"object": ")" +
           target + R"(", "component": ")" + type + R"(", "call": ")" + call + R"("}]}}]})";
}

// Returns a component, not an object, so it belongs in a "components" array. The response key has
// to suit the channel: the StringGameEvent assets are heard through "stringResponse" and the
// BasicGameEvent ones through "basicResponse".
std::string Listener(const std::string& channel, const std::string& response, const std::string& target,
                     const std::string& type, const std::string& call) {
    return R"({"type": "GameEventListener", "fields": {"gameEvent": {"asset": ")" + channel + R"("}, ")" +
           response + R"(": [{"object": ")" + target + R"(", "component": ")" + type + R"(", "call": ")" +
           call + R"("}]}})";
}

// Starts with a comma so that it can follow the Continue button directly; left out, the children
// array still ends correctly.
const char* const kNameField = R"(,
        {"name": "Name", "components": [
            {"type": "RectTransform", "fields": {"anchoredPosition": [0, 200], "sizeDelta": [300, 50]}},
            {"type": "Image"},
            {"type": "InputField", "fields": {"characterLimit": 5}}]})";

// The first literal is wrapped in std::string because two plain character pointers cannot be
// added. The buttons are 50 high and their positions 100 apart, so they stay clear of each other
// and of the name field at 200.
std::string Menu(bool nameField) {
    return std::string(R"({"objects": [)") + kSceneChanger + "," + kGameSaver + R"(,
    {"name": "Menu", "components": [{"type": "MainMenuController", "fields": {
        "gameData": {"asset": "GameData"}, "continueButton": {"object": "MenuUI/Continue"}}}]},
    {"name": "MenuUI", "components": [{"type": "Canvas"}], "children": [)" +
           Button("NewGame", 0, 100, "Menu", "MainMenuController", "StartNewGame") + "," +
           Button("Continue", 0, 0, "Menu", "MainMenuController", "ContinueGame") +
           (nameField ? kNameField : "") + "]}]}";
}

// Things in the room share the height 400 and a collider 80 wide. At x 300, 600 and 1100 they are
// far enough apart that a tap on one does not land on its neighbour. The fields argument must be a
// complete JSON object, braces included.
std::string WorldThing(const std::string& name, const std::string& type, int x, const std::string& fields) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 400, 0], "components": [
        {"type": "Collider", "fields": {"size": [80, 80]}},
        {"type": ")" +
           type + R"(", "fields": )" + fields + "}]}";
}

// The panel refers to itself and its label by paths beginning with "UI/", so it works only as a
// child of a root object called UI. It starts at alpha 0 with its tween disabled, and the tween
// runs from 0 to 1 in 0.2 seconds. The label is no raycast target, which leaves taps on the text
// to the panel's button.
std::string TextPanel() {
    return R"({"name": "TextPanel", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [0, -250], "sizeDelta": [1000, 150]}},
        {"type": "CanvasGroup", "fields": {"alpha": 0}},
        {"type": "TweenAlpha", "enabled": false, "fields": {"from": 0, "to": 1, "duration": 0.2}},
        {"type": "Image"},
        {"type": "Button", "fields": {"onClick": [
            {"object": "UI/TextPanel", "component": "TextDisplayPanel", "call": "OnTap", "arg": false}]}},
        {"type": "TextDisplayPanel", "fields": {
            "showTween": {"object": "UI/TextPanel", "component": "TweenAlpha"},
            "label": {"object": "UI/TextPanel/Label", "component": "Text"},
            "dialogueData": {"asset": "DialogueData"},
            "questTriggerEvent": {"asset": "QuestTriggers"},
            "preventInteractionEvent": {"asset": "PreventInteraction"},
            "allowInteractionEvent": {"asset": "AllowInteraction"},
            "textBoxClosedEvent": {"asset": "TextBoxClosed"}}}],
     "children": [{"name": "Label", "components": [{"type": "Text", "fields": {"raycastTarget": false}}]}]})";
}

// Wires the room together through event channels. QuestTriggers is heard by the Story object,
// which runs the quest trigger; ShowDialogue and ShowText are heard by the Texts object, which
// calls the text panel. The panel in turn is given the PreventInteraction and AllowInteraction
// channels, which the room listens to. A listener missing here would leave its channel without
// effect in this scene.
std::string Bedroom(bool trap) {
    std::string ui = TextPanel();
    // The trap calls the same method as the PreventInteraction channel, but directly. No text
    // panel opens with it, so there is none whose closing could allow interaction again. It needs
    // the comma in front because it follows the text panel in the same array.
    if (trap)
        ui += "," + Button("Trap", 500, 300, "Room", "RoomController", "PreventRoomInteractionEventRecieved");
    return std::string(R"({"objects": [)") + kSceneChanger + "," + kGameSaver + R"(,
    {"name": "Story", "components": [
        {"type": "QuestEventManager", "fields": {"gameData": {"asset": "GameData"},
            "questManager": {"asset": "QuestManager"}}},
        )" +
           Listener("QuestTriggers", "stringResponse", "Story", "QuestEventManager", "RunQuestTrigger") +
           R"(]},
    {"name": "Room", "components": [
        {"type": "RoomController", "fields": {"roomData": {"asset": "Bedroom"}, "gameData": {"asset": "GameData"},
            "interactableStringsDict": {"asset": "InteractableStrings"}, "questManager": {"asset": "QuestManager"},
            "questTriggerEvent": {"asset": "QuestTriggers"}, "showTextBoxEvent": {"asset": "ShowText"}}},
        )" +
           Listener("PreventInteraction", "basicResponse", "Room", "RoomController",
                    "PreventRoomInteractionEventRecieved") +
           ",\n" +
           Listener("AllowInteraction", "basicResponse", "Room", "RoomController",
                    "AllowRoomInteractionEventRecieved") +
           R"(]},
    {"name": "ClickBlocker", "position": [640, 360, -5], "components": [
        {"type": "Collider", "fields": {"size": [1280, 720]}},
        {"type": "EnvironmentClickBlocker", "fields": {"boxCollider": {"object": "ClickBlocker"}}}]},
    {"name": "StartPoint", "position": [100, 400, 0], "components": [
        {"type": "RoomStartPoint", "fields": {"connectingRoom": "Default"}}]},
    {"name": "Player", "position": [100, 400, 0], "components": [{"type": "PlayerObject"}]},
    )" + WorldThing("Lamp", "PointOfInterest", 300, R"({"objectID": "lamp"})") +
           ",\n" + WorldThing("Window", "PointOfInterest", 600, R"({"objectID": "window"})") + ",\n" +
           WorldThing("Door", "Door", 1100,
                      R"({"objectID": "frontDoor", "roomTransition": {"asset": "ToEpilogue"}})") +
           R"(,
    {"name": "UIManager", "components": [{"type": "UIManager", "fields": {"uiInteractionDelay": 0.2}}]},
    {"name": "UI", "components": [{"type": "Canvas"}], "children": [)" +
           ui + R"(]},
    {"name": "Texts", "components": [
        )" +
           Listener("ShowDialogue", "stringResponse", "UI/TextPanel", "TextDisplayPanel", "StartDialogue") +
           ",\n" + Listener("ShowText", "stringResponse", "UI/TextPanel", "TextDisplayPanel", "ShowText") +
           "]}]}";
}

// The epilogue's script is given the dialogue data and the label directly, so this scene has no
// listeners and no TextDisplayPanel. The menu button is created inactive and handed to the script
// by reference; taps on the box call AdvanceDialogue.
std::string Epilogue() {
    return std::string(R"({"objects": [)") + kSceneChanger + R"(,
    {"name": "Epilogue", "components": [{"type": "EpilogueScript", "fields": {
        "textBoxLabel": {"object": "EpilogueUI/Box/Label", "component": "Text"},
        "dialogueData": {"asset": "DialogueData"}, "menuButton": {"object": "EpilogueUI/Menu"}}}]},
    {"name": "EpilogueUI", "components": [{"type": "Canvas"}], "children": [
        {"name": "Box", "components": [
            {"type": "RectTransform", "fields": {"anchoredPosition": [0, -250], "sizeDelta": [1000, 150]}},
            {"type": "Image"},
            {"type": "Button", "fields": {"onClick": [
                {"object": "Epilogue", "component": "EpilogueScript", "call": "AdvanceDialogue"}]}}],
         "children": [{"name": "Label", "components": [{"type": "Text", "fields": {"raycastTarget": false}}]}]},
        )" +
           Button("Menu", 0, 100, "Epilogue", "EpilogueScript", "ReturnToMenu", false) + "]}]}";
}

// Takes the path without its extension, so "scenes/Bedroom" ends up as scenes/Bedroom.json below
// the folder. Missing parent folders are created first, because a stream does not create them, and
// a file already there is replaced. The temporary stream is closed by the end of its statement, so
// the text is on file when the function returns.
void Write(const std::string& folder, const std::string& resourcePath, const std::string& text) {
    const std::filesystem::path file = folder + "/" + resourcePath + ".json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

}  // namespace

// An "advance" step can stand for several taps. The four "tap" steps and the 2 + 1 + 1 + 2 taps
// that read the texts make the ten of kMiniTaps, so a change of steps or dialogue lines also
// changes that constant and the transcript.
const char* const kMiniWalkthrough = R"({"steps": [
    {"tap": "MenuUI/NewGame"},
    {"expectScene": "Bedroom"},
    {"advance": true},
    {"tap": "Lamp", "note": "the lamp"},
    {"advance": true},
    {"tap": "Window"},
    {"advance": true},
    {"tap": "Door"},
    {"expectScene": "Epilogue"},
    {"advance": true}
]})";

// Spoken lines carry the scene they were read in, and the note of a walkthrough step appears as a
// line of its own after "--". The note stands before the lamp's dialogue because it belongs to the
// tap that opens it.
const char* const kMiniTranscript =
    "[Bedroom] Orrin: Morning already?\n"
    "[Bedroom] Orrin: Where did I put that charger?\n"
    "-- the lamp\n"
    "[Bedroom] Orrin: The lamp works, at least.\n"
    "[Bedroom] Rain on the glass.\n"
    "[Epilogue] Orrin made it.\n"
    "[Epilogue] The end.\n";

// Writes into the folder without emptying it, so files of other names stay there. The scene names
// listed in "build" have to match the files written under scenes.
void WriteMiniGame(const std::string& folder, const MiniGame& game) {
    for (const auto& [name, text] : kAssets) Write(folder, std::string("assets/") + name, text);
    for (const auto& [name, text] : kDialogues) Write(folder, std::string("Json/") + name, text);
    Write(folder, "build", R"({"scenes": ["MainMenu", "Bedroom", "Epilogue"]})");
    Write(folder, "scenes/MainMenu", Menu(game.nameField));
    Write(folder, "scenes/Bedroom", Bedroom(game.trap));
    Write(folder, "scenes/Epilogue", Epilogue());
    Write(folder, "walkthrough", game.walkthrough.empty() ? kMiniWalkthrough : game.walkthrough);
}

}  // namespace e2etest
