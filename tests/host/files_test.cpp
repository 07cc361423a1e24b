/*
 * Exercises Files on real temporary folders: replacing whole files, the log text of failures, and
 * the choice of the data folder. Failures are forced through the operating system, by a lowered
 * file size limit that stops a write part way and by killing a child process while it writes. The
 * limit, the environment and the data folder belong to the whole process, so guards and closing
 * calls put them back for later tests.
 */
#include "host/files.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using host::Files;
using host::LogLevel;

// Sorted because directory_iterator promises no order. Every entry is listed, so a temporary file
// left behind shows up in the comparisons.
std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Lowers the file size limit for a while, so that the next write fails half way with EFBIG.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        // Only the soft limit is lowered; the hard limit stays, which lets an ordinary user raise
        // the soft one again in the destructor.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
        // By default SIGXFSZ ends the process. Ignoring it turns the oversized write into an error
        // that Files can report.
        savedHandler_ = signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        // The limit goes back before the signal handler, so there is no moment with a low limit
        // and a deadly signal.
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, savedHandler_);
    }

  private:
    rlimit saved_{};
    sighandler_t savedHandler_;
};

// Sets or clears an environment variable while it lives.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string because a later setenv may invalidate the pointer. The name is kept
        // as a bare pointer and must outlive the guard.
        if (const char* old = getenv(name)) saved_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { saved_ ? setenv(name_, saved_->c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> saved_;
};

// Waits for count one-byte reports on fd, ten seconds at most for each.
void AwaitReports(int fd, int count) {
    pollfd ready{fd, POLLIN, 0};
    char report;
    // Also gives up when the pipe ends because the writer has died. The caller is not told; it
    // finds out from the exit status of the child.
    for (int i = 0; i < count; ++i)
        if (poll(&ready, 1, 10'000) != 1 || read(fd, &report, 1) != 1) return;
}

class FilesTest : public ::testing::Test {
  protected:
    testsupport::LogCapture log;
    testsupport::TempDir dir;
};

// WriteAll and Replace differ only in waiting for the disk.
using Writer = bool (*)(const std::string&, std::string_view);
// A lambda without captures converts to a plain function pointer, so both functions fit one array
// and the tests can loop over them.
const Writer kWriters[] = {
    [](const std::string& path, std::string_view text) { return Files::WriteAll(path, text); },
    &Files::Replace};

TEST_F(FilesTest, WriteAllReplacesTheWholeFileAndLeavesNothingElse) {
    const std::string path = dir.File("save_gameData");
    for (Writer write : kWriters) {
        ASSERT_TRUE(write(path, "a much longer first version"));
        // Shorter than the first text on purpose: overwriting in place without cutting the file
        // would leave the old tail behind.
        ASSERT_TRUE(write(path, "short"));

        EXPECT_EQ(Files::ReadAll(path), "short");
        EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"save_gameData"});
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FilesTest, CreateAppendExistsAndDeleteWorkOnOneFile) {
    const std::string path = dir.File("request-cache.json");
    EXPECT_FALSE(Files::Exists(path));

    ASSERT_TRUE(Files::Append(path, "one\n"));
    ASSERT_TRUE(Files::Append(path, "two\n"));
    EXPECT_EQ(Files::ReadAll(path), "one\ntwo\n");

    // The file already exists here, and Create empties it.
    ASSERT_TRUE(Files::Create(path));
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::ReadAll(path), "");

    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_TRUE(Files::Delete(path)) << "a file that is already gone counts as deleted";
    EXPECT_FALSE(Files::Exists(dir.path())) << "a folder is not a file";
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FilesTest, FailuresAreLoggedWithThePathAndTheReason) {
    const std::string missing = dir.File("missing/file");
    const std::string folder = dir.File("folder");
    // The inner folder keeps this one from being empty, so a call that can remove empty folders
    // would not succeed on it either.
    std::filesystem::create_directories(folder + "/inside");
    struct Case {
        std::function<bool()> operation;
        std::string error;
    };
    const Case cases[] = {
        {[&] { return Files::ReadAll(missing).has_value(); },
         "Could not read the file " + missing + " (No such file or directory)"},
        {[&] { return Files::WriteAll(missing, "x"); },
         "Could not write the file " + missing + " (No such file or directory)"},
        {[&] { return Files::Append(missing, "x"); },
         "Could not append to the file " + missing + " (No such file or directory)"},
        {[&] { return Files::WriteAll(folder, "x"); },
         "Could not write the file " + folder + " (Is a directory)"},
        {[&] { return Files::Delete(folder); }, "Could not delete the file " + folder + " (Is a directory)"},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_FALSE(c.operation());
        EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{c.error});
    }
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"folder"}) << "no temporary file is left";
}

