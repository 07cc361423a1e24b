/*
 * Gives tests a throwaway folder and, on top of it, a data folder with its own settings.
 */
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "host/files.h"
#include "host/settings.h"

namespace testsupport {

TempDir::TempDir() {
    std::string pattern = "/tmp/orrin-test-XXXXXX";
    // mkdtemp fills in the Xs in place; on failure path_ stays empty and the destructor removes
    // nothing.
    if (::mkdtemp(pattern.data())) {
        path_ = pattern;
    } else {
        ADD_FAILURE() << "mkdtemp failed: " << std::strerror(errno);
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

ScopedDataFolder::ScopedDataFolder() {
    host::Files::SetDataFolder(dir_.path());
    host::Settings::OpenInDataFolder();
}

ScopedDataFolder::~ScopedDataFolder() {
    // Settings close while their folder still exists, since dir_ is destroyed after this body.
    host::Settings::Close();
    host::Files::SetDataFolder("");
}

}  // namespace testsupport
