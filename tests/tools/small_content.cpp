/*
 * Writes a complete small content folder of JSON files and pictures, and lets a test change one of
 * the JSON files afterwards. The texts are raw string constants; WriteSmallContent sends them to
 * Write under their paths, going through WriteAssets and WriteDialogues for the two larger groups.
 * The files refer to one another by plain names (assets, dialogue ids, objects, pictures), so a
 * name changed in one constant has to change wherever else it stands. EditJson works on a file
 * that already exists, so the folder has to be written first.
 */
#include "tools/small_content.h"

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/asset_file.h"

namespace toolstest {

namespace {

namespace fs = std::filesystem;

// Creates or replaces one file. `file` is relative to `dir` and may itself contain folders, as in
// "assets/quests/Intro.json".
void Write(const std::string& dir, const std::string& file, const std::string& text) {
    const fs::path path = fs::path(dir) / file;
    // std::ofstream does not make missing folders, so they come first. create_directories accepts
    // a folder that is already there, which happens here whenever a second file goes into the same
    // one.
    fs::create_directories(path.parent_path());
    // Opening truncates the old content, and the temporary stream is flushed and closed at the end
    // of this statement. EditJson can therefore put a shorter text over a longer one, and a file
    // can be read as soon as Write returns.
    std::ofstream(path) << text;
}

using testsupport::AssetFile;

// Each pair is an asset type and an asset name. In the quest actions the string events MoveCat and
// Say are followed by a bar and a text ("MoveCat|PlayerWest"), while the basic event ShakeRoom
// stands alone.
const std::pair<const char*, const char*> kChannels[] = {
    {"StringGameEvent", "QuestTrigger"}, {"StringGameEvent", "ShowDialogue"},
    {"StringGameEvent", "ShowImage"},    {"StringGameEvent", "LaunchMinigame"},
    {"StringGameEvent", "ShowText"},     {"BasicGameEvent", "UpdateObjectStates"},
    {"StringGameEvent", "MoveCat"},      {"StringGameEvent", "Say"},
    {"BasicGameEvent", "ShakeRoom"},
};

// Each name has to match an asset that WriteAssets writes. specialUseEvents lists the three
// channels that quest actions name in their own data: "MoveCat|PlayerWest", "Say|purr" and
// "ShakeRoom".
constexpr const char* kQuestManager = R"({
    "quests": [{"quest": {"asset": "Intro"}}, {"quest": {"asset": "Leave"}}],
    "showQuestDialogueEvent": {"asset": "ShowDialogue"},
    "showQuestImageEvent": {"asset": "ShowImage"},
    "launchMinigameEvent": {"asset": "LaunchMinigame"},
    "updateObjectStatesEvent": {"asset": "UpdateObjectStates"},
    "specialUseEvents": [{"asset": "MoveCat"}, {"asset": "Say"}, {"asset": "ShakeRoom"}]})";

// Items: 0 wakeUp, 1 fixLamp, 2 lampFixed, 3 anything.
constexpr const char* kIntro = R"({"questName": "Intro", "questObjective": "Wake up", "questItems": [
    {"id": "wakeUp", "startTrigger": "enterBedroom", "actions": [
        {"action": 0, "data": "wake"},
        {"action": 1, "data": "positionLeft|window"},
        {"action": 3, "data": "awake"},
        {"action": 5, "data": "MoveCat|PlayerWest"},
        {"action": 9, "data": "lamp|on"},
        {"action": 10, "data": "sawIntro"}]},
    {"id": "fixLamp", "startTrigger": "interactWith_lamp", "requiredFlagsToStart": ["awake"], "actions": [
        {"action": 4, "data": "LampPuzzle"}]},
    {"id": "lampFixed", "startTrigger": "lampPuzzleCompleted", "actions": [
        {"action": 0, "data": "fixed"},
        {"action": 2, "data": "readyToLeave"},
        {"action": 8, "data": "Leave"}]},
    {"id": "anything", "repeatable": true, "startTrigger": "interactWith_*", "actions": [
        {"action": 5, "data": "Say|purr"},
        {"action": 5, "data": "ShakeRoom"}]}]})";

// Items: 0 goodbye.
constexpr const char* kLeave = R"({"questName": "Leave", "questItems": [
    {"id": "goodbye", "startTrigger": "dialogueCompleted", "requiredFlagsToStart": ["lampFixedCompleted"],
     "requiredFlagsToEnd": ["readyToGo"], "actions": [
        {"action": 3, "data": "readyToGo"},
        {"action": 11, "data": "storyLessThan70"},
        {"action": 6, "data": "Leave"},
        {"action": 7, "data": "Intro"}]}]})";

