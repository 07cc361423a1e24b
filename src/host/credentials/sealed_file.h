#pragma once

#include <string>

#include "host/credentials/credential_backend.h"

namespace host {

// The credentials sealed with libsodium's secretbox in one file of a folder, under a random key kept
// in a separate file; both readable by the owner alone and written atomically. Every write seals
// the whole set again under a fresh nonce. A damaged or tampered file, or a lost key, reads as
// empty with one error in the log; the next write starts over.
class SealedFile : public CredentialBackend {
  public:
    static constexpr const char* kSealedName = "credentials.sealed";
    static constexpr const char* kKeyName = "credentials.key";

    // Reads the folder's file now.
    explicit SealedFile(std::string folder);
    ~SealedFile() override;

    State state() const override { return state_; }
    const CredentialEntries& loaded() const override { return entries_; }
    void Write(const CredentialChanges& changes, const CredentialEntries& all) override;

  private:
    void Load();
    // The key from its file, or a new one written there; false when none could be had.
    bool EnsureKey();

    std::string folder_;
    State state_ = State::Loading;
    CredentialEntries entries_;
    std::string key_;
};

}  // namespace host
