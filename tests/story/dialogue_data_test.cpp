/*
 * Checks how DialogueData turns the JSON files under Json/ in the resource root into a list of
 * dialogues, and how it looks them up by quest and id. The fixture points the resource root at a
 * temporary folder, tests write their files there and call LoadData, and Loaded() flattens the
 * result to text for comparison. The log is captured too, because progress, missing dialogues and
 * bad files are reported there. The last suite places one bad file between two good ones to show
 * that the damage stays local.
 */
#include "story/dialogue_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "host/asset_registry.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using host::LogLevel;
using host::Resources;

// A content folder of its own, holding the dialogue files each test writes under "Json/".
class DialogueDataTest : public testing::Test {
  protected:
    // previousRoot is read in the initializer list, before the body changes the root. content is
    // declared earlier and so already has its path.
    DialogueDataTest() : previousRoot(Resources::Root()) { Resources::SetRoot(content.path()); }
    // The body runs before the members are destroyed, so the root stops pointing at the temporary
    // folder before that folder's owner goes away.
    ~DialogueDataTest() override { Resources::SetRoot(previousRoot); }

    void WriteDialogueFile(const std::string& name, const std::string& text) {
        std::filesystem::path file = std::filesystem::path(content.path()) / "Json" / name;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that is flushed and closed at the end of this statement, so
        // the text is complete on disk when LoadData reads it.
        std::ofstream(file) << text;
    }

    // "quest|id: line / line" for each loaded dialogue, in list order.
    std::vector<std::string> Loaded() const {
        std::vector<std::string> loaded;
        for (const auto& dialogue : data.dialogues) {
            // A dialogue with an empty line list ends at the colon, as in "Breakfast|empty:". The
            // cursor is not part of the text.
            std::string entry = dialogue->questName + "|" + dialogue->id + ":";
            for (const std::string& line : dialogue->lines) entry += " " + line + " /";
            loaded.push_back(entry);
        }
        return loaded;
    }

    testsupport::LogCapture log;
    testsupport::TempDir content;
    std::string previousRoot;
    DialogueData data;
};

TEST_F(DialogueDataTest, LoadsEveryFileInResourceOrderAndEachFilesObjectsInOrder) {
    // Written first but expected second, so the order must come from the resource names and not
    // from the time of writing. The keys "extra" and "speaker" are ignored.
    WriteDialogueFile("b_kitchen.json", R"({"quest": "Breakfast", "extra": 1, "objects": [
        {"id": "toast", "lines": ["Toast?", "[Orrin] Toast."], "speaker": "ignored"},
        {"id": "empty", "lines": []}]})");
    // Lines that are not strings are kept as their JSON text: 7 becomes "7" and true becomes
    // "true".
    WriteDialogueFile("a_bedroom.json", R"({"quest": "Wake Up", "objects": [
        {"id": "alarm", "lines": ["Beep", 7, true]}]})");

    data.LoadData();

    EXPECT_EQ(Loaded(),
              (std::vector<std::string>{"Wake Up|alarm: Beep / 7 / true /",
                                        "Breakfast|toast: Toast? / [Orrin] Toast. /", "Breakfast|empty:"}));
    ASSERT_EQ(data.dialoguesFiles.size(), 2u);
    // Resource paths are relative to the root and carry no extension; the error messages name
    // files in the same way.
    EXPECT_EQ(data.dialoguesFiles[0].path, "Json/a_bedroom");
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (std::vector<std::string>{"Loading Dialogue Data", "Wake Up", "Breakfast"}));
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(DialogueDataTest, LookupMatchesQuestAndIdExactlyAndTheFirstLoadedWins) {
    WriteDialogueFile("1.json", R"({"quest": "none", "objects": [{"id": "hello", "lines": ["lower"]}]})");
    WriteDialogueFile("2.json", R"({"quest": "None", "objects": [{"id": "hello", "lines": ["upper"]}]})");
    // Repeats none|hello from the first file, so the line "later" must never be found. "Hello"
    // differs in case and is a dialogue of its own.
    WriteDialogueFile("3.json", R"({"quest": "none", "objects": [{"id": "hello", "lines": ["later"]},
                                                                {"id": "Hello", "lines": ["cased"]}]})");
    data.LoadData();

    struct Case {
        const char* quest;
        const char* id;
        const char* firstLine;  // nullptr: no dialogue
    };
    // None with Hello finds nothing although both words occur in the files, because quest and id
    // must match in one dialogue. The trailing space in "hello " also counts.
    for (const Case& c :
         {Case{"none", "hello", "lower"}, Case{"None", "hello", "upper"}, Case{"none", "Hello", "cased"},
          Case{"None", "Hello", nullptr}, Case{"NONE", "hello", nullptr}, Case{"none", "hello ", nullptr}}) {
        SCOPED_TRACE(std::string(c.quest) + "|" + c.id);
        std::shared_ptr<Dialogue> found = data.GetDialogue(c.quest, c.id);
        if (!c.firstLine) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetCurrentLine(), c.firstLine);
    }
}

TEST_F(DialogueDataTest, AMissingDialogueIsAWarningNamingIt) {
    WriteDialogueFile("a.json", R"({"quest": "Intro", "objects": [{"id": "one", "lines": ["x"]}]})");
    data.LoadData();

    EXPECT_EQ(data.GetDialogue("Intro", "two"), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"Dialogue not found: Intro|two"});
}

