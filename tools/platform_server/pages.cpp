#include "platform_server/pages.h"

#include <algorithm>

#include "platform_server/html.h"

namespace platform_server {

namespace {

using html::Escape;
using html::Field;
using html::Paragraph;

std::string Link(std::string_view href, std::string_view text) {
    return "<a href=\"" + Escape(href) + "\">" + Escape(text) + "</a>";
}

std::string SignUpBody(const Form& form, std::string_view error) {
    std::string body = error.empty() ? "" : Paragraph(error, "error");
    body += "<form method=\"post\" action=\"/signup/\">\n";
    body += Field("E-mail address", "email", "email", Value(form, "email"));
    body += Field("First name", "firstName", "text", Value(form, "firstName"));
    body += Field("Last name", "lastName", "text", Value(form, "lastName"));
    body += Field("Postal code", "zipCode", "text", Value(form, "zipCode"));
    body += Field("Password (at least 8 characters)", "password", "password");
    body += Field("Password again", "password2", "password");
    return body + "<button type=\"submit\">Create account</button></form>\n";
}

PageAnswer Refused(int status, std::string_view title, std::string_view why) {
    return {status, html::Page(title, Paragraph(why, "error"))};
}

PageAnswer ExpiredLink() {
    return Refused(401, "Link expired",
                   "This link is no longer valid. Sign in again in the game and reopen it.");
}

std::string BadgeItem(const Services& services, const Badge& badge, bool earned) {
    return "<li class=\"" + std::string(earned ? "earned" : "locked") + "\"><img alt=\"\" src=\"" +
           Escape(services.Address(badge.image)) + "\">" + Escape(badge.title) + ": " +
           Escape(badge.description) + (earned ? "" : " (not yet earned)") + "</li>\n";
}

}  // namespace

PageAnswer Pages::Home() {
    std::string body = Paragraph("The Quorbit platform on this machine.", "note");
    body += "<ul><li>" + Link("/signup/", "Create an account") + "</li><li>" +
            Link("/changepassword", "Change your password") + "</li><li>" +
            Link("/games", "Games on Quorbit") + "</li></ul>\n";
    return {200, html::Page("Quorbit", body)};
}

PageAnswer Pages::SignUpForm() { return {200, html::Page("Create account", SignUpBody({}, ""))}; }

PageAnswer Pages::SignUp(const Form& form) {
    Account account;
    account.email = Value(form, "email");
    account.firstName = Value(form, "firstName");
    account.lastName = Value(form, "lastName");
    account.zipCode = Value(form, "zipCode");
    const std::string password = Value(form, "password");
    std::string error = Accounts::CheckNewAccount(account, password);
    if (error.empty() && password != Value(form, "password2")) error = "The two passwords differ.";
    if (error.empty()) {
        switch (services_.accounts.Create(account, password)) {
            case Accounts::Created::Yes:
                return {200, html::Page("Account created",
                                        Paragraph("Welcome, " + account.firstName +
                                                  "! Your account is ready: sign in from the game with " +
                                                  account.email + "."))};
            case Accounts::Created::EmailTaken:
                error = "An account with this e-mail address exists already.";
                break;
            case Accounts::Created::Failed:
                return Refused(500, "Create account", "The account could not be stored. Please try again.");
        }
    }
    return {400, html::Page("Create account", SignUpBody(form, error))};
}

PageAnswer Pages::Profile(std::string_view token, std::string_view gameId) {
    std::optional<int64_t> owner = services_.accounts.TokenOwner(token, TokenKind::Access);
    std::optional<Account> account = owner ? services_.accounts.FindById(*owner) : std::nullopt;
    if (!account) return ExpiredLink();
    if (!gameId.empty()) {
        std::optional<Game> game = services_.catalog.Find(gameId);
        if (!game) return Refused(404, "Badges", "There is no such game on Quorbit.");
        const std::vector<Badge> earned = services_.catalog.Awarded(account->id, game->id);
        std::string body = Paragraph(account->firstName + "'s badges in " + game->title + ":") + "<ul>\n";
        for (const Badge& badge : game->badges) {
            const bool has =
                std::any_of(earned.begin(), earned.end(), [&](const Badge& b) { return b.tag == badge.tag; });
            body += BadgeItem(services_, badge, has);
        }
        return {200, html::Page("Badges", body + "</ul>\n")};
    }
    std::string body = "<ul><li>Name: " + Escape(account->firstName + " " + account->lastName) +
                       "</li><li>E-mail: " + Escape(account->email) +
                       "</li><li>Postal code: " + Escape(account->zipCode) + "</li></ul>\n";
    body += "<h2>Games</h2>\n<ul>\n";
    for (const Game& game : services_.catalog.All()) {
        if (!services_.catalog.IsRegistered(account->id, game.id)) continue;
        const size_t earned = services_.catalog.Awarded(account->id, game.id).size();
        body += "<li>" + Escape(game.title) + ": " + std::to_string(earned) + " of " +
                std::to_string(game.badges.size()) + " badges</li>\n";
    }
    return {200, html::Page("Profile", body + "</ul>\n")};
}

PageAnswer Pages::Games() {
    std::string body = "<ul>\n";
    for (const Game& game : services_.catalog.All()) {
        body += "<li><strong>" + Escape(game.title) + "</strong>, " + std::to_string(game.badges.size()) +
                " badges<ul>\n";
        for (const Badge& badge : game.badges) body += BadgeItem(services_, badge, true);
        body += "</ul></li>\n";
    }
    return {200, html::Page("Quorbit games", body + "</ul>\n")};
}

PageAnswer Pages::Sponsor(std::string_view sponsor, std::string_view zip, std::string_view token) {
    const std::vector<AdRecord> ads = services_.ads.ForSponsor("/sponsor/" + std::string(sponsor), zip);
    if (ads.empty()) return Refused(404, "Sponsor", "There is no such sponsor.");
    std::optional<int64_t> owner = services_.accounts.TokenOwner(token, TokenKind::Access);
    std::optional<Account> account = owner ? services_.accounts.FindById(*owner) : std::nullopt;
    std::string body = account ? Paragraph("Hello, " + account->firstName + "!") : "";
    for (const AdRecord& ad : ads)
        body += "<p><img alt=\"\" src=\"" + Escape(services_.Address(ad.url)) + "\"> " + Escape(ad.text) +
                "</p>\n";
    body += Paragraph("Offers for the region " + services_.ads.RegionOf(zip) + ".", "note");
    return {200, html::Page("Our sponsor", body)};
}

}  // namespace platform_server
