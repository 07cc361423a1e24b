/*
 * Builds a complete room scene in code and measures what one engine frame costs once that room has
 * settled. The benchmark creates the engine first, because the room is put into the engine's
 * current scene, and then steps frames until the room accepts interaction before it starts timing.
 * Shared assets are created ahead of the scene objects, whose components are joined through them:
 * event channels carry quest triggers, texts and interaction locks from one object to listeners on
 * another. The asset registry owns those assets, and they are unloaded when the room goes, while
 * the engine still exists.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "host/asset_registry.h"
#include "host/engine.h"
#include "host/input/collider.h"
#include "host/input/input.h"
#include "host/log.h"
#include "host/ui/canvas.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "host/ui/selectable.h"
#include "presentation/image_display_panel.h"
#include "presentation/text_display_panel.h"
#include "presentation/ui_manager.h"
#include "rooms/cat.h"
#include "rooms/environment_click_blocker.h"
#include "rooms/environment_fader.h"
#include "rooms/interactable_object.h"
#include "rooms/main_menu_controller.h"
#include "rooms/player_object.h"
#include "rooms/room_controller.h"
#include "rooms/room_start_point.h"
#include "rooms/scene_changer.h"
#include "runtime/tweens.h"
#include "story/game_event_listener.h"
#include "story/game_saver.h"
#include "story/quest_event_manager.h"

namespace {

using host::SceneObject;
using Roots = std::vector<std::unique_ptr<SceneObject>>;

// A bedroom as a room scene lays it out: the scene changer with its fade and indicators, the game
// saver, the story's trigger listener, the room controller with its four channel listeners, the
// click blocker, the environment fader, the player with its markers, the cat, twelve points of
// interest, two doors, three start points, the menu button, and the text and image panels with
// their UI manager, closed. Everything is built detached and
// put in the scene at once, as the scene loader does.
class BenchRoom {
  public:
    BenchRoom() {
        host::Log::SetStderr(false);
        // The assets come before any scene object, because the builders below copy these pointers
        // into their components and would otherwise hand out null.
        triggers = Asset<StringGameEvent>("QuestTriggers", 10);
        texts = Asset<StringGameEvent>("ShowTextBox", 11);
        manager = Asset<QuestManager>("QuestManager", 20);
        objectStates = Asset<ScriptableDictionary>("ObjectStates", 21);
        strings = Asset<ScriptableDictionary>("InteractableStrings", 22);
        gameData = Asset<GameData>("GameData", 23);
        gameData->questManager = manager;
        gameData->objectStateDict = objectStates;
        gameData->startedFirstGame = true;
        preventInteraction = Asset<BasicGameEvent>("PreventInteraction", 12);
        allowInteraction = Asset<BasicGameEvent>("AllowInteraction", 13);
        roomData = Asset<RoomData>("Bedroom", 30);
        roomData->roomName = "Bedroom";
        transition = Asset<RoomTransition>("ToKitchen", 31);
        transition->roomScene = "Kitchen";
        // The keys object0 to object11 match the objectID values that PointObject gives its twelve
        // points. The doors' ids, door0 and door1, get no text.
        for (int i = 0; i < 12; ++i) strings->Dictionary().Set("object" + std::to_string(i), "A text.");

        // The roots are owned by this list until AddRoots takes them over, so every field is wired
        // before the engine receives the objects.
        Roots roots;
        roots.push_back(SceneChangerObject());
        roots.push_back(GameSaverObject());
        roots.push_back(StoryObject());
        roots.push_back(RoomObject());
        roots.push_back(ClickBlockerObject());
        roots.push_back(EnvironmentObject());
        roots.push_back(PlayerTree());
        roots.push_back(CatObject());
        for (int i = 0; i < 12; ++i) roots.push_back(PointObject(i));
        for (int i = 0; i < 2; ++i) roots.push_back(DoorObject(i));
        for (const char* from : {"Default", "Kitchen", "LivingRoom"}) roots.push_back(StartPointObject(from));
        roots.push_back(MenuButtonObject());
        roots.push_back(PanelsObject());
        host::Engine::Current().AddRoots(host::Engine::Current().ActiveScene(), std::move(roots));
    }
    ~BenchRoom() {
        // The library runs the benchmark function several times in one process, and each run adds
        // assets under the same ids again, so the registry is emptied here.
        host::AssetRegistry::Instance().UnloadAll();
        host::Log::SetStderr(true);
    }

  private:
    // Creates an asset, names it and hands it to the registry, which takes ownership; callers keep
    // only the raw pointer. Each call in this class passes a different id, and a new asset needs
    // one that is still free.
    template <class T>
    T* Asset(const std::string& name, int id) {
        auto asset = std::make_unique<T>();
        asset->SetName(name);
        asset->SetInstanceID(id);
        return host::AssetRegistry::Instance().Add(std::move(asset));
    }

    static std::unique_ptr<SceneObject> Make(const std::string& name, host::Vector3 position = {}) {
        auto object = std::make_unique<SceneObject>(name);
        object->transform().localPosition = position;
        return object;
    }
    // The parent owns the new child, so the returned pointer is good only as long as the parent
    // is. The position is local to the parent.
    static SceneObject* Child(SceneObject& parent, const std::string& name, host::Vector3 position = {}) {
        return parent.AddChild(Make(name, position));
    }
    static host::Collider* Box(SceneObject& object, float width, float height) {
        auto* collider = object.AddComponent<host::Collider>();
        collider->size = {width, height};
        return collider;
    }

    // The changer's parts are children of its own root. The fade tween starts disabled and both
    // indicators inactive, so a settled room has no fade or indicator running from the start.
    std::unique_ptr<SceneObject> SceneChangerObject() {
        auto root = Make("SceneChanger");
        root->AddComponent<host::Canvas>()->sortingOrder = 100;
        SceneObject* fader = Child(*root, "Fader");
        fader->AddComponent<host::RectTransform>();
        fader->AddComponent<host::CanvasGroup>();
        // The fader's image is taken out of raycasts, while the image on SceneFaderBlocker below
        // keeps the default setting.
        fader->AddComponent<host::Image>()->raycastTarget = false;
        auto* fade = fader->AddComponent<TweenAlpha>();
        fade->duration = 0.5f;
        fade->from = 0;
        fade->SetEnabled(false);
        auto* changer = root->AddComponent<SceneChanger>();
        changer->fade = fade;
        changer->questManager = manager;
        changer->savingIndicator = Child(*root, "Saving");
        changer->loadingIndicator = Child(*root, "Loading");
        changer->savingIndicator->SetActive(false);
        changer->loadingIndicator->SetActive(false);
        // The changer is given no pointer to this object; it is reachable only as a child of the
        // root.
        SceneObject* blocker = Child(*root, "SceneFaderBlocker");
        blocker->AddComponent<host::RectTransform>();
        blocker->AddComponent<host::Image>();
        return root;
    }

    std::unique_ptr<SceneObject> GameSaverObject() {
        auto root = Make("GameSaver");
        auto* saver = root->AddComponent<GameSaver>();
        saver->saveFileName = "bench";
        saver->questManager = manager;
        saver->gameData = gameData;
        saver->objectStates = objectStates;
        return root;
    }

    std::unique_ptr<SceneObject> StoryObject() {
        auto root = Make("Story");
        auto* events = root->AddComponent<QuestEventManager>();
        events->gameData = gameData;
        events->questManager = manager;
        auto* listener = root->AddComponent<GameEventListener>();
        // Quest triggers end here: whatever raises the shared trigger channel, be it the room, the
        // cat, the environment fader or a panel, reaches RunQuestTrigger through this listener.
        // The lambda holds a raw pointer to a component on the same object, so the two share a
        // lifetime.
        listener->gameEvent = triggers;
        listener->stringResponse.Add(
            [events](const std::string& trigger) { events->RunQuestTrigger(trigger); });
        return root;
    }

    std::unique_ptr<SceneObject> RoomObject() {
        auto root = Make("Room");
        auto* room = root->AddComponent<RoomController>();
        room->roomData = roomData;
        room->gameData = gameData;
        room->interactableStringsDict = strings;
        room->questManager = manager;
        room->questTriggerEvent = triggers;
        room->showTextBoxEvent = texts;
        // Each row pairs a channel with the controller method it should call. The two leaving
        // channels are created right here and kept in no field, as only these listeners refer to
        // them.
        const std::pair<BasicGameEvent*, void (RoomController::*)()> bindings[] = {
            {preventInteraction, &RoomController::PreventRoomInteractionEventRecieved},
            {allowInteraction, &RoomController::AllowRoomInteractionEventRecieved},
            {Asset<BasicGameEvent>("PreventLeaving", 14), &RoomController::PreventLeaveRoomEventRecieved},
            {Asset<BasicGameEvent>("AllowLeaving", 15), &RoomController::AllowLeaveRoomEventRecieved},
        };
        for (const auto& [channel, op] : bindings) {
            auto* listener = root->AddComponent<GameEventListener>();
            listener->gameEvent = channel;
            // Both values are captured by copy because the table is a local that is gone once this
            // builder returns, while the listener lives on with the room.
            listener->basicResponse.Add([room, op] { (room->*op)(); });
        }
        return root;
    }

    std::unique_ptr<SceneObject> ClickBlockerObject() {
        // The position is half the box's size on both axes, 640 of 1280 and 360 of 720. Its z of
        // -5 sets it apart from the cat, the points and the doors, which are all at 0.
        auto root = Make("ClickBlocker", {640, 360, -5});
        root->AddComponent<EnvironmentClickBlocker>()->boxCollider = Box(*root, 1280, 720);
        return root;
    }

    std::unique_ptr<SceneObject> EnvironmentObject() {
        auto root = Make("Environment");
        root->AddComponent<host::CanvasGroup>();
        auto* tween = root->AddComponent<TweenAlpha>();
        tween->SetEnabled(false);
        auto* fader = root->AddComponent<EnvironmentFader>();
        fader->tween = tween;
        // The end of an environment fade is reported on the same channel as the quest triggers, so
        // it arrives at the story's listener.
        fader->fadeCompletedTriggerEvent = triggers;
        return root;
    }

    static std::unique_ptr<SceneObject> PlayerTree() {
        auto root = Make("Player", {640, 100, 0});
        auto* player = root->AddComponent<PlayerObject>();
        // The markers go into npcPositions in exactly this order, East first and West last, and
        // all sit at the player's own position because no offset is given.
        for (const char* side : {"East", "North", "South", "West"})
            player->npcPositions.emplace_back(Child(*root, side));
        player->facingRight = Child(*root, "Right");
        player->facingLeft = Child(*root, "Left");
        return root;
    }

    std::unique_ptr<SceneObject> CatObject() {
        auto root = Make("Cat", {700, 150, 0});
        Box(*root, 60, 60);
        auto* cat = root->AddComponent<Cat>();
        cat->interactEvent = triggers;
        // The sprite is a child of its own, so its transform can be changed without moving the
        // root that carries the collider.
        cat->spriteTransform = Child(*root, "Sprite");
        return root;
    }

    static std::unique_ptr<SceneObject> PointObject(int i) {
        // The points stand in a row 80 apart, from x = 100 for the first to x = 980 for the
        // twelfth. Their boxes are 60 wide, which leaves a gap of 20 between neighbours.
        auto root = Make("Point" + std::to_string(i), {100.0f + 80 * i, 300, 0});
        Box(*root, 60, 60);
        auto* point = root->AddComponent<PointOfInterest>();
        point->objectID = "object" + std::to_string(i);
        // The spot is local to the point, so with the point at y = 300 it lies at y = 200.
        point->location = Child(*root, "Spot", {0, -100, 0});
        return root;
    }

    std::unique_ptr<SceneObject> DoorObject(int i) {
        // The doors are at y = 300 and y = 450, so their boxes, 100 high, do not overlap. Both use
        // the one transition to the kitchen.
        auto root = Make("Door" + std::to_string(i), {1200, 300.0f + 150 * i, 0});
        Box(*root, 60, 100);
        auto* door = root->AddComponent<Door>();
        door->objectID = "door" + std::to_string(i);
        door->roomTransition = transition;
        return root;
    }

    static std::unique_ptr<SceneObject> StartPointObject(const char* from) {
        // All the start points share one position and differ only in the room they connect to.
        auto root = Make(std::string("StartFrom") + from, {100, 100, 0});
        root->AddComponent<RoomStartPoint>()->connectingRoom = from;
        return root;
    }

    static std::unique_ptr<SceneObject> MenuButtonObject() {
        auto root = Make("RoomUI");
        root->AddComponent<host::Canvas>();
        SceneObject* button = Child(*root, "MenuButton");
        button->AddComponent<host::RectTransform>();
        button->AddComponent<host::Image>();
        auto* quit = button->AddComponent<QuitToMenu>();
        // A click would call ReturnToMenu through this handler, but the benchmark queues no input,
        // so the button only adds its share to the idle frame.
        button->AddComponent<host::Button>()->onClick.Add([quit] { quit->ReturnToMenu(); });
        return root;
    }

    std::unique_ptr<SceneObject> PanelsObject() {
        auto root = Make("Panels");
        root->AddComponent<host::Canvas>();
        root->AddComponent<UIManager>()->uiInteractionDelay = 0.5f;

        // The image panel is built first because the text panel below keeps a pointer to it.
        SceneObject* imageWindow = Child(*root, "ImagePanel");
        auto* image = imageWindow->AddComponent<ImageDisplayPanel>();
        Wire(*image, *imageWindow);
        image->image = imageWindow->AddComponent<host::Image>();
        image->imageWindow = imageWindow->AddComponent<host::RectTransform>();
        for (const char* at : {"Left", "Center", "Right"})
            image->screenPositions.emplace_back(Child(*root, at)->AddComponent<host::RectTransform>());
        image->advanceQuestEvent = triggers;

        SceneObject* box = Child(*root, "TextPanel");
        box->AddComponent<host::RectTransform>();
        box->AddComponent<host::Image>();
        auto* text = box->AddComponent<TextDisplayPanel>();
        Wire(*text, *box);
        text->imageDisplayPanel = image;
        text->label = Child(*box, "Label")->AddComponent<host::Text>();
        text->questTriggerEvent = triggers;
        text->moreTextIcon = Child(*box, "More");
        text->dialogueCompleteIcon = Child(*box, "Done");
        text->tapToContinueLabel = Child(*box, "TapHint");
        // Texts arrive here: the room controller holds the same channel as its showTextBoxEvent,
        // and this listener passes each string on to ShowText.
        auto* listener = box->AddComponent<GameEventListener>();
        listener->gameEvent = texts;
        listener->stringResponse.Add([text](const std::string& value) { text->ShowText(value); });
        return root;
    }

    // A panel's show tween and its interaction channels.
    void Wire(DisplayPanel& panel, SceneObject& object) {
        auto* tween = object.AddComponent<TweenScale>();
        tween->duration = 0.25f;
        tween->from = {};
        // The tween starts disabled, so neither panel is animating while frames are timed.
        tween->SetEnabled(false);
        panel.showTween = tween;
        // These are the two channels the room controller listens on, so a panel can stop and
        // restore room interaction without knowing the controller.
        panel.preventInteractionEvent = preventInteraction;
        panel.allowInteractionEvent = allowInteraction;
    }

    // Raw pointers to assets owned by the registry; they must not be used after UnloadAll.
    StringGameEvent* triggers = nullptr;
    StringGameEvent* texts = nullptr;
    BasicGameEvent* preventInteraction = nullptr;
    BasicGameEvent* allowInteraction = nullptr;
    QuestManager* manager = nullptr;
    ScriptableDictionary* objectStates = nullptr;
    ScriptableDictionary* strings = nullptr;
    GameData* gameData = nullptr;
    RoomData* roomData = nullptr;
    RoomTransition* transition = nullptr;
};

// One frame of a settled room (uncovered, "enter" sent, nothing tapped): the controller's counting,
// the click blocker's switch, the idle tweens and listeners, and the input phase with nothing queued.
void BM_RoomFrame(benchmark::State& state) {
    // The order of these locals matters. The room's constructor needs a current engine, and as
    // locals are destroyed in reverse, the room unloads its assets before the engine goes.
    host::Engine engine;
    host::Input::Install(engine);
    BenchRoom room;
    constexpr float kDt = 1.0f / 60;
    // This is two simulated seconds, 120 frames of 1/60 each, well past the scene changer's
    // half-second fade, which takes about 30 frames.
    for (int i = 0; i < 120; ++i) engine.Frame(kDt);
    auto* controller = host::FindObjectOfType<RoomController>();
    // Guards against timing a half-built or locked room. The twelve are the PointObject roots; the
    // doors are not counted among them. Returning at once keeps the loop below from running.
    if (!controller || controller->pointsOfInterest.size() != 12 || !controller->canInteractWithRoom)
        return state.SkipWithError("the room did not start");
    // Counted before timing starts, so the search through the scene costs the measured frames
    // nothing.
    state.counters["components"] = static_cast<double>(host::FindObjectsOfType<host::Component>().size());
    for (auto _ : state) engine.Frame(kDt);
}
// Ten repetitions are run and only their aggregates, such as the mean and the deviation, are
// reported, which shows how steady so small a figure is.
BENCHMARK(BM_RoomFrame)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
