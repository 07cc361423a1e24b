#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "host/credentials/credentials.h"

namespace host {

using CredentialEntries = std::map<std::string, std::string>;
// Keys changed together: a value, or none for a key erased.
using CredentialChanges = std::map<std::string, std::optional<std::string>>;

// Where the credentials are kept. Loading may take frames (a desktop keyring answers over D-Bus);
// writes go out at once and never block a frame.
class CredentialBackend {
  public:
    enum class State { Loading, Loaded, Failed };

    virtual ~CredentialBackend() = default;

    // Moves loading and writes on; called once per frame.
    virtual void Poll() {}
    virtual State state() const = 0;
    // What loading found; empty until loaded.
    virtual const CredentialEntries& loaded() const = 0;
    // Keys changed at once, to be kept together; `all` is every entry after the change.
    virtual void Write(const CredentialChanges& changes, const CredentialEntries& all) = 0;
    // Waits, within a bound, for writes still on their way.
    virtual void Flush() {}
};

struct ChosenBackend {
    CredentialStoreKind kind = CredentialStoreKind::Auto;
    std::unique_ptr<CredentialBackend> backend;
};

// Where the store keeps its credentials: each front end's build provides these two (the
// desktop's, in desktop_backends.cpp, try the keyring and fall back to the sealed file).
ChosenBackend OpenBackend(const CredentialOptions& options);
// What takes over from a backend of kind `failed` that could not load; no backend when nothing can.
ChosenBackend FallbackBackend(const CredentialOptions& options, CredentialStoreKind failed);

}  // namespace host
