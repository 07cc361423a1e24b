/*
 * Runs the game saver against real files and checks that a load yields one whole save or changes
 * nothing. A save writes its texts to numbered temporaries ending in ".gen" and a generation, then
 * a commit record, and then renames the temporaries over the files. A load, or the saver's first
 * frame, finishes renames that a crash cut short after the commit. The tests imitate such crashes
 * by moving files by hand after real saves, and one kills a saving process. Most wipe the state in
 * memory between save and load, so that what comes back must come from disk.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/files.h"
#include "host/json.h"
#include "host/scene_object.h"
#include "story/game_saver.h"
#include "story/save_fixture.h"

using host::LogLevel;
using storytest::Strings;

namespace {

class SaveTest : public storytest::SaveWorld {
  protected:
    // Sorted because directory iteration has no defined order.
    Strings FolderListing() const {
        Strings names;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Changes memory and leaves the files alone. The room and the objective details are
    // overwritten as well, so a load that skipped either would show up in State().
    void ForgetEverything() {
        gameData->ResetGame();
        gameData->currentRoom = "MainMenu";
        manager->currentObjectiveDetails.clear();
    }
};

TEST_F(SaveTest, TheWholeStateComesBackAlsoForQuestsNeverStarted) {
    PlayAWhile();
    std::string played = State();
    ASSERT_FALSE(saver->SaveDataExists());

    ASSERT_TRUE(saver->SaveGame());
    EXPECT_TRUE(saver->SaveDataExists());
    ForgetEverything();
    // Without this check the comparison after the load could pass even if the load did nothing.
    ASSERT_NE(State(), played);
    ASSERT_TRUE(saver->LoadGame());

    EXPECT_EQ(State(), played);
    // The doubled "lit" has to survive, as the flags are kept as a list with repeats.
    EXPECT_EQ(manager->questFlags, (Strings{"wakeCompleted", "lampCompleted", "lit", "lit"}));
    ASSERT_EQ(manager->discoveredQuests.size(), 1u);
    EXPECT_EQ(manager->discoveredQuests[0]->quest.get(), intro) << "bound again to the loaded asset";
    EXPECT_TRUE(manager->HasFlag("lit"));
    EXPECT_EQ(gameData->GetObjectState("lamp"), "on");
    // One file per quest of the list, the one never started too, and nothing half-done beside them.
    EXPECT_EQ(FolderListing(), (Strings{"orrin_1000", "orrin_1001", "orrin_gameData", "orrin_objectStates",
                                        "orrin_questManager", "orrin_saveCommit", "settings.sqlite3",
                                        "settings.sqlite3-shm", "settings.sqlite3-wal"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Attempting Save"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Wrote to: " + dataFolder.File("orrin")));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Attempting to load"));
}

TEST_F(SaveTest, EachFileHoldsItsRecordsMembersInOrderAsIndentedJson) {
    struct Case {
        std::string path;
        // Picks the node whose member names are compared, so one file can be checked at several
        // depths.
        std::function<const host::Json&(const host::Json&)> part;
        Strings members;
    };
    PlayAWhile();
    ASSERT_TRUE(saver->SaveGame());
    auto whole = [](const host::Json& node) -> const host::Json& { return node; };
    const Case cases[] = {
        {saver->QuestManagerPath(),
         whole,
         {"discoveredQuests", "questFlags", "newQuestInfoAvailable", "currentQuestObjective",
          "currentObjectiveDetails", "minigamesCompleted_Bedroom", "minigamesCompleted_Kitchen",
          "minigamesCompleted_LivingRoom"}},
        {saver->QuestManagerPath(),
         [](const host::Json& node) -> const host::Json& { return node["discoveredQuests"][0]; },
         {"quest", "completed", "discovered", "active"}},
        {saver->QuestPath(*later), whole, {"questItems", "questName", "questObjective", "hideDiscovery"}},
        {saver->QuestPath(*intro),
         [](const host::Json& node) -> const host::Json& { return node["questItems"][0]; },
         {"questName", "id", "readyToStart", "readyToEnd", "completed", "started", "repeatable", "actions",
          "objective", "startTrigger", "requiredFlagsToStart", "requiredFlagsToEnd"}},
        {saver->QuestPath(*intro),
         [](const host::Json& node) -> const host::Json& { return node["questItems"][0]["actions"][0]; },
         {"action", "data"}},
        {saver->GameDataPath(),
         whole,
         {"currentRoom", "lastRoomEntered", "startedFirstGame", "questManager", "dialogueData",
          "objectStateDict"}},
        {saver->ObjectStatesPath(), whole, {"_dict"}},
        {saver->ObjectStatesPath(),
         [](const host::Json& node) -> const host::Json& { return node["_dict"]; },
         {"_keys", "_values"}},
    };
    for (const Case& c : cases) {
        std::string text = host::Files::ReadAll(c.path).value_or("");
        // Looks for a line break, four spaces and a quote, which compact JSON would not contain.
        EXPECT_NE(text.find("\n    \""), std::string::npos) << c.path << " is indented";
        auto node = host::ParseJson(text);
        ASSERT_TRUE(node) << c.path;
        Strings members;
        // Relies on host::Json iterating members in the order of the file; sorted names would not
        // match lists such as "quest", "completed", "discovered", "active".
        for (const auto& [name, value] : c.part(*node).items()) members.push_back(name);
        EXPECT_EQ(members, c.members) << c.path;
    }
    // Hides the fixture's manager: from here on the name means the parsed file.
    auto manager = host::ParseJson(host::Files::ReadAll(saver->QuestManagerPath()).value_or(""));
    // A container stores only the id of its quest; the quest's contents are in the quest's own
    // file.
    EXPECT_EQ((*manager)["discoveredQuests"][0]["quest"], host::Json({{"instanceID", intro->instanceID()}}));
    EXPECT_EQ((*manager)["questFlags"], host::Json({"wakeCompleted", "lampCompleted", "lit", "lit"}));
}

TEST_F(SaveTest, AnEmptyDictionarySavesTwoEmptyArraysAndLoadsEmpty) {
    ASSERT_TRUE(saver->SaveGame());
    auto node = host::ParseJson(host::Files::ReadAll(saver->ObjectStatesPath()).value_or(""));
    ASSERT_TRUE(node);
    EXPECT_EQ(*node, host::Json::parse(R"({"_dict": {"_keys": [], "_values": []}})"));

    // Changes memory after the save, so the load must replace the dictionary and not merge into
    // it.
    gameData->UpdateObjectState("lamp", "on");
    ASSERT_TRUE(saver->LoadGame());
    EXPECT_EQ(objectStates->Dictionary().size(), 0u);
}

TEST_F(SaveTest, ADictionaryFileWithFewerValuesThanKeysLeavesTheLastKeysWithoutAValue) {
    // A load needs the complete set of files, so a real save comes first and only the dictionary
    // file is rewritten.
    ASSERT_TRUE(saver->SaveGame());
    ASSERT_TRUE(host::Files::WriteAll(
        saver->ObjectStatesPath(),
        R"({"_dict": {"_keys": ["lamp", "door", "fridge"], "_values": ["on", "open"]}})"));

    ASSERT_TRUE(saver->LoadGame());

    // Keys and values are paired by index: three keys and two values give "fridge" an empty text,
    // and the load does not fail.
    const auto& pairs = objectStates->Dictionary().pairs();
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[1], (std::pair<std::string, std::string>{"door", "open"}));
    EXPECT_EQ(pairs[2], (std::pair<std::string, std::string>{"fridge", ""}));
}

// Each damaged file is refused whole: nothing of any file is applied, and one error names it.
TEST_F(SaveTest, AMissingOrDamagedFileIsRefusedAndNothingIsApplied) {
    struct Case {
        std::string name;
        std::function<std::string()> path;
        std::function<std::string(const std::string&)> damage;  // of the saved text; nullptr: delete
    };
    auto managerFile = [this] { return saver->QuestManagerPath(); };
    auto introFile = [this] { return saver->QuestPath(*intro); };
    auto laterFile = [this] { return saver->QuestPath(*later); };
    auto gameDataFile = [this] { return saver->GameDataPath(); };
    auto statesFile = [this] { return saver->ObjectStatesPath(); };
    // Changes the first occurrence only. A search text that is not in the file fails the test,
    // because a case whose damage changed nothing would prove nothing.
    auto replace = [](std::string from, std::string to) {
        return [from, to](const std::string& text) {
            std::string changed = text;
            size_t at = changed.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            return at == std::string::npos ? changed : changed.replace(at, from.size(), to);
        };
    };
    auto text = [](std::string contents) { return [contents](const std::string&) { return contents; }; };
    // Several edits leave well-formed JSON so that the check of types and ranges is reached: the
    // flags case moves the old array under "x", and the nested case closes its 100,000 brackets
    // before the first real flag. 4294967305 is 2^32 + 9, which would turn into the valid action 9
    // if cut to 32 bits. The garbage text needs its explicit length of 5 because it begins with a
    // zero byte.
    const Case cases[] = {
        {"quest manager missing", managerFile, nullptr},
        {"never-started quest missing", laterFile, nullptr},
        {"game data missing", gameDataFile, nullptr},
        {"object states missing", statesFile, nullptr},
        {"truncated", managerFile,
         [](const std::string& saved) { return saved.substr(0, saved.size() / 2); }},
        {"empty", introFile, text("")},
        {"garbage", gameDataFile, text(std::string("\x00\xff\xfe{[", 5))},
        {"not an object", statesFile, text("[1, 2, 3]")},
        {"flags not an array", managerFile, replace(R"("questFlags": [)", R"("questFlags": "lit", "x": [)")},
        {"a boolean as a number", gameDataFile,
         replace(R"("startedFirstGame": true)", R"("startedFirstGame": 1)")},
        {"an item field of the wrong type", introFile,
         replace(R"("completed": true)", R"("completed": "yes")")},
        {"dictionary keys not texts", statesFile, replace(R"("lamp")", "7")},
        {"counter beyond 32 bits", managerFile,
         replace(R"("minigamesCompleted_Kitchen": 1)", R"("minigamesCompleted_Kitchen": 99999999999)")},
        {"counter as a huge float", managerFile,
         replace(R"("minigamesCompleted_Kitchen": 1)", R"("minigamesCompleted_Kitchen": 1e300)")},
        {"action beyond 32 bits", introFile, replace(R"("action": 9)", R"("action": 4294967305)")},
        {"reference to no asset", managerFile, replace(R"("instanceID": 1000)", R"("instanceID": 424242)")},
        {"reference to an asset of another kind", managerFile,
         replace(R"("instanceID": 1000)", R"("instanceID": 102)")},
        {"a value nested 100,000 deep", managerFile,
         replace(R"("questFlags": [)",
                 R"("questFlags": [)" + std::string(100000, '[') + std::string(100000, ']') + ", ")},
    };
    PlayAWhile();
    ASSERT_TRUE(saver->SaveGame());
    std::map<std::string, std::string> saved = ReadSaveFiles();
    ForgetEverything();
    // Taken after the wipe, so it differs from the saved state and even a partly applied load
    // would be visible.
    std::string before = State();

    for (const Case& c : cases) {
        // Restores every file, since the previous case left one damaged or deleted.
        for (const auto& [path, contents] : saved) ASSERT_TRUE(host::Files::WriteAll(path, contents));
        std::string path = c.path();
        // An empty function tests as false and stands for deleting the file.
        if (c.damage) {
            ASSERT_TRUE(host::Files::WriteAll(path, c.damage(saved[path])));
        } else {
            ASSERT_TRUE(host::Files::Delete(path));
        }
        log.Clear();

        EXPECT_FALSE(saver->LoadGame()) << c.name;

        EXPECT_EQ(State(), before) << c.name;
        Strings errors = log.Texts(LogLevel::Error);
        // Exactly one error: the load stops at the first bad file and does not report follow-up
        // failures.
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find(path), std::string::npos) << c.name << ": " << errors[0];
        // The file's own bytes are quoted escaped, so the log stays plain text.
        EXPECT_TRUE(
            std::all_of(errors[0].begin(), errors[0].end(), [](char ch) { return ch >= 0x20 && ch < 0x7f; }))
            << c.name << ": " << errors[0];
    }
}

TEST_F(SaveTest, AFailedWriteKeepsThePreviousSaveWholeAndLeavesNothingBehind) {
    struct Case {
        std::string name;
        // A function and not a text, because the path is needed only after the round has its own
        // data folder.
        std::function<std::string()> blocked;
    };
    // The first save in a new folder is generation 1, so the save that must fail writes its
    // temporaries as ".gen2". The cases block an early file, the last file and the commit itself.
    const Case cases[] = {
        {"a quest file", [this] { return saver->QuestPath(*later) + ".gen2"; }},
        {"the last file", [this] { return saver->ObjectStatesPath() + ".gen2"; }},
        {"the commit record", [this] { return saver->CommitPath(); }},
    };
    for (const Case& c : cases) {
        testsupport::ScopedDataFolder fresh;
        PlayAWhile();
        ASSERT_TRUE(saver->SaveGame());
        std::map<std::string, std::string> previous = ReadSaveFiles();
        // The commit path already holds the first save's record, which has to go before a
        // directory can take its name. For the ".gen2" paths there is nothing to remove.
        std::string blocked = c.blocked();
        // A directory where the save wants a file makes that one write fail.
        std::filesystem::remove(blocked);
        std::filesystem::create_directory(blocked);
        // Makes the failing save differ from the previous one, so any of its text reaching a file
        // would be noticed.
        manager->ProcessFlag("unsaved");
        log.Clear();

        EXPECT_FALSE(saver->SaveGame()) << c.name;

        EXPECT_EQ(ReadSaveFiles(), previous) << c.name;
        EXPECT_FALSE(log.Texts(LogLevel::Error).empty()) << c.name;
        // In the commit case this leaves no record at all, and the load below must still succeed
        // from the whole files.
        std::filesystem::remove(blocked);
        for (const std::string& name : FolderListing())
            EXPECT_EQ(name.find(".gen"), std::string::npos) << name;
        ForgetEverything();
        EXPECT_TRUE(saver->LoadGame()) << c.name;
        EXPECT_FALSE(manager->HasFlag("unsaved")) << c.name;
        EXPECT_TRUE(manager->HasFlag("lit")) << c.name;
    }
}

// The files on disk as a crash would leave them, built from two real saves: A, then B.
TEST_F(SaveTest, ASaveCutShortLoadsAsTheWholeOldOrTheWholeNewSave) {
    struct Case {
        std::string name;
        bool committed;  // whether the crash came after the commit record of B was written
        bool loadsB;
    };
    const Case cases[] = {
        {"crash before the commit", false, false},
        {"crash between the renames", true, true},
    };
    for (const Case& c : cases) {
        testsupport::ScopedDataFolder fresh;
        // Clears the flags of the previous case, so that save A does not already contain "B".
        ForgetEverything();
        manager->ProcessFlag("A");
        ASSERT_TRUE(saver->SaveGame());
        std::map<std::string, std::string> savedA = ReadSaveFiles();
        // Kept because save B overwrites the record, and the case before the commit needs the old
        // one back.
        std::string recordA = host::Files::ReadAll(saver->CommitPath()).value_or("");
        std::string stateA = State();
        manager->ProcessFlag("B");
        gameData->UpdateObjectState("lamp", "broken");
        ASSERT_TRUE(saver->SaveGame());
        std::string stateB = State();

        // Before the commit every file still holds A; after it, every other one does. B's text
        // waits in the temporaries of the files that hold A.
        std::vector<std::string> paths = SaveFiles();
        // Of the five files, a committed case leaves 1 and 3 (Intro and the game data) already
        // renamed to B, while 0, 2 and 4 hold A with B waiting beside them. Without a commit all
        // five hold A. The rename must come before the write, or B's text would be lost.
        for (size_t i = 0; i < paths.size(); ++i) {
            if (c.committed && i % 2 == 1) continue;
            std::filesystem::rename(paths[i], paths[i] + ".gen2");
            ASSERT_TRUE(host::Files::WriteAll(paths[i], savedA[paths[i]]));
        }
        // With A's record back in place, generation 2 was never committed, so its temporaries must
        // not be used.
        if (!c.committed) {
            ASSERT_TRUE(host::Files::WriteAll(saver->CommitPath(), recordA));
        }
        ForgetEverything();

        ASSERT_TRUE(saver->SaveDataExists()) << c.name;
        ASSERT_TRUE(saver->LoadGame()) << c.name;

        // The whole state is compared, so a mixture of A and B fails in both cases.
        EXPECT_EQ(State(), c.loadsB ? stateB : stateA) << c.name;
        // A finished commit leaves no temporaries.
        for (const std::string& path : paths)
            EXPECT_TRUE(!c.committed || !host::Files::Exists(path + ".gen2")) << c.name << ": " << path;
    }
}

// An unreadable record can only hold up a commit whose temporaries are still there.
TEST_F(SaveTest, AnUnreadableCommitRecordRefusesTheLoadOnlyWhileATemporaryWaits) {
    struct Case {
        std::string name;
        bool temporaryWaits;
    };
    for (const Case& c : {Case{"nothing pending", false}, Case{"a temporary waits", true}}) {
        testsupport::ScopedDataFolder fresh;
        ForgetEverything();
        manager->ProcessFlag("saved");
        ASSERT_TRUE(saver->SaveGame());
        // Well-formed JSON whose generation is a text, so the record exists but gives no usable
        // number.
        ASSERT_TRUE(host::Files::WriteAll(saver->CommitPath(), R"({"generation": "two"})"));
        if (c.temporaryWaits) {
            // With this temporary present, the saver cannot tell whether generation 2 was
            // committed, so neither set of files can be trusted to be the right one.
            ASSERT_TRUE(host::Files::WriteAll(saver->GameDataPath() + ".gen2", "{}"));
        }
        ForgetEverything();
        log.Clear();

        EXPECT_EQ(saver->LoadGame(), !c.temporaryWaits) << c.name;

        // The wipe removed the flag from memory, so finding it shows that the load applied the
        // files, and missing it shows that nothing was applied.
        EXPECT_EQ(manager->HasFlag("saved"), !c.temporaryWaits) << c.name;
        if (c.temporaryWaits) {
            EXPECT_EQ(log.Texts(LogLevel::Error),
                      Strings{"Save commit record unreadable: " + saver->CommitPath()});
        } else {
            EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << c.name;
            EXPECT_EQ(log.Texts(LogLevel::Warning),
                      Strings{"Save commit record unreadable, nothing was pending; removed: " +
                              saver->CommitPath()});
            // The bad record is removed, so it does not trouble the next load.
            EXPECT_FALSE(host::Files::Exists(saver->CommitPath()));
        }
        // The next save starts a fresh record.
        ASSERT_TRUE(saver->SaveGame()) << c.name;
        EXPECT_TRUE(saver->LoadGame()) << c.name;
    }
}

// A committed save B whose temporary of the game data is damaged, with the renames cut short
// before any file (or after one file) was moved in.
TEST_F(SaveTest, ADamagedTemporaryIsNeverMovedOverAWholeFile) {
    struct Case {
        std::string name;
        bool oneMovedIn;
    };
    for (const Case& c : {Case{"nothing moved in yet", false}, Case{"one file moved in", true}}) {
        testsupport::ScopedDataFolder fresh;
        ForgetEverything();
        manager->ProcessFlag("A");
        ASSERT_TRUE(saver->SaveGame());
        std::map<std::string, std::string> savedA = ReadSaveFiles();
        std::string stateA = State();
        manager->ProcessFlag("B");
        ASSERT_TRUE(saver->SaveGame());
        std::vector<std::string> paths = SaveFiles();
        for (size_t i = 0; i < paths.size(); ++i) {
            // File 0, the quest manager's, keeps B in this case, as if the crash came right after
            // the first rename.
            if (c.oneMovedIn && i == 0) continue;
            std::filesystem::rename(paths[i], paths[i] + ".gen2");
            ASSERT_TRUE(host::Files::WriteAll(paths[i], savedA[paths[i]]));
        }
        const std::string damaged = saver->GameDataPath() + ".gen2";
        // Cut off in the middle of a text, so it cannot be parsed. The commit record still says
        // that generation 2 is complete.
        ASSERT_TRUE(host::Files::WriteAll(damaged, "{\"currentRoom\": \"Kit"));
        ForgetEverything();
        log.Clear();

        // With nothing moved in, all files still hold A and the load falls back to it. With one
        // moved in, the manager's file is B and the others are A, so no whole save is left and the
        // load must fail.
        EXPECT_EQ(saver->LoadGame(), !c.oneMovedIn) << c.name;

        // In both cases the readable old file stays, because the damaged text must be noticed
        // before the rename.
        EXPECT_EQ(host::Files::ReadAll(saver->GameDataPath()), savedA[saver->GameDataPath()]) << c.name;
        Strings errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.name;
        if (c.oneMovedIn) {
            EXPECT_EQ(errors[0],
                      "Saved file damaged before it was moved in, the save is incomplete: " + damaged);
            // The remaining checks hold only where the previous save could be kept.
            continue;
        }
        EXPECT_EQ(errors[0],
                  "Saved file damaged before it was moved in, the previous save is kept: " + damaged);
        EXPECT_EQ(State(), stateA);
        for (const std::string& name : FolderListing())
            EXPECT_EQ(name.find(".gen"), std::string::npos) << name;
    }
}

// Moves the modification time back one hour, which makes a file look like the work of an earlier
// run, since the cleanup judges by age as well as by name.
void MakeOld(const std::string& path) {
    std::filesystem::last_write_time(path,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
}

TEST_F(SaveTest, TheFirstFrameRemovesWhatEarlierRunsLeftHalfWritten) {
    PlayAWhile();
    ASSERT_TRUE(saver->SaveGame());
    std::map<std::string, std::string> saved = ReadSaveFiles();
    // Names of both temporary forms: a leading dot with ".tmp-" and six characters, and ".gen"
    // with a number. The settings entry shows that the cleanup is not limited to the saver's own
    // prefix.
    const Strings stale = {".orrin_gameData.tmp-Ab12Cd", ".settings.sqlite3.tmp-x0x0x0", "orrin_1000.gen7",
                           "orrin_questManager.gen12"};
    // The same name forms, but these files keep their fresh time and may still be in use, so they
    // must stay.
    const Strings ofThisRun = {".orrin_1001.tmp-Zz9Yy8", "orrin_1001.gen8"};
    // Old enough to be removed, but the names do not fit: ".general" has letters after ".gen",
    // "short" has five characters instead of six, and the last has no number.
    const Strings unrelated = {"orrin_notes.general", ".hidden.tmp-short", "screenshot.gen"};
    for (const Strings* names : {&stale, &ofThisRun, &unrelated})
        for (const std::string& name : *names)
            ASSERT_TRUE(host::Files::WriteAll(dataFolder.File(name), "{}"));
    for (const std::string& name : stale) MakeOld(dataFolder.File(name));
    for (const std::string& name : unrelated) MakeOld(dataFolder.File(name));

    Step();

    for (const std::string& name : stale) EXPECT_FALSE(host::Files::Exists(dataFolder.File(name))) << name;
    for (const Strings* names : {&ofThisRun, &unrelated})
        for (const std::string& name : *names)
            EXPECT_TRUE(host::Files::Exists(dataFolder.File(name))) << name;
    // The leftover "orrin_1000.gen7" must not be taken for a pending commit and renamed over the
    // saved quest.
    EXPECT_EQ(ReadSaveFiles(), saved);
}

TEST_F(SaveTest, TheFirstFrameFinishesAPendingCommitBeforeRemovingAnything) {
    manager->ProcessFlag("A");
    ASSERT_TRUE(saver->SaveGame());
    std::map<std::string, std::string> savedA = ReadSaveFiles();
    manager->ProcessFlag("B");
    ASSERT_TRUE(saver->SaveGame());
    std::map<std::string, std::string> savedB = ReadSaveFiles();
    // Every file is put back to A with B waiting, while B's commit record stays, so the whole
    // commit is still to be finished.
    for (const std::string& path : SaveFiles()) {
        std::filesystem::rename(path, path + ".gen2");
        // Old enough for the cleanup to delete. If that ran before the commit was finished, save B
        // would be lost.
        MakeOld(path + ".gen2");
        ASSERT_TRUE(host::Files::WriteAll(path, savedA[path]));
    }

    Step();

    EXPECT_EQ(ReadSaveFiles(), savedB);
    for (const std::string& name : FolderListing()) EXPECT_EQ(name.find(".gen"), std::string::npos) << name;
}

TEST_F(SaveTest, AFailedFirstSaveSaysThatThereIsNoEarlierSave) {
    // A directory in place of the record makes the commit fail with no earlier save to fall back
    // on.
    std::filesystem::create_directory(saver->CommitPath());

    EXPECT_FALSE(saver->SaveGame());

    // Only the last message is compared, since the failed write may log errors of its own first.
    EXPECT_EQ(log.Texts(LogLevel::Error).back(),
              "Save not written, and there is no earlier save: " + saver->CommitPath());
    EXPECT_FALSE(saver->SaveDataExists());
}

// A child saves two alternating states over and over until it is killed at a random moment;
// whatever the kill cut short, the files then load as one whole state.
TEST_F(SaveTest, AKillAtAnyMomentOfASaveLeavesOneWholeSave) {
    // A fixed seed repeats the same delays in each run, though where in a save the kill lands
    // still depends on timing.
    std::srand(20261225);
    for (int round = 0; round < 12; ++round) {
        testsupport::ScopedDataFolder fresh;
        // The child uses this pipe to report that its first save is finished.
        int firstSaved[2];
        ASSERT_EQ(::pipe(firstSaved), 0);
        // The child works on its own copy of the story in memory; only the files are shared with
        // the parent.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Has no end of its own: the child leaves through the kill, or through _exit when a
            // save fails. _exit skips destructors and exit handlers, so the child does not clean
            // up what the parent still uses.
            for (int i = 0;; ++i) {
                const std::string tag = i % 2 ? "A" : "B";
                // The tag goes into the game data, the object states, the manager and the quest
                // Intro, which are four separate files, so a mixture of two saves shows as
                // differing tags.
                gameData->currentRoom = tag;
                gameData->UpdateObjectState("lamp", tag);
                manager->currentObjectiveDetails = tag;
                intro->questObjective = tag;
                if (!saver->SaveGame()) ::_exit(1);
                // Sent after the first save only. The negation and the cast keep the compiler from
                // warning about the ignored result.
                if (i == 0) (void)!::write(firstSaved[1], "s", 1);
            }
        }
        char saved = 0;
        // Waits for the first finished save, so the kill always comes when a whole save exists.
        // The delay after it is below 40 milliseconds.
        ASSERT_EQ(::read(firstSaved[0], &saved, 1), 1) << "round " << round << ": the first save failed";
        ::close(firstSaved[0]);
        ::close(firstSaved[1]);
        ::usleep(static_cast<useconds_t>(std::rand() % 40000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child has been waited for by now, so nothing writes to the files during the load.
        // "none" is a tag it never saves, so a value the load leaves out is noticed.
        gameData->currentRoom = "none";
        gameData->UpdateObjectState("lamp", "none");
        manager->currentObjectiveDetails = intro->questObjective = "none";

        ASSERT_TRUE(saver->LoadGame()) << "round " << round;

        // The game data's tag is the reference; which of the two it is depends on the moment of
        // the kill.
        const std::string tag = gameData->currentRoom;
        EXPECT_TRUE(tag == "A" || tag == "B") << "round " << round << ": " << tag;
        EXPECT_EQ(gameData->GetObjectState("lamp"), tag) << "round " << round;
        EXPECT_EQ(manager->currentObjectiveDetails, tag) << "round " << round;
        EXPECT_EQ(intro->questObjective, tag) << "round " << round;
    }
}

TEST_F(SaveTest, TheFirstSaverStaysForTheRunAndALaterOneRemovesItself) {
    // The first frame makes this saver the shared instance and lets its object survive scene
    // changes.
    Step();
    EXPECT_EQ(GameSaver::instance.get(), saver);
    EXPECT_TRUE(saver->gameObject()->survivesSceneChanges());

    host::SceneObject* second = host::SceneObject::Create("GameSaver");
    second->AddComponent<GameSaver>();
    // Turns empty once the object is destroyed, which a raw pointer could not show.
    host::Ref<host::SceneObject> secondRef = second;
    // The second saver finds the instance taken in its own first frame and removes its whole
    // object, leaving the instance as it was.
    Step();

    EXPECT_FALSE(secondRef);
    EXPECT_EQ(GameSaver::instance.get(), saver);
}

}  // namespace
