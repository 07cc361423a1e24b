// The game's program hands a run that wants a window to the window's program beside it.

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "host/files.h"
#include "platform_server/child_process.h"
#include "windowed/window_fixture.h"

namespace testsupport {
namespace {

using servertest::ChildProcess;

class WindowProgramTest : public GameDisplayTest {
  protected:
    // The game's program from `program` with the display, offline, on the test's data folder; its
    // exit code, with what it printed in `out`.
    int Run(const std::string& program, const std::string& frames) {
        ChildProcess child(program, {"--content", ORRIN_CONTENT_DIR, "--data-dir", data.path(), "--offline",
                                     "--frames", frames});
        while (std::optional<std::string> line = child.ReadLine(60)) out += *line + "\n";
        return child.Wait(60);
    }
    std::string Log() { return host::Files::ReadAll(data.File("orrin.log")).value_or(""); }

    std::string out;
};

TEST_F(WindowProgramTest, WithADisplayTheGameGoesOnInTheWindowsProgram) {
    ASSERT_EQ(Run(ORRIN_GAME_PROGRAM, "2"), 0);
    EXPECT_TRUE(std::filesystem::exists(data.File("picture-cache"))) << "the window drew the menu";
    EXPECT_EQ(Log().find("headless"), std::string::npos) << Log();
    EXPECT_EQ(out, "");
}

TEST_F(WindowProgramTest, WithoutTheWindowsProgramTheGamePlaysItselfHeadlessWithOneLineInTheLog) {
    TempDir alone;
    const std::string program = alone.File("orrin");
    std::filesystem::copy_file(ORRIN_GAME_PROGRAM, program);
    std::filesystem::permissions(program, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    ASSERT_EQ(Run(program, "2"), 0);
    EXPECT_NE(Log().find("[warning] window: cannot start " + alone.File("orrin_window") +
                         " (No such file or directory): playing headless\n"),
              std::string::npos)
        << Log();
    EXPECT_NE(out.find("autoplay: reached Epilogue"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(data.File("picture-cache")));
}

}  // namespace
}  // namespace testsupport
