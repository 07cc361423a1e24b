/*
 * Builds a sponsor page's HTML from an ad, an optional sponsor, a postal code and a first name.
 * SponsorPage joins the parts in reading order, with wording picked by language, and html::Page
 * wraps them.
 */
#include "platform_server/sponsor_page.h"

#include "platform_server/html.h"

namespace platform_server {

namespace {

using html::Escape;

// Returns finished HTML, with the name already escaped, so the caller adds it as it is; an empty
// name gives no greeting.
std::string Greeting(Language language, const std::string& firstName) {
    if (firstName.empty()) return "";
    return Escape(std::string(Pick(language, "Hello, ", "¡Hola, ")) + firstName + "! ");
}

// Fewer than three characters cannot name an area, so "" and "-1" get the general note, while
// "10001" is shown in full.
std::string RegionNote(Language language, std::string_view zip) {
    if (zip.size() < 3 || zip == "-1")
        return std::string(Pick(language, "Offers for every area", "Ofertas para todas las zonas"));
    return std::string(Pick(language, "Offers for postal code ", "Ofertas para el código postal ")) +
           std::string(zip);
}

}  // namespace

std::string SponsorPage(const Services& services, Language language, const AdRecord& ad,
                        const std::optional<Sponsor>& sponsor, std::string_view zip,
                        const std::string& firstName) {
    // Without a sponsor, a general name serves as title and picture text, and the button is left
    // out because there is no site to link to.
    const std::string name =
        sponsor ? sponsor->name : std::string(Pick(language, "Our sponsor", "Nuestro patrocinador"));
    std::string body = "<p class=\"tag\">" + Escape(Pick(language, "Sponsored", "Patrocinado")) + "</p>\n";
    body += "<img class=\"hero\" alt=\"" + Escape(name) + "\" src=\"" + Escape(services.Address(ad.url2)) +
            "\">\n";
    body += "<p class=\"lead\">" + Greeting(language, firstName) + Escape(ad.text) + "</p>\n";
    if (sponsor)
        body += "<a class=\"cta\" href=\"" + Escape(sponsor->site) + "\">" +
                Escape(Pick(language, sponsor->action, sponsor->actionSp)) + "</a>\n";
    body += html::Paragraph(RegionNote(language, zip), "note");
    return html::Page(name, body, Tag(language));
}

}  // namespace platform_server
