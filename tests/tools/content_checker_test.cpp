/*
 * Runs the content checker over whole content folders and compares its exit code and report. Most
 * tests write a small valid folder into a temporary directory, break one thing in it and look for
 * a line that names the right file and problem. The kBreakages table feeds the same steps to a
 * single parameterised test, BrokenCopy. The last tests break copies of the shipped content
 * instead, and are skipped where that content does not exist.
 */
#include "content_checker/content_checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "host/asset_registry.h"
#include "host/resources.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "tools/small_content.h"

namespace {

using host::Json;
using toolstest::EditJson;

struct Result {
    int code;
    std::string output;
};

// Captures the log for as long as the checker runs, so that what the loaders log stays out of the
// test output. Only what the checker writes to its own stream is returned.
Result Check(const std::string& dir) {
    testsupport::LogCapture quiet;
    std::ostringstream out;
    const int code = CheckContent(dir, out);
    return {code, out.str()};
}

TEST(ContentChecker, SmallContentPassesWithOneSummaryLine) {
    testsupport::TempDir dir;
    toolstest::WriteSmallContent(dir.path());
    const Result result = Check(dir.path());
    EXPECT_EQ(result.code, 0) << result.output;
    // The whole output is compared, so adding a scene, asset, dialogue or picture to the small
    // content means changing these counts too.
    EXPECT_EQ(result.output, "content ok: 2 scenes, 1 templates, 18 assets, 5 dialogues, 5 pictures\n");
}

TEST(ContentChecker, LeavesNoAssetsAndTheResourcesWhereTheyWere) {
    testsupport::TempDir dir;
    toolstest::WriteSmallContent(dir.path());
    // The folder is never created: only the path matters, as a value that the checker has to put
    // back after pointing the resources at the content.
    host::Resources::SetRoot(dir.File("elsewhere"));
    Check(dir.path());
    // The registry is one shared instance, so assets left in it by a check would be seen by
    // whatever runs next in this process.
    EXPECT_EQ(host::AssetRegistry::Instance().size(), 0u);
    EXPECT_EQ(host::Resources::Root(), dir.File("elsewhere"));
}

TEST(ContentChecker, AFolderThatIsNotThereIsOneProblem) {
    testsupport::TempDir dir;
    const Result result = Check(dir.File("missing"));
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.output, dir.File("missing") + ": no content folder\n");
}

TEST(ContentChecker, ShippedContentPasses) {
    // The folder is fixed at build time through a macro. Its build.json stands for the content as
    // a whole: without it the test is skipped, not failed.
    if (!std::filesystem::exists(std::string(ORRIN_CONTENT_DIR) + "/build.json"))
        GTEST_SKIP() << "no shipped content yet";
    const Result result = Check(ORRIN_CONTENT_DIR);
    EXPECT_EQ(result.code, 0) << result.output;
    // Only the start is compared, since the counts that follow change whenever the shipped content
    // does.
    EXPECT_TRUE(result.output.starts_with("content ok: ")) << result.output;
}

TEST(ContentChecker, ARefusedFileStopsTheCheckAtWhatFailedToLoad) {
    testsupport::TempDir dir;
    toolstest::WriteSmallContent(dir.path());
    // The component knows no field of this name, so the loader refuses the scene because of the
    // name, whatever the value.
    EditJson(dir.path(), "scenes/Epilogue.json",
             [](Json& scene) { scene["objects"][0]["components"][0]["fields"]["dialogData"] = nullptr; });
    const Result result = Check(dir.path());
    EXPECT_EQ(result.code, 1);
    // Without the epilogue scene its dialogue is shown by nothing, which would only repeat this.
    EXPECT_EQ(result.output,
              "scenes/Epilogue.json: Scene \"Epilogue\" (" + dir.File("scenes/Epilogue.json") +
                  "): Epilogue, component EpilogueScript, field \"dialogData\": unknown field\n");
}

