/*
 * Builds the HTML answers for sign-up, profile, badges, games and sponsors in the language the
 * Pages object was made with. A request passes from input checks to lookups in the accounts,
 * catalog or ads services, and ends in html::Page with a status code. Small helpers produce the
 * shared fragments: the sign-up form, badge lines and refusals. Error texts travel in English
 * through SignUp and are translated when the form is drawn. Nothing is remembered between calls
 * here; what lasts is held by the services.
 */
#include "platform_server/pages.h"

#include <algorithm>

#include "platform_server/html.h"
#include "platform_server/page_texts.h"
#include "platform_server/sponsor_page.h"

namespace platform_server {

namespace {

using html::Escape;
using html::Field;
using html::Paragraph;
using texts::Words;

// Escapes both the address and the text, so callers pass them raw; passing escaped text would
// escape it twice.
std::string Link(std::string_view href, std::string_view text) {
    return "<a href=\"" + Escape(href) + "\">" + Escape(text) + "</a>";
}

constexpr Words kCreateAccount{"Create account", "Crear cuenta"};

// Serves both the blank form and the one shown again after a mistake. The error is one of the
// English check texts, or empty for none, and Say translates it here.
std::string SignUpBody(Language language, const Form& form, std::string_view error) {
    std::string body = error.empty() ? "" : Paragraph(texts::Say(language, error), "error");
    body += "<form method=\"post\" action=\"/signup/\">\n";
    // Appends to body, so the order of the calls below is the order on the page. With kept set,
    // what the reader typed is filled in again.
    const auto field = [&](Words label, const char* name, const char* type, bool kept) {
        body += Field(label.In(language), name, type, kept ? Value(form, name) : "");
    };
    field({"E-mail address", "Correo electrónico"}, "email", "email", true);
    field({"First name", "Nombre"}, "firstName", "text", true);
    field({"Last name", "Apellido"}, "lastName", "text", true);
    field({"Postal code", "Código postal"}, "zipCode", "text", true);
    // Passwords are not kept: they would otherwise be written back into the HTML, so the reader
    // types both again after an error.
    field({"Password (at least 8 characters)", "Contraseña (al menos 8 caracteres)"}, "password", "password",
          false);
    field({"Password again", "Repite la contraseña"}, "password2", "password", false);
    return body + "<button type=\"submit\">" + Escape(kCreateAccount.In(language)) + "</button></form>\n";
}

// A page with nothing but an error paragraph, for cases where showing a form again would not help.
PageAnswer Refused(int status, std::string_view title, std::string_view why,
                   Language language = Language::English) {
    return {status, html::Page(title, Paragraph(why, "error"), Tag(language))};
}

PageAnswer ExpiredLink(Language language) {
    return Refused(
        401, Pick(language, "Link expired", "Enlace caducado"),
        Pick(language, "This link is no longer valid. Sign in again in the game and reopen it.",
             "Este enlace ya no es válido. Vuelve a iniciar sesión en el juego y ábrelo otra vez."),
        language);
}

// The earned flag sets the CSS class and whether the "not yet earned" note follows. The image
// address is completed by the services, while title and description fall back to English.
std::string BadgeItem(const Services& services, Language language, const Badge& badge, bool earned) {
    return "<li class=\"" + std::string(earned ? "earned" : "locked") + "\"><img alt=\"\" src=\"" +
           Escape(services.Address(badge.image)) + "\">" + Escape(texts::TitleIn(language, badge)) + ": " +
           Escape(texts::DescriptionIn(language, badge)) +
           (earned ? "" : Escape(Pick(language, " (not yet earned)", " (aún sin ganar)"))) + "</li>\n";
}

}  // namespace

PageAnswer Pages::Home() {
    std::string body = Paragraph(
        Pick(language_, "The Quorbit platform on this machine.", "La plataforma Quorbit en este equipo."),
        "note");
    body += "<ul><li>" + Link("/signup/", Pick(language_, "Create an account", "Crear una cuenta")) +
            "</li><li>" +
            Link("/changepassword", Pick(language_, "Change your password", "Cambiar tu contraseña")) +
            "</li><li>" + Link("/games", Pick(language_, "Games on Quorbit", "Juegos en Quorbit")) +
            "</li></ul>\n";
    return {200, html::Page("Quorbit", body, Tag(language_))};
}

PageAnswer Pages::SignUpForm() {
    return {200, html::Page(kCreateAccount.In(language_), SignUpBody(language_, {}, ""), Tag(language_))};
}

// Runs the checks from cheap to costly and keeps the first error: the field checks, then the
// comparison of the two passwords, and last the attempt to create the account. A mistake the
// reader can correct brings the filled form back with status 400.
PageAnswer Pages::SignUp(const Form& form) {
    Account account;
    account.email = Value(form, "email");
    account.firstName = Value(form, "firstName");
    account.lastName = Value(form, "lastName");
    account.zipCode = Value(form, "zipCode");
    const std::string password = Value(form, "password");
    std::string error = Accounts::CheckNewAccount(account, password);
    // The error must stay the exact English text, since Say finds the translation by comparing
    // with it.
    if (error.empty() && password != Value(form, "password2")) error = texts::kPasswordsDiffer.english;
    if (error.empty()) {
        switch (services_.accounts.Create(account, password)) {
            case Accounts::Created::Yes:
                return {200, html::Page(Pick(language_, "Account created", "Cuenta creada"),
                                        Paragraph(Welcome(account)), Tag(language_))};
            // A taken address is learned from Create itself, not from a lookup beforehand. Leaving
            // the switch with an error set leads to the form below, where another address can be
            // given.
            case Accounts::Created::EmailTaken:
                error = texts::kEmailTaken.english;
                break;
            // A storage failure is not the reader's mistake, so it answers 500 without the form.
            case Accounts::Created::Failed:
                return Refused(500, kCreateAccount.In(language_), texts::kNotStored.In(language_), language_);
        }
    }
    return {400,
            html::Page(kCreateAccount.In(language_), SignUpBody(language_, form, error), Tag(language_))};
}

std::string Pages::Welcome(const Account& account) const {
    if (language_ == Language::Spanish)
        return "¡Te damos la bienvenida, " + account.firstName +
               "! Tu cuenta está lista: inicia sesión en el juego con " + account.email + ".";
    return "Welcome, " + account.firstName + "! Your account is ready: sign in from the game with " +
           account.email + ".";
}

// The token decides whose data is shown; no account id is taken from the request. A non-empty
// gameId selects the badge page of that game, an empty one the profile with a count for the games
// the account is registered in.
PageAnswer Pages::Profile(std::string_view token, std::string_view gameId) {
    std::optional<int64_t> owner = services_.accounts.TokenOwner(token, TokenKind::Access);
    std::optional<Account> account = owner ? services_.accounts.FindById(*owner) : std::nullopt;
    // Covers a token without an owner as well as an owner whose account is not found; the account
    // is dereferenced freely from here on.
    if (!account) return ExpiredLink(language_);
    const std::string_view badgesTitle = Pick(language_, "Badges", "Insignias");
    if (!gameId.empty()) {
        std::optional<Game> game = services_.catalog.Find(gameId);
        if (!game)
            return Refused(
                404, badgesTitle,
                Pick(language_, "There is no such game on Quorbit.", "Ese juego no está en Quorbit."),
                language_);
        // The catalog gives the game's full badge list and this call the awarded ones. The loop
        // walks the full list, so locked badges appear too, in catalog order.
        const std::vector<Badge> earned = services_.catalog.Awarded(account->id, game->id);
        const std::string heading = language_ == Language::Spanish
                                        ? "Insignias de " + account->firstName + " en " + game->title + ":"
                                        : account->firstName + "'s badges in " + game->title + ":";
        std::string body = Paragraph(heading) + "<ul>\n";
        for (const Badge& badge : game->badges) {
            // Badges are matched by tag, so differing titles or images do not matter.
            const bool has =
                std::any_of(earned.begin(), earned.end(), [&](const Badge& b) { return b.tag == badge.tag; });
            body += BadgeItem(services_, language_, badge, has);
        }
        return {200, html::Page(badgesTitle, body + "</ul>\n", Tag(language_))};
    }
    const auto item = [&](std::string_view english, std::string_view spanish, const std::string& value) {
        return "<li>" + Escape(Pick(language_, english, spanish)) + ": " + Escape(value) + "</li>";
    };
    std::string body = "<ul>" + item("Name", "Nombre", account->firstName + " " + account->lastName) +
                       item("E-mail", "Correo", account->email) +
                       item("Postal code", "Código postal", account->zipCode) + "</ul>\n";
    body += "<h2>" + Escape(Pick(language_, "Games", "Juegos")) + "</h2>\n<ul>\n";
    for (const Game& game : services_.catalog.All()) {
        // Games the account has not registered in are left out, even when they have badges.
        if (!services_.catalog.IsRegistered(account->id, game.id)) continue;
        // With two awarded badges out of five the line ends in "2 of 5 badges", or "2 de 5
        // insignias" in Spanish.
        const size_t earned = services_.catalog.Awarded(account->id, game.id).size();
        body += "<li>" + Escape(game.title) + ": " + std::to_string(earned) +
                Escape(Pick(language_, " of ", " de ")) + std::to_string(game.badges.size()) +
                Escape(Pick(language_, " badges", " insignias")) + "</li>\n";
    }
    return {200, html::Page(Pick(language_, "Profile", "Perfil"), body + "</ul>\n", Tag(language_))};
}

PageAnswer Pages::Games() {
    std::string body = "<ul>\n";
    for (const Game& game : services_.catalog.All()) {
        body += "<li><strong>" + Escape(game.title) + "</strong>, " + std::to_string(game.badges.size()) +
                Escape(Pick(language_, " badges", " insignias")) + "<ul>\n";
        // No player is known on this page, so true is passed to list the badges without the "not
        // yet earned" note.
        for (const Badge& badge : game.badges) body += BadgeItem(services_, language_, badge, true);
        body += "</ul></li>\n";
    }
    return {200, html::Page(Pick(language_, "Quorbit games", "Juegos de Quorbit"), body + "</ul>\n",
                            Tag(language_))};
}

// Unlike Profile, this page does not need a valid token: one that leads to no account just leaves
// the greeting name empty. What it does need is an ad for the sponsor, or the answer is 404.
PageAnswer Pages::Sponsor(std::string_view sponsor, std::string_view zip, std::string_view token) {
    // The ads are looked up by page path, not by bare name: "acme" becomes "/sponsor/acme", for
    // the ad and the sponsor alike.
    const std::string page = "/sponsor/" + std::string(sponsor);
    const std::optional<AdRecord> ad = services_.ads.FirstForSponsor(page, zip, language_);
    if (!ad)
        return Refused(404, Pick(language_, "Sponsor", "Patrocinador"),
                       Pick(language_, "There is no such sponsor.", "Ese patrocinador no existe."),
                       language_);
    std::optional<int64_t> owner = services_.accounts.TokenOwner(token, TokenKind::Access);
    std::optional<Account> account = owner ? services_.accounts.FindById(*owner) : std::nullopt;
    return {200, SponsorPage(services_, language_, *ad, services_.ads.FindSponsor(page), zip,
                             account ? account->firstName : "")};
}

}  // namespace platform_server
