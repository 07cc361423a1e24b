#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

// Plain text files, mostly in the persistent data folder. Paths are full paths; callers build them
// with DataPath. Every failure is logged with the path and reported through the result.
class Files {
  public:
    // The data folder is created (with its parents) when it is set, or on first use of the default.
    // An empty folder goes back to the default.
    static void SetDataFolder(std::string folder);
    static const std::string& DataFolder();
    // $XDG_DATA_HOME/orrin, else $HOME/.local/share/orrin.
    static std::string DefaultDataFolder();
    static std::string DataPath(std::string_view name);

    static bool Exists(const std::string& path);
    static std::optional<std::string> ReadAll(const std::string& path);
    // Readable by the owner alone, for keys and sealed secrets.
    static constexpr int kOwnerOnly = 0600;

    // Atomic: readers and crashes see either the previous file or the whole new text, never a mix.
    // On failure the previous file stays as it was.
    static bool WriteAll(const std::string& path, std::string_view text, int mode = 0644);
    // Makes the file empty, creating it when missing.
    static bool Create(const std::string& path);
    static bool Append(const std::string& path, std::string_view text);
    // A file that is already gone counts as deleted.
    static bool Delete(const std::string& path);
};

}  // namespace host
