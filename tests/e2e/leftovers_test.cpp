// What a kill in the middle of a write leaves in the data folder is gone at the next start.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "game_setup.h"
#include "host/files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(Leftovers, TemporariesOfAnEarlierRunAreRemovedAtTheStart) {
    testsupport::TempDir dir;
    const std::vector<std::string> stale = {".credentials.sealed.tmp-Ab12Cd",
                                            ".request-cache.json.tmp-x9Y8z7"};
    // Written in this run: a write may be under way.
    const std::vector<std::string> fresh = {".settings.tmp-Qw3Er4"};
    // Not temporaries at all.
    const std::vector<std::string> kept = {"notes.tmp-readme", "platform.sqlite3-wal"};
    for (const std::string& name : stale) {
        std::ofstream(dir.File(name)) << "half";
        fs::last_write_time(dir.File(name), fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    // Past the coarse clock of file times, so that these are plainly of this run.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (const std::string& name : fresh) std::ofstream(dir.File(name)) << "half";
    for (const std::string& name : kept) {
        std::ofstream(dir.File(name)) << "whole";
        fs::last_write_time(dir.File(name), fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    StartServices(dir.path());
    StopServices();
    host::Files::SetDataFolder("");
    for (const std::string& name : stale) EXPECT_FALSE(fs::exists(dir.File(name))) << name;
    for (const std::string& name : fresh) EXPECT_TRUE(fs::exists(dir.File(name))) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dir.File(name))) << name;
}

}  // namespace
