/*
 * Keeps the server's files on disk private and clears up after damage or a killed run. Folders and
 * database files are created if missing and then given their mode explicitly. A damaged database
 * is renamed together with its companions, and old temporaries are told from current ones by
 * comparing their change time with the start of this process.
 */
#include "platform_server/stored_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace platform_server::stored_files {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"-wal", "-shm"};
constexpr std::string_view kTemporaryEnd = ".tmp";

// No write of this run, cut short or not, can have left a file last changed before it.
const fs::file_time_type kRunStarted = fs::file_time_type::clock::now();

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

}  // namespace

bool PrivateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace, error);
    return !error;
}

bool PrivateDatabaseFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The mode given to open() counts only for a file it creates, so one that exists already is
    // narrowed here.
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    for (const char* companion : kCompanions)
        if (Exists(path + companion)) ::chmod((path + companion).c_str(), 0600);
    return ok;
}

std::string MoveAside(const std::string& path, long long now) {
    const std::string base = path + ".corrupt-" + std::to_string(now);
    std::string aside = base;
    // With now = 1700 the names tried are ".corrupt-1700", ".corrupt-1700-2", ".corrupt-1700-3"
    // and so on.
    for (int copy = 2; Exists(aside); ++copy) aside = base + "-" + std::to_string(copy);
    if (std::rename(path.c_str(), aside.c_str()) != 0) return "";
    for (const char* companion : kCompanions)
        if (Exists(path + companion)) std::rename((path + companion).c_str(), (aside + companion).c_str());
    return aside;
}

void RemoveStaleTemporaries(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::error_code stale;
        // The error test must come last: a failed last_write_time() returns the earliest time,
        // which would pass as stale.
        if (entry.is_regular_file(stale) && entry.path().filename().string().ends_with(kTemporaryEnd) &&
            entry.last_write_time(stale) < kRunStarted && !stale)
            fs::remove(entry.path(), stale);
    }
}

}  // namespace platform_server::stored_files
