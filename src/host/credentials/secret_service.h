#pragma once

#include <chrono>
#include <memory>

#include "host/credentials/credential_backend.h"

namespace host {

// The desktop's keyring through libsecret, one item per key under a schema of ours. Every call is
// asynchronous and finishes when the frame loop pumps GLib's main context: a hung keyring daemon
// would block a synchronous lookup for most of a minute. Loading that takes longer than the
// deadline is cancelled and counts as failed.
class SecretService : public CredentialBackend {
  public:
    // Whether a session bus is there to ask at all; without one libsecret would try to start one.
    static bool SessionBusNamed();

    explicit SecretService(std::chrono::milliseconds deadline);
    ~SecretService() override;

    void Poll() override;
    State state() const override;
    const CredentialEntries& loaded() const override;
    void Write(const CredentialChanges& changes, const CredentialEntries& all) override;
    void Flush() override;

    // Shared with the callbacks, which may come after this backend is gone.
    struct Calls;

  private:
    std::shared_ptr<Calls> calls_;
};

}  // namespace host