// Every asset gets a file whose base name equals its asset name, and an id of its own: 1 to 7 for
// the single assets, 10 and 11 for the quests, 100 and up for the channels. Keep the ids distinct
// when adding an asset.
void WriteAssets(const std::string& dir) {
    // Channels are numbered in table order: QuestTrigger gets 100 and ShakeRoom, the ninth, gets
    // 108. A pair inserted in the middle shifts the ids after it.
    int id = 100;
    for (const auto& [type, name] : kChannels)
        Write(dir, std::string("assets/channels/") + name + ".json", AssetFile(type, name, id++));
    Write(dir, "assets/QuestManager.json", AssetFile("QuestManager", "QuestManager", 1, kQuestManager));
    Write(dir, "assets/GameData.json",
          AssetFile("GameData", "GameData", 2,
                    R"({"questManager": {"asset": "QuestManager"}, "dialogueData": {"asset": "DialogueData"},
                    "objectStateDict": {"asset": "ObjectStates"}})"));
    Write(dir, "assets/ObjectStates.json", AssetFile("ScriptableDictionary", "ObjectStates", 3));
    // The key "lamp" is the objectID of the Lamp in kBedroom, and the value is a key of kSpanish
    // letter for letter, its "showTapHint|" included.
    Write(dir, "assets/RoomTexts.json",
          AssetFile("ScriptableDictionary", "RoomTexts", 4,
                    R"({"_dict": {"_keys": ["lamp"], "_values": ["showTapHint|An old lamp."]}})"));
    Write(dir, "assets/DialogueData.json", AssetFile("DialogueData", "DialogueData", 5));
    Write(dir, "assets/rooms/Bedroom.json",
          AssetFile("RoomData", "Bedroom", 6, R"({"roomName": "Bedroom"})"));
    // The bedroom's Door leads to this asset, and its roomScene has to be both a scene listed in
    // build.json and the name of a file under scenes.
    Write(
        dir, "assets/rooms/ToEpilogue.json",
        AssetFile("RoomTransition", "ToEpilogue", 7, R"({"roomName": "Epilogue", "roomScene": "Epilogue"})"));
    // Names in Intro reach into other files: "wake" and "fixed" are dialogue ids, "LampPuzzle" is
    // a prefab, "lamp|on" is an objectID with one of its states, and "lampPuzzleCompleted" begins
    // with the puzzle's minigameID. Within the quest, "awake" stands in wakeUp's actions and again
    // among the flags fixLamp requires.
    Write(dir, "assets/quests/Intro.json", AssetFile("Quest", "Intro", 10, kIntro));
    // Leave depends on Intro: its start flag "lampFixedCompleted" is the id of Intro's item
    // lampFixed with "Completed" added, so the two are renamed together.
    Write(dir, "assets/quests/Leave.json", AssetFile("Quest", "Leave", 11, kLeave));
}

void WriteDialogues(const std::string& dir) {
    // Commands stand among the spoken lines: "showImage|positionRight|window" goes with
    // Images/window.svg and "setCharState|sleepy" with Images/CharacterStates/sleepy.svg. The
    // spoken lines have entries in kSpanish, the commands have none.
    Write(dir, "Json/Intro.json", R"({"quest": "Intro", "objects": [
        {"id": "wake", "lines": ["Morning already?", "showImage|positionRight|window",
                                 "setCharState|sleepy", "setCharState|default"]},
        {"id": "fixed", "lines": ["Light at last."]}]})");
    // "purr" is the text of the quest action "Say|purr", and "tune" is the argument of the Radio
    // button's onClick.
    Write(dir, "Json/Asides.json", R"({"quest": "none", "objects": [
        {"id": "purr", "lines": ["Purr."]},
        {"id": "tune", "lines": ["A tune plays."]}]})");
    Write(dir, "Json/Epilogue.json", R"({"quest": "None", "objects": [
        {"id": "epilogue", "lines": ["And so the day began.", "showButton|survey", "showButton|menu"]}]})");
}