TEST(ContentChecker, AFaultTwoLoadersSeeIsOneLine) {
    testsupport::TempDir dir;
    toolstest::WriteSmallContent(dir.path());
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the check reads it. The file then holds a single byte, which is why the error is placed at
    // byte 2, just past the end.
    std::ofstream(dir.File("Json/Asides.json")) << "{";
    const Result result = Check(dir.path());
    EXPECT_EQ(
        result.output,
        "Json/Asides.json: not JSON: The JSON document has an improper structure: missing or superfluous "
        "commas, braces, missing keys, etc. at byte 2, near \"{\"\n");
}

// ---- Broken copies: one thing broken per case, seen as a problem line of the right file.

Json& Item(Json& quest, int index) { return quest["fields"]["questItems"][index]; }
// Both indices count from 0, and the second is the number the report prints: Action(q, 1, 0) is
// "action 0" of the item "fixLamp". The result is a reference into the document, so assigning to
// it edits the quest.
Json& Action(Json& quest, int item, int index) { return Item(quest, item)["actions"][index]; }

// One row of the table below. The name becomes part of a test name, so it must be unique and made
// of letters and digits only.
struct Breakage {
    const char* name;
    std::function<void(const std::string& dir)> breakIt;
    // Often not the file that was edited: the report blames the file that uses a missing thing, so
    // deleting a picture is reported against the quest, dialogue or scene that shows it.
    const char* file;  // the file the problem line names
    // Any part of the line after the file name is enough, so a row can leave out wording it does
    // not test.
    const char* problem;
};

void EditIntro(const std::string& dir, const std::function<void(Json&)>& edit) {
    EditJson(dir, "assets/quests/Intro.json", edit);
}

// Removing a file that does not exist is no error here. A misspelt name would leave the copy
// whole, and the case would then fail because the check returns 0.
void Remove(const std::string& dir, const std::string& file) { std::filesystem::remove(dir + "/" + file); }

