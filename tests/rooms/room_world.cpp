/*
 * Builds a small game as JSON files in a temporary folder and lets tests play it frame by frame.
 * Small helpers compose objects, components and references into room and menu scenes; the
 * fixture's constructor writes these with the data assets, after registering the types they name,
 * and loads the assets. Tests may then rewrite a scene before loading it, and drive it by
 * stepping, tapping and reading the journal. Content root, registries, browser and journal are
 * shared by the whole process, so the constructor resets them and the destructor puts back the
 * root and the browser.
 */
#include "rooms/room_world.h"

#include <filesystem>
#include <fstream>

#include "host/host_types.h"
#include "host/input/input.h"
#include "host/registry.h"
#include "host/resources.h"
#include "host/scene_loader.h"
#include "host/scene_manager.h"
#include "rooms/register_rooms.h"
#include "rooms/scene_changer.h"
#include "runtime/register_runtime.h"
#include "story/achievement_manager.h"
#include "story/register_story.h"

namespace roomtest {

using host::Json;

// One journal for the process, not one per component, so entries survive a scene change that
// replaces the ChannelLog objects. The fixture's constructor empties it for each test.
Strings& ChannelLog::Raises() {
    static Strings raises;
    return raises;
}

namespace {

// ---- Scene file pieces

Json ObjectRef(const std::string& path) { return {{"object", path}}; }
// The path runs from a root object through its children, as in "SceneChanger/Fader", so moving an
// object in the tree means changing its references too.
Json ComponentRef(const std::string& path, const std::string& type) {
    return {{"object", path}, {"component", type}};
}
Json AssetRef(const std::string& name) { return {{"asset", name}}; }
// Json::array is spelled out so that the single call is wrapped in a list. Calls("Room",
// "RoomController", "MinigameCompleted") gives one entry with those three strings as object,
// component and call.
Json Calls(const std::string& path, const std::string& type, const std::string& op) {
    return Json::array({{{"object", path}, {"component", type}, {"call", op}}});
}

// The enabled key is written only for a disabled component; otherwise it is left out.
Json Component(const std::string& type, Json fields = Json::object(), bool enabled = true) {
    Json component = {{"type", type}, {"fields", std::move(fields)}};
    if (!enabled) component["enabled"] = false;
    return component;
}

Json Object(const std::string& name, Json position, Json components = Json::array(),
            Json children = Json::array()) {
    return {{"name", name},
            {"position", std::move(position)},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

// Takes and returns the object by value, so it can wrap an Object call in the middle of a children
// list.
Json Inactive(Json object) {
    object["active"] = false;
    return object;
}

// The response names the field that receives the calls and must suit the channel's kind:
// stringResponse for a StringGameEvent, basicResponse for a BasicGameEvent.
Json Listener(const std::string& channel, const std::string& response, Json calls) {
    return Component("GameEventListener", {{"gameEvent", AssetRef(channel)}, {response, std::move(calls)}});
}

Json Collider(float width, float height) { return Component("Collider", {{"size", {width, height}}}); }

// The anchors span the whole parent and the zero sizeDelta adds nothing, so the element fills its
// canvas whatever the canvas measures.
Json Stretched() {
    return Component("RectTransform", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}});
}

// The box is 40 high, and the menu spaces its buttons 60 apart, which leaves 20 between neighbours
// so that a tap meets one button.
Json Box(float x, float y) {
    return Component("RectTransform", {{"anchoredPosition", {x, y}}, {"sizeDelta", {200, 40}}});
}

// Authored disabled: it runs only when played.
Json Fade(float from, float to) {
    // The half second must agree with kFadeSeconds and the frame counts built on it: 8 frames of
    // 0.0625 s here, and 13 for a whole scene change.
    return Component("TweenAlpha", {{"duration", 0.5}, {"from", from}, {"to", to}}, false);
}

// A button at (0, y) of its canvas that calls `op` on `target`'s `type`.
Json Button(const std::string& name, float y, const std::string& target, const std::string& type,
            const std::string& op) {
    // An empty op gives a button with an empty call list, so the scene file wires nothing to its
    // click.
    Json onClick = op.empty() ? Json::array() : Calls(target, type, op);
    return Object(name, {0, 0, 0},
                  {Box(0, y), Component("Image"), Component("Button", {{"onClick", onClick}})});
}

// The fader's image ignores raycasts, so it covers the view without catching taps; catching them
// is left to SceneFaderBlocker. The sorting order of 100 is meant to put this canvas above the
// room's or menu's own, which sets none.
Json SceneChangerObject(bool screenBlocker) {
    Json children = {
        Object("Fader", {0, 0, 0},
               {Stretched(), Component("CanvasGroup"), Component("Image", {{"raycastTarget", false}}),
                Fade(0, 1)}),
        Inactive(Object("Saving", {0, 0, 0})),
        Inactive(Object("Loading", {0, 0, 0})),
    };
    // A layout with screenBlocker off leaves this object out, and taps can then reach the scene
    // while it is still covered.
    if (screenBlocker)
        children.push_back(Object("SceneFaderBlocker", {0, 0, 0}, {Stretched(), Component("Image")}));
    return Object("SceneChanger", {0, 0, 0},
                  {Component("Canvas", {{"sortingOrder", 100}}),
                   Component("SceneChanger", {{"fade", ComponentRef("SceneChanger/Fader", "TweenAlpha")},
                                              {"questManager", AssetRef("QuestManager")},
                                              {"savingIndicator", ObjectRef("SceneChanger/Saving")},
                                              {"loadingIndicator", ObjectRef("SceneChanger/Loading")}})},
                  children);
}

// The saveFileName "save" is the prefix that RoomWorld::SaveFile puts before a suffix, so the two
// must change together.
Json GameSaverObject() {
    return Object("GameSaver", {0, 0, 0},
                  {Component("GameSaver", {{"saveFileName", "save"},
                                           {"questManager", AssetRef("QuestManager")},
                                           {"gameData", AssetRef("GameData")},
                                           {"objectStates", AssetRef("ObjectStates")}})});
}

// Makes a listener that calls the ChannelLog on its own object. The path is fixed as "Logs/" plus
// the name, so the result has to be placed under the Logs object.
Json Log(const std::string& name, const std::string& tag, const std::string& channel,
         const std::string& response) {
    // Record takes the payload and Count takes none, so the op follows the kind of response.
    // "Triggers" with tag "trigger" journals a lamp tap as "trigger interactWith_lamp".
    const std::string op = response == "basicResponse" ? "Count" : "Record";
    return Object(name, {0, 0, 0},
                  {Component("ChannelLog", {{"tag", tag}}),
                   Listener(channel, response, Calls("Logs/" + name, "ChannelLog", op))});
}

// The room string must be the name of a RoomData asset from WriteAssets. The five channels reach
// the controller through ops bound by string, so a renamed op shows up when a test runs, not when
// it compiles.
Json RoomControllerObject(const std::string& room) {
    auto bound = [](const std::string& channel, const std::string& op) {
        return Listener(channel, "basicResponse", Calls("Room", "RoomController", op));
    };
    return Object("Room", {0, 0, 0},
                  {Component("RoomController", {{"roomData", AssetRef(room)},
                                                {"gameData", AssetRef("GameData")},
                                                {"interactableStringsDict", AssetRef("InteractableStrings")},
                                                {"questManager", AssetRef("QuestManager")},
                                                {"questTriggerEvent", AssetRef("QuestTriggers")},
                                                {"showTextBoxEvent", AssetRef("ShowTextBox")}}),
                   bound("PreventInteraction", "PreventRoomInteractionEventRecieved"),
                   bound("AllowInteraction", "AllowRoomInteractionEventRecieved"),
                   bound("PreventLeaving", "PreventLeaveRoomEventRecieved"),
                   bound("AllowLeaving", "AllowLeaveRoomEventRecieved"),
                   bound("MinigameCompleted", "MinigameCompleted")});
}

Json PlayerObject() {
    // The x of 640 is also the Default start point of the kitchen and the living room. Only the
    // bedroom's points, at 100 and 1100, tell a placed player from one left where it was authored.
    return Object("Player", {640, 100, 0},
                  {Component("PlayerObject", {{"npcPositions",
                                               {ObjectRef("Player/East"), ObjectRef("Player/North"),
                                                ObjectRef("Player/South"), ObjectRef("Player/West")}},
                                              {"facingRight", ObjectRef("Player/Right")},
                                              {"facingLeft", ObjectRef("Player/Left")}})},
                  {Object("East", {50, 0, 0}), Object("North", {0, 50, 0}), Object("South", {0, -50, 0}),
                   Object("West", {-50, 0, 0}), Object("Right", {0, 0, 0}), Object("Left", {0, 0, 0})});
}

Json CatObject() {
    Json sprite = Object("Sprite", {0, 0, 0});
    sprite["scale"] = {2, 2, 1};
    // The cat sends on QuestTriggers, the channel the points use, so a tap on it would appear in
    // the journal under the tag "trigger". Not following the player, it keeps to its place at
    // (700, 150).
    return Object("Cat", {700, 150, 0},
                  {Collider(60, 60), Component("Cat", {{"followingPlayer", false},
                                                       {"interactEvent", AssetRef("QuestTriggers")},
                                                       {"spriteTransform", ObjectRef("Cat/Sprite")}})},
                  {sprite});
}

Json PointOfInterest(const std::string& name, float x, const std::string& objectID, Json fields) {
    // Added to the caller's fields, and replaces an objectID already among them. The same ID makes
    // the trigger, interactWith_lamp, and finds the text in InteractableStrings.
    fields["objectID"] = objectID;
    // The colliders are 80 wide, so the lamp at x 300 covers 260 to 340 and the window at 500
    // covers 460 to 540, and a tap meets just one.
    return Object(name, {x, 300, 0}, {Collider(80, 80), Component("PointOfInterest", std::move(fields))});
}

// Where each room keeps the cat's places, by marker name.
Json CatMarkers(const std::string& room) {
    if (room == "Kitchen") return {Object("catEatPos", {900, 100, 0})};
    if (room == "LivingRoom")
        return {Object("catHidePos", {950, 600, 0}), Object("catEpiloguePos", {100, 650, 0})};
    // A room without markers gives an empty list, and the loop in RoomScene then adds nothing.
    return Json::array();
}

}  // namespace

RoomLayout BedroomLayout() {
    // A door is given as object name, objectID and RoomTransition asset; a start point as the room
    // it is reached from and its x. That room name is compared with GameData's lastRoomEntered, so
    // it must be spelled as in the RoomData assets.
    return {"Bedroom", {{"KitchenDoor", "kitchenDoor", "ToKitchen"}}, {{"Default", 100}, {"Kitchen", 1100}}};
}

RoomLayout KitchenLayout() {
    // LivingRoomDoor has the ID frontDoor on purpose of contrast with its name, which lets a test
    // see which of the two a trigger carries.
    return {"Kitchen",
            {{"BedroomDoor", "bedroomDoor", "ToBedroom"}, {"LivingRoomDoor", "frontDoor", "ToLivingRoom"}},
            {{"Default", 640}, {"Bedroom", 100}, {"LivingRoom", 1100}}};
}

RoomLayout LivingRoomLayout() {
    return {
        "LivingRoom", {{"KitchenDoor", "kitchenDoor", "ToKitchen"}}, {{"Default", 640}, {"Kitchen", 100}}};
}

Json RoomScene(const RoomLayout& layout) {
    // The order of this list is the scene's order, which can decide whose first frame runs first.
    // ClickBlocker, 1280 by 720 around (640, 360), covers x 0 to 1280 and y 0 to 720, and its z of
    // -5 sets it apart from the tappable objects at z 0.
    Json objects = {
        SceneChangerObject(layout.screenBlocker),
        GameSaverObject(),
        Object("Story", {0, 0, 0},
               {Component("QuestEventManager",
                          {{"gameData", AssetRef("GameData")}, {"questManager", AssetRef("QuestManager")}}),
                Listener("QuestTriggers", "stringResponse",
                         Calls("Story", "QuestEventManager", "RunQuestTrigger"))}),
        Object("Logs", {0, 0, 0}, Json::array(),
               {Log("Triggers", "trigger", "QuestTriggers", "stringResponse"),
                Log("Texts", "text", "ShowTextBox", "stringResponse"),
                Log("Dialogues", "dialogue", "Dialogue", "stringResponse")}),
        RoomControllerObject(layout.room),
        Object("ClickBlocker", {640, 360, -5},
               {Collider(1280, 720),
                Component("EnvironmentClickBlocker", {{"boxCollider", ObjectRef("ClickBlocker")}})}),
        Object("Environment", {0, 0, 0},
               {Component("CanvasGroup"), Fade(1, 0),
                Component("EnvironmentFader", {{"tween", ComponentRef("Environment", "TweenAlpha")},
                                               {"fadeCompletedTriggerEvent", AssetRef("QuestTriggers")}})}),
        PlayerObject(),
        CatObject(),
        PointOfInterest("Lamp", 300, "lamp",
                        {{"location", ObjectRef("LampSpot")}, {"characterFacing", "left"}}),
        Object("LampSpot", {320, 200, 0}),
        PointOfInterest("Window", 500, "window", Json::object()),
        Object(
            "RoomUI", {0, 0, 0}, {Component("Canvas")},
            {Object("MenuButton", {0, 0, 0},
                    {Component("RectTransform", {{"anchoredPosition", {560, 320}}, {"sizeDelta", {100, 50}}}),
                     Component("Image"), Component("QuitToMenu"),
                     Component("Button",
                               {{"onClick", Calls("RoomUI/MenuButton", "QuitToMenu", "ReturnToMenu")}})})}),
    };
    // Doors are stacked at x 1200 with 100-high colliders: the kitchen's two cover y 250 to 350
    // and 400 to 500. A fourth door would be centred at 750, outside the click blocker's area.
    float doorY = 300;
    for (const RoomLayout::Door& door : layout.doors) {
        objects.push_back(
            Object(door.object, {1200, doorY, 0},
                   {Collider(60, 100), Component("Door", {{"objectID", door.objectID},
                                                          {"roomTransition", AssetRef(door.transition)}})}));
        doorY += 150;
    }
    // The object's name is "StartFrom" plus the connecting room, as in StartFromKitchen, and tests
    // look the points up by it.
    for (const RoomLayout::StartPoint& start : layout.startPoints)
        objects.push_back(Object("StartFrom" + start.connectingRoom, {start.x, 100, 0},
                                 {Component("RoomStartPoint", {{"connectingRoom", start.connectingRoom}})}));
    // The temporary list lives until the loop ends, so moving its elements out is allowed.
    for (Json& marker : CatMarkers(layout.room)) objects.push_back(std::move(marker));
    return {{"objects", std::move(objects)}};
}

Json MenuScene() {
    auto menuButton = [](const std::string& name, float y, const std::string& op) {
        return Button(name, y, "Menu", "MainMenuController", op);
    };
    auto row = [](const std::string& name, float y, const std::string& id) {
        // References start at the root, so this prefix must stay the name of the canvas object
        // that holds the rows. The row's texts ignore raycasts and its earned icon starts
        // inactive.
        const std::string path = "MenuUI/" + name;
        return Object(
            name, {0, 0, 0},
            {Box(400, y), Component("AchievementLabel", {{"id", id},
                                                         {"nameLabel", ObjectRef(path + "/Name")},
                                                         {"descLabel", ObjectRef(path + "/Description")},
                                                         {"earnedIcon", ObjectRef(path + "/Earned")}})},
            {Object("Name", {0, 0, 0}, {Component("Text", {{"raycastTarget", false}})}),
             Object("Description", {0, 0, 0}, {Component("Text", {{"raycastTarget", false}})}),
             Inactive(Object("Earned", {0, 0, 0}))});
    };
    // The buttons run down from y 300 to -120 at x 0, while the resources panel sits at x -400 and
    // the rows at 400, clear of the 200-wide buttons. The panel starts at alpha 0 and its tween
    // leads to 1.
    Json ui = {
        menuButton("NewGame", 300, "StartNewGame"),
        menuButton("Continue", 240, "ContinueGame"),
        menuButton("ShowResources", 180, "ShowResources"),
        menuButton("PracticeQuiz", 120, "ShowPracticeQuiz"),
        menuButton("Survey", 60, "LaunchSurvey"),
        menuButton("Store", 0, "LaunchBlockaraLink"),
        menuButton("ClearAchievements", -60, "ClearAchievements"),
        menuButton("Achievements", -120, ""),
        Object("Resources", {0, 0, 0}, {Box(-400, 0), Component("CanvasGroup", {{"alpha", 0}}), Fade(0, 1)}),
        row("AccessResourceRow", 100, "accessResource"),
        row("CompleteFormRow", 0, "completeForm"),
    };
    return {{"objects",
             {SceneChangerObject(true), GameSaverObject(),
              Object("Menu", {0, 0, 0},
                     {Component("MainMenuController",
                                {{"gameData", AssetRef("GameData")},
                                 {"continueButton", ObjectRef("MenuUI/Continue")},
                                 {"achievementsButton", ObjectRef("MenuUI/Achievements")},
                                 {"resourcesPanelTween", ComponentRef("MenuUI/Resources", "TweenAlpha")},
                                 {"practiceQuizPrefab", "Prefabs/PracticeQuizMinigameMainMenu"}})}),
              Object("MenuUI", {0, 0, 0}, {Component("Canvas")}, ui)}}};
}

// ---- The fixture

RoomWorld::RoomWorld() : previousRoot_(host::Resources::Root()) {
    host::Resources::SetRoot(content_.path());
    // Each test writes scenes under the same names in a new folder, so a template cached by an
    // earlier test would otherwise stand in for the new file.
    host::SceneLoader::ClearTemplateCache();
    // Tests change assets as they play, such as lastRoomEntered and the minigame counters.
    // Dropping them makes the later LoadFolder start from the written values.
    host::AssetRegistry::Instance().UnloadAll();
    host::Registry& registry = host::Registry::Instance();
    host::RegisterHostTypes(registry);
    RegisterStoryTypes(registry);
    RegisterRuntimeTypes(registry);
    RegisterRoomTypes(registry);
    // ChannelLog belongs to the tests, so it is registered here beside the game's types. Its op
    // names must match the strings that Log puts in the scene files.
    registry.Component<ChannelLog>("ChannelLog")
        .Op("Record", &ChannelLog::Record)
        .Op("Count", &ChannelLog::Count);
    host::Input::Install(engine);
    browser = &host::Browser::UseRecording();
    // These flags are static and would carry over from a test that ended in the middle of a save
    // or load.
    SceneChanger::showingSaveIcon = false;
    SceneChanger::showingLoadIcon = false;
    AchievementManager::LoadAchievements();
    ChannelLog::Raises().clear();

    // The files must exist before LoadFolder reads them, and the types they name must be
    // registered by then.
    WriteAssets();
    host::AssetRegistry::Instance().LoadFolder(content_.path() + "/assets");
    Write("build", {{"scenes", {"MainMenu", "Bedroom", "Kitchen", "LivingRoom"}}});
    WriteScene("MainMenu", MenuScene());
    // These are the default rooms; a test that needs another layout overwrites the file before it
    // loads the scene.
    for (const RoomLayout& layout : {BedroomLayout(), KitchenLayout(), LivingRoomLayout()})
        WriteScene(layout.room, RoomScene(layout));
}

// The body runs before the members are destroyed, so the root and the template cache have let go
// of the temporary folder before content_ ends.
RoomWorld::~RoomWorld() {
    host::Resources::SetRoot(previousRoot_);
    host::SceneLoader::ClearTemplateCache();
    host::Browser::UseDefault();
}

void RoomWorld::WriteAssets() const {
    // The asset's name is also its file name, so two assets may not share one, whatever their
    // types. References use the same name and may point to an asset written further down.
    auto asset = [this](const std::string& type, const std::string& name, int id,
                        Json fields = Json::object()) {
        Write("assets/" + name,
              {{"type", type}, {"name", name}, {"instanceID", id}, {"fields", std::move(fields)}});
    };
    asset("StringGameEvent", "QuestTriggers", 10);
    asset("StringGameEvent", "ShowTextBox", 11);
    asset("BasicGameEvent", "PreventInteraction", 12);
    asset("BasicGameEvent", "AllowInteraction", 13);
    asset("BasicGameEvent", "PreventLeaving", 14);
    asset("BasicGameEvent", "AllowLeaving", 15);
    asset("StringGameEvent", "Dialogue", 16);
    asset("BasicGameEvent", "MinigameCompleted", 17);
    // Both quests are listed here because the manager's list is what ties them to the game; the
    // door test expects a save file for each.
    asset("QuestManager", "QuestManager", 20,
          {{"quests", {{{"quest", AssetRef("Lamp")}}, {{"quest", AssetRef("Intro")}}}},
           {"showQuestDialogueEvent", AssetRef("Dialogue")}});
    asset("GameData", "GameData", 21,
          {{"questManager", AssetRef("QuestManager")}, {"objectStateDict", AssetRef("ObjectStates")}});
    asset("ScriptableDictionary", "ObjectStates", 22);
    // Keys and values are parallel lists, paired by position. Only "lamp" has a text, which is
    // what keeps the window silent.
    asset("ScriptableDictionary", "InteractableStrings", 23,
          {{"_dict", {{"_keys", {"lamp"}}, {"_values", {"A warm lamp."}}}}});
    asset("RoomData", "Bedroom", 30, {{"roomName", "Bedroom"}});
    asset("RoomData", "Kitchen", 31, {{"roomName", "Kitchen"}});
    asset("RoomData", "LivingRoom", 32, {{"roomName", "LivingRoom"}});
    // The roomScene is the scene file's name and the transition's own name is what a layout's door
    // refers to.
    asset("RoomTransition", "ToBedroom", 40, {{"roomName", "Bedroom"}, {"roomScene", "Bedroom"}});
    asset("RoomTransition", "ToKitchen", 41, {{"roomName", "Kitchen"}, {"roomScene", "Kitchen"}});
    asset("RoomTransition", "ToLivingRoom", 42, {{"roomName", "LivingRoom"}, {"roomScene", "LivingRoom"}});
    // The opening quest: a dialogue for the lamp, another for anything else tapped.
    auto talk = [](const std::string& id, const std::string& trigger, const std::string& dialogue) {
        // Being repeatable, an item can answer the same trigger again. The journal shows its
        // dialogue as quest name and data joined by a bar, as in "Lamp|lampTalk".
        return Json{{"questName", "Lamp"},
                    {"id", id},
                    {"repeatable", true},
                    {"startTrigger", trigger},
                    {"actions", {{{"action", 0}, {"data", dialogue}}}}};
    };
    // The pattern interactWith_* also fits the lamp's own trigger, yet the lamp test expects
    // lampTalk alone, so the specific item has to win over the catch-all.
    asset("Quest", "Lamp", 50,
          {{"questName", "Lamp"},
           {"questItems",
            {talk("lookAtLamp", "interactWith_lamp", "lampTalk"), talk("idle", "interactWith_*", "idle")}}});
    asset("Quest", "Intro", 51, {{"questName", "Intro"}});
}

// Steps before it checks, so the smallest result is 1 even if the condition held on entry. A
// result of 13 means it was still false after 12 frames.
int RoomWorld::StepUntil(const std::function<bool()>& done, int limit) {
    for (int frames = 1; frames <= limit; ++frames) {
        Step();
        if (done()) return frames;
    }
    return -1;
}

void RoomWorld::Write(std::string_view resourcePath, const Json& document) const {
    WriteText(resourcePath, host::DumpJson(document, true));
}

void RoomWorld::WriteText(std::string_view resourcePath, std::string_view text) const {
    std::filesystem::path file = content_.path() + "/" + std::string(resourcePath) + ".json";
    // Resource paths may contain folders: "scenes/Kitchen" becomes scenes/Kitchen.json under the
    // content folder, and the scenes folder is made on first use.
    std::filesystem::create_directories(file.parent_path());
    // Opening replaces an earlier file of that name, and the temporary stream closes at the end of
    // the statement, so the text is written out before a load can follow.
    std::ofstream(file) << text;
}

void RoomWorld::WriteScene(const std::string& name, const Json& scene) const {
    Write("scenes/" + name, scene);
}

void RoomWorld::Load(const std::string& scene) {
    host::SceneManager::LoadScene(scene);
    // The requested scene becomes active in this frame, which is also its first. The logged errors
    // are printed on a mismatch because they may tell why it did not load.
    Step();
    ASSERT_EQ(ActiveSceneName(), scene) << ::testing::PrintToString(Errors());
}

void RoomWorld::Enter(const std::string& scene) {
    Load(scene);
    // With the frame from Load this makes seven, and the enter trigger has been sent by then.
    Step(kUncoverFrames);
}

void RoomWorld::Tap(std::string_view object) {
    // ASSERT returns from Tap alone, so after a failed tap no frame is stepped but the calling
    // test goes on.
    ASSERT_TRUE(host::Input::TapObject(object)) << object;
    Step();
}

host::Vector3 RoomWorld::Position(std::string_view object) const {
    host::SceneObject* found = engine.FindObject(object);
    // An object that is not found gives (-1, -1, -1), a position none of the scenes here uses, so
    // comparing it with a present object fails.
    return found ? found->transform().position() : host::Vector3{-1, -1, -1};
}

Strings RoomWorld::RaisesOf(const std::string& tag) const {
    Strings payloads;
    // The added space keeps one tag from matching a longer one that begins with it. It also leaves
    // out raises without a payload, which are journaled as the bare tag.
    const std::string prefix = tag + " ";
    for (const std::string& raise : Raises())
        if (raise.rfind(prefix, 0) == 0) payloads.push_back(raise.substr(prefix.size()));
    return payloads;
}

}  // namespace roomtest
