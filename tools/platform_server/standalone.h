#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform_server/accounts.h"
#include "platform_server/platform_server.h"

namespace platform_server {

// The printed line that says the server answers; the address follows it.
constexpr std::string_view kListeningLine = "platform server: listening on ";

// Fills the seed file, the static folder and the API key from a game content folder:
// CONTENT/platform/seed.json, CONTENT/platform/static and "platform": {"apiKey"} of
// CONTENT/settings.json. False, with the reason, when the key cannot be read.
bool UseContentFolder(const std::string& contentFolder, ServerOptions& options, std::string& reason);

// The line printed once the server answers at `root`.
using Announcement = std::function<std::string(const std::string& root)>;

// Serves until SIGINT or SIGTERM. Prints the announcement (by default the listening line with the
// root address) to `out` once the server answers, and the reason to `err` when it cannot start. The
// process's exit code.
int RunUntilSignalled(ServerOptions options, std::ostream& out, std::ostream& err,
                      const Announcement& announce = {});

// Adds an account to the database of these options without serving; the reason when it cannot.
bool AddAccount(const ServerOptions& options, const Account& account, std::string_view password,
                std::string& reason);

}  // namespace platform_server