// The edits reach into the small content by position, so reordering its quests, objects or
// components can make a row break something else. In the intro quest, item 1 is "fixLamp" and item
// 2 is "lampFixed"; action 2 of item 2 starts the quest "Leave", so changing that action's type
// leaves "Leave" with nothing to start it.
const Breakage kBreakages[] = {
    {"MissingDialogueId",
     [](const std::string& dir) {
         // Takes out the second dialogue, "fixed". The quest action that shows it is what gets
         // reported, not the file it was removed from.
         EditJson(dir, "Json/Intro.json", [](Json& file) { file["objects"].erase(1); });
     },
     "assets/quests/Intro.json", R"(action 0 (showDialogue): no dialogue "fixed" under quest "Intro")"},
    {"MissingPictureOfAnAction", [](const std::string& dir) { Remove(dir, "Images/window.svg"); },
     "assets/quests/Intro.json", R"(action 1 (showImage): no picture "Images/window" (.png or .svg))"},
    {"MissingPictureOfDialogueMarkup", [](const std::string& dir) { Remove(dir, "Images/window.svg"); },
     "Json/Intro.json", R"(dialogue "Intro|wake": no picture "Images/window")"},
    {"MissingCharacterStatePicture",
     [](const std::string& dir) { Remove(dir, "Images/CharacterStates/sleepy.svg"); }, "Json/Intro.json",
     R"(no picture "Images/CharacterStates/sleepy")"},
    {"MissingPictureOfAScene", [](const std::string& dir) { Remove(dir, "Images/Bedroom/lamp_on.svg"); },
     "scenes/Bedroom.json", "Picture not found: Images/Bedroom/lamp_on"},
    {"MissingPlayerMarker",
     [](const std::string& dir) {
         // Gives the radio one more click call, which sends the player to a marker that no object
         // in the room is named after. The object is found by name here, so its position in the
         // scene does not matter.
         EditJson(dir, "scenes/Bedroom.json", [](Json& scene) {
             for (Json& object : scene["objects"])
                 if (object["name"] == "Radio")
                     object["components"][0]["fields"]["onClick"].push_back({{"object", "Player"},
                                                                             {"component", "PlayerObject"},
                                                                             {"call", "MoveToMarker"},
                                                                             {"arg", "LampStepBack"}});
         });
     },
     "scenes/Bedroom.json",
     R"(call with "LampStepBack": no object "LampStepBack" in a room with the player to walk to)"},
    {"UnknownMinigameTemplate",
     [](const std::string& dir) { EditIntro(dir, [](Json& q) { Action(q, 1, 0)["data"] = "LampPuzle"; }); },
     "assets/quests/Intro.json", R"(action 0 (launchMinigame): no template file "Prefabs/LampPuzle.json")"},
    {"UnsendableTrigger",
     [](const std::string& dir) {
         // One letter too many is enough: triggers are plain text, so a misspelt one would
         // otherwise just leave the item waiting.
         EditIntro(dir, [](Json& q) { Item(q, 1)["startTrigger"] = "interactWith_lampp"; });
     },
     "assets/quests/Intro.json", R"(item "fixLamp": start trigger "interactWith_lampp" is sent by nothing)"},
    {"UnsettableFlag",
     [](const std::string& dir) {
         // Replaces the whole list of required flags with a single one that no item or action
         // sets.
         EditIntro(dir, [](Json& q) { Item(q, 1)["requiredFlagsToStart"] = Json::array({"awoke"}); });
     },
     "assets/quests/Intro.json", R"(item "fixLamp": required flag "awoke" is set by nothing)"},
    {"ItemOnlyItselfCouldMakeReady",
     [](const std::string& dir) {
         // This trigger does exist, but as the row's name says, only the item itself could bring
         // it about. The item would wait for its own completion, which is reported differently
         // from a trigger that nothing sends.
         EditIntro(dir, [](Json& q) { Item(q, 2)["startTrigger"] = "readyToLeave"; });
     },
     "assets/quests/Intro.json", R"(item "lampFixed": can never become ready)"},
    {"QuestNeverStarted",
     [](const std::string& dir) { EditIntro(dir, [](Json& q) { Action(q, 2, 2)["action"] = 2; }); },
     "assets/quests/Leave.json", R"(quest "Leave": never started)"},
    {"UnusedDialogue",
     [](const std::string& dir) {
         // The opposite of a missing dialogue: the entry is well formed, but no quest, scene or
         // other content refers to it.
         EditJson(dir, "Json/Intro.json", [](Json& file) {
             file["objects"].push_back({{"id", "spare"}, {"lines", Json::array({"Nobody reads this."})}});
         });
     },
     "Json/Intro.json", R"(dialogue "Intro|spare" is never shown)"},
    {"BadChannelName",
     [](const std::string& dir) { EditIntro(dir, [](Json& q) { Action(q, 3, 1)["data"] = "ShakeRom"; }); },
     "assets/quests/Intro.json", R"(no channel "ShakeRom" in the quest manager's specialUseEvents)"},
    {"ChannelOfTheWrongKind",
     [](const std::string& dir) {
         // The part after the bar is a text passed along with the event. The channel exists, but
         // it is not of the kind that carries a text, so the name alone passing is not enough.
         EditIntro(dir, [](Json& q) { Action(q, 3, 1)["data"] = "ShakeRoom|hard"; });
     },
     "assets/quests/Intro.json",
     R"(channel "ShakeRoom" is raised with a text, so it must be a StringGameEvent)"},
    {"DialogueThroughAChannelMissing",
     [](const std::string& dir) { EditIntro(dir, [](Json& q) { Action(q, 3, 0)["data"] = "Say|hiss"; }); },
     "assets/quests/Intro.json", R"(action 0 (sendEvent): no dialogue "hiss" under quest "none")"},
    {"UnknownAchievement",
     [](const std::string& dir) {
         // Achievement names come from a fixed set of seven, so a new one has to be known to the
         // checker before content can use it.
         EditJson(dir, "assets/quests/Leave.json", [](Json& q) { Action(q, 0, 1)["data"] = "fastestFixer"; });
     },
     "assets/quests/Leave.json", R"(no achievement "fastestFixer" among the seven)"},
    {"UnknownQuestName",
     [](const std::string& dir) { EditIntro(dir, [](Json& q) { Action(q, 2, 2)["data"] = "Leav"; }); },
     "assets/quests/Intro.json", R"(action 2 (startNewQuest): no quest "Leav" in the quest manager)"},
    {"UnknownStateDrivenObject",
     [](const std::string& dir) { EditIntro(dir, [](Json& q) { Action(q, 0, 4)["data"] = "lamb|on"; }); },
     "assets/quests/Intro.json", R"(no state-driven object "lamb" in any scene)"},
    {"StateWithoutAnEntry",
     [](const std::string& dir) { EditIntro(dir, [](Json& q) { Action(q, 0, 4)["data"] = "lamp|broken"; }); },
     "assets/quests/Intro.json", R"(object "lamp" has no entry for the state "broken")"},
    {"UnknownActionType",
     [](const std::string& dir) { EditIntro(dir, [](Json& q) { Action(q, 0, 5)["action"] = 12; }); },
     "assets/quests/Intro.json", "action 5: unknown action type 12"},
    {"SceneWithAnUnknownComponent",
     [](const std::string& dir) {
         // Object 3 of the bedroom is the lamp, which is how its name gets into the expected line.
         EditJson(dir, "scenes/Bedroom.json", [](Json& scene) {
             scene["objects"][3]["components"].push_back({{"type", "Wobbler"}});
         });
     },
     "scenes/Bedroom.json", "Lamp, component Wobbler: unknown component type"},
    {"NoQuestEventManager",
     [](const std::string& dir) {
         // The manager and the child that listens to it go together, so that the listener is not
         // left behind as a second fault. No single scene is to blame for the lack, so the line
         // names the folder "scenes".
         EditJson(dir, "scenes/Bedroom.json", [](Json& scene) {
             scene["objects"][0]["components"].erase(1);
             scene["objects"][0]["children"].erase(0);  // its listener
         });
     },
     "scenes", "no QuestEventManager"},
    {"BuildSceneWithoutAFile",
     [](const std::string& dir) {
         // The small content has no kitchen scene, so the build list now names a scene without a
         // file.
         EditJson(dir, "build.json", [](Json& build) { build["scenes"].push_back("Kitchen"); });
     },
     "build.json", R"(scene "Kitchen" has no file scenes/Kitchen.json)"},
    {"EmptyBuildList",
     [](const std::string& dir) {
         EditJson(dir, "build.json", [](Json& build) { build["scenes"].clear(); });
     },
     "build.json", "no scenes to play"},
    {"DoorToASceneNotInTheBuild",
     [](const std::string& dir) {
         // The edit is in the door's room asset, but the line names the scene where the door
         // stands, since that is where a player would meet it.
         EditJson(dir, "assets/rooms/ToEpilogue.json",
                  [](Json& door) { door["fields"]["roomScene"] = "Attic"; });
     },
     "scenes/Bedroom.json", R"(Door at Door: leads to scene "Attic", which build.json does not list)"},
    {"UnknownEpilogueButton",
     [](const std::string& dir) {
         EditJson(dir, "Json/Epilogue.json",
                  [](Json& file) { file["objects"][0]["lines"][2] = "showButton|credits"; });
     },
     "Json/Epilogue.json", R"(no button "credits" (survey or menu))"},
    {"AssetThatIsNotJson",
     [](const std::string& dir) { std::ofstream(dir + "/assets/RoomTexts.json") << "{"; }, "assets",
     "RoomTexts.json: not JSON"},
    {"DuplicateCompletionFlag",
     [](const std::string& dir) {
         // Item ids double as completion flags, so they must be unique across quests and not just
         // within one: with "wakeUp" used twice, finishing either item would look like finishing
         // the other.
         EditJson(dir, "assets/quests/Leave.json", [](Json& q) { Item(q, 0)["id"] = "wakeUp"; });
     },
     "assets/quests/Leave.json", R"(the id is also an item's of quest "Intro")"},
    {"LaunchedTemplateWithoutMinigameData",
     [](const std::string& dir) {
         // The template still loads. It is the quest launching it that needs the component, so the
         // quest's file is named.
         EditJson(dir, "Prefabs/LampPuzzle.json", [](Json& root) { root["components"].erase(0); });
     },
     "assets/quests/Intro.json", R"(template "Prefabs/LampPuzzle" has no MinigameData)"},
    {"AssetNestedTooDeep",
     [](const std::string& dir) {
         // The brackets balance, 100000 opened and 100000 closed, so only the depth is wrong. The
         // parser has to refuse it with an error instead of running out of stack.
         std::ofstream(dir + "/assets/RoomTexts.json")
             << "{\"name\": " << std::string(100000, '[') << std::string(100000, ']') << "}";
     },
     "assets", "RoomTexts.json: not JSON: The JSON document was too deep"},
    {"DialogueFileNotJson",
     [](const std::string& dir) { std::ofstream(dir + "/Json/Asides.json") << "{\"objects\": [\xff]}"; },
     "Json/Asides.json", R"(not JSON: The input is not valid UTF-8 at byte 14, near "ects\": [\xff]}")"},
    {"ClipThatCannotPlay",
     [](const std::string& dir) {
         // A length of exactly 0 is already refused: the limit is "more than 0", not "at least 0".
         EditJson(dir, "animations/BadgeIn.json", [](Json& clip) { clip["length"] = 0; });
     },
     "animations/BadgeIn.json", "length: must be more than 0 seconds"},
    {"StateWithAMissingClip",
     [](const std::string& dir) {
         // The scene names the missing clip, so the line is the scene's; no clip file called
         // BadgeOut was ever written.
         EditJson(dir, "scenes/Epilogue.json", [](Json& scene) {
             scene["objects"][1]["components"][2]["fields"]["states"][0]["clip"] = "animations/BadgeOut";
         });
     },
     "scenes/Epilogue.json", "Animation clip not found: animations/BadgeOut"},
    {"StateNamedTwice",
     [](const std::string& dir) {
         // Adds a copy of the first state, so two are called "In". A lookup by name stops at the
         // first, and the second could never be played.
         EditJson(dir, "scenes/Epilogue.json", [](Json& scene) {
             Json& states = scene["objects"][1]["components"][2]["fields"]["states"];
             states.push_back(states[0]);
         });
     },
     "scenes/Epilogue.json", R"(Animator at Badge, state "In": named twice; Play finds the first)"},
    {"ClipAnimatingNothing",
     [](const std::string& dir) {
         // Paths in a clip are names below the animated object, and a scene can only be matched to
         // them by name. The clip alone is still valid, so the fault is reported by the scene that
         // uses it.
         EditJson(dir, "animations/BadgeIn.json", [](Json& clip) { clip["curves"][1]["path"] = "Shyne"; });
     },
     "scenes/Epilogue.json",
     R"(Animator at Badge, state "In": clip "animations/BadgeIn" animates "color.a" of "Shyne", which is not below it)"},
    {"ClipTargetWithoutTheComponent",
     [](const std::string& dir) {
         // Component 1 of the badge is its CanvasGroup. The object the clip aims at is still
         // there, but without the component whose alpha the curve sets.
         EditJson(dir, "scenes/Epilogue.json",
                  [](Json& scene) { scene["objects"][1]["components"].erase(1); });
     },
     "scenes/Epilogue.json",
     R"(clip "animations/BadgeIn" animates "alpha" of Badge, which has no CanvasGroup)"},
    {"MissingSetting",
     [](const std::string& dir) {
         // Settings are required by name, so leaving one out is a problem by itself and does not
         // fall back silently.
         EditJson(dir, "settings.json", [](Json& settings) { settings.erase("storeAddress"); });
     },
     "settings.json", "storeAddress"},
    {"DialogueLineWithoutSpanish",
     [](const std::string& dir) {
         // The catalogue is keyed by the English text. The line names the dialogue file that holds
         // the English, since one catalogue serves every kind of file.
         EditJson(dir, "Texts/Spanish.json", [](Json& c) { c["texts"].erase("Light at last."); });
     },
     "Json/Intro.json", "no Spanish for: Light at last."},
    {"PuzzleResponseWithoutSpanish",
     [](const std::string& dir) {
         // Texts inside minigame templates need their Spanish as well, not only those of dialogues
         // and quests.
         EditJson(dir, "Texts/Spanish.json", [](Json& c) { c["texts"].erase("Too big."); });
     },
     "Prefabs/LampPuzzle.json", "no Spanish for: Too big."},
    {"SpanishCopiedFromTheEnglish",
     [](const std::string& dir) {
         // An entry exists, but its value equals its key, so a plain test for presence would let
         // it through.
         EditJson(dir, "Texts/Spanish.json", [](Json& c) { c["texts"]["A tune plays."] = "A tune plays."; });
     },
     "Json/Asides.json", "Spanish left in English: A tune plays."},
    {"SpanishWithAnEnglishWordLeftIn",
     [](const std::string& dir) {
         // Differs from the English as a whole, so comparing the two texts would miss it: the
         // single word "the" has to be noticed.
         EditJson(dir, "Texts/Spanish.json", [](Json& c) { c["texts"]["Wake up"] = "Despierta the mañana"; });
     },
     "assets/quests/Intro.json", "Spanish left in English: Despierta the mañana"},
    {"NoSpanishCatalogue", [](const std::string& dir) { Remove(dir, "Texts/Spanish.json"); },
     "Texts/Spanish.json", "no Spanish catalogue"},
};