TEST_F(FilesTest, WriteAllThatFailsHalfWayKeepsThePreviousFile) {
    const std::string path = dir.File("save_objectStates");
    ASSERT_TRUE(Files::WriteAll(path, "previous"));
    for (Writer write : kWriters) {
        log.Clear();
        {
            // 4096 bytes against a limit of 1024, so the write can start but not finish. The block
            // ends the limit before the checks run.
            FileSizeLimit limit(1024);
            EXPECT_FALSE(write(path, std::string(4096, 'x')));
        }
        // The old text can only survive if the new text is written elsewhere and takes the file's
        // place once complete.
        EXPECT_EQ(Files::ReadAll(path), "previous");
        EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"save_objectStates"});
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not write the file " + path + " (File too large)"));
    }
}

// The child rewrites the file over and over, alternating two large versions, and reports each
// finished write on a pipe. It is killed at a different moment of a later write in each round.
TEST_F(FilesTest, WriteAllKilledMidWayLeavesOneWholeVersion) {
    const std::string path = dir.File("save_questManager");
    // The versions differ in letter and in length, 6 MiB against 5 MiB and three bytes, so a cut
    // or mixed file equals neither. Their size makes each write last long enough to be
    // interrupted.
    const std::string versions[2] = {std::string(6 << 20, 'a'), std::string(5 << 20, 'b') + "end"};
    ASSERT_TRUE(Files::WriteAll(path, versions[0]));

    for (int round = 0; round < 4; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(reports[0]);
            for (int i = 0; i < 500; ++i) {
                // Starts with versions[1], since versions[0] is already on disk, and then
                // alternates.
                if (!Files::WriteAll(path, versions[(i + 1) % 2])) _exit(1);
                if (write(reports[1], "w", 1) != 1) _exit(1);
            }
            // _exit skips the destructors and exit handlers of the copied test process, so the
            // child does not run the parent's cleanup.
            _exit(0);
        }
        // The parent must close its copy of the write end, or reading would never see the end of
        // the pipe after the child dies.
        close(reports[1]);
        AwaitReports(reports[0], 2);
        // Waits 1, 4, 7 and 10 milliseconds in the four rounds, counted after two finished writes.
        usleep(static_cast<useconds_t>(1000 + 3000 * round));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        close(reports[0]);

        // A child that failed or finished all its writes was not interrupted, and the round would
        // prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended before the kill";
        std::optional<std::string> text = Files::ReadAll(path);
        ASSERT_TRUE(text.has_value());
        EXPECT_TRUE(*text == versions[0] || *text == versions[1])
            << "round " << round << ": a torn file of " << text->size() << " bytes";
    }
}

TEST(FilesDataFolderTest, SettingAFolderCreatesItAndDataPathsLiveInIt) {
    testsupport::TempDir dir;
    // Both levels are missing and get created; the slash at the end is dropped from the stored
    // folder.
    Files::SetDataFolder(dir.File("a/b/"));

    EXPECT_TRUE(std::filesystem::is_directory(dir.File("a/b")));
    EXPECT_EQ(Files::DataFolder(), dir.File("a/b"));
    EXPECT_EQ(Files::DataPath("settings.sqlite3"), dir.File("a/b/settings.sqlite3"));
    // The folder is a process-wide setting and would otherwise still point into dir after that is
    // gone.
    Files::SetDataFolder("");
}

TEST(FilesDataFolderTest, TheDefaultFolderFollowsTheEnvironmentAndIsCreatedOnFirstUse) {
    struct Case {
        const char* dataHome;
        std::string folder;
    };
    // A slash at the end is not doubled, and a relative path is ignored in favour of the folder
    // under HOME, just like an unset variable.
    const Case cases[] = {
        {"/x/data/", "/x/data/orrin"},
        {nullptr, "/home/ana/.local/share/orrin"},
        {"relative/data", "/home/ana/.local/share/orrin"},
    };
    ScopedEnv home("HOME", "/home/ana");
    for (const Case& c : cases) {
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(Files::DefaultDataFolder(), c.folder) << (c.dataHome ? c.dataHome : "unset");
    }

    testsupport::TempDir dir;
    // The temporary string lives until the constructor returns, and setenv copies the text.
    ScopedEnv dataHome("XDG_DATA_HOME", dir.File("xdg").c_str());
    Files::SetDataFolder("");
    EXPECT_EQ(Files::DataFolder(), dir.File("xdg/orrin"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("xdg/orrin")));
    Files::SetDataFolder("");
}

}  // namespace
