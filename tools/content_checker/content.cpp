/*
 * Loads a content folder into one Content by running the host's own loaders, with what they log
 * captured as problems. The steps run in a fixed order: the build list gives the names of the
 * scenes to read, and the assets go into the registry before the scenes and templates that bind to
 * them. A step that is refused sets `refused` and the later steps still run, so one pass gathers
 * problems from the whole folder. The lookups in the second half answer from the filled Content
 * without loading more.
 */
#include "content_checker/content.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "content_checker/data_formats.h"
#include "content_checker/problems.h"
#include "host/asset_registry.h"
#include "host/device/audio_clip.h"
#include "host/files.h"
#include "host/render/animation_clip.h"
#include "host/render/picture.h"
#include "host/resources.h"
#include "host/scene_loader.h"
#include "host/scene_manager.h"

namespace checker {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBuildList = "build.json";
constexpr std::string_view kAssets = "assets";
constexpr std::string_view kScenes = "scenes";
constexpr std::string_view kTemplates = "Prefabs";
constexpr std::string_view kDialogues = "Json";
constexpr std::string_view kPictures = "Images";
constexpr std::string_view kJson = ".json";

// Every file below `folder` with one of the extensions, in sorted order.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::initializer_list<std::string_view> extensions) {
    // The error_code overloads keep a missing folder from throwing: the loop ends at once and the
    // list is empty.
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && std::find(extensions.begin(), extensions.end(),
                                                    it->path().extension().string()) != extensions.end())
            files.push_back(it->path());
    // Directory order is unspecified, so sorting keeps the order of problems the same between
    // runs, and with it the choice of which of two same-named assets counts as the first.
    std::sort(files.begin(), files.end());
    return files;
}

// The resource path of a file: relative to the content folder, without its extension.
std::string ResourcePath(const Content& content, const fs::path& file) {
    // Without an argument, replace_extension drops the extension, and it changes the path in
    // place, hence the copy. "Prefabs/Quiz.json" below the root gives "Prefabs/Quiz", the form
    // that ReadTemplate takes and FindTemplate compares.
    return content.Relative(fs::path(file).replace_extension().string());
}

void ReadBuildList(Content& content, Problems& problems) {
    const bool read = problems.Capture(kBuildList, [&] {
        for (int i = 0; i < host::SceneManager::sceneCountInBuildSettings(); ++i)
            content.buildScenes.push_back(host::SceneManager::GetSceneNameByBuildIndex(i));
    });
    // Scene names that were read are enough to go on with, even if something was logged; only an
    // empty list refuses the content.
    if (!content.buildScenes.empty()) return;
    // Added only after a quiet read, because otherwise the captured log lines already stand for
    // the failure.
    if (read) problems.Add(kBuildList, "no scenes to play");
    content.refused = true;
}

// Each asset's file by its name, for naming the file a problem is in.
void IndexAssetFiles(Content& content, Problems& problems) {
    for (const fs::path& path : FilesUnder(fs::path(content.root) / kAssets, {kJson})) {
        const std::string file = content.Relative(path.string());
        auto text = host::Files::ReadAll(path.string());
        auto node = text ? host::ParseJson(*text) : std::nullopt;
        // Unreadable text, broken JSON and a missing name all end up as the empty name, which the
        // next line skips.
        const std::string name = node ? host::MemberOr(*node, "name", "") : "";
        if (name.empty()) continue;  // the asset loader has said why
        // emplace keeps the entry that is there: if "a.json" and "b.json" both hold the name
        // "Key", the problem goes to "b.json" and "Key" still leads to "a.json".
        auto [known, added] = content.assetFiles.emplace(name, file);
        if (!added)
            problems.Add(file, "asset name \"" + name + "\" is also the name of " + known->second +
                                   "; references by name find that one");
    }
}

