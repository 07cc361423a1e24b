#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace host {

enum class CredentialStoreKind {
    // The desktop's keyring when one answers, else the sealed file.
    Auto,
    SecretService,
    SealedFile,
};

struct CredentialOptions {
    // Where the sealed file and its key go.
    std::string folder;
    // Auto or SealedFile; SecretService is what Auto found.
    CredentialStoreKind kind = CredentialStoreKind::Auto;
    // How long the keyring may take to load before the sealed file is used instead.
    std::chrono::milliseconds keyringDeadline{5000};
};

// The protected credential store: secrets by key, kept out of the plain settings and the log.
// Loading is asynchronous and advanced by the engine's poll phase; reads come from memory, and
// writes go to the backend at once without blocking the frame.
class Credentials {
  public:
    // Starts loading; a store already open is closed first.
    static void Open(CredentialOptions options);
    // Waits, within a bound, for writes still on their way, and forgets everything in memory.
    static void Close();
    // Called by the engine once per frame.
    static void Poll();
    // Loaded, or failed to load (then empty).
    static bool Ready();
    // Runs once, inside a frame (the poll phase), as soon as the store is ready.
    static void OnReady(std::function<void()> callback);
    // The backend in use; Auto while it is still being found.
    static CredentialStoreKind Kind();

    // Nothing for a key that is not stored, and for every key until the store is ready, except
    // keys written meanwhile.
    static std::optional<std::string> Read(const std::string& key);
    static void Store(const std::string& key, const std::string& value);
    // Several keys in one write, so that they are kept together or not at all.
    static void Store(const std::map<std::string, std::string>& entries);
    static void Erase(const std::string& key);
};

}  // namespace host
