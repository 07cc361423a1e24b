#pragma once

#include <httplib.h>

#include <string>
#include <string_view>

namespace platform_server {

// Where the web game's bundle is served.
constexpr std::string_view kWebPath = "/play/";

// Serves the bundle in `folder` as static files under /play/ (and sends /play there); nothing
// when the folder is empty.
void AddWebRoutes(httplib::Server& server, const std::string& folder);

}  // namespace platform_server
