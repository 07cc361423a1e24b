/*
 * Ties type and operation names, written as strings, to C++ classes and member functions in the
 * host registry. RegisterRoomTypes hands the same registry to three helpers, one each for scene
 * flow, rooms and characters. The strings stand apart from the C++ identifiers, so renaming a
 * method leaves its registered name as it was.
 */
#include "rooms/register_rooms.h"

#include "host/registry.h"
#include "rooms/cat.h"
#include "rooms/environment_click_blocker.h"
#include "rooms/environment_fader.h"
#include "rooms/interactable_object.h"
#include "rooms/main_menu_controller.h"
#include "rooms/player_object.h"
#include "rooms/room_controller.h"
#include "rooms/room_data.h"
#include "rooms/room_start_point.h"
#include "rooms/scene_changer.h"

namespace {

// SceneChanger offers only its two fades by name; LoadScene is not among the operations, and
// RoomController calls it directly.
void RegisterSceneFlow(host::Registry& r) {
    r.Component<SceneChanger>("SceneChanger")
        .Op("FadeOut", &SceneChanger::FadeOut)
        .Op("FadeIn", &SceneChanger::FadeIn);
    r.Component<MainMenuController>("MainMenuController")
        .Op("ContinueGame", &MainMenuController::ContinueGame)
        .Op("StartNewGame", &MainMenuController::StartNewGame)
        .Op("ClearAchievements", &MainMenuController::ClearAchievements)
        .Op("ShowResources", &MainMenuController::ShowResources)
        .Op("ReloadAchievements", &MainMenuController::ReloadAchievements)
        .Op("ShowPracticeQuiz", &MainMenuController::ShowPracticeQuiz)
        .Op("LaunchSurvey", &MainMenuController::LaunchSurvey)
        .Op("LaunchBlockaraLink", &MainMenuController::LaunchBlockaraLink);
    r.Component<QuitToMenu>("QuitToMenu").Op("ReturnToMenu", &QuitToMenu::ReturnToMenu);
}

// Assets are the types built on DataAssetFields, the rest are components. Start points, points of
// interest and doors get no operations, because RoomController finds them by type and attaches its
// own handlers to the last two.
void RegisterRoom(host::Registry& r) {
    r.Asset<RoomData>("RoomData");
    r.Asset<RoomTransition>("RoomTransition");
    r.Component<RoomStartPoint>("RoomStartPoint");
    r.Component<PointOfInterest>("PointOfInterest");
    r.Component<Door>("Door");
    r.Component<EnvironmentClickBlocker>("EnvironmentClickBlocker")
        .Op("Toggle", &EnvironmentClickBlocker::Toggle);
    r.Component<EnvironmentFader>("EnvironmentFader")
        .Op("FadeOut", &EnvironmentFader::FadeOut)
        .Op("FadeIn", &EnvironmentFader::FadeIn);
    // The tap handlers are absent here, since FindRoomObjects attaches them in code. QuizFinished
    // is the one operation of this component that takes an argument, whether the quiz was passed.
    r.Component<RoomController>("RoomController")
        .Op("PreventRoomInteractionEventRecieved", &RoomController::PreventRoomInteractionEventRecieved)
        .Op("AllowRoomInteractionEventRecieved", &RoomController::AllowRoomInteractionEventRecieved)
        .Op("PreventLeaveRoomEventRecieved", &RoomController::PreventLeaveRoomEventRecieved)
        .Op("AllowLeaveRoomEventRecieved", &RoomController::AllowLeaveRoomEventRecieved)
        .Op("MinigameCompleted", &RoomController::MinigameCompleted)
        .Op("QuizFinished", &RoomController::QuizFinished);
}

void RegisterCharacters(host::Registry& r) {
    r.Component<PlayerObject>("PlayerObject").Op("MoveToMarker", &PlayerObject::MoveToMarker);
    r.Component<Cat>("Cat")
        .Op("MoveTo", &Cat::MoveTo)
        .Op("AttatchToPlayer", &Cat::AttatchToPlayer)
        .Op("DetatchFromPlayer", &Cat::DetatchFromPlayer);
}

}  // namespace

void RegisterRoomTypes(host::Registry& registry) {
    RegisterSceneFlow(registry);
    RegisterRoom(registry);
    RegisterCharacters(registry);
}
