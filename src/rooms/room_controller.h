#pragma once

#include <string>
#include <vector>

#include "host/component.h"
#include "host/ref.h"
#include "host/routine.h"
#include "rooms/environment_click_blocker.h"
#include "rooms/interactable_object.h"
#include "rooms/player_object.h"
#include "rooms/room_data.h"
#include "rooms/room_start_point.h"
#include "story/game_data.h"
#include "story/game_events.h"
#include "story/quest_manager.h"
#include "story/scriptable_dictionary.h"

// The one controller of a room scene. On its first frame it records the room, finds the room's
// interactable objects, places the player at the entrance from the room left and, a moment later,
// tells the story the room was entered. It turns taps into player moves, texts, triggers and scene
// changes, and counts the prevent and allow channels that panels and the story raise.
class RoomController : public host::Component {
  public:
    using InteractionDelegate = host::Event<InteractableObject&>::Handler;

    host::Ref<RoomData> roomData;
    host::Ref<GameData> gameData;
    // Object id to the text shown when that object is tapped.
    host::Ref<ScriptableDictionary> interactableStringsDict;
    host::Ref<QuestManager> questManager;
    std::vector<host::Ref<PointOfInterest>> pointsOfInterest;
    std::vector<host::Ref<Door>> doors;
    std::vector<host::Ref<RoomStartPoint>> roomStartPoints;
    host::Ref<PlayerObject> player;
    int currentNumberOfPreventInteractionEventsReceived = 0;
    bool canInteractWithRoom = true;
    int currentNumberOfPreventLeavingRoomEventsReceived = 0;
    bool canLeaveRoom = false;
    host::Ref<StringGameEvent> onRoomEnterEvent;
    host::Ref<StringGameEvent> questTriggerEvent;
    host::Ref<StringGameEvent> showTextBoxEvent;
    host::Ref<EnvironmentClickBlocker> environmentClickBlocker;

    // The rest is found or counted at run time.
    template <class V>
    void Fields(V& v) {
        v("roomData", roomData);
        v("gameData", gameData);
        v("interactableStringsDict", interactableStringsDict);
        v("questManager", questManager);
        v("onRoomEnterEvent", onRoomEnterEvent);
        v("questTriggerEvent", questTriggerEvent);
        v("showTextBoxEvent", showTextBoxEvent);
    }

    void Start() override;
    // The flags follow the counters here, so a change shows from the next frame on.
    void Update() override;

    // ---- Taps, attached to the room's points of interest and doors.
    void InteractedWithPointOfInterest(InteractableObject& sender);
    void InteractedWithDoor(InteractableObject& sender);

    // ---- Bound to the prevent and allow channels. Each prevent is matched by one allow; a surplus
    // allow is absorbed.
    void PreventRoomInteractionEventRecieved();
    void AllowRoomInteractionEventRecieved();
    void PreventLeaveRoomEventRecieved();
    void AllowLeaveRoomEventRecieved();

    // ---- Minigames.
    void MinigameCompleted();
    void QuizFinished(bool passed);

  private:
    host::Routine RoomStart();
    void FindRoomObjects();
    void PlacePlayer();
    RoomStartPoint* StartPointConnectingTo(const std::string& room) const;
    void Leave(const Door& door);
    void SendTrigger(const std::string& trigger);
    InteractionDelegate Handler(void (RoomController::*handler)(InteractableObject&));
    const std::string& RoomName() const;
};
