/*
 * Maps resource paths to files below one root folder shared by the whole process, and reads text
 * from them. FindFile refuses a path that leaves the root and then tries the extensions in order;
 * the single-text functions are built on it, while LoadAllText walks a folder itself after the
 * same check. Nothing read is kept here, so each call sees the files as they are and a new root
 * applies from the next call.
 */
#include "host/resources.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <tuple>

#include "host/files.h"
#include "host/log.h"

namespace host {

namespace {

namespace fs = std::filesystem;

// Has to stay above kTextLookup, which copies from it: these globals are initialised from top to
// bottom.
const std::vector<std::string> kTextExtensions = {".json", ".txt"};
// A text resource may also be named with its extension.
const std::vector<std::string> kTextLookup = {kTextExtensions[0], kTextExtensions[1], ""};

std::string& RootFolder() {
    static std::string root = "content";
    return root;
}

// Compares whole steps, so "a/../b" is caught while "a..b/c" passes.
bool HasParentStep(std::string_view resourcePath) {
    while (!resourcePath.empty()) {
        size_t slash = std::min(resourcePath.find('/'), resourcePath.size());
        if (resourcePath.substr(0, slash) == "..") return true;
        // The last step has no slash after it; the limit keeps remove_prefix from going beyond the
        // end, which would be undefined.
        resourcePath.remove_prefix(std::min(slash + 1, resourcePath.size()));
    }
    return false;
}

bool StaysInsideRoot(std::string_view resourcePath) {
    if (!resourcePath.starts_with('/') && !HasParentStep(resourcePath)) return true;
    Log::Warning("Resource path leaves the content folder: " + std::string(resourcePath));
    return false;
}

struct FoundFile {
    std::string resourcePath;
    std::string extension;
    fs::path file;
};

std::vector<FoundFile> FindTextFiles(const fs::path& folder) {
    std::vector<FoundFile> found;
    std::error_code error;
    // With a missing folder the error is set at once, the body never runs and the list stays
    // empty.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string extension = entry->path().extension().string();
        if (!entry->is_regular_file(error) ||
            std::find(kTextExtensions.begin(), kTextExtensions.end(), extension) == kTextExtensions.end())
            continue;
        // Relative to the root rather than the searched folder, so the result can be given back to
        // LoadText: "content/Json/Bedroom.json" becomes "Json/Bedroom".
        fs::path relative = entry->path().lexically_relative(Resources::Root());
        found.push_back(
            {(relative.parent_path() / relative.stem()).generic_string(), extension, entry->path()});
    }
    // Directory order is unspecified, so sorting makes the result repeatable. Files differing in
    // extension alone are both kept, ".json" before ".txt".
    std::sort(found.begin(), found.end(), [](const FoundFile& a, const FoundFile& b) {
        return std::tie(a.resourcePath, a.extension) < std::tie(b.resourcePath, b.extension);
    });
    return found;
}

}  // namespace

// FindFile adds its own slash, so "content//" is stored as "content"; a lone "/" is left as it is.
void Resources::SetRoot(std::string root) {
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    RootFolder() = std::move(root);
}

// The reference shows later SetRoot calls, so copy the string to hold on to a root.
const std::string& Resources::Root() { return RootFolder(); }

std::optional<std::string> Resources::FindFile(std::string_view resourcePath,
                                               const std::vector<std::string>& extensions) {
    if (!StaysInsideRoot(resourcePath)) return std::nullopt;
    for (const std::string& extension : extensions) {
        std::string file = Root() + "/" + std::string(resourcePath) + extension;
        if (Files::Exists(file)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
    std::optional<std::string> file = FindTextFile(resourcePath);
    return file ? Files::ReadAll(*file) : std::nullopt;
}

std::optional<std::string> Resources::FindTextFile(std::string_view resourcePath) {
    return FindFile(resourcePath, kTextLookup);
}

std::vector<TextResource> Resources::LoadAllText(std::string_view folder) {
    if (!StaysInsideRoot(folder)) return {};
    std::vector<TextResource> resources;
    for (const FoundFile& found : FindTextFiles(fs::path(Root()) / folder)) {
        std::optional<std::string> text = Files::ReadAll(found.file.string());
        // A file that cannot be read is left out and the others are still returned.
        if (text) resources.push_back({found.resourcePath, found.file.stem().string(), std::move(*text)});
    }
    return resources;
}

}  // namespace host
