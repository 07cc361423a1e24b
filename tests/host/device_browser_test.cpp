/*
 * Checks how web addresses reach the player's browser: Browser::Open filters by scheme, then hands
 * accepted addresses to the installed backend, and the outcome shows in the return value, the log
 * and Notice. The backend is process-wide, so a test installs its own with UseRecording,
 * UseDefault or Use before opening anything. The SystemBrowser tests run a small shell script as a
 * real child process and read back what it wrote. That output is complete only after WaitForAll,
 * while the failure note comes from Browser::Poll reaping the child.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "device_env.h"
#include "host/device/application.h"
#include "host/device/browser.h"
#include "host/device/notice.h"
#include "host/device/system_browser.h"
#include "host/resources.h"
#include "host/translation.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using host::Browser;
using host::LogLevel;

// The whole text of the warning. Tests compare it for equality, so an address appended to it would
// fail them.
const std::string kRefused = "Refused to open a non-web address";

class BrowserTest : public ::testing::Test {
  protected:
    // The backend outlives the test, so the recording one goes back in. Otherwise a later test
    // could open addresses through whatever this one installed.
    void TearDown() override { Browser::UseRecording(); }

    testsupport::LogCapture log;
};

TEST_F(BrowserTest, OpensOnlyHttpAndHttpsAddressesAndKeepsRefusedOnesOutOfTheLog) {
    // Letter case does not matter in the scheme, but the match is otherwise exact from the first
    // character: httpx, a single slash and a leading space are all refused.
    const std::pair<std::string, bool> cases[] = {
        {"http://example.com", true},
        {"https://example.com/form?id=7", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"Http://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(document.cookie)", false},
        {"", false},
        {"mailto:someone@example.com", false},
        {"ftp://example.com/file", false},
        {"httpx://example.com", false},
        {"http:/example.com", false},
        {" https://example.com", false},
        {"example.com/?ludorToken=secret", false},
    };
    for (const auto& [address, allowed] : cases) {
        SCOPED_TRACE(address);
        log.Clear();
        auto& recording = Browser::UseRecording();
        EXPECT_EQ(Browser::Open(address), allowed);
        if (allowed) {
            EXPECT_EQ(recording.opened(), std::vector<std::string>{address});
            EXPECT_TRUE(log.lines().empty());
        } else {
            EXPECT_TRUE(recording.opened().empty());
            EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{kRefused});
        }
    }
}

TEST_F(BrowserTest, DefaultsToTheSystemBrowserOnlyWhenThereIsADisplay) {
    const struct {
        std::optional<std::string> display, wayland;
        bool system;
    } cases[] = {
        {std::nullopt, std::nullopt, false},
        {"", "", false},
        {":0", std::nullopt, true},
        {std::nullopt, "wayland-0", true},
    };
    for (const auto& c : cases) {
        // Set before UseDefault, which picks the backend from these variables. Either one alone is
        // enough, and nullopt leaves a variable unset.
        testsupport::ScopedEnv env{{"DISPLAY", c.display}, {"WAYLAND_DISPLAY", c.wayland}};
        Browser::UseDefault();
        EXPECT_EQ(dynamic_cast<host::SystemBrowser*>(&Browser::backend()) != nullptr, c.system)
            << c.display.value_or("(unset)") << " " << c.wayland.value_or("(unset)");
    }
}

// A stand-in for xdg-open that writes how many arguments it got, then the first one.
class SystemBrowserTest : public BrowserTest {
  protected:
    void SetUp() override {
        // The stream is a temporary that closes at the end of the statement, so the script is
        // complete on disk before it is run. Linux refuses to execute a file still open for
        // writing.
        std::ofstream(script)
            << "#!/bin/sh\nprintf '%s\\n' \"$#\" > \"$0.out\"\nprintf '%s' \"$1\" >> \"$0.out\"\n";
        ::chmod(script.c_str(), 0700);
    }

    // Call it after the child has ended, or the text may be partial. Without an output file
    // nothing is copied and the result is empty.
    std::string Output() const {
        std::ifstream in(script + ".out");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testsupport::TempDir dir;
    std::string script = dir.File("fake-open");
};

TEST_F(SystemBrowserTest, HandsTheAddressOverAsOneArgumentWithoutAShell) {
    // Split by a shell, this address would become several arguments and the part after the
    // semicolon would create the file pwned. The script must instead count 1 argument and print it
    // unchanged.
    const std::string address =
        "https://example.com/a b?q='it''s'&x=\"y\";touch " + dir.File("pwned") + "&r=$(id)`id`|cat";
    auto system = std::make_unique<host::SystemBrowser>(script);
    // Browser::Use takes the pointer, so the reference is taken first to reach WaitForAll later.
    host::SystemBrowser& started = *system;
    Browser::Use(std::move(system));

    EXPECT_TRUE(Browser::Open(address));
    EXPECT_EQ(started.WaitForAll(), std::vector<int>{0});
    EXPECT_EQ(Output(), "1\n" + address);
    EXPECT_FALSE(std::ifstream(dir.File("pwned")).good());
}

TEST_F(SystemBrowserTest, ChecksTheSchemeBeforeStartingAnything) {
    auto system = std::make_unique<host::SystemBrowser>(script);
    host::SystemBrowser& started = *system;
    Browser::Use(std::move(system));

    EXPECT_FALSE(Browser::Open("file:///etc/passwd"));
    // WaitForAll gives one exit code per child, so an empty list means none was started.
    EXPECT_TRUE(started.WaitForAll().empty());
    EXPECT_FALSE(std::ifstream(script + ".out").good());
}

TEST_F(SystemBrowserTest, ThePlayerIsToldWhetherThePageOpensAndSeesTheAddressWithoutItsQuery) {
    struct Case {
        bool browserStarts;
        std::string notice;
    };
    for (const Case& c :
         {Case{false, "No web browser was found. Open this address yourself: https://example.com/form"},
          Case{true, "Opening the page in your web browser..."}}) {
        Browser::Use(std::make_unique<host::SystemBrowser>(c.browserStarts ? script : dir.File("missing")));
        host::Notice::Clear();
        EXPECT_EQ(Browser::Open("https://example.com/form?ludorToken=t0k"), c.browserStarts);
        EXPECT_EQ(host::Notice::Current(), c.notice);
    }
    // Refused addresses are not pages: no note.
    host::Notice::Clear();
    EXPECT_FALSE(Browser::Open("file:///etc/passwd"));
    EXPECT_EQ(host::Notice::Current(), "");
}

// A browser that ends in an error at once never showed the page: the player gets its address.
// The notes' Spanish is the shipped catalogue's.
TEST_F(SystemBrowserTest, ABrowserThatFailsAtOnceLeavesANoteWithTheAddressBothInThePlayersLanguage) {
    const std::string previousRoot = host::Resources::Root();
    host::Resources::SetRoot(ORRIN_CONTENT_DIR);
    ASSERT_TRUE(host::Translation::LoadCatalogue());
    host::Translation::SetLanguage(host::Translation::kSpanish);
    for (int exitCode : {0, 3}) {
        SCOPED_TRACE(exitCode);
        // Each round rewrites the script with its own exit code. It also reports LANGUAGE, to show
        // that the child gets the language chosen in the game.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$LANGUAGE\" > \"$0.out\"\nexit " << exitCode
                              << "\n";
        auto system = std::make_unique<host::SystemBrowser>(script);
        host::SystemBrowser& started = *system;
        Browser::Use(std::move(system));
        ASSERT_TRUE(Browser::Open("https://example.com/sponsor/veltrane?ludorToken=t0k"));
        started.WaitForAll();
        Browser::Poll();
        EXPECT_EQ(Output(), "es");
        EXPECT_EQ(host::Notice::Current(), "Abriendo la página en tu navegador...")
            << "WaitForAll reaps the children itself";
    }
    // Reaped by the frame's poll, as in play.
    auto system = std::make_unique<host::SystemBrowser>(script);
    // The script still holds the loop's last round, so this child exits with 3.
    Browser::Use(std::move(system));
    ASSERT_TRUE(Browser::Open("https://example.com/sponsor/veltrane?ludorToken=t0k"));
    // Waits 200 times 10 ms, about two seconds, at most, and stops once the note changes.
    for (int tries = 0; tries < 200 && host::Notice::Current().starts_with("Abriendo"); ++tries) {
        Browser::Poll();
        ::usleep(10000);
    }
    EXPECT_EQ(host::Notice::Current(),
              "No se pudo abrir tu navegador. Abre tú esta dirección: https://example.com/sponsor/veltrane");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The browser could not open the page"));
    host::Translation::SetLanguage(host::Translation::kEnglish);
    host::Resources::SetRoot(previousRoot);
}

TEST_F(SystemBrowserTest, AProgramThatCannotStartIsLoggedNotFatal) {
    host::SystemBrowser missing(dir.File("no-such-program"));
    EXPECT_FALSE(missing.Open("https://example.com"));
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"Could not start the browser: No such file or directory"});
    EXPECT_TRUE(missing.WaitForAll().empty());
}

}  // namespace
