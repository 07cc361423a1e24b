/*
 * Follows the names found in dialogues, markup and other authored texts to the dialogue, picture,
 * template or object they mean, and records a problem where there is none. CheckText picks the
 * check by what a text is used for, and markup can lead back into it for an image. Findings go
 * through Report, which puts the caller's context in front, while pictures_ remembers the verdict
 * on each picture between calls. The content must be fully loaded first, since a template that is
 * not loaded counts as missing.
 */
#include "content_checker/references.h"

#include <set>

#include "content_checker/data_formats.h"
#include "content_checker/vocabulary.h"
#include "host/registry.h"
#include "host/render/picture.h"
#include "minigames/minigame_data.h"
#include "presentation/markup.h"
#include "rooms/player_object.h"
#include "story/deployment_settings.h"
#include "story/game_data.h"

namespace checker {

namespace {

constexpr std::string_view kSettingsFile = "settings.json";

// Whether the object or one below it has the name, as the engine finds objects by name.
bool Holds(const host::SceneObject& object, std::string_view name) {
    // The whole name must match, letter for letter; the search goes depth first and stops at the
    // first hit.
    if (object.name() == name) return true;
    for (const auto& child : object.children())
        if (Holds(*child, name)) return true;
    return false;
}

}  // namespace

std::string Describe(const host::Component& component) {
    const host::ComponentType* type = host::Registry::Instance().TypeOf(component);
    // A type the registry does not know falls back to the word "component", so the problem line
    // still says where it sits. The component must be attached to an object.
    return (type ? type->name() : std::string("component")) + " at " + component.gameObject()->Path();
}

void References::CheckDialogues() {
    std::set<std::string, std::less<>> defined;
    for (const DialogueEntry& entry : content_.dialogues) {
        const Dialogue& dialogue = *entry.dialogue;
        const std::string key = DialogueKey(dialogue.questName, dialogue.id);
        const std::string context = "dialogue " + Quoted(key);
        // The key joins quest and id, so the same id under two quests is no duplicate. insert()
        // gives false for a key already present: the first definition passes and later ones are
        // reported.
        if (!defined.insert(key).second) Report(entry.file, context, "defined again; the first one is shown");
        if (dialogue.lines.empty()) Report(entry.file, context, "has no lines");
        for (const std::string& line : dialogue.lines) CheckMarkup(line, entry.file, context);
    }
}

void References::CheckSettings() {
    // The values are dropped: the calls are made for what they log, which Capture files under
    // settings.json.
    problems_.Capture(kSettingsFile, [] {
        DeploymentSettings::SurveyAddress();
        DeploymentSettings::StoreAddress();
    });
}

void References::CheckText(TextUse use, std::string_view text, std::string_view file,
                           std::string_view context) {
    switch (use) {
        case TextUse::Dialogue: {
            auto [quest, id] = DialogueOf(text);
            return CheckDialogue(quest, id, file, context);
        }
        case TextUse::Markup:
            return CheckMarkup(text, file, context);
        case TextUse::Image:
            return CheckPicture(std::string(vocabulary::kImageFolder) + ImageName(text), file, context);
        case TextUse::Minigame:
            return CheckMinigame(text, file, context);
        case TextUse::CharacterState:
            return CheckCharacterState(text, file, context);
        case TextUse::PlayerMarker:
            return CheckPlayerMarker(text, file, context);
        case TextUse::Trigger:
            return;  // whether anything waits for it is no fault of the sender
    }
}

void References::CheckMarkup(std::string_view line, std::string_view file, std::string_view context) {
    // The two tests are separate, so a line with both marks has both checked, and a line with
    // neither passes.
    if (markup::Has(line, vocabulary::kShowImage))
        CheckText(TextUse::Image, markup::Without(line, vocabulary::kShowImage), file, context);
    if (markup::Has(line, vocabulary::kSetCharState))
        CheckCharacterState(markup::Without(line, vocabulary::kSetCharState), file, context);
}

void References::CheckPicture(const std::string& resourcePath, std::string_view file,
                              std::string_view context) {
    auto known = pictures_.find(resourcePath);
    if (known == pictures_.end()) {
        std::string problem;
        // Quietly hands the loader's lines back instead of keeping them, so the problem can be
        // reported with the file and context that name the picture. A missing picture gets the
        // message made here; a logged line is used only when the picture loaded with a complaint,
        // and then just the first.
        std::vector<std::string> logged = problems_.Quietly([&] {
            if (!host::LoadPicture(resourcePath))
                problem = "no picture " + Quoted(resourcePath) + " (.png or .svg)";
        });
        if (problem.empty() && !logged.empty()) problem = logged.front();
        known = pictures_.emplace(resourcePath, std::move(problem)).first;
    }
    // This stays outside the cache block: a bad picture is loaded once but reported for each place
    // that names it.
    if (!known->second.empty()) Report(file, context, known->second);
}

void References::CheckCharacterState(std::string_view state, std::string_view file,
                                     std::string_view context) {
    // "default" shows each character's own defaultSpriteName, checked with its state changer.
    if (state == kDefaultObjectState) return;
    // A state "happy" is looked up as "Images/CharacterStates/happy".
    CheckPicture(std::string(vocabulary::kCharacterStateFolder) + std::string(state), file, context);
}

// The player walks to an object found by name in the room it is in: some room with the player in
// it must have one.
void References::CheckPlayerMarker(std::string_view marker, std::string_view file, std::string_view context) {
    for (const ObjectFile& scene : content_.scenes) {
        bool hasPlayer = false;
        bool hasMarker = false;
        for (const auto& root : scene.roots) {
            // The flags add up over the roots, since player and marker may hang under different
            // roots of one scene. They start afresh for the next scene, so a marker in a room
            // without the player does not count.
            hasPlayer = hasPlayer || !root->GetComponentsInChildren<PlayerObject>(true).empty();
            hasMarker = hasMarker || Holds(*root, marker);
        }
        if (hasPlayer && hasMarker) return;
    }
    Report(file, context, "no object " + Quoted(marker) + " in a room with the player to walk to");
}

void References::CheckMinigame(std::string_view name, std::string_view file, std::string_view context) {
    const std::string resourcePath = std::string(vocabulary::kPrefabFolder) + std::string(name);
    const ObjectFile* minigame = CheckTemplate(resourcePath, file, context);
    // A null template was already reported by CheckTemplate, so nothing is added for it. A
    // template that is found must have at least one root, and MinigameData is looked for on the
    // first root itself.
    if (minigame && !minigame->roots.front()->GetComponent<MinigameData>())
        Report(file, context,
               "template " + Quoted(resourcePath) + " has no MinigameData, so its completion trigger is " +
                   Quoted(vocabulary::kCompleted));
}

// Every template file has loaded by now: the checks run only when no loader refused a file.
const ObjectFile* References::CheckTemplate(const std::string& resourcePath, std::string_view file,
                                            std::string_view context) {
    const ObjectFile* found = content_.FindTemplate(resourcePath);
    // The lookup takes the path without its extension; ".json" is added for the message alone.
    if (!found) Report(file, context, "no template file " + Quoted(resourcePath + ".json"));
    return found;
}

void References::CheckDialogue(std::string_view quest, std::string_view id, std::string_view file,
                               std::string_view context) {
    if (!content_.HasDialogue(quest, id))
        Report(file, context, "no dialogue " + Quoted(id) + " under quest " + Quoted(quest));
}

void References::Report(std::string_view file, std::string_view context, std::string_view what) {
    problems_.Add(file, std::string(context) + ": " + std::string(what));
}

}  // namespace checker
