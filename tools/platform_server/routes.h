#pragma once

#include <httplib.h>

#include <condition_variable>
#include <latch>
#include <mutex>
#include <string>

#include "platform_server/api.h"
#include "platform_server/faults.h"
#include "platform_server/geocoder.h"
#include "platform_server/server_log.h"
#include "platform_server/services.h"

namespace platform_server {

// What the routes need besides the services.
struct RouteContext {
    Services& services;
    Faults& faults;
    ServerLog& log;
    const Geocoder& geocoder;
    std::string apiKey;
    std::string staticFolder;
    // Open once the seed's accounts are stored.
    std::latch& seeded;
    // Lets a delayed answer end early when the server stops.
    std::mutex& stopMutex;
    std::condition_variable& stopping;
    const bool& stopped;
};

// Wires every path of the server into `server`: the API endpoints behind the key check, the pages,
// the geocoder, the static pictures and "/health"; faults on demand and the log of each request.
void AddRoutes(httplib::Server& server, RouteContext& context);

// The web pages (the routes' own file).
void AddPageRoutes(httplib::Server& server, RouteContext& context);

// A route whose answer a fault on demand may spoil after it is made.
httplib::Server::Handler Spoilable(httplib::Server::Handler route);

// The path as it may be logged: no query, and no token standing in it.
std::string LoggedPath(const std::string& path);

}  // namespace platform_server
