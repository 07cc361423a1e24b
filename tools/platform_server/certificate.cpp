/*
 * Builds the mail that lists a player's badges, as plain text and as HTML. CertificateMail pairs
 * each game with the badges the player has earned in it, and both bodies are made from that one
 * list, so they agree in content and order. The small helpers return unescaped text for both
 * bodies; Html escapes it where it is inserted.
 */
#include "platform_server/certificate.h"

#include "platform_server/html.h"
#include "platform_server/page_texts.h"

namespace platform_server {

namespace {

using html::Escape;

// Refers to the caller's Game instead of copying it, so the list of games must outlive this entry
// and must not be changed meanwhile.
struct GameBadges {
    const Game& game;
    std::vector<Badge> earned;
};

// Two earned badges in a game that has five give "2 of 5 badges", or "2 de 5 insignias" in
// Spanish.
std::string Tally(Language language, const GameBadges& entry) {
    return std::to_string(entry.earned.size()) + std::string(Pick(language, " of ", " de ")) +
           std::to_string(entry.game.badges.size()) + std::string(Pick(language, " badges", " insignias"));
}

// The closing line speaks to what the player has done: everything, a part, or nothing yet.
std::string_view SignOff(Language language, const std::vector<GameBadges>& games) {
    // The counts run over all games in the mail: 3 of 3 in one and 2 of 5 in another make 5 of 8,
    // which is a part and not everything.
    size_t earned = 0, offered = 0;
    for (const GameBadges& entry : games) {
        earned += entry.earned.size();
        offered += entry.game.badges.size();
    }
    // Without the test for `offered`, a mail with no games, or with games that have no badges,
    // would compare 0 with 0 and congratulate the player.
    if (offered > 0 && earned == offered)
        return Pick(language, "Congratulations on earning every badge. Well played!",
                    "¡Enhorabuena por ganar todas las insignias! Bien jugado.");
    if (earned > 0)
        return Pick(language, "A fine start: the rest of the badges are waiting for you.",
                    "¡Vas por buen camino! El resto de las insignias te espera.");
    return Pick(language, "No badges yet, but every one of them is waiting for you. Good luck!",
                "Aún no tienes insignias, pero todas te están esperando. ¡Suerte!");
}

// The name goes in as the account holds it, so HTML must escape the result.
std::string Intro(Language language, const Account& account) {
    const std::string name = account.firstName + " " + account.lastName;
    return language == Language::Spanish
               ? "Este certificado reconoce las insignias que " + name + " ha ganado en Quorbit."
               : "This certifies the badges that " + name + " has earned on Quorbit.";
}

std::string Greeting(Language language, const Account& account) {
    return language == Language::Spanish ? "Hola, " + account.firstName + ":"
                                         : "Hello " + account.firstName + ",";
}

// English first, then Spanish, the order in which Pick takes its texts.
constexpr std::string_view kNoBadges[] = {"No badges yet.", "Aún no hay insignias."};

// Nothing is escaped here, as plain text has no markup. A game's heading reads like "Title (2 of 5
// badges)", with a line for each earned badge or the single "no badges" line beneath it.
std::string PlainText(Language language, const Account& account, const std::vector<GameBadges>& games) {
    std::string body = Greeting(language, account) + "\n\n" + Intro(language, account) + "\n";
    for (const GameBadges& entry : games) {
        body += "\n" + entry.game.title + " (" + Tally(language, entry) + ")\n";
        if (entry.earned.empty())
            body += "  " + std::string(Pick(language, kNoBadges[0], kNoBadges[1])) + "\n";
        for (const Badge& badge : entry.earned)
            body += "  * " + std::string(texts::TitleIn(language, badge)) + ": " +
                    std::string(texts::DescriptionIn(language, badge)) + "\n";
    }
    body += "\n" + std::string(SignOff(language, games)) + "\n" +
            std::string(Pick(language, "The Quorbit team", "El equipo de Quorbit")) + "\n";
    return body;
}

// Follows the same sequence as PlainText; a change to the content of one belongs in the other too.
// Names, titles and descriptions must pass through Escape, or a "<" or "&" in them would be read
// as markup.
std::string Html(Services& services, Language language, const Account& account,
                 const std::vector<GameBadges>& games) {
    std::string body =
        "<!DOCTYPE html>\n<html lang=\"" + std::string(Tag(language)) +
        "\"><head><meta charset=\"utf-8\"></head>\n"
        "<body style=\"font-family:sans-serif;color:#2f3542;background:#f5f6fa;margin:0;padding:1rem\">\n"
        "<div style=\"max-width:34rem;margin:0 auto;background:#fff;border:3px solid #2f3542;"
        "border-radius:1rem;padding:1.5rem\">\n";
    body += "<p>" + Escape(Greeting(language, account)) + "</p>\n";
    body += "<h1 style=\"font-size:1.4rem;color:#1d6fa3\">" + Escape(Intro(language, account)) + "</h1>\n";
    for (const GameBadges& entry : games) {
        body += "<h2 style=\"font-size:1.15rem;margin-bottom:.3rem\">" + Escape(entry.game.title) +
                "</h2>\n<p>" + Escape(Tally(language, entry)) + "</p>\n<ul>\n";
        if (entry.earned.empty())
            body += "<li>" + Escape(Pick(language, kNoBadges[0], kNoBadges[1])) + "</li>\n";
        // The picture needs a full address, since a mail has no page address to resolve a bare
        // path against. Its alt text is empty because the badge's title follows it.
        for (const Badge& badge : entry.earned)
            body += "<li><img alt=\"\" width=\"32\" height=\"32\" style=\"vertical-align:middle\" src=\"" +
                    Escape(services.Address(badge.image)) + "\"> <strong>" +
                    Escape(texts::TitleIn(language, badge)) +
                    "</strong>: " + Escape(texts::DescriptionIn(language, badge)) + "</li>\n";
        body += "</ul>\n";
    }
    body += "<p>" + Escape(SignOff(language, games)) + "</p>\n<p>" +
            Escape(Pick(language, "The Quorbit team", "El equipo de Quorbit")) +
            "</p>\n</div></body></html>\n";
    return body;
}

}  // namespace

// `games` may be empty: the bodies then hold only the greeting, the introduction, the "no badges
// yet" closing line and the signature.
Mail CertificateMail(Services& services, const Account& account, const std::vector<Game>& games,
                     Language language) {
    std::vector<GameBadges> earned;
    // Awarded is asked once for each game, and a game without earned badges stays in the list with
    // an empty one.
    for (const Game& game : games) earned.push_back({game, services.catalog.Awarded(account.id, game.id)});
    Mail mail;
    mail.to = account.email;
    // Only a single game is named in the subject; several games, or none, get the general one.
    if (games.size() == 1)
        mail.subject =
            std::string(Pick(language, "Your Quorbit certificate: ", "Tu certificado de Quorbit: ")) +
            games[0].title;
    else
        mail.subject = Pick(language, "Your Quorbit certificates", "Tus certificados de Quorbit");
    mail.body = PlainText(language, account, earned);
    mail.html = Html(services, language, account, earned);
    return mail;
}

}  // namespace platform_server
