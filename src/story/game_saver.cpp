/*
 * Turns the live story records into JSON text and back, with one file for each record and each
 * quest. Saving builds the whole text in memory and hands it to SaveSet in a single write. Loading
 * first finishes an interrupted save, then reads each file into a scratch record, and only when
 * all have passed applies the same parsed nodes to the live records. Both directions walk the
 * quest manager's containers and build paths with the same helpers, so a change to one side must
 * be matched in the other.
 */
#include "story/game_saver.h"

#include <optional>
#include <utility>
#include <vector>

#include "host/engine.h"
#include "host/files.h"
#include "host/json.h"
#include "host/log.h"
#include "host/serializer.h"

namespace {

const char* const kAttemptingSave = "Attempting Save";
const char* const kWroteTo = "Wrote to: ";
const char* const kAttemptingToLoad = "Attempting to load";
const char* const kNotSetUp = "GameSaver lacks its quest manager, game data or object states: ";
const char* const kSaveFileMissing = "Save file missing, nothing loaded: ";
const char* const kSaveFileRefused = "Save file refused, nothing loaded: ";

// The file's JSON once it has read cleanly over `scratch`; reading the same node over the real
// record then changes it in the same way. Logs one error naming the file otherwise.
template <class Record>
std::optional<host::Json> ReadChecked(const std::string& path, Record& scratch) {
    if (!host::Files::Exists(path)) {
        host::Log::Error(kSaveFileMissing + path);
        return std::nullopt;
    }
    // An unreadable file has been logged, with its path, by the files layer.
    std::optional<std::string> text = host::Files::ReadAll(path);
    if (!text) return std::nullopt;
    std::string error;
    std::optional<host::Json> node = host::ParseJson(*text, &error);
    // An empty node stops the test before it is dereferenced. Either failing step reports through
    // the same error text.
    if (!node || !host::FromJsonValueOverwrite(*node, scratch, &error)) {
        host::Log::Error(kSaveFileRefused + path + " (" + error + ")");
        return std::nullopt;
    }
    return node;
}

// The node must have passed ReadChecked with the same Record type, because a refusal here would go
// unnoticed.
template <class Record>
void Overwrite(const host::Json& checked, Record& record) {
    // Checked on a scratch copy already, so this cannot be refused.
    (void)host::FromJsonValueOverwrite(checked, record);
}

}  // namespace

void GameSaver::Awake() {
    if (instance && instance.get() != this) {
        host::Destroy(gameObject());
        return;
    }
    instance = this;
}

// A run starts here: what earlier runs left half-done is finished or cleared away once.
void GameSaver::Start() {
    gameObject()->DontDestroyOnLoad();
    SaveFiles().Tidy();
}

bool GameSaver::SaveDataExists() {
    SaveFiles().FinishInterrupted();
    // Only the quest manager's file is looked for, so true does not promise that LoadGame will
    // find the others.
    return host::Files::Exists(QuestManagerPath());
}

bool GameSaver::SaveGame() {
    host::Log::Info(kAttemptingSave);
    if (!HasItsAssets()) return false;
    QuestManagerData snapshot = questManager->GetQuestManagerData();
    std::vector<SaveSet::File> files;
    files.push_back({QuestManagerPath(), host::ToJson(snapshot, true)});
    // A null container or one without a quest gets no file. LoadGame skips the same ones, so it
    // never asks for a file that was not written for that reason.
    for (const auto& container : questManager->quests)
        if (Quest* quest = container ? container->quest.get() : nullptr)
            files.push_back({QuestPath(*quest), host::ToJson(*quest, true)});
    files.push_back({GameDataPath(), host::ToJson(*gameData, true)});
    files.push_back({ObjectStatesPath(), host::ToJson(*objectStates, true)});
    if (!SaveFiles().Write(files)) return false;
    host::Log::Info(kWroteTo + BasePath());
    return true;
}

bool GameSaver::LoadGame() {
    host::Log::Info(kAttemptingToLoad);
    // The interrupted save is finished before the first read, so that all files read below come
    // from one save.
    if (!HasItsAssets() || !SaveFiles().FinishInterrupted()) return false;

    // Everything is read and checked first, so a bad file changes nothing.
    QuestManagerData snapshot;
    // This scratch record is itself moved into the quest manager later; the returned node only
    // tells whether the read succeeded.
    auto snapshotNode = ReadChecked(QuestManagerPath(), snapshot);
    if (!snapshotNode) return false;
    std::vector<std::pair<Quest*, host::Json>> questNodes;
    for (const auto& container : questManager->quests) {
        Quest* quest = container ? container->quest.get() : nullptr;
        if (!quest) continue;
        // A fresh scratch for each quest keeps values from the previous quest's file out of this
        // check.
        Quest scratch;
        auto node = ReadChecked(QuestPath(*quest), scratch);
        if (!node) return false;
        questNodes.emplace_back(quest, std::move(*node));
    }
    GameData gameDataScratch;
    auto gameDataNode = ReadChecked(GameDataPath(), gameDataScratch);
    if (!gameDataNode) return false;
    ScriptableDictionary objectStatesScratch;
    auto objectStatesNode = ReadChecked(ObjectStatesPath(), objectStatesScratch);
    if (!objectStatesNode) return false;

    // The live records change from here on. The quest pointers were collected above, so which
    // quests are overwritten does not depend on what this call does to the containers.
    questManager->LoadQuestManagerData(std::move(snapshot));
    for (auto& [quest, node] : questNodes) Overwrite(node, *quest);
    Overwrite(*gameDataNode, *gameData);
    Overwrite(*objectStatesNode, *objectStates);
    return true;
}

std::string GameSaver::BasePath() const { return host::Files::DataPath(saveFileName); }
std::string GameSaver::QuestManagerPath() const { return BasePath() + "_questManager"; }
std::string GameSaver::QuestPath(const Quest& quest) const {
    // The id ties a quest to its file: with a base path ending in "slot", id 12 gives "slot_12".
    // Loading finds that file only if the quest has the same id as when it was saved.
    return BasePath() + "_" + std::to_string(quest.instanceID());
}
std::string GameSaver::GameDataPath() const { return BasePath() + "_gameData"; }
std::string GameSaver::ObjectStatesPath() const { return BasePath() + "_objectStates"; }
std::string GameSaver::CommitPath() const { return BasePath() + "_saveCommit"; }

bool GameSaver::HasItsAssets() const {
    // SaveGame and LoadGame dereference all three without further tests, so both ask here first.
    if (questManager && gameData && objectStates) return true;
    host::Log::Error(kNotSetUp + saveFileName);
    return false;
}
