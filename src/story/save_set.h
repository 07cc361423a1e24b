#pragma once

#include <string>
#include <vector>

// Writes a set of files so that no crash, kill or full disk leaves a mix of old and new files:
// every file goes to a temporary beside it first, then a commit record naming the set is
// written (atomically), and only then are the temporaries renamed over the files. A crash before
// the commit leaves the previous set whole; a crash after it is finished by the next
// FinishInterrupted, which renames the remaining temporaries in.
//
// The temporaries ("<name>.gen<N>") carry the commit's generation, so stray ones from a save that
// never committed are never taken for the committed set. Every file of a set is a JSON document,
// which is how a damaged temporary is told from a whole one.
class SaveSet {
  public:
    struct File {
        std::string path;
        std::string text;
    };

    // The commit record; every file of the set lives in the same folder.
    explicit SaveSet(std::string commitPath);

    // False, and logged, when the set could not be written; the previous set is then whole.
    bool Write(const std::vector<File>& files);
    // Completes a committed set whose renames were cut short. False, and logged, when the set on
    // disk cannot be trusted.
    bool FinishInterrupted();
    // Finishes what an earlier run left (as FinishInterrupted), then deletes the temporaries that
    // no commit names any more and those of the folder's interrupted whole-file writes.
    void Tidy();

  private:
    struct Commit {
        int generation = 0;
        std::vector<std::string> names;
    };

    bool ReadCommit(Commit& commit) const;
    // Deletes the first `written` temporaries of an uncommitted set and logs `failed`, saying
    // whether an earlier set is kept; false.
    bool Abandon(const Commit& commit, size_t written, const std::string& failed,
                 const std::vector<File>& files) const;
    // The committed set's remaining temporaries, checked before any is renamed in.
    bool CheckedMoveIn(const Commit& commit) const;
    bool MoveIn(const Commit& commit) const;
    // With no temporary in the folder, nothing can be pending whatever the record says.
    bool AnyTemporary() const;
    std::string PathOf(const std::string& name) const;
    std::string TemporaryOf(const std::string& name, int generation) const;

    std::string commitPath_;
    std::string folder_;
};
