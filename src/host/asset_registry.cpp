/*
 * Turns a folder of JSON files into live data assets and keeps them, findable by name or id, until
 * they are unloaded. LoadFolder works in three passes over the batch: create and register each
 * asset from its file's header, read the fields, then enable. A bad file is logged and skipped
 * without stopping the rest. The assets sit in entries_, and indexById_ holds positions in that
 * vector, so the two must change together.
 */
#include "host/asset_registry.h"

#include <algorithm>
#include <system_error>

#include "host/files.h"
#include "host/log.h"

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSkipped = "Skipped ";
constexpr std::string_view kRead = "Read ";
constexpr std::string_view kProblems = " with problems: ";
constexpr std::string_view kNoFolder = "No asset folder at ";
constexpr std::string_view kUnlisted = "Could not list every asset file under ";

// Every *.json below `folder`, sorted so that a load does not depend on the file system's order.
std::vector<fs::path> AssetFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    fs::recursive_directory_iterator it(folder, error), end;
    // A failed step ends the walk; the files found before it are still returned.
    for (; !error && it != end; it.increment(error))
        if (it->path().extension() == ".json" && it->is_regular_file(error)) files.push_back(it->path());
    if (error) Log::Error(std::string(kUnlisted) + folder.string() + ": " + error.message());
    std::sort(files.begin(), files.end());
    return files;
}

// Why an asset file's header cannot be used, or "" when it can.
std::string HeaderProblem(const Json& file, bool knownType) {
    if (!file.is_object()) return "expected an object";
    if (!Member(file, "type").is_string()) return R"(no "type")";
    if (!knownType) return "unknown type \"" + Member(file, "type").get<std::string>() + "\"";
    if (MemberOr(file, "name", "").empty()) return R"(no "name")";
    if (MemberOr(file, "instanceID", 0) == 0) return R"(no "instanceID" (a non-zero 32-bit integer))";
    const Json& fields = Member(file, "fields");
    if (!fields.is_null() && !fields.is_object()) return R"("fields" is not an object)";
    return "";
}

}  // namespace

AssetRegistry& AssetRegistry::Instance() {
    // Never deleted, so assets still loaded when the program exits get no OnDisable from here.
    static AssetRegistry* instance = new AssetRegistry;
    return *instance;
}

AssetRegistry::~AssetRegistry() { UnloadAll(); }

// Returns how many assets were registered, counting those whose fields had problems: these are
// logged but stay in the registry and are enabled like the rest.
int AssetRegistry::LoadFolder(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        Log::Error(std::string(kNoFolder) + folder.string());
        return 0;
    }
    std::vector<Pending> loaded;
    for (const fs::path& file : AssetFiles(folder))
        if (auto pending = CreateFromFile(file)) loaded.push_back(std::move(*pending));
    // All of the load exists before any of it reads its fields, so references bind in any order.
    for (Pending& pending : loaded) {
        JsonReader reader(*this);
        if (!pending.asset->ReadFields(pending.fields, reader))
            Log::Error(std::string(kRead) + pending.label + std::string(kProblems) + reader.Message());
    }
    // A pass of its own, so an asset being enabled can rely on the others having read their
    // fields.
    for (Pending& pending : loaded) pending.asset->OnEnable();
    return static_cast<int>(loaded.size());
}

std::optional<AssetRegistry::Pending> AssetRegistry::CreateFromFile(const fs::path& file) {
    std::string label = "asset file " + file.string();
    auto text = Files::ReadAll(file.string());
    if (!text) return std::nullopt;  // Files has logged why
    std::string parseError;
    auto node = ParseJson(*text, &parseError);
    if (!node) {
        Log::Error(std::string(kSkipped) + label + ": not JSON: " + parseError);
        return std::nullopt;
    }
    // An absent type finds no factory, which HeaderProblem reports; past that check the iterator
    // can be dereferenced.
    auto factory = factories_.find(MemberOr(*node, "type", ""));
    std::string problem = HeaderProblem(*node, factory != factories_.end());
    if (!problem.empty()) {
        Log::Error(std::string(kSkipped) + label + ": " + problem);
        return std::nullopt;
    }
    std::unique_ptr<DataAsset> asset = factory->second();
    asset->SetName(MemberOr(*node, "name", ""));
    asset->SetInstanceID(MemberOr(*node, "instanceID", 0));
    DataAsset* created = asset.get();
    if (!Adopt(std::move(asset), label)) return std::nullopt;
    const Json& fields = Member(*node, "fields");
    // The fields are copied because the parsed document ends with this function; null ones become
    // an empty object.
    return Pending{created, fields.is_null() ? Json::object() : fields, std::move(label)};
}

bool AssetRegistry::Adopt(std::unique_ptr<DataAsset> asset, std::string label) {
    int id = asset->instanceID();
    std::string refused;
    if (id == 0) refused = "instanceID 0 stands for no asset";
    // LoadFolder brings files in sorted order, so of two with the same id the earlier path keeps
    // it.
    if (auto taken = indexById_.find(id); taken != indexById_.end())
        refused = "instanceID " + std::to_string(id) + " is already used by " + entries_[taken->second].label;
    if (!refused.empty()) {
        Log::Error(std::string(kSkipped) + label + ": " + refused);
        return false;
    }
    // Must come before the push: the current size is the position the new entry will get, 3 when
    // three are held.
    indexById_.emplace(id, entries_.size());
    entries_.push_back({std::move(asset), std::move(label)});
    return true;
}

DataAsset* AssetRegistry::Find(std::string_view name) const { return Find<DataAsset>(name); }

DataAsset* AssetRegistry::FindById(int instanceID) const {
    auto found = indexById_.find(instanceID);
    return found == indexById_.end() ? nullptr : entries_[found->second].asset.get();
}

// Every asset is told first and destroyed afterwards, so the others still exist during an
// OnDisable. The factories stay, so a folder can be loaded again.
void AssetRegistry::UnloadAll() {
    for (Entry& entry : entries_) entry.asset->OnDisable();
    entries_.clear();
    indexById_.clear();
}

}  // namespace host
