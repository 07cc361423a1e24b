/*
 * Chooses where the desktop build keeps credentials, first when the store opens and again if the
 * keyring fails to load. Each path that gives up on the keyring logs one warning before turning to
 * the sealed file.
 */
#include <memory>
#include <string_view>

#include "host/credentials/credential_backend.h"
#include "host/credentials/sealed_file.h"
#include "host/credentials/secret_service.h"
#include "host/log.h"

// The desktop's choice of backend: the keyring when one answers, else the sealed file.
namespace host {

namespace {

constexpr std::string_view kNoKeyring =
    "The desktop's keyring was not found; credentials are kept in an encrypted file in the data folder";

ChosenBackend UseSealedFile(const CredentialOptions& options) {
    return {CredentialStoreKind::SealedFile, std::make_unique<SealedFile>(options.folder)};
}

}  // namespace

ChosenBackend OpenBackend(const CredentialOptions& options) {
    if (options.kind != CredentialStoreKind::SealedFile && SecretService::SessionBusNamed())
        return {CredentialStoreKind::SecretService, std::make_unique<SecretService>(options.keyringDeadline)};
    if (options.kind != CredentialStoreKind::SealedFile) Log::Warning(kNoKeyring);
    return UseSealedFile(options);
}

ChosenBackend FallbackBackend(const CredentialOptions& options, CredentialStoreKind failed) {
    // A sealed file that failed has no further substitute; the empty result makes the store carry
    // on with the backend it has.
    if (failed != CredentialStoreKind::SecretService) return {};
    Log::Warning(kNoKeyring);
    return UseSealedFile(options);
}

}  // namespace host
