#pragma once

namespace orrin::web {

// The data folder in the browser's IndexedDB (see library_orrin_storage.js): read back before the
// game starts, and each frame's changes sent as one transaction after the frame.
class Storage {
  public:
    static constexpr const char* kFolder = "/data";
    static constexpr const char* kFull = "Browser storage is full: this game's progress is no longer saved.";
    static constexpr const char* kFailed = "Browser storage failed: this game's progress is no longer saved.";

    // After each frame.
    static void Flush();
};

}  // namespace orrin::web
