/*
 * Checks what the components of scenes and templates refer to: scenes in the build list,
 * templates, pictures, dialogues, buttons and achievements. CheckScenes is the way in; it runs the
 * three groups of checks and then sends each fixed call through CheckText. ForEach hands over a
 * component with the file it came from, and Describe gives its place for the problem line. Inside
 * these lambdas a return ends the check of one component, and the walk goes on to the next.
 */
#include "content_checker/references.h"

#include <algorithm>

#include "content_checker/data_formats.h"
#include "content_checker/vocabulary.h"
#include "minigames/knife_minigame.h"
#include "presentation/epilogue_script.h"
#include "presentation/markup.h"
#include "rooms/interactable_object.h"
#include "rooms/main_menu_controller.h"
#include "rooms/room_controller.h"
#include "story/achievement_label.h"
#include "story/achievement_manager.h"
#include "story/object_state_changer.h"
#include "story/quest_event_manager.h"

namespace checker {

void References::CheckScenes() {
    // One manager in any file is enough. The problem is filed under "scenes" because its absence
    // belongs to no single file.
    bool questsRun = false;
    content_.ForEach<QuestEventManager>(
        [&](const ObjectFile&, const QuestEventManager&) { questsRun = true; });
    if (!questsRun)
        problems_.Add("scenes",
                      "no QuestEventManager: no quest starts and no trigger reaches the quest manager");
    CheckRooms();
    CheckPresentation();
    CheckStateChangers();
    // Calls that send a trigger pass here without a check, since CheckText accepts any trigger.
    for (const FixedTextCall& call : content_.calls.fixed)
        CheckText(call.use, call.text, call.file, "call with " + Quoted(call.text));
}

void References::CheckRooms() {
    content_.ForEach<Door>([&](const ObjectFile& file, const Door& door) {
        const std::string context = Describe(door);
        // Has to return, as the next line reads through roomTransition.
        if (!door.roomTransition) return Report(file.file, context, "no roomTransition");
        const std::string& scene = door.roomTransition->roomScene;
        if (!content_.IsBuildScene(scene))
            Report(file.file, context,
                   "leads to scene " + Quoted(scene) + ", which build.json does not list");
    });
    content_.ForEach<RoomController>([&](const ObjectFile& file, const RoomController& room) {
        const std::string context = Describe(room);
        if (!room.roomData) return Report(file.file, context, "no roomData");
        // A continued game loads the scene named like the room it was saved in.
        if (!content_.IsBuildScene(room.roomData->roomName))
            Report(file.file, context,
                   "room " + Quoted(room.roomData->roomName) + " is not the name of a scene in build.json");
        // The dictionary is optional: a room without one is not reported. The object's id joins
        // the context, so a bad marker can be traced to its entry.
        if (room.interactableStringsDict)
            for (const auto& [objectID, text] : room.interactableStringsDict->Dictionary().pairs())
                CheckMarkup(text, file.file, context + ", text of " + Quoted(objectID));
    });
    // The quiz path is a constant and not a field of the menu, so it is checked only where a menu
    // exists, and a missing template is reported at each menu.
    content_.ForEach<MainMenuController>([&](const ObjectFile& file, const MainMenuController& menu) {
        CheckTemplate(std::string(vocabulary::kPracticeQuiz), file.file, Describe(menu));
    });
    content_.ForEach<KnifeMinigame>([&](const ObjectFile& file, const KnifeMinigame& knife) {
        // The list holds pointers because an initializer list of strings would copy all five
        // responses.
        for (const std::string* response :
             {&knife.button0Response, &knife.button1Response, &knife.button2Response, &knife.button3Response,
              &knife.button4Response})
            CheckMarkup(*response, file.file, Describe(knife));
    });
}

void References::CheckPresentation() {
    // The dialogue has to exist only if some EpilogueScript is there to show it; the button check
    // below runs on the dialogue either way.
    content_.ForEach<EpilogueScript>([&](const ObjectFile& file, const EpilogueScript& epilogue) {
        CheckDialogue(vocabulary::kEpilogueQuest, vocabulary::kEpilogueId, file.file, Describe(epilogue));
    });
    for (const DialogueEntry& entry : content_.dialogues) {
        const Dialogue& dialogue = *entry.dialogue;
        // Both parts must match exactly. The epilogue's quest is "None" with a capital, distinct
        // from the "none" under which bare dialogue ids are looked up.
        if (dialogue.questName != vocabulary::kEpilogueQuest || dialogue.id != vocabulary::kEpilogueId)
            continue;
        for (const std::string& line : dialogue.lines) {
            if (!markup::Has(line, vocabulary::kShowButton)) continue;
            // "showButton|survey" leaves "survey" and passes, while "showButton|quit" leaves
            // "quit" and is reported. The image and character markers of these lines are handled
            // in CheckDialogues, so they are not looked at again.
            const std::string button = markup::Without(line, vocabulary::kShowButton);
            if (button != vocabulary::kSurveyButton && button != vocabulary::kMenuButton)
                Report(entry.file, "the epilogue", "no button " + Quoted(button) + " (survey or menu)");
        }
    }
    content_.ForEach<AchievementLabel>([&](const ObjectFile& file, const AchievementLabel& label) {
        // The id must equal a listed one letter for letter; a difference in case is enough for a
        // report.
        const auto& ids = AchievementManager::availableAchievements;
        if (std::find(ids.begin(), ids.end(), label.id) == ids.end())
            Report(file.file, Describe(label), "no achievement " + Quoted(label.id) + " among the seven");
    });
}

void References::CheckStateChangers() {
    content_.ForEach<CharacterStateChanger>([&](const ObjectFile& file,
                                                const CharacterStateChanger& character) {
        // An empty name would leave only the folder "Images/CharacterStates/" as the path, so it
        // gets its own message and stops there. CheckCharacterState lets "default" pass without a
        // lookup and relies on this check to cover it.
        if (character.defaultSpriteName.empty())
            return Report(file.file, Describe(character), "no defaultSpriteName for the state \"default\"");
        CheckPicture(std::string(vocabulary::kCharacterStateFolder) + character.defaultSpriteName, file.file,
                     Describe(character));
    });
}

}  // namespace checker
