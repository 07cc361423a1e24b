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
    // The folder of the running program, where its companions are installed; empty when the
    // system does not say.
    static std::string ProgramFolder();

    static bool Exists(const std::string& path);
    static std::optional<std::string> ReadAll(const std::string& path);
    // Readable by the owner alone, for keys and sealed secrets.
    static constexpr int kOwnerOnly = 0600;

    // Atomic: readers and crashes see either the previous file or the whole new text, never a mix.
    // On failure the previous file stays as it was.
    static bool WriteAll(const std::string& path, std::string_view text, int mode = 0644);
    // As WriteAll, but without waiting for the disk: a crash never leaves a mix, while a power cut
    // may bring the previous file back. For files rewritten often, inside a frame.
    static bool Replace(const std::string& path, std::string_view text);
    // Writes the whole text to the file itself (created or emptied first) and syncs it, without a
    // temporary: for files whose name is only trusted once a later step says so. The name is on
    // disk only after SyncFolder.
    static bool WriteInPlace(const std::string& path, std::string_view text);
    // Puts the folder's renames, creations and deletions on disk.
    static bool SyncFolder(const std::string& folder);
    // Whether the file was last changed before this process started: no write of this run, cut
    // short or not, can have left it.
    static bool OlderThanThisRun(const std::string& path);
    // Deletes the temporaries of WriteAll calls that a crash or kill cut short, in an earlier run.
    static void RemoveStaleTemporaries(const std::string& folder);
    // Makes the file empty, creating it when missing.
    static bool Create(const std::string& path);
    static bool Append(const std::string& path, std::string_view text);
    // A file that is already gone counts as deleted.
    static bool Delete(const std::string& path);
};

}  // namespace host
