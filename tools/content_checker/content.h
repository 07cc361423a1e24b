#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content_checker/authored_calls.h"
#include "host/data_asset.h"
#include "host/json.h"
#include "host/scene_object.h"
#include "story/dialogue_data.h"
#include "story/quest.h"
#include "story/quest_manager.h"

namespace checker {

class Problems;

// A scene or an object template as the game's loader built it (detached: nothing of it runs).
struct ObjectFile {
    std::string file;          // relative to the content folder: "scenes/Bedroom.json"
    std::string resourcePath;  // "scenes/Bedroom", "Prefabs/Quiz"
    std::vector<std::unique_ptr<host::SceneObject>> roots;
};

struct DialogueEntry {
    std::shared_ptr<Dialogue> dialogue;
    std::string file;  // the dialogue file it came from
};

// Everything the content folder holds, loaded with the game's own loaders. The data assets are in
// the asset registry, where scenes and quests bind to them.
struct Content {
    std::string root;
    // Whether a loader refused a file (or the build list or the quest manager is missing): what is
    // checked beyond loading would then mostly repeat that.
    bool refused = false;
    std::vector<std::string> buildScenes;
    // What loaded: a file the loader refused is only among the problems.
    std::vector<ObjectFile> scenes;
    std::vector<ObjectFile> templates;
    std::unique_ptr<DialogueData> dialogueData;
    std::vector<DialogueEntry> dialogues;
    int pictureFiles = 0;
    // The one quest manager (nullptr when there is not exactly one) and every quest.
    QuestManager* questManager = nullptr;
    std::vector<Quest*> quests;
    std::map<std::string, std::string, std::less<>> assetFiles;  // asset name to its file
    AuthoredCalls calls;

    bool IsBuildScene(std::string_view name) const;
    const ObjectFile* FindTemplate(std::string_view resourcePath) const;
    // The first quest of the quest manager's list with that questName, which StartQuest finds.
    Quest* QuestNamed(std::string_view questName) const;
    bool HasDialogue(std::string_view quest, std::string_view id) const;
    // The file an asset was read from, relative to the content folder.
    std::string FileOf(const host::DataAsset& asset) const;
    // A file's name relative to the content folder.
    std::string Relative(const std::string& path) const;

    // visit(file, component) for every component of type T in the scenes, then the templates,
    // inactive objects included.
    template <class T, class F>
    void ForEach(F&& visit) const {
        for (const auto* files : {&scenes, &templates})
            for (const ObjectFile& file : *files)
                for (const auto& root : file.roots)
                    for (T* component : root->GetComponentsInChildren<T>(true)) visit(file, *component);
    }
};

// Loads the content folder; whatever a loader refuses or complains of is in `problems`.
std::unique_ptr<Content> LoadContent(const std::string& root, Problems& problems);

}  // namespace checker
