#include <emscripten/emscripten.h>

#include <string>

#include "host/log.h"
#include "platform_start.h"

// In the page the embedded platform is the one that served it: the reference server answers the
// platform's calls on the page's own origin, so no request crosses to another.
std::string PlatformStart::StartEmbedded(const std::string&) {
    std::string origin = emscripten_run_script_string("window.location.origin");
    if (!origin.starts_with("http://") && !origin.starts_with("https://")) {
        host::Log::Warning("Platform: the page has no web origin (" + origin + "); playing offline");
        return {};
    }
    return origin;
}
