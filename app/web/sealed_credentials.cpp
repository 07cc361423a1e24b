// The credential store in the page: every entry sealed together with AES-GCM under a key the page
// cannot read back (WebCrypto, non-extractable), both kept in IndexedDB (library_orrin_credentials.js).
// Where the browser offers neither, the tab's memory keeps them and nothing is written.
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "host/credentials/credential_backend.h"
#include "host/json.h"
#include "host/log.h"

extern "C" {
void orrin_credentials_open();
// 0 while loading, 1 loaded, 2 failed.
int orrin_credentials_state();
// The opened entries as a JSON object; the caller frees it.
char* orrin_credentials_loaded();
void orrin_credentials_write(const char* entries);
}

namespace host {

namespace {

const char* const kUnreadable = "Credentials: the sealed entries could not be read; starting with none";

CredentialEntries FromJson(const std::string& text) {
    CredentialEntries entries;
    std::optional<Json> json = ParseJson(text);
    if (!json || !json->is_object()) {
        Log::Warning(kUnreadable);
        return entries;
    }
    for (const auto& [key, value] : json->items())
        if (value.is_string()) entries[key] = value.get<std::string>();
    return entries;
}

class SealedPageBackend : public CredentialBackend {
  public:
    SealedPageBackend() { orrin_credentials_open(); }

    void Poll() override {
        if (state_ != State::Loading) return;
        const int now = orrin_credentials_state();
        if (now == 0) return;
        if (now == 1) {
            char* text = orrin_credentials_loaded();
            loaded_ = FromJson(text ? text : "{}");
            std::free(text);
        }
        state_ = now == 1 ? State::Loaded : State::Failed;
        if (state_ == State::Loaded && !early_.empty()) Seal(WithEarlyWrites());
    }
    State state() const override { return state_; }
    const CredentialEntries& loaded() const override { return loaded_; }
    // The whole set is sealed again: one record, never half of a change.
    // Before loading ends only the change is known, and it is sealed with what loading finds.
    void Write(const CredentialChanges& changes, const CredentialEntries& all) override {
        if (state_ == State::Loading) {
            for (const auto& [key, value] : changes) early_[key] = value;
        } else {
            Seal(all);
        }
    }

  private:
    static void Seal(const CredentialEntries& all) {
        Json json = Json::object();
        for (const auto& [key, value] : all) json[key] = value;
        orrin_credentials_write(DumpJson(json, false).c_str());
    }

    CredentialEntries WithEarlyWrites() const {
        CredentialEntries merged = loaded_;
        for (const auto& [key, value] : early_) {
            if (value) {
                merged[key] = *value;
            } else {
                merged.erase(key);
            }
        }
        return merged;
    }

    State state_ = State::Loading;
    CredentialEntries loaded_;
    CredentialChanges early_;
};

// The store keeps every entry in memory itself; a sign-in lasts the tab.
class SessionBackend : public CredentialBackend {
  public:
    State state() const override { return State::Loaded; }
    const CredentialEntries& loaded() const override { return none_; }
    void Write(const CredentialChanges&, const CredentialEntries&) override {}

  private:
    CredentialEntries none_;
};

}  // namespace

ChosenBackend OpenBackend(const CredentialOptions&) {
    return {CredentialStoreKind::SealedFile, std::make_unique<SealedPageBackend>()};
}

ChosenBackend FallbackBackend(const CredentialOptions&, CredentialStoreKind failed) {
    if (failed != CredentialStoreKind::SealedFile) return {};
    Log::Warning("Credentials: the browser cannot seal them; this tab keeps them until it closes");
    return {CredentialStoreKind::Auto, std::make_unique<SessionBackend>()};
}

}  // namespace host
