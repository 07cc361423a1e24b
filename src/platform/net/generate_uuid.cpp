/*
 * Makes the identifier when the settings lack the first-install flag, then stores it; on later
 * runs Init returns without filling the static uuid, so the stored value is reached through
 * GetUUID.
 */
#include "platform/net/generate_uuid.h"

#include "host/log.h"
#include "host/random.h"
#include "host/settings.h"

namespace Corvane::Net {

namespace {
constexpr const char* kFirstInstall = "firstInstall";
constexpr const char* kUuid = "uuid";
}  // namespace

void GenerateUUID::Init() {
    if (host::Settings::HasKey(kFirstInstall)) {
        host::Log::Info("No UUID generated as not firstInstall");
        return;
    }
    host::Settings::SetInt(kFirstInstall, 1);
    uuid = host::NewUuid();
    host::Settings::SetString(kUuid, uuid);
    host::Log::Info(uuid);
}

std::string GenerateUUID::GetUUID() { return host::Settings::GetString(kUuid, ""); }

}  // namespace Corvane::Net
