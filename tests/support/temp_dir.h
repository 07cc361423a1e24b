#pragma once

#include <string>
#include <string_view>

namespace testsupport {

// A fresh folder under /tmp, removed with everything in it when this goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

  private:
    std::string path_;
};

// Points the data folder and the stored settings (opened in it) at a fresh temporary folder while
// it lives; afterwards the settings are closed and the data folder is the default again.
class ScopedDataFolder {
  public:
    ScopedDataFolder();
    ~ScopedDataFolder();

    const std::string& path() const { return dir_.path(); }
    std::string File(std::string_view name) const { return dir_.File(name); }

  private:
    TempDir dir_;
};

}  // namespace testsupport