// A GameEventListener names a channel, and its stringResponse names the object, component and call
// that answer it. StartDialogue is wired up three times: for ShowDialogue, for Say, and directly
// from the Radio. Objects are referred to by path, as in "Lamp/On", so renaming a parent changes
// the references to its children. On starts inactive and Off does not, which agrees with the
// lamp's "default" state.
constexpr const char* kBedroom = R"({"objects": [
    {"name": "Room", "components": [
        {"type": "RoomController", "fields": {
            "roomData": {"asset": "Bedroom"}, "gameData": {"asset": "GameData"},
            "interactableStringsDict": {"asset": "RoomTexts"}, "questManager": {"asset": "QuestManager"},
            "questTriggerEvent": {"asset": "QuestTrigger"}, "showTextBoxEvent": {"asset": "ShowText"}}},
        {"type": "QuestEventManager", "fields": {
            "gameData": {"asset": "GameData"}, "questManager": {"asset": "QuestManager"}}},
        {"type": "QuestTriggerSender", "fields": {"questTriggerEvent": {"asset": "QuestTrigger"}}},
        {"type": "MinigameLoader", "fields": {"questTriggerSender": {"object": "Room"}}}],
     "children": [
        {"name": "Triggers", "components": [{"type": "GameEventListener", "fields": {
            "gameEvent": {"asset": "QuestTrigger"},
            "stringResponse": [{"object": "Room", "component": "QuestEventManager", "call": "RunQuestTrigger"}]}}]},
        {"name": "Dialogues", "components": [{"type": "GameEventListener", "fields": {
            "gameEvent": {"asset": "ShowDialogue"},
            "stringResponse": [{"object": "TextPanel", "component": "TextDisplayPanel", "call": "StartDialogue"}]}}]},
        {"name": "Asides", "components": [{"type": "GameEventListener", "fields": {
            "gameEvent": {"asset": "Say"},
            "stringResponse": [{"object": "TextPanel", "component": "TextDisplayPanel", "call": "StartDialogue"}]}}]},
        {"name": "Images", "components": [{"type": "GameEventListener", "fields": {
            "gameEvent": {"asset": "ShowImage"},
            "stringResponse": [{"object": "ImagePanel", "component": "ImageDisplayPanel", "call": "ShowImage"}]}}]},
        {"name": "Minigames", "components": [{"type": "GameEventListener", "fields": {
            "gameEvent": {"asset": "LaunchMinigame"},
            "stringResponse": [{"object": "Room", "component": "MinigameLoader", "call": "LoadMinigame"}]}}]},
        {"name": "CatMoves", "components": [{"type": "GameEventListener", "fields": {
            "gameEvent": {"asset": "MoveCat"},
            "stringResponse": [{"object": "Cat", "component": "Cat", "call": "MoveTo"}]}}]}]},
    {"name": "TextPanel", "components": [{"type": "TextDisplayPanel", "fields": {
        "imageDisplayPanel": {"object": "ImagePanel"}, "dialogueData": {"asset": "DialogueData"},
        "questTriggerEvent": {"asset": "QuestTrigger"}}}]},
    {"name": "ImagePanel", "components": [{"type": "ImageDisplayPanel", "fields": {
        "advanceQuestEvent": {"asset": "QuestTrigger"}}}]},
    {"name": "Lamp", "components": [
        {"type": "PointOfInterest", "fields": {"objectID": "lamp"}},
        {"type": "ObjectStateChanger", "fields": {"objectID": "lamp", "states": [
            {"state": "default", "enabledObject": {"object": "Lamp/Off"}},
            {"state": "on", "enabledObject": {"object": "Lamp/On"}}]}}],
     "children": [
        {"name": "Off", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Images/Bedroom/lamp_off"}}]},
        {"name": "On", "active": false,
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Images/Bedroom/lamp_on"}}]}]},
    {"name": "Door", "components": [
        {"type": "Door", "fields": {"objectID": "door", "roomTransition": {"asset": "ToEpilogue"}}}]},
    {"name": "Player", "components": [
        {"type": "PlayerObject"},
        {"type": "CharacterStateChanger", "fields": {"objectID": "player", "defaultSpriteName": "idle"}}]},
    {"name": "Cat", "components": [{"type": "Cat", "fields": {"interactEvent": {"asset": "QuestTrigger"}}}]},
    {"name": "Radio", "components": [{"type": "Button", "fields": {"onClick": [
        {"object": "TextPanel", "component": "TextDisplayPanel", "call": "StartDialogue", "arg": "tune"}]}}]},
    {"name": "Start", "components": [{"type": "RoomStartPoint", "fields": {"connectingRoom": "Default"}}]}]})";

// The clip is named without its ending, "animations/BadgeIn" for animations/BadgeIn.json. The
// child's name, Shine, is the path used by one of that clip's curves, so both change together.
constexpr const char* kEpilogue = R"({"objects": [
    {"name": "Epilogue", "components": [{"type": "EpilogueScript", "fields": {"dialogueData": {"asset": "DialogueData"}}}]},
    {"name": "Badge", "components": [
        {"type": "RectTransform"}, {"type": "CanvasGroup"},
        {"type": "Animator", "fields": {"states": [{"name": "In", "clip": "animations/BadgeIn"}]}}],
     "children": [{"name": "Shine", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})";

// The curve without a path belongs to the badge itself, which has the CanvasGroup, and rises from
// 0 to 1 over the full length of 0.5. The other one belongs to the child's Image and has a single
// key, at the end.
constexpr const char* kBadgeIn = R"({"length": 0.5, "curves": [
    {"property": "alpha", "curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}},
    {"path": "Shine", "property": "color.a", "curve": {"keys": [{"time": 0.5, "value": 1}]}}]})";

