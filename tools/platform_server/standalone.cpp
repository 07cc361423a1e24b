/*
 * Readies the options of a platform server, runs it in the foreground until a signal ends it, and
 * can add an account straight to its database. A content folder fills the seed, static and key
 * options, which the caller then hands to the serving function by value. Adding an account starts
 * no server: it opens the database file itself. Failures come back as a reason string, or as exit
 * code 1 with the reason on the error stream.
 */
#include "platform_server/standalone.h"

#include <signal.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "platform_server/services.h"
#include "platform_server/stored_files.h"

namespace platform_server {

bool UseContentFolder(const std::string& contentFolder, ServerOptions& options, std::string& reason) {
    options.seedFile = contentFolder + "/platform/seed.json";
    options.staticFolder = contentFolder + "/platform/static";
    const std::string settingsFile = contentFolder + "/settings.json";
    std::ifstream file(settingsFile);
    if (!file) {
        reason = settingsFile + ": cannot be read";
        return false;
    }
    nlohmann::json settings;
    try {
        settings = nlohmann::json::parse(file);
    } catch (const nlohmann::json::parse_error& error) {
        reason = settingsFile + ": not JSON: " + error.what();
        return false;
    }
    // The object check comes first because value() with a pointer throws on any other JSON type,
    // such as a top-level array; a missing key gives null, which the string test below rejects.
    const nlohmann::json key = settings.is_object()
                                   ? settings.value("/platform/apiKey"_json_pointer, nlohmann::json())
                                   : nlohmann::json();
    if (!key.is_string() || key.get<std::string>().empty()) {
        reason = settingsFile + ": no \"platform\": {\"apiKey\"} setting";
        return false;
    }
    options.apiKey = key.get<std::string>();
    return true;
}

int RunUntilSignalled(ServerOptions options, std::ostream& out, std::ostream& err,
                      const Announcement& announce) {
    // Blocked before the server's threads exist, so they inherit the mask and only sigwait() sees
    // the signals.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    PlatformServer server(std::move(options));
    std::optional<std::string> root = server.Start();
    if (!root) {
        err << "platform server: " << server.error() << std::endl;
        return 1;
    }
    out << (announce ? announce(*root) : std::string(kListeningLine) + *root) << std::endl;
    int signal = 0;
    // The signals stay blocked, so one that arrives during Start() is held pending and makes this
    // return at once.
    sigwait(&signals, &signal);
    server.Stop();
    return 0;
}

bool AddAccount(const ServerOptions& options, const Account& account, std::string_view password,
                std::string& reason) {
    if (reason = Accounts::CheckNewAccount(account, password); !reason.empty()) return false;
    // The folder and file get their private modes before SQLite opens them, so no account is
    // written to a more widely readable file.
    stored_files::PrivateFolder(options.dataFolder);
    stored_files::PrivateDatabaseFile(options.DatabasePath());
    std::unique_ptr<Database> db = Database::Open(options.DatabasePath(), 1, reason);
    if (!db) return false;
    Accounts accounts(*db, options.clock, options.passwordCost);
    switch (accounts.Create(account, password)) {
        case Accounts::Created::Yes:
            return true;
        case Accounts::Created::EmailTaken:
            reason = "an account with this e-mail address exists";
            return false;
        case Accounts::Created::Failed:
            break;
    }
    reason = "the account could not be stored";
    return false;
}

}  // namespace platform_server
