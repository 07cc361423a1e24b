/*
 * Composes the plain-text certificate mail and hands it back unsent, asking the catalog once per
 * game for the badges awarded to the account.
 */
#include "platform_server/certificate.h"

#include <algorithm>
#include <cctype>

namespace platform_server {

bool SameEmail(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a holds.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

Mail CertificateMail(Services& services, const Account& account, const std::vector<Game>& games) {
    Mail mail;
    mail.to = account.email;
    // Only a single game puts its title in the subject; an empty list gets the plural form too.
    mail.subject =
        games.size() == 1 ? "Your Quorbit certificate: " + games[0].title : "Your Quorbit certificates";
    std::string& body = mail.body;
    body = "Hello " + account.firstName + ",\n\n";
    body += "This certifies the badges that " + account.firstName + " " + account.lastName +
            " has earned on Quorbit.\n";
    for (const Game& game : games) {
        body += "\n" + game.title + "\n";
        const std::vector<Badge> badges = services.catalog.Awarded(account.id, game.id);
        // A game without badges keeps its heading and says so.
        if (badges.empty()) body += "  No badges yet.\n";
        for (const Badge& badge : badges) body += "  * " + badge.title + ": " + badge.description + "\n";
    }
    body += "\nWell played!\nThe Quorbit team\n";
    return mail;
}

}  // namespace platform_server