// Holds nothing itself; it only ties the table's rows to the test below, which makes each row a
// test of its own.
class BrokenCopy : public testing::TestWithParam<Breakage> {};

// A line of `file` that says `problem`.
bool Reports(const Result& result, const std::string& file, const std::string& problem) {
    // The colon and space after the name keep a folder from matching the files in it: "scenes"
    // matches "scenes: no QuestEventManager" but not a line that begins "scenes/Bedroom.json: ".
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(file + ": ") && line.find(problem) != std::string::npos) return true;
    return false;
}

// Other lines are allowed beside the expected one, since one broken thing can be seen from several
// places. The full output is printed on failure so that a changed wording is easy to spot.
TEST_P(BrokenCopy, IsReportedAgainstItsFile) {
    testsupport::TempDir dir;
    toolstest::WriteSmallContent(dir.path());
    GetParam().breakIt(dir.path());
    const Result result = Check(dir.path());
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(Reports(result, GetParam().file, GetParam().problem))
        << "expected a line of " << GetParam().file << " with: " << GetParam().problem << "\ngot:\n"
        << result.output;
}

// Names each test after its row instead of its index, so a failure says which breakage was missed
// and a single row can be run by name.
INSTANTIATE_TEST_SUITE_P(ContentChecker, BrokenCopy, testing::ValuesIn(kBreakages),
                         [](const testing::TestParamInfo<Breakage>& info) { return info.param.name; });

