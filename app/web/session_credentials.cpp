// The credential store in the page until the platform comes to the browser: the tab's memory
// only. Nothing is written anywhere, so no secret can be left in the clear; a sign-in lasts the tab.
#include <memory>

#include "host/credentials/credential_backend.h"

namespace host {

namespace {

class SessionBackend : public CredentialBackend {
  public:
    State state() const override { return State::Loaded; }
    const CredentialEntries& loaded() const override { return none_; }
    // The store keeps every entry in memory itself.
    void Write(const std::string&, const std::optional<std::string>&, const CredentialEntries&) override {}

  private:
    CredentialEntries none_;
};

}  // namespace

ChosenBackend OpenBackend(const CredentialOptions&) {
    return {CredentialStoreKind::Auto, std::make_unique<SessionBackend>()};
}

// The session's store never fails to load.
ChosenBackend FallbackBackend(const CredentialOptions&, CredentialStoreKind) { return {}; }

}  // namespace host
