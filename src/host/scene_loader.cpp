/*
 * Turns scene and template JSON into detached object trees. Both readers name the file through a
 * Source, parse it with ReadDocument, build with a fresh SceneBuilder, and log any build problem
 * under the Source's label. Scenes are parsed on each call, while parsed templates stay in one
 * shared map until ClearTemplateCache. Instantiate then attaches a template's tree.
 */
#include "host/scene_loader.h"

#include <string>
#include <unordered_map>

#include "host/engine.h"
#include "host/files.h"
#include "host/json.h"
#include "host/log.h"
#include "host/resources.h"
#include "host/scene_builder.h"

namespace host {

namespace {

constexpr std::string_view kSceneFolder = "scenes/";
const std::vector<std::string> kJson = {".json"};

// `Scene "Bedroom" (content/scenes/Bedroom.json)`: how error lines name the file they are about.
struct Source {
    std::string resourcePath;
    std::string file;
    std::string label;

    // resourcePath is declared before file, so it is already set when file is built from it:
    // "scenes/Bedroom" becomes the content root plus "/scenes/Bedroom.json".
    Source(std::string_view kind, std::string_view name, std::string path)
        : resourcePath(std::move(path)), file(Resources::Root() + "/" + resourcePath + kJson[0]) {
        label = std::string(kind) + " \"" + std::string(name) + "\" (" + file + ")";
    }

    void Error(std::string_view problem) const { Log::Error(label + ": " + std::string(problem)); }
};

std::optional<Json> ReadDocument(const Source& source) {
    // Through Resources, which refuses a path that leaves the content folder.
    if (!Resources::FindFile(source.resourcePath, kJson)) {
        source.Error("no such file");
        return std::nullopt;
    }
    std::optional<std::string> text = Files::ReadAll(source.file);
    if (!text) return std::nullopt;  // Files has said why
    std::string parseError;
    std::optional<Json> document = ParseJson(*text, &parseError);
    if (!document) source.Error("not JSON: " + parseError);
    return document;
}

std::unordered_map<std::string, Json>& Templates() {
    static std::unordered_map<std::string, Json> templates;
    return templates;
}

}  // namespace

std::optional<std::vector<std::unique_ptr<SceneObject>>> SceneLoader::ReadScene(std::string_view name) {
    const Source source("Scene", name, std::string(kSceneFolder) + std::string(name));
    std::optional<Json> document = ReadDocument(source);
    if (!document) return std::nullopt;
    const Json& objects = Member(*document, "objects");
    // The size test refuses members beside "objects", so a stray or misspelled one is reported
    // rather than ignored.
    if (!document->is_object() || document->size() != 1 || !objects.is_array()) {
        source.Error(R"(expected {"objects": [...]})");
        return std::nullopt;
    }
    // The builder holds pointers into the JSON until fields are read, so the document must outlive
    // Build.
    SceneBuilder builder;
    if (!builder.Build(objects.get_ref<const Json::array_t&>())) {
        source.Error(builder.error());
        return std::nullopt;
    }
    return builder.TakeRoots();
}

std::unique_ptr<SceneObject> SceneLoader::ReadTemplate(std::string_view resourcePath) {
    const Source source("Template", resourcePath, std::string(resourcePath));
    // The key includes the content root, so equal resource paths under different roots stay apart.
    auto cached = Templates().find(source.file);
    if (cached == Templates().end()) {
        std::optional<Json> document = ReadDocument(source);
        if (!document) return nullptr;
        // The document is kept even if Build then fails, so an edited file is read again only
        // after ClearTemplateCache.
        cached = Templates().emplace(source.file, std::move(*document)).first;
    }
    SceneBuilder builder;
    // The whole document is the single root, so a successful build has a front() to take.
    if (!builder.Build(std::span(&cached->second, 1))) {
        source.Error(builder.error());
        return nullptr;
    }
    return std::move(builder.TakeRoots().front());
}

void SceneLoader::ClearTemplateCache() { Templates().clear(); }

SceneObject* Instantiate(std::string_view resourcePath, SceneObject* parent) {
    std::unique_ptr<SceneObject> root = SceneLoader::ReadTemplate(resourcePath);
    if (!root) return nullptr;
    if (parent) return parent->AddChild(std::move(root));
    return Engine::Current().ActiveScene().Add(std::move(root));
}

}  // namespace host
