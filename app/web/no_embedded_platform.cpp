#include <string>

#include "host/log.h"
#include "platform_start.h"

// The page cannot run the reference server inside itself; settings that name the embedded one play
// offline here.
std::string PlatformStart::StartEmbedded(const std::string&) {
    host::Log::Warning("Platform: no embedded server in the browser; playing offline");
    return {};
}
