/*
 * Tests how resource paths without endings are turned into files below the content folder, singly
 * and for whole folders. For each test the fixture builds a small tree whose files contain their
 * own names, so the text that comes back tells which file was chosen. Next to the content folder
 * lies a file that really exists, against which the path checks are tried. The resource root is
 * shared by the process and is put back afterwards.
 */
#include "host/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace host {

// GoogleTest finds this by the argument's namespace, so it has to stay in host. With it a failed
// comparison prints the fields in readable form.
void PrintTo(const TextResource& resource, std::ostream* out) {
    *out << "{" << resource.path << ", " << resource.name << ", " << resource.text << "}";
}

}  // namespace host

namespace {

using host::LogLevel;
using host::Resources;

// A content folder inside an outer folder that holds a file the resources must never reach.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previousRoot = Resources::Root();
        // The root is set with a slash at its end, and found files must still compare equal to
        // Content(), which has a single slash there.
        Resources::SetRoot(outer.File("content/"));
        Write(outer.File("secret.txt"), "secret");
        // Bedroom exists with two endings to test precedence, and again as Bedroom-old to test
        // sorting. The .md and .png files must stay out of the text listing.
        for (const char* file : {"Json/Kitchen.json", "Json/Bedroom.txt", "Json/sub/Extra.txt",
                                 "Json/Bedroom.json", "Json/Bedroom-old.json", "Json/notes.md",
                                 "TarnLocalizationFile.txt", "Readme", "Images/CharacterStates/happy.png"})
            Write(Content(file), std::string("text of ") + file);
    }
    void TearDown() override { Resources::SetRoot(previousRoot); }

    std::string Content(const std::string& file) const { return outer.File("content/" + file); }

    static void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << text;
    }

    testsupport::LogCapture log;
    testsupport::TempDir outer;
    std::string previousRoot;
};

TEST_F(ResourcesTest, LoadAllTextGivesEveryTextFileBelowTheFolderInResourcePathOrder) {
    // Sorting goes by resource path and not by file name. As file names, "Bedroom-old.json" would
    // come before "Bedroom.json", since '-' sorts below '.'; without endings the shorter
    // "Json/Bedroom" comes first. Files that share a path follow with .json before .txt.
    const std::vector<host::TextResource> expected = {
        {"Json/Bedroom", "Bedroom", "text of Json/Bedroom.json"},
        {"Json/Bedroom", "Bedroom", "text of Json/Bedroom.txt"},
        {"Json/Bedroom-old", "Bedroom-old", "text of Json/Bedroom-old.json"},
        {"Json/Kitchen", "Kitchen", "text of Json/Kitchen.json"},
        {"Json/sub/Extra", "Extra", "text of Json/sub/Extra.txt"},
    };
    EXPECT_EQ(Resources::LoadAllText("Json"), expected);
    EXPECT_EQ(Resources::LoadAllText("Json/"), expected);
    // A folder that isn't there gives an empty list and no log line.
    EXPECT_TRUE(Resources::LoadAllText("Missing").empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ResourcesTest, LoadTextTriesJsonThenTxtThenThePathAsItIs) {
    // With both endings present .json wins. A path that already has its ending, or a file that has
    // none, is found by the last try. A folder's name is not a text, and a miss is silent.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"Json/Bedroom", "text of Json/Bedroom.json"},
        {"Json/sub/Extra", "text of Json/sub/Extra.txt"},
        {"TarnLocalizationFile", "text of TarnLocalizationFile.txt"},
        {"Readme", "text of Readme"},
        {"Json/notes.md", "text of Json/notes.md"},
        {"Json/Missing", std::nullopt},
        {"Json", std::nullopt},
    };
    for (const auto& [path, text] : cases) EXPECT_EQ(Resources::LoadText(path), text) << path;
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ResourcesTest, FindFileTriesTheExtensionsInOrder) {
    const std::string happy = Content("Images/CharacterStates/happy.png");
    EXPECT_EQ(Resources::FindFile("Images/CharacterStates/happy", {".svg", ".png"}), happy);
    EXPECT_EQ(Resources::FindFile("Images/CharacterStates/happy", {".svg"}), std::nullopt);
}

TEST_F(ResourcesTest, PathsThatLeaveTheContentFolderAreRefused) {
    // The paths leave the folder in different ways: straight up, down and then up twice, the outer
    // folder itself, and an absolute path. Since secret.txt exists there, an empty result can't be
    // put down to a missing file.
    const std::string escapes[] = {"../secret", "Json/../../secret", "..", outer.File("secret")};
    for (const std::string& path : escapes) {
        log.Clear();
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_EQ(Resources::FindFile(path, {".txt"}), std::nullopt) << path;
        EXPECT_TRUE(Resources::LoadAllText(path).empty()) << path;
        // The three calls above have to warn once each, naming the path as it was given; the log
        // is cleared per path to make the count exact.
        EXPECT_EQ(log.Texts(LogLevel::Warning),
                  std::vector<std::string>(3, "Resource path leaves the content folder: " + path));
    }
}

}  // namespace
