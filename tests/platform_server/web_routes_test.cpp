// The web game's bundle served by the game's --web, under /play/.

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <filesystem>
#include <fstream>

#include "platform_server/child_process.h"
#include "support/temp_dir.h"

namespace servertest {

namespace {

const std::string kAnnouncement = "web: the game at ";
const std::string kMount = "/play/";

// Binary mode keeps the bytes as given on every platform. The stream creates no folders, so the
// parent must exist already.
void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(WebRoutes, TheGamesWebModeServesTheBundleUnderPlayUntilSignalled) {
    testsupport::TempDir dir;
    const std::string bundle = dir.File("bundle");
    std::filesystem::create_directories(bundle + "/icons");
    Write(bundle + "/index.html", "<!doctype html><title>Orrin</title>");
    // The length is given because the text starts with a zero byte; without it the string would be
    // empty.
    Write(bundle + "/orrin.wasm", std::string("\0asm\1\0\0\0", 8));
    Write(bundle + "/orrin.js", "var Module;");
    Write(bundle + "/orrin.data", "packed");
    Write(bundle + "/sw.js", "self;");
    Write(bundle + "/manifest.webmanifest", "{}");
    Write(bundle + "/icons/icon-192.png", "png");
    // Lies one level above the bundle, just where the two paths with a parent step below would
    // lead if they were followed.
    Write(dir.File("secret.txt"), "outside the bundle");
    ChildProcess child(ORRIN_GAME_PROGRAM, {"--content", ORRIN_CONTENT_DIR, "--data-dir", dir.File("data"),
                                            "--web", "--web-bundle", bundle, "--port", "0"});
    ASSERT_TRUE(child.started());
    std::optional<std::string> line = child.ReadLine(20);
    ASSERT_TRUE(line) << (child.Signal(SIGKILL), child.Stderr());
    ASSERT_EQ(line->rfind(kAnnouncement + "http://127.0.0.1:", 0), 0u) << *line;
    ASSERT_TRUE(line->ends_with(kMount)) << *line;
    httplib::Client client(
        line->substr(kAnnouncement.size(), line->size() - kAnnouncement.size() - kMount.size()));

    struct Case {
        const char* path;
        int status;
        const char* type;
        std::string body;
    };
    // Covers the index served for the bare folder, a content type for each kind of file, a nested
    // file, a missing one, and the parent step written both plainly and percent-encoded.
    const Case cases[] = {
        {"/play/", 200, "text/html", "<!doctype html><title>Orrin</title>"},
        {"/play/orrin.wasm", 200, "application/wasm", std::string("\0asm\1\0\0\0", 8)},
        {"/play/orrin.js", 200, "text/javascript", "var Module;"},
        {"/play/orrin.data", 200, "application/octet-stream", "packed"},
        {"/play/sw.js", 200, "text/javascript", "self;"},
        {"/play/manifest.webmanifest", 200, "application/manifest+json", "{}"},
        {"/play/icons/icon-192.png", 200, "image/png", "png"},
        {"/play/missing.js", 404, "", ""},
        {"/play/../secret.txt", 404, "", ""},
        {"/play/%2e%2e/secret.txt", 404, "", ""},
    };
    for (const Case& c : cases) {
        httplib::Result result = client.Get(c.path);
        ASSERT_TRUE(result) << c.path;
        EXPECT_EQ(result->status, c.status) << c.path;
        // The 404 cases give no type or body, so only their status is checked.
        if (c.status != 200) continue;
        EXPECT_EQ(result->get_header_value("Content-Type"), c.type) << c.path;
        // The names stay from one bundle to the next: asked again each time.
        EXPECT_EQ(result->get_header_value("Cache-Control"), "no-cache") << c.path;
        EXPECT_EQ(result->body, c.body) << c.path;
    }
    // The client does not follow redirects unless told to, so the 301 itself is seen here. The
    // added slash matters to a browser, which resolves relative names against the folder.
    httplib::Result bare = client.Get("/play");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->status, 301);
    EXPECT_EQ(bare->get_header_value("Location"), "/play/");
    // It is the platform server too.
    httplib::Result health = client.Get("/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    child.Signal(SIGTERM);
    // The same process served all the requests above and must now end with code 0.
    EXPECT_EQ(child.Wait(10), 0);
}

// The bundle folder is never created. The program has to give up by itself with code 1, as no
// signal is sent, and its message must name the folder it looked in.
TEST(WebRoutes, TheGamesWebModeWantsABuiltBundle) {
    testsupport::TempDir dir;
    ChildProcess child(ORRIN_GAME_PROGRAM, {"--content", ORRIN_CONTENT_DIR, "--data-dir", dir.File("data"),
                                            "--web", "--web-bundle", dir.File("none")});
    ASSERT_TRUE(child.started());
    EXPECT_EQ(child.Wait(20), 1);
    EXPECT_NE(child.Stderr().find("web: no bundle in " + dir.File("none")), std::string::npos);
}

}  // namespace

}  // namespace servertest
