#pragma once

#include <string_view>

// The texts the game's code sends, reads and loads by, where the code keeps them beside their use
// rather than in a header. Each is the same text, letter for letter, as the code that uses it.
namespace checker::vocabulary {

// ---- Triggers and flags of the quest manager (story/quest_manager.cpp)
inline constexpr std::string_view kOnReceive = "onReceive";
inline constexpr std::string_view kFlagReceived = "flagReceived_";
inline constexpr std::string_view kInteractWithAny = "interactWith_*";
// After an item's id in its completion flag, and after a minigame's id in its trigger.
inline constexpr std::string_view kCompleted = "Completed";
inline constexpr std::string_view kEnoughMinigames = "EnoughMinigamesCompletedToFindCharger";

// ---- Triggers and flags of the rooms (rooms/room_controller.cpp, cat.cpp, environment_fader.cpp)
inline constexpr std::string_view kEnter = "enter";
inline constexpr std::string_view kCatID = "cat";
inline constexpr std::string_view kFadeCompleted = "fadeCompleted";
inline constexpr std::string_view kQuizPassed = "quizPassed";
inline constexpr std::string_view kQuizFailed = "quizFailed";

// ---- Triggers of the panels (presentation/) and the minigame loader (minigames/)
inline constexpr std::string_view kDialogClick = "dialogClick";
inline constexpr std::string_view kDialogueCompleted = "dialogueCompleted";
inline constexpr std::string_view kImageClick = "imageClick";
inline constexpr std::string_view kOpenedQuestPanel = "openedQuestPanel";
inline constexpr std::string_view kClosedQuestPanel = "closedQuestPanel";
inline constexpr std::string_view kQuestPopupDismissed = "questPopupDismissed";
inline constexpr std::string_view kAnyMinigameCompleted = "AnyMinigameCompleted";

// ---- Resource paths
inline constexpr std::string_view kImageFolder = "Images/";
inline constexpr std::string_view kCharacterStateFolder = "Images/CharacterStates/";
inline constexpr std::string_view kPrefabFolder = "Prefabs/";
inline constexpr std::string_view kPracticeQuiz = "Prefabs/PracticeQuizMinigameMainMenu";

// ---- Dialogue markup (presentation/text_display_panel.cpp, image_display_panel.cpp,
// epilogue_script.cpp)
inline constexpr std::string_view kShowImage = "showImage|";
inline constexpr std::string_view kHideImage = "hideImage";
inline constexpr std::string_view kSetCharState = "setCharState|";
inline constexpr std::string_view kPositionLeft = "positionLeft|";
inline constexpr std::string_view kPositionRight = "positionRight|";
inline constexpr std::string_view kShowButton = "showButton|";
inline constexpr std::string_view kSurveyButton = "survey";
inline constexpr std::string_view kMenuButton = "menu";

// ---- Dialogue quests: a bare dialogue id is looked up under kNoQuest; the epilogue has its own.
inline constexpr std::string_view kNoQuest = "none";
inline constexpr std::string_view kEpilogueQuest = "None";
inline constexpr std::string_view kEpilogueId = "epilogue";

}  // namespace checker::vocabulary
