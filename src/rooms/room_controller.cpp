/*
 * Runs a room through one start routine, a per-frame update and handlers for taps and events. A
 * tap arrives through onInteract, must pass canInteractWithRoom, and ends as a trigger string on
 * questTriggerEvent or, for a door, as a save followed by a scene load. The prevent and allow
 * handlers only move counters, which Update turns into the flags and the click blocker's state.
 * GameData links the rooms: Leave writes lastRoomEntered, and the next room's PlacePlayer reads it
 * to pick the entrance.
 */
#include "rooms/room_controller.h"

#include <algorithm>

#include "host/engine.h"
#include "host/log.h"
#include "rooms/scene_changer.h"
#include "story/game_saver.h"

namespace {

const char* const kEnter = "enter";
const char* const kQuizPassed = "quizPassed";
const char* const kQuizFailed = "quizFailed";
constexpr float kEnterTriggerDelay = 0.25f;

const char* const kNoClickBlocker =
    "RoomController: no EnvironmentClickBlocker in the room, taps are not blocked: ";
const char* const kNoPlayer = "RoomController: no PlayerObject in the room: ";
const char* const kNoStartPoint = "RoomController: no start point for the room left, nor a Default one: ";
const char* const kNoGameSaver = "RoomController: no GameSaver, leaving the room unsaved: ";
const char* const kNoTransition = "RoomController: door without a roomTransition: ";

// A named string rather than a literal, because RoomName returns a reference: a temporary made
// from a literal would be gone before the caller read it.
const std::string kNoRoom;

}  // namespace

void RoomController::Start() { StartRoutine(RoomStart()); }

void RoomController::Update() {
    if (environmentClickBlocker)
        environmentClickBlocker->Toggle(currentNumberOfPreventInteractionEventsReceived > 0);
    // Counting lets several holders overlap: after two prevents and one allow the counter is 1 and
    // the room stays blocked until the second allow.
    canInteractWithRoom = currentNumberOfPreventInteractionEventsReceived <= 0;
    // This flag starts out false, so doors cannot be used until the first update finds its counter
    // at zero.
    canLeaveRoom = currentNumberOfPreventLeavingRoomEventsReceived <= 0;
}

host::Routine RoomController::RoomStart() {
    if (gameData) gameData->currentRoom = RoomName();
    // The search must come before PlacePlayer, which needs both the player and the start points it
    // collects.
    FindRoomObjects();
    PlacePlayer();
    co_yield host::WaitForSeconds{kEnterTriggerDelay};
    // Name and prefix are joined without a separator, so a room named "Kitchen" sends
    // "enterKitchen".
    SendTrigger(kEnter + RoomName());
}

// Meant to run once per controller: it appends to the lists and adds handlers without clearing
// earlier ones. A missing blocker or player is logged and the room carries on, as later uses check
// for null.
void RoomController::FindRoomObjects() {
    environmentClickBlocker = host::FindObjectOfType<EnvironmentClickBlocker>();
    if (!environmentClickBlocker) host::Log::Warning(kNoClickBlocker + RoomName());
    player = host::FindObjectOfType<PlayerObject>();
    if (!player) host::Log::Warning(kNoPlayer + RoomName());
    // Hidden ones too: an object state may have hidden one before this first frame, and it will
    // answer once shown.
    for (PointOfInterest* point : host::FindObjectsOfType<PointOfInterest>(true)) {
        pointsOfInterest.emplace_back(point);
        point->onInteract.Add(Handler(&RoomController::InteractedWithPointOfInterest));
    }
    for (Door* door : host::FindObjectsOfType<Door>(true)) {
        doors.emplace_back(door);
        door->onInteract.Add(Handler(&RoomController::InteractedWithDoor));
    }
    for (RoomStartPoint* point : host::FindObjectsOfType<RoomStartPoint>())
        roomStartPoints.emplace_back(point);
}

void RoomController::PlacePlayer() {
    // A player coming from "Hall" is placed at the point whose connectingRoom is "Hall"; if there
    // is none, the "Default" point is tried.
    RoomStartPoint* start = StartPointConnectingTo(gameData ? gameData->lastRoomEntered : kNoRoom);
    if (!start) start = StartPointConnectingTo(RoomStartPoint::kDefaultConnectingRoom);
    if (!start) return host::Log::Warning(kNoStartPoint + RoomName());
    // Arrival always shows the right-facing picture. The move goes through MoveToLocation, so a
    // player with canMove off stays where he is.
    if (player) player->MoveToLocation(start->transform().position(), PlayerObject::kFacingRight);
}

