#include "story/save_set.h"

#include <climits>
#include <filesystem>
#include <system_error>
#include <utility>

#include "host/files.h"
#include "host/json.h"
#include "host/log.h"

namespace {

const char* const kSaveNotWritten = "Save not written, the previous save is kept: ";
const char* const kCommitUnreadable = "Save commit record unreadable: ";
const char* const kNotMovedIn = "Could not move the saved file into place: ";
const char* const kGeneration = "generation";
const char* const kFiles = "files";

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

SaveSet::SaveSet(std::string commitPath)
    : commitPath_(std::move(commitPath)), folder_(FolderOf(commitPath_)) {}

bool SaveSet::Write(const std::vector<File>& files) {
    Commit previous;
    Commit commit;
    // Anything but the committed generation will do: its temporaries must never be this save's.
    // An unreadable record is never finished, so any generation is safe after it.
    bool hasPrevious = host::Files::Exists(commitPath_) && ReadCommit(previous);
    commit.generation = hasPrevious && previous.generation < INT_MAX ? previous.generation + 1 : 1;
    for (const File& file : files) commit.names.push_back(file.path.substr(folder_.size() + 1));

    for (size_t i = 0; i < files.size(); ++i)
        if (!host::Files::WriteAll(TemporaryOf(commit.names[i], commit.generation), files[i].text))
            return Abandon(commit, i, files[i].path);
    host::Json record = {{kGeneration, commit.generation}, {kFiles, commit.names}};
    if (!host::Files::WriteAll(commitPath_, host::DumpJson(record, true)))
        return Abandon(commit, commit.names.size(), commitPath_);
    return MoveIn(commit);
}

bool SaveSet::Abandon(const Commit& commit, size_t written, const std::string& failed) const {
    for (size_t i = 0; i < written; ++i) host::Files::Delete(TemporaryOf(commit.names[i], commit.generation));
    host::Log::Error(kSaveNotWritten + failed);
    return false;
}

bool SaveSet::FinishInterrupted() {
    Commit commit;
    if (!host::Files::Exists(commitPath_)) return true;
    return ReadCommit(commit) && MoveIn(commit);
}

bool SaveSet::ReadCommit(Commit& commit) const {
    std::optional<std::string> text = host::Files::ReadAll(commitPath_);
    if (!text) return false;
    auto record = host::ParseJson(*text);
    auto generation = record ? host::ValueAs<int>(host::Member(*record, kGeneration)) : std::nullopt;
    const host::Json& names = record ? host::Member(*record, kFiles) : host::Json();
    bool ok = generation && names.is_array();
    for (size_t i = 0; ok && i < names.size(); ++i) {
        auto name = host::ValueAs<std::string>(names[i]);
        ok = name && !name->empty() && name->find('/') == std::string::npos;
        if (ok) commit.names.push_back(*name);
    }
    if (!ok) {
        host::Log::Error(kCommitUnreadable + commitPath_);
        return false;
    }
    commit.generation = *generation;
    return true;
}

// Renaming is idempotent here: a temporary already moved in is simply gone.
bool SaveSet::MoveIn(const Commit& commit) const {
    for (const std::string& name : commit.names) {
        std::string temporary = TemporaryOf(name, commit.generation);
        if (!host::Files::Exists(temporary)) continue;
        std::error_code error;
        std::filesystem::rename(temporary, PathOf(name), error);
        if (error) {
            host::Log::Error(kNotMovedIn + PathOf(name) + " (" + error.message() + ")");
            return false;
        }
    }
    return true;
}

std::string SaveSet::PathOf(const std::string& name) const { return folder_ + "/" + name; }

std::string SaveSet::TemporaryOf(const std::string& name, int generation) const {
    return PathOf(name) + ".gen" + std::to_string(generation);
}
