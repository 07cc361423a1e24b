#include <memory>
#include <string>

#include "host/files.h"
#include "host/log.h"
#include "platform_server/platform_server.h"
#include "platform_server/standalone.h"
#include "platform_start.h"

// The desktop's embedded reference server, for settings that name it.
namespace {

const char* const kEmbeddedStarted = "Platform: embedded server at ";
const char* const kEmbeddedFailed = "Platform: the embedded server did not start: ";

}  // namespace

std::string PlatformStart::StartEmbedded(const std::string& contentDir) {
    platform_server::ServerOptions options;
    options.dataFolder = host::Files::DataFolder();
    std::string reason;
    if (!platform_server::UseContentFolder(contentDir, options, reason)) {
        host::Log::Error(kEmbeddedFailed + reason);
        return {};
    }
    // The game's own server serves one player: a few workers are plenty.
    options.threads = 4;
    auto server = std::make_shared<platform_server::PlatformServer>(std::move(options));
    if (!server->Start()) {
        host::Log::Error(kEmbeddedFailed + server->error());
        return {};
    }
    server_ = server;
    host::Log::Info(kEmbeddedStarted + server->rootUrl());
    return server->rootUrl();
}