// The buttons count from 0, so correctIndex 2 goes with button2Response, "That fits."; reordering
// the responses means changing the index too.
constexpr const char* kLampPuzzle = R"({"name": "LampPuzzle", "components": [
    {"type": "MinigameData", "fields": {"minigameID": "lampPuzzle"}},
    {"type": "KnifeMinigame", "fields": {
        "showTextBoxEvent": {"asset": "ShowText"}, "correctIndex": 2,
        "button0Response": "Too big.", "button1Response": "Too small.", "button2Response": "That fits.",
        "button3Response": "Not that.", "button4Response": "showTapHint|Try another."}},
    {"type": "DestroyMe", "fields": {"destructionDelay": 0.5}}]})";

// The rest of the content names these pictures without ".svg" and sometimes without the folder:
// "Images/Bedroom/lamp_off" as a sprite, but just "idle" as defaultSpriteName.
constexpr const char* kPictures[] = {"Images/window.svg", "Images/Bedroom/lamp_off.svg",
                                     "Images/Bedroom/lamp_on.svg", "Images/CharacterStates/idle.svg",
                                     "Images/CharacterStates/sleepy.svg"};

}  // namespace

// Every text of the content, and the engine's achievements, which every content shows.
constexpr const char* kSpanish = R"({"texts": {
    "Too big.": "Demasiado grande.", "Too small.": "Demasiado pequeña.", "That fits.": "Esa encaja.",
    "Not that.": "Esa no.", "showTapHint|Try another.": "showTapHint|Prueba otra.",
    "showTapHint|An old lamp.": "showTapHint|Una lámpara vieja.", "Purr.": "Rrrr.", "A tune plays.": "Suena una melodía.",
    "And so the day began.": "Y así empezó el día.", "Morning already?": "¿Ya es de día?", "Light at last.": "Por fin, luz.",
    "Intro": "Introducción", "Wake up": "Despierta", "Leave": "Sal",
    "Mechanical Aptitude": "Aptitud mecánica", "Help Orrin get to the aptitude test.": "Ayuda a Orrin a llegar a la prueba.",
    "Mechanically Minded": "Mente mecánica", "Help Orrin land the technician job.": "Ayuda a Orrin a conseguir el trabajo.",
    "Completionist": "Completista", "Discover all aptitude questions in Orrin's apartment.": "Descubre todas las preguntas.",
    "Making Perfect": "La práctica hace al maestro", "Complete the extended quiz.": "Completa el cuestionario ampliado.",
    "Quizmaster": "Rey del cuestionario", "Ace the extended quiz.": "Acierta todo el cuestionario ampliado.",
    "Curious Cat": "Gato curioso", "Learn more about manufacturing.\nPress 'CAREERS'": "Aprende más.\nPulsa «CARRERAS»",
    "Manufacturing Enthusiast": "Fan de la manufactura",
    "Get in touch with Veltrane.\nPress 'CONNECT'": "Escribe a Veltrane.\nPulsa «CONTACTO»"
}})";

// None of these steps reads what another wrote, so their order is free. Running it again on the
// same folder restores files changed by EditJson but leaves files of other names in place.
void WriteSmallContent(const std::string& dir) {
    Write(dir, "build.json", R"({"scenes": ["Bedroom", "Epilogue"]})");
    Write(dir, "settings.json",
          R"({"surveyAddress": "https://example.org/survey", "storeAddress": "https://example.org/store"})");
    WriteAssets(dir);
    WriteDialogues(dir);
    Write(dir, "scenes/Bedroom.json", kBedroom);
    Write(dir, "scenes/Epilogue.json", kEpilogue);
    Write(dir, "Prefabs/LampPuzzle.json", kLampPuzzle);
    Write(dir, "animations/BadgeIn.json", kBadgeIn);
    Write(dir, "Texts/Spanish.json", kSpanish);
    for (const char* picture : kPictures)
        Write(dir, picture, R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"/>)");
}

// Parses the file, lets `edit` change the document in place and writes it back under the same
// name. If the text does not parse, `edit` is not called and the file stays as it was; the test is
// marked as failed but goes on, because ADD_FAILURE is not fatal.
void EditJson(const std::string& dir, const std::string& file, const std::function<void(host::Json&)>& edit) {
    const fs::path path = fs::path(dir) / file;
    std::ifstream in(path);
    // The whole text is in memory before Write truncates the same path. The extra parentheses
    // around the first iterator keep the line from being read as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<host::Json> document = host::ParseJson(text);
    if (!document) {
        ADD_FAILURE() << "not JSON: " << path;
        return;
    }
    edit(*document);
    Write(dir, file, host::DumpJson(*document, true));
}

}  // namespace toolstest
