/*
 * Saves several files as one set: each text goes to a temporary that carries the save's generation
 * number, a commit record then names them all, and only after that are they renamed into place. If
 * a run stops before the record is written, the previous files are untouched; if it stops later,
 * FinishInterrupted moves in the rest. The record stays after a finished save and supplies the
 * next generation number. Tidy first settles a pending commit and then clears out old temporaries.
 */
#include "story/save_set.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <system_error>
#include <utility>

#include "host/files.h"
#include "host/json.h"
#include "host/log.h"

namespace {

const char* const kSaveNotWritten = "Save not written, the previous save is kept: ";
const char* const kFirstSaveNotWritten = "Save not written, and there is no earlier save: ";
const char* const kCommitUnreadable = "Save commit record unreadable: ";
const char* const kCommitUnreadableRemoved = "Save commit record unreadable, nothing was pending; removed: ";
const char* const kDamagedDropped = "Saved file damaged before it was moved in, the previous save is kept: ";
const char* const kDamagedPartly = "Saved file damaged before it was moved in, the save is incomplete: ";
const char* const kNotMovedIn = "Could not move the saved file into place: ";
const char* const kGeneration = "generation";
const char* const kFiles = "files";
const char* const kTemporaryMark = ".gen";

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// "<name>.gen<N>"
bool IsTemporary(const std::string& name) {
    // The last mark counts, so "a.gen.gen12" is tested on "12". "a.gen" has no digits, "a.gen1x"
    // has a letter among them and ".gen3" has no name in front, so all three are refused.
    size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) return false;
    auto digits = name.begin() + static_cast<std::ptrdiff_t>(mark + std::string_view(kTemporaryMark).size());
    // isdigit is undefined for negative values, hence the unsigned char parameter.
    return digits != name.end() &&
           std::all_of(digits, name.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Every temporary file in the folder.
std::vector<std::string> TemporariesIn(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (IsTemporary(entry.path().filename().string()) && host::Files::Exists(entry.path().string()))
            found.push_back(entry.path().string());
    return found;
}

bool IsWholeDocument(const std::string& path) {
    std::optional<std::string> text = host::Files::ReadAll(path);
    // Whole means that the text parses as JSON, so the files given to Write must hold JSON; other
    // text would count as damaged when an interrupted save is finished.
    return text && host::ParseJson(*text);
}

}  // namespace

// The folder is taken from the member because the parameter has been moved from by then. This
// relies on commitPath_ being declared before folder_ in the class.
SaveSet::SaveSet(std::string commitPath)
    : commitPath_(std::move(commitPath)), folder_(FolderOf(commitPath_)) {}

// Syncs: one per file, one for the folder's new names, two for the commit record, one for the
// renames.
bool SaveSet::Write(const std::vector<File>& files) {
    Commit previous;
    Commit commit;
    // Anything but the committed generation will do: its temporaries must never be this save's.
    // An unreadable record is never finished, so any generation is safe after it.
    bool hasPrevious = host::Files::Exists(commitPath_) && ReadCommit(previous);
    // After generation 7 comes 8. At INT_MAX the count starts again at 1, as adding to it would
    // overflow.
    commit.generation = hasPrevious && previous.generation < INT_MAX ? previous.generation + 1 : 1;
    // The name is cut out by length alone, so each path must begin with this folder and a slash:
    // with the folder "saves", "saves/a.json" gives "a.json".
    for (const File& file : files) commit.names.push_back(file.path.substr(folder_.size() + 1));

    // A temporary is trusted only once the commit names it, so it is written in place.
    for (size_t i = 0; i < files.size(); ++i)
        if (!host::Files::WriteInPlace(TemporaryOf(commit.names[i], commit.generation), files[i].text))
            return Abandon(commit, i + 1, files[i].path, files);
    // The new names must be on disk before the record that relies on them, or a power cut could
    // leave a record naming files that are not there.
    if (!host::Files::SyncFolder(folder_)) return Abandon(commit, files.size(), folder_, files);
    host::Json record = {{kGeneration, commit.generation}, {kFiles, commit.names}};
    if (!host::Files::WriteAll(commitPath_, host::DumpJson(record, true)))
        return Abandon(commit, files.size(), commitPath_, files);
    // From here on the temporaries are the newest save. A failed rename therefore does not go
    // through Abandon, and what is left waits for FinishInterrupted.
    return MoveIn(commit) && host::Files::SyncFolder(folder_);
}

bool SaveSet::Abandon(const Commit& commit, size_t written, const std::string& failed,
                      const std::vector<File>& files) const {
    // The count includes the file whose write failed, since part of it may be on disk; the check
    // below covers the case where it was never created.
    for (size_t i = 0; i < written; ++i) {
        std::string temporary = TemporaryOf(commit.names[i], commit.generation);
        if (host::Files::Exists(temporary)) host::Files::Delete(temporary);
    }
    // No target has been replaced at this stage, so one that exists is from an earlier save.
    bool kept = std::any_of(files.begin(), files.end(),
                            [](const File& file) { return host::Files::Exists(file.path); });
    host::Log::Error((kept ? kSaveNotWritten : kFirstSaveNotWritten) + failed);
    return false;
}

bool SaveSet::FinishInterrupted() {
    if (!host::Files::Exists(commitPath_)) return true;
    Commit commit;
    if (ReadCommit(commit)) return CheckedMoveIn(commit);
    // Temporaries may belong to the record that cannot be read, so both are kept and the call
    // fails. Without any, there is nothing left to move in and the record can go.
    if (AnyTemporary()) {
        host::Log::Error(kCommitUnreadable + commitPath_);
        return false;
    }
    host::Log::Warning(kCommitUnreadableRemoved + commitPath_);
    host::Files::Delete(commitPath_);
    return true;
}

void SaveSet::Tidy() {
    host::Files::RemoveStaleTemporaries(folder_);
    // Until a pending commit is finished its temporaries are the newest save.
    if (!FinishInterrupted()) return;
    // A temporary written since this run began is spared.
    for (const std::string& temporary : TemporariesIn(folder_))
        if (host::Files::OlderThanThisRun(temporary)) host::Files::Delete(temporary);
}

bool SaveSet::ReadCommit(Commit& commit) const {
    std::optional<std::string> text = host::Files::ReadAll(commitPath_);
    if (!text) return false;
    auto record = host::ParseJson(*text);
    auto generation = record ? host::ValueAs<int>(host::Member(*record, kGeneration)) : std::nullopt;
    // The conditional makes a temporary, which the const reference keeps alive to the end of the
    // function.
    const host::Json& names = record ? host::Member(*record, kFiles) : host::Json();
    bool ok = generation && names.is_array();
    for (size_t i = 0; ok && i < names.size(); ++i) {
        auto name = host::ValueAs<std::string>(names[i]);
        // PathOf joins the name to the folder, so it must be a plain file name. One bad name makes
        // the whole record count as unreadable.
        ok = name && !name->empty() && name->find('/') == std::string::npos;
        if (ok) commit.names.push_back(*name);
    }
    // Some names may already have been added by now, so a caller may use the commit only after a
    // true result.
    if (!ok) return false;
    commit.generation = *generation;
    return true;
}

bool SaveSet::CheckedMoveIn(const Commit& commit) const {
    size_t waiting = 0;
    std::string damaged;
    for (const std::string& name : commit.names) {
        std::string temporary = TemporaryOf(name, commit.generation);
        // A missing temporary is taken as one that an earlier attempt has already moved in.
        if (!host::Files::Exists(temporary)) continue;
        ++waiting;
        if (damaged.empty() && !IsWholeDocument(temporary)) damaged = temporary;
    }
    // With nothing waiting the save was already finished, and no file is touched.
    if (damaged.empty()) return waiting == 0 || (MoveIn(commit) && host::Files::SyncFolder(folder_));
    // With three names and two waiting, one new file has already replaced its old one. The
    // previous set can't be restored, so everything is left as it is.
    if (waiting < commit.names.size()) {
        host::Log::Error(kDamagedPartly + damaged);
        return false;
    }
    // Nothing of this save has been moved in, so dropping it leaves the previous set whole.
    host::Log::Error(kDamagedDropped + damaged);
    // The record goes first. If the run stopped with the record still there and some temporaries
    // deleted, the next start would take the missing ones as moved in and could mix old and new
    // files.
    host::Files::Delete(commitPath_);
    for (const std::string& name : commit.names) host::Files::Delete(TemporaryOf(name, commit.generation));
    return true;
}

// Renaming is idempotent here: a temporary already moved in is simply gone.
bool SaveSet::MoveIn(const Commit& commit) const {
    for (const std::string& name : commit.names) {
        std::string temporary = TemporaryOf(name, commit.generation);
        if (!host::Files::Exists(temporary)) continue;
        std::error_code error;
        // An existing file at the target is replaced, so the old one need not be deleted first.
        std::filesystem::rename(temporary, PathOf(name), error);
        if (error) {
            host::Log::Error(kNotMovedIn + PathOf(name) + " (" + error.message() + ")");
            return false;
        }
    }
    return true;
}

bool SaveSet::AnyTemporary() const { return !TemporariesIn(folder_).empty(); }

std::string SaveSet::PathOf(const std::string& name) const { return folder_ + "/" + name; }

std::string SaveSet::TemporaryOf(const std::string& name, int generation) const {
    // "a.json" in generation 3 becomes "a.json.gen3". IsTemporary must accept this form, or
    // leftovers would no longer be found.
    return PathOf(name) + kTemporaryMark + std::to_string(generation);
}