TEST_F(DialogueDataTest, LoadingAgainReplacesTheListAndResetsEveryCursor) {
    WriteDialogueFile("a.json", R"({"quest": "Intro", "objects": [{"id": "one", "lines": ["x", "y"]},
                                                                 {"id": "two", "lines": ["z"]}]})");
    data.LoadData();
    std::shared_ptr<Dialogue> held = data.GetDialogue("Intro", "one");
    ASSERT_NE(held, nullptr);
    // Moves the held dialogue to "y", so the reload has a changed cursor to reset.
    held->Advance();
    const std::vector<std::string> first = Loaded();

    data.LoadData();

    // Loaded() leaves out the cursor, so this compares the content alone; the cursors are checked
    // separately below.
    EXPECT_EQ(Loaded(), first);
    for (const auto& dialogue : data.dialogues) EXPECT_EQ(dialogue->currentLine, 0) << dialogue->id;
    // A panel still walking the old record keeps it whole.
    EXPECT_EQ(held->GetCurrentLine(), "y");
    // The reload made new records instead of resetting the old ones, which is why a held pointer
    // keeps its own position.
    EXPECT_NE(data.GetDialogue("Intro", "one"), held);
}

TEST_F(DialogueDataTest, LoadingTheAssetLoadsTheDialoguesAndSaysSoTwice) {
    WriteDialogueFile("a.json", R"({"quest": "Intro", "objects": [{"id": "one", "lines": ["x"]}]})");
    // A registry of the test's own, so the asset is not added to the shared instance. The
    // fixture's data member is not used here.
    host::AssetRegistry registry;
    auto asset = std::make_unique<DialogueData>();
    asset->SetInstanceID(31);
    DialogueData* loaded = registry.Add(std::move(asset));

    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded->GetDialogue("Intro", "one"), nullptr);
    // Adding the asset loads the dialogues with no call to LoadData: the first two lines come from
    // that load, and the opening message is then logged once more.
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (std::vector<std::string>{"Loading Dialogue Data", "Intro", "Loading Dialogue Data"}));
}

// errors is the complete list of expected error lines, not a sample. loadedFromIt uses the text
// form of Loaded() and names the dialogues that survive from the bad file.
struct BadFileCase {
    const char* name;
    const char* text;
    std::vector<std::string> errors;
    std::vector<std::string> loadedFromIt;
};

class DialogueBadFileTest : public DialogueDataTest, public testing::WithParamInterface<BadFileCase> {};

// The names a_good and z_good sort before and after the case names, so the bad file is read
// between them. Its surviving dialogues are therefore expected in the middle, and "after" proves
// that loading went on.
TEST_P(DialogueBadFileTest, OneErrorNamesTheFileAndEveryOtherFileStillLoads) {
    const BadFileCase& c = GetParam();
    WriteDialogueFile("a_good.json", R"({"quest": "Q", "objects": [{"id": "before", "lines": ["a"]}]})");
    WriteDialogueFile(std::string(c.name) + ".json", c.text);
    WriteDialogueFile("z_good.json", R"({"quest": "Q", "objects": [{"id": "after", "lines": ["b"]}]})");

    data.LoadData();

    std::vector<std::string> expected = {"Q|before: a /"};
    expected.insert(expected.end(), c.loadedFromIt.begin(), c.loadedFromIt.end());
    expected.push_back("Q|after: b /");
    EXPECT_EQ(Loaded(), expected);
    EXPECT_EQ(log.Texts(LogLevel::Error), c.errors);
}

// The case name serves as file name and as test name suffix, so it must be unique and use letters,
// digits or underscores. In noLines the reported index counts all entries of the array, so the
// skipped ones are 1, 2 and 3; "kept2" loads because an empty array is still an array.
INSTANTIATE_TEST_SUITE_P(
    Files, DialogueBadFileTest,
    testing::Values(
        BadFileCase{"truncated",
                    R"({"quest": "Q", "objects": [)",
                    {"Dialogue file is not valid JSON: Json/truncated"},
                    {}},
        BadFileCase{"empty", "", {"Dialogue file is not valid JSON: Json/empty"}, {}},
        BadFileCase{
            "noObjects", R"({"quest": "Q"})", {"Dialogue file has no \"objects\" array: Json/noObjects"}, {}},
        BadFileCase{"objectsNotArray",
                    R"({"quest": "Q", "objects": {"id": "x", "lines": []}})",
                    {"Dialogue file has no \"objects\" array: Json/objectsNotArray"},
                    {}},
        BadFileCase{"rootArray",
                    R"([{"id": "x", "lines": []}])",
                    {"Dialogue file has no \"objects\" array: Json/rootArray"},
                    {}},
        BadFileCase{"noLines",
                    R"({"quest": "Q", "objects": [{"id": "kept", "lines": ["k"]}, {"id": "dropped"},
                                                  {"id": "text", "lines": "not a list"}, 3,
                                                  {"id": "kept2", "lines": []}]})",
                    {"Dialogue without a \"lines\" array skipped in: Json/noLines, objects[1]",
                     "Dialogue without a \"lines\" array skipped in: Json/noLines, objects[2]",
                     "Dialogue without a \"lines\" array skipped in: Json/noLines, objects[3]"},
                    {"Q|kept: k /", "Q|kept2:"}}),
    [](const testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

}  // namespace
