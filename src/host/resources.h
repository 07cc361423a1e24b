#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct TextResource {
    std::string path;  // the resource path, without extension
    std::string name;  // the file name, without extension
    std::string text;

    bool operator==(const TextResource&) const = default;
};

// Authored files under the content folder, named by resource paths: relative, '/'-separated and
// without extension ("Json/Bedroom", "Images/CharacterStates/happy", "Prefabs/Quiz"). A path that
// would leave the content folder is refused with a warning.
class Resources {
  public:
    static void SetRoot(std::string root);
    static const std::string& Root();

    // The first existing file among the resource path with each extension appended, in order
    // (an empty extension is the path as it is).
    static std::optional<std::string> FindFile(std::string_view resourcePath,
                                               const std::vector<std::string>& extensions);
    // Tries ".json", ".txt", then the path as it is.
    static std::optional<std::string> LoadText(std::string_view resourcePath);
    // The file LoadText reads.
    static std::optional<std::string> FindTextFile(std::string_view resourcePath);
    // Every ".json" and ".txt" file in the folder and below, sorted by resource path.
    static std::vector<TextResource> LoadAllText(std::string_view folder);
};

}  // namespace host