// ---- The placed ads, in a copy of the shipped game: each view needs an id the server's seed has,
// pictures of its own for when no answer comes, and a manager in its scene to fill it.

Json& Root(Json& scene, const std::string& name) {
    // Returns a reference into the scene, so callers edit the document itself. Only top-level
    // objects are searched.
    for (Json& root : scene["objects"])
        if (root["name"] == name) return root;
    // Marks the test as failed without leaving the function, which still has to return a
    // reference; the scene serves as one that is valid.
    ADD_FAILURE() << "no root " << name;
    return scene;
}

// Finds the component by its type instead of its position, since the shipped scene may be
// rearranged without this test being touched.
Json& PosterFields(Json& scene) {
    for (Json& component : Root(scene, "SponsorPoster")["components"])
        if (component["type"] == "ExampleOfRendererBasedAd") return component["fields"];
    ADD_FAILURE() << "no poster";
    return scene;
}

// Each case takes away one of the three things a placed ad needs and expects the scene to be
// named, even where the seed file is the other half of the mismatch.
TEST(ContentChecker, APlacedAdWithoutItsIdDefaultsOrManagerIsReported) {
    if (!std::filesystem::exists(std::string(ORRIN_CONTENT_DIR) + "/platform/seed.json"))
        GTEST_SKIP() << "no shipped content yet";
    const std::string poster = "ExampleOfRendererBasedAd at SponsorPoster: ";
    const struct {
        const char* name;
        std::function<void(Json&)> breakIt;
        std::string problem;
    } cases[] = {
        {"an id the seed lacks", [](Json& scene) { PosterFields(scene)["AdID"] = "44"; },
         poster + R"(shows the ad "44", which the seed file has not)"},
        {"no default zoom picture", [](Json& scene) { PosterFields(scene).erase("defaultSecondaryImage"); },
         poster + "has no default secondary picture"},
        {"no manager",
         [](Json& scene) {
             // Root gives a reference, but erase needs an iterator, so the same object is looked
             // up again by value in the list.
             Json& roots = scene["objects"];
             roots.erase(std::find(roots.begin(), roots.end(), Root(scene, "Ads")));
         },
         poster + "has no DynamicAdManager beside it to fill it"},
    };
    // Every case starts from its own fresh copy, so the breakages do not add up and each report
    // has one cause.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        // The target folder already exists, so the contents of the shipped folder land directly in
        // it and the shipped files are never edited.
        std::filesystem::copy(ORRIN_CONTENT_DIR, dir.path(), std::filesystem::copy_options::recursive);
        EditJson(dir.path(), "scenes/Kitchen.json", c.breakIt);
        const Result result = Check(dir.path());
        EXPECT_EQ(result.code, 1);
        EXPECT_TRUE(Reports(result, "scenes/Kitchen.json", c.problem)) << result.output;
    }
}

// The words of a quiz question, read aloud beside its picture, need their Spanish like any text.
TEST(ContentChecker, AQuizQuestionOrAnswerWithoutSpanishIsReported) {
    if (!std::filesystem::exists(std::string(ORRIN_CONTENT_DIR) + "/Prefabs/StoryQuiz.json"))
        GTEST_SKIP() << "no shipped content yet";
    // One question and one answer, because both are read aloud. "3.5 cm" shows that an answer made
    // of a number and a unit needs an entry too.
    for (const std::string text : {"How long is the bolt?", "3.5 cm"}) {
        SCOPED_TRACE(text);
        testsupport::TempDir dir;
        std::filesystem::copy(ORRIN_CONTENT_DIR, dir.path(), std::filesystem::copy_options::recursive);
        EditJson(dir.path(), "Texts/Spanish.json", [&](Json& c) { c["texts"].erase(text); });
        const Result result = Check(dir.path());
        EXPECT_EQ(result.code, 1);
        // The catalogue was edited, but the quiz template is named, as it is the file holding the
        // English words.
        EXPECT_TRUE(Reports(result, "Prefabs/StoryQuiz.json", "no Spanish for: " + text)) << result.output;
    }
}

}  // namespace