void LoadAssets(Content& content, Problems& problems) {
    // `|=` keeps a refusal from an earlier step, and since it does not short-circuit, the folder
    // is loaded even after one.
    content.refused |= !problems.Capture(
        kAssets, [&] { host::AssetRegistry::Instance().LoadFolder(fs::path(content.root) / kAssets); });
    IndexAssetFiles(content, problems);
    std::vector<QuestManager*> managers = host::AssetRegistry::Instance().FindAll<QuestManager>();
    // With no manager or several, questManager stays null, and QuestNamed then finds no quest at
    // all.
    if (managers.size() == 1) {
        content.questManager = managers.front();
    } else {
        problems.Add(kAssets,
                     std::to_string(managers.size()) + " QuestManager assets; the game has exactly one");
        content.refused = true;
    }
    // Takes the Quest assets whether or not the manager lists them, so that CheckQuestManager can
    // compare the two.
    content.quests = host::AssetRegistry::Instance().FindAll<Quest>();
}

// Reads the file with a fresh picture, sound and clip cache, so every file reports what it lacks.
template <class Read>
void LoadObjectFile(Content& content, Problems& problems, std::vector<ObjectFile>& into, std::string file,
                    std::string resourcePath, Read read) {
    host::ClearPictureCache();
    host::AudioClip::ClearCache();
    host::AnimationClip::ClearCache();
    ObjectFile loaded{std::move(file), std::move(resourcePath), {}};
    bool ok = false;
    // Capture's result is not used here. `read` alone decides whether the file is kept, so one
    // that logs warnings but still gives its objects stays in, with the warnings as problems.
    problems.Capture(loaded.file, [&] { ok = read(loaded); });
    if (!ok) {
        content.refused = true;
        return;
    }
    // The raw JSON is scanned besides the built objects, and CheckSendEvent later asks `calls`
    // what it gathered. Only files that loaded get this far, and the scan has to come before
    // `loaded` is moved away.
    const std::string path = content.root + "/" + loaded.file;
    if (auto document = host::ParseJson(host::Files::ReadAll(path).value_or("")))
        content.calls.Scan(*document, loaded.file);
    into.push_back(std::move(loaded));
}

void LoadScenes(Content& content, Problems& problems) {
    for (const std::string& name : content.buildScenes) {
        // For the build scene "Bedroom" this gives "scenes/Bedroom", and the next line
        // "scenes/Bedroom.json".
        const std::string resourcePath = std::string(kScenes) + "/" + name;
        const std::string file = resourcePath + std::string(kJson);
        if (!host::Files::Exists(content.root + "/" + file)) {
            // Reported against the build list, the file that names the scene, as there is no scene
            // file to blame.
            problems.Add(kBuildList, "scene \"" + name + "\" has no file " + file);
            content.refused = true;
            continue;
        }
        LoadObjectFile(content, problems, content.scenes, file, resourcePath, [&](ObjectFile& loaded) {
            auto roots = host::SceneLoader::ReadScene(name);
            if (!roots) return false;
            loaded.roots = std::move(*roots);
            return true;
        });
    }
}

void LoadTemplates(Content& content, Problems& problems) {
    for (const fs::path& path : FilesUnder(fs::path(content.root) / kTemplates, {kJson})) {
        const std::string resourcePath = ResourcePath(content, path);
        LoadObjectFile(content, problems, content.templates, content.Relative(path.string()), resourcePath,
                       [&](ObjectFile& loaded) {
                           auto root = host::SceneLoader::ReadTemplate(resourcePath);
                           if (!root) return false;
                           // A template has a single root, but it is stored in the same list as a
                           // scene's roots so that Content::ForEach walks both alike.
                           loaded.roots.push_back(std::move(root));
                           return true;
                       });
    }
}

