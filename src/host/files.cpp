/*
 * Does the host's file work on POSIX descriptors, with std::filesystem for folders, links and file
 * times. The writing helpers return 0 or an errno, which the public methods turn into a log line
 * and a false result through Failed. WriteAll and Replace fill a hidden temporary in the target's
 * own folder and rename it over the target, while WriteInPlace and Append open the target itself.
 * The data folder is one process-wide string, filled on first use, that DataPath builds its paths
 * on.
 */
#include "host/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "host/log.h"

namespace host {

namespace {

// Empty means that no folder is chosen yet; DataFolder then fills in the default.
std::string& ChosenFolder() {
    static std::string folder;
    return folder;
}

// Returns false in every case, so a caller can log and fail in one statement. The errno comes in
// as an argument because building the message could change the global one.
bool Failed(std::string_view what, const std::string& path, int error) {
    Log::Error(std::string(what) + path + " (" + std::strerror(error) + ")");
    return false;
}

void CreateFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("Could not create the data folder " + folder + " (" + error.message() + ")");
}

// Stops at one character so the root survives: "/a//" becomes "/a" and "//" becomes "/". An empty
// string stays empty, which SetDataFolder relies on to go back to the default.
std::string WithoutTrailingSlashes(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// An unset or empty HOME falls back to the password database, and a user without an entry there to
// the current folder.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : ".";
}

// "a.txt" gives ".", "/a.txt" gives "/" and "/d/a.txt" gives "/d".
std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Returns 0 or the errno of the failed call; goes on after short writes and interruptions.
int WriteFully(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        // An interrupted write passes both tests and the loop tries again with the same text.
        if (written < 0 && errno != EINTR) return errno;
        if (written > 0) text.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

// Sets the mode before any text goes in: mkostemp creates files as 0600 and the umask cuts down
// the mode given to open, so neither can be relied on for `mode`.
int WriteOut(int fd, std::string_view text, int mode, bool sync) {
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) return errno;
    if (int error = WriteFully(fd, text)) return error;
    return !sync || ::fsync(fd) == 0 ? 0 : errno;
}

// The rename is only on disk once the folder that holds the name is synced.
int SyncFolderOf(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // The errno is taken here because the close that follows may overwrite it.
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryRandom = 6;  // the XXXXXX of mkostemp

// ".<name>.tmp-XXXXXX", as WriteAll names its temporaries.
bool IsWriteTemporary(const std::string& name) {
    // The shortest match is a dot, one name character, the mark and the random part, 2 + 5 + 6 =
    // 13 characters. In ".a.tmp-Ab12Cd" the mark is then compared at 13 - 6 - 5 = 2. The random
    // characters themselves are not checked.
    if (name.size() < 2 + kTemporaryMark.size() + kTemporaryRandom || name[0] != '.') return false;
    return name.compare(name.size() - kTemporaryRandom - kTemporaryMark.size(), kTemporaryMark.size(),
                        kTemporaryMark) == 0;
}

constexpr std::string_view kCouldNotWrite = "Could not write the file ";

// Taken during static initialization and from the file clock, so it compares directly with
// last_write_time.
const std::filesystem::file_time_type kRunStarted = std::filesystem::file_time_type::clock::now();

}  // namespace

void Files::SetDataFolder(std::string folder) {
    ChosenFolder() = WithoutTrailingSlashes(std::move(folder));
    if (!ChosenFolder().empty()) CreateFolder(ChosenFolder());
}

const std::string& Files::DataFolder() {
    // The default always ends in "/orrin" and so is never empty, which means this runs once until
    // an empty folder is set again.
    if (ChosenFolder().empty()) SetDataFolder(DefaultDataFolder());
    return ChosenFolder();
}

std::string Files::DefaultDataFolder() {
    // The base directory spec ignores a relative XDG_DATA_HOME.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return WithoutTrailingSlashes(dataHome) + "/orrin";
    return HomeFolder() + "/.local/share/orrin";
}

std::string Files::DataPath(std::string_view name) { return DataFolder() + "/" + std::string(name); }

std::string Files::ProgramFolder() {
    std::error_code error;
    // On Linux this link names the running executable, whatever the current folder or the way it
    // was started.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.parent_path().string();
}

bool Files::Exists(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts, while folders, devices and
    // paths that cannot be examined do not.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> Files::ReadAll(const std::string& path) {
    constexpr std::string_view kCouldNotRead = "Could not read the file ";
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Failed(kCouldNotRead, path, errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[64 * 1024];
    ssize_t count = 0;
    while ((count = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (count > 0) text.append(buffer, static_cast<size_t>(count));
        if (count < 0 && errno != EINTR) break;
    }
    // The loop ends with `count` at 0 at the end of the file and below 0 only through the break,
    // so errno still belongs to the failed read. It is saved before close can change it.
    int error = count < 0 ? errno : 0;
    ::close(fd);
    if (error) {
        Failed(kCouldNotRead, path, error);
        return std::nullopt;
    }
    return text;
}

namespace {

// A temporary beside the file, renamed over it; synced first, and the folder after, when `durably`.
bool WriteByRename(const std::string& path, std::string_view text, int mode, bool durably) {
    // The temporary has to share the target's folder: rename cannot move a file across file
    // systems, and SyncFolderOf then covers the new name.
    std::string folder = FolderOf(path);
    std::string temp = folder + "/." + NameOf(path) + std::string(kTemporaryMark) + "XXXXXX";
    // mkostemp replaces the X characters inside `temp`, so from here on the string holds the real
    // name for rename and unlink.
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return Failed(kCouldNotWrite, path, errno);

    int error = WriteOut(fd, text, mode, durably);
    // close can report a write error that came late, so it counts as a failure too, but it does
    // not hide an earlier one.
    if (::close(fd) != 0 && !error) error = errno;
    // Reached with an error, this leaves the target untouched; only a complete temporary takes
    // over its name.
    if (!error && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error) {
        ::unlink(temp.c_str());
        return Failed(kCouldNotWrite, path, error);
    }
    if (!durably) return true;
    if (int syncError = SyncFolderOf(folder)) return Failed(kCouldNotWrite, path, syncError);
    return true;
}

}  // namespace

bool Files::WriteAll(const std::string& path, std::string_view text, int mode) {
    return WriteByRename(path, text, mode, true);
}

bool Files::Replace(const std::string& path, std::string_view text) {
    return WriteByRename(path, text, 0644, false);
}

bool Files::WriteInPlace(const std::string& path, std::string_view text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failed(kCouldNotWrite, path, errno);
    int error = WriteOut(fd, text, 0644, true);
    if (::close(fd) != 0 && !error) error = errno;
    return error ? Failed(kCouldNotWrite, path, error) : true;
}

bool Files::SyncFolder(const std::string& folder) {
    int error = SyncFolderOf(folder);
    return error ? Failed("Could not sync the folder ", folder, error) : true;
}

bool Files::OlderThanThisRun(const std::string& path) {
    std::error_code error;
    auto changed = std::filesystem::last_write_time(path, error);
    // A file whose time cannot be read counts as not older, so RemoveStaleTemporaries keeps it.
    return !error && changed < kRunStarted;
}

void Files::RemoveStaleTemporaries(const std::string& folder) {
    std::error_code error;
    // A folder that cannot be opened gives an empty iteration, so nothing is deleted and nothing
    // is logged.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string path = entry.path().string();
        // The age test spares temporaries changed since this process started, which a write may
        // still be using.
        if (IsWriteTemporary(entry.path().filename().string()) && Exists(path) && OlderThanThisRun(path))
            Delete(path);
    }
}

bool Files::Create(const std::string& path) { return WriteAll(path, ""); }

bool Files::Append(const std::string& path, std::string_view text) {
    constexpr std::string_view kCouldNotAppend = "Could not append to the file ";
    // O_APPEND puts each write at the current end of the file, even when another descriptor has
    // made it longer. Nothing is synced here.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Failed(kCouldNotAppend, path, errno);
    int error = WriteFully(fd, text);
    if (::close(fd) != 0 && !error) error = errno;
    return error ? Failed(kCouldNotAppend, path, error) : true;
}

bool Files::Delete(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    return Failed("Could not delete the file ", path, errno);
}

}  // namespace host
