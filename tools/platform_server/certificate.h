#pragma once

#include <string_view>
#include <vector>

#include "platform_server/accounts.h"
#include "platform_server/catalog.h"
#include "platform_server/language.h"
#include "platform_server/outbox.h"
#include "platform_server/services.h"

namespace platform_server {

// The "gameID" of a certificate request that covers every game.
constexpr std::string_view kAllGames = "all";

// The certificate mail for the player, in plain text and HTML: the badges earned in each of the
// games, and a sign-off that fits how many of them that is.
Mail CertificateMail(Services& services, const Account& account, const std::vector<Game>& games,
                     Language language = Language::English);

}  // namespace platform_server