// The dialogues of one file are the elements of its "objects" that have "lines", in order: the
// records the dialogue data read from it.
size_t DialoguesIn(const host::TextResource& file) {
    auto root = host::ParseJson(file.text);
    if (!root) return 0;
    const host::Json& objects = host::Member(*root, "objects");
    if (!objects.is_array()) return 0;
    // Counts by type, not by length: of three objects with "lines" as [], as a filled array and
    // absent, two count. The count must agree with what LoadData makes records of, or
    // LoadDialogues pairs later records with the wrong file.
    return static_cast<size_t>(std::count_if(objects.begin(), objects.end(), [](const host::Json& object) {
        return host::Member(object, "lines").is_array();
    }));
}

void LoadDialogues(Content& content, Problems& problems) {
    content.dialogueData = std::make_unique<DialogueData>();
    content.refused |= !problems.Capture(kDialogues, [&] { content.dialogueData->LoadData(); });
    // The records form one flat list without file names, so the file is found by counting through
    // the files in order. If the first file holds 2 dialogues and the second 3, records 0 and 1 go
    // to the first and 2 to 4 to the second.
    const auto& records = content.dialogueData->dialogues;
    size_t next = 0;
    for (const host::TextResource& resource : content.dialogueData->dialoguesFiles) {
        // The resource path carries no extension, so the real file is looked up for the problem
        // lines; the bare path stands in when neither extension is found.
        auto found = host::Resources::FindFile(resource.path, {".json", ".txt"});
        const std::string file = found ? content.Relative(*found) : resource.path;
        // The test on `next` stops the pairing when the files count more dialogues than there are
        // records.
        for (size_t n = DialoguesIn(resource); n > 0 && next < records.size(); --n)
            content.dialogues.push_back({records[next++], file});
    }
}

}  // namespace

bool Content::IsBuildScene(std::string_view name) const {
    return std::find(buildScenes.begin(), buildScenes.end(), name) != buildScenes.end();
}

const ObjectFile* Content::FindTemplate(std::string_view resourcePath) const {
    // The result points into `templates`, so it holds only until that vector changes. A template
    // that was refused is not found.
    for (const ObjectFile& file : templates)
        if (file.resourcePath == resourcePath) return &file;
    return nullptr;
}

Quest* Content::QuestNamed(std::string_view questName) const {
    // Goes through the manager's list and not `quests`, so a quest that loaded but is not listed
    // gives nullptr.
    if (!questManager) return nullptr;
    for (const QuestContainer& container : questManager->quests)
        if (container.quest && container.quest->questName == questName) return container.quest.get();
    return nullptr;
}

bool Content::HasDialogue(std::string_view quest, std::string_view id) const {
    return std::any_of(dialogues.begin(), dialogues.end(), [&](const DialogueEntry& entry) {
        return entry.dialogue->questName == quest && entry.dialogue->id == id;
    });
}

std::string Content::FileOf(const host::DataAsset& asset) const {
    // The lookup is by name, so of two assets sharing one it gives the file indexed first. An
    // asset without an entry is placed in the assets folder as a whole.
    auto found = assetFiles.find(asset.name());
    return found == assetFiles.end() ? std::string(kAssets) : found->second;
}

std::string Content::Relative(const std::string& path) const {
    // Works on the text of the paths alone, so `root` must be written the same way as the start of
    // `path`. With root "/game/content", "/game/content/scenes/Bedroom.json" gives
    // "scenes/Bedroom.json", with forward slashes on any platform.
    return fs::path(path).lexically_relative(root).generic_string();
}

std::unique_ptr<Content> LoadContent(const std::string& root, Problems& problems) {
    auto content = std::make_unique<Content>();
    content->root = root;
    ReadBuildList(*content, problems);
    // Before the assets, whose dialogue data reads the same files: their faults are named there.
    LoadDialogues(*content, problems);
    LoadAssets(*content, problems);
    LoadScenes(*content, problems);
    LoadTemplates(*content, problems);
    // Pictures are only counted, for the summary line; a missing folder counts as 0.
    content->pictureFiles = static_cast<int>(FilesUnder(fs::path(root) / kPictures, {".png", ".svg"}).size());
    return content;
}

}  // namespace checker
