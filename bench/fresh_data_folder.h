#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "game_setup.h"

// A fresh data folder with its settings, removed afterwards: every run plays a new device.
class FreshDataFolder {
  public:
    FreshDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orrin-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        StartServices(path_);
    }
    ~FreshDataFolder() {
        StopServices();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FreshDataFolder(const FreshDataFolder&) = delete;
    FreshDataFolder& operator=(const FreshDataFolder&) = delete;

  private:
    std::string path_;
};