RoomStartPoint* RoomController::StartPointConnectingTo(const std::string& room) const {
    // The first match in the order found wins when two points name the same room.
    for (const host::Ref<RoomStartPoint>& point : roomStartPoints)
        if (point && point->connectingRoom == room) return point.get();
    return nullptr;
}

void RoomController::InteractedWithPointOfInterest(InteractableObject& sender) {
    if (!canInteractWithRoom) return;
    auto* point = dynamic_cast<PointOfInterest*>(&sender);
    if (point && point->location && player)
        player->MoveToLocation(point->location->transform().position(), point->characterFacing);
    // Find yields a pointer, null for an object without a text. Such an object skips the text box
    // but still sends its trigger below.
    const std::string* text =
        interactableStringsDict ? interactableStringsDict->Dictionary().Find(sender.objectID) : nullptr;
    if (text && showTextBoxEvent) showTextBoxEvent->Raise(*text);
    const std::string trigger = kInteractWithPrefix + sender.objectID;
    host::Log::Info(trigger);
    SendTrigger(trigger);
}

void RoomController::InteractedWithDoor(InteractableObject& sender) {
    if (!canInteractWithRoom) return;
    // The story may answer an attempt to leave while it forbids leaving.
    if (!canLeaveRoom) return SendTrigger(kInteractWithPrefix + sender.objectID);
    auto* door = dynamic_cast<Door*>(&sender);
    if (!door || !door->roomTransition) return host::Log::Error(kNoTransition + sender.gameObject()->Path());
    Leave(*door);
}

// The save comes first, so it holds the room entered before this one: a continued game starts
// here, at the entrance from that room. A save that fails is logged and keeps the previous one
// whole; the player leaves all the same.
void RoomController::Leave(const Door& door) {
    const std::string& next = door.roomTransition->roomScene;
    // Nothing is saved or recorded for a door that leads nowhere: the player stays.
    if (!SceneChanger::InBuild(next)) return;
    if (GameSaver::instance) {
        GameSaver::instance->SaveGame();
    } else {
        host::Log::Error(kNoGameSaver + RoomName());
    }
    if (gameData) gameData->lastRoomEntered = RoomName();
    // The flags ask for the saving icon, no loading icon, and a load that replaces this scene.
    if (SceneChanger* changer = SceneChanger::Live(next)) changer->LoadScene(next, true, false, false);
}

void RoomController::PreventRoomInteractionEventRecieved() {
    ++currentNumberOfPreventInteractionEventsReceived;
}

void RoomController::AllowRoomInteractionEventRecieved() {
    // The floor at zero keeps a surplus allow from cancelling a later prevent: from 0 an allow
    // stays at 0 and the next prevent gives 1, which blocks. Without it the count would go to -1
    // and back to 0, leaving the room open.
    currentNumberOfPreventInteractionEventsReceived =
        std::max(0, currentNumberOfPreventInteractionEventsReceived - 1);
}

void RoomController::PreventLeaveRoomEventRecieved() { ++currentNumberOfPreventLeavingRoomEventsReceived; }

void RoomController::AllowLeaveRoomEventRecieved() {
    currentNumberOfPreventLeavingRoomEventsReceived =
        std::max(0, currentNumberOfPreventLeavingRoomEventsReceived - 1);
}

void RoomController::MinigameCompleted() {
    if (questManager) questManager->CompletedImportantMinigame(RoomName());
}

void RoomController::QuizFinished(bool passed) {
    if (questManager) questManager->ProcessFlag(passed ? kQuizPassed : kQuizFailed);
}

void RoomController::SendTrigger(const std::string& trigger) {
    if (questTriggerEvent) questTriggerEvent->Raise(trigger);
}

// The controller may go before the objects it listens to, so each handler checks it is still there.
RoomController::InteractionDelegate RoomController::Handler(
    void (RoomController::*handler)(InteractableObject&)) {
    return [self = host::Ref<RoomController>(this), handler](InteractableObject& sender) {
        if (self) (self.get()->*handler)(sender);
    };
}

const std::string& RoomController::RoomName() const { return roomData ? roomData->roomName : kNoRoom; }
