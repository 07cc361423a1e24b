#pragma once

#include <string>

#include "platform_server/accounts.h"
#include "platform_server/ads.h"
#include "platform_server/catalog.h"
#include "platform_server/clock.h"
#include "platform_server/outbox.h"
#include "platform_server/password_resets.h"
#include "platform_server/sign_in_throttle.h"
#include "platform_server/sql.h"

namespace platform_server {

// Everything the endpoints and pages work on, over one database.
struct Services {
    Services(Database& database, const std::string& outboxFolder, Clock clockIn, PasswordCost cost)
        : db(database),
          clock(clockIn),
          accounts(database, clockIn, cost),
          catalog(database, clockIn),
          ads(database),
          outbox(database, outboxFolder, clockIn),
          resets(database, clockIn) {}

    // An address of this server for a picture or page named in the seed: a file name goes under
    // /static/, a path starting with "/" under the root, a full address stays as it is.
    std::string Address(const std::string& name) const;

    Database& db;
    Clock clock;
    Accounts accounts;
    Catalog catalog;
    Ads ads;
    Outbox outbox;
    SignInThrottle throttle;
    PasswordResets resets;
    // Reset mails asked for, per e-mail address (known or not).
    SignInThrottle resetThrottle;
    std::string root;  // "http://127.0.0.1:N", known once the server is bound
};

}  // namespace platform_server
