/*
 * Plain text rules for web addresses: escaping spaces, cutting an address down to its site or its
 * path, and taking the token out of log text. The functions keep no state and leave their input
 * unchanged.
 */
#include "platform/web/address_rules.h"

#include "host/ascii_text.h"
#include "platform/net/redact.h"

namespace Corvane::Quorbit::AddressRules {

namespace {

void EraseAll(std::string& text, std::string_view what) {
    // An empty string is found at every position and erasing it changes nothing, so the loop would
    // never end.
    if (what.empty()) return;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

}  // namespace

std::string EscapeSpaces(std::string_view url) {
    std::string escaped;
    for (char c : url) {
        if (c == ' ')
            escaped += "%20";
        else
            escaped += c;
    }
    return escaped;
}

std::string Origin(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) return "";
    const std::size_t authorityStart = schemeEnd + 3;
    // Browsers end the host at a backslash as at a slash.
    std::string_view authority =
        url.substr(authorityStart, url.find_first_of("/\\?#", authorityStart) - authorityStart);
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    const std::string scheme = host::AsciiLower(url.substr(0, schemeEnd));
    std::string host = host::AsciiLower(authority);
    // The port a scheme takes anyway names the same site.
    const std::string_view defaultPort = scheme == "https" ? ":443" : scheme == "http" ? ":80" : "";
    if (!defaultPort.empty() && host.ends_with(defaultPort)) host.resize(host.size() - defaultPort.size());
    return scheme + "://" + host;
}

std::string WithoutQuery(std::string_view url) { return std::string(url.substr(0, url.find_first_of("?#"))); }

std::string Redacted(std::string_view text, std::string_view token) {
    std::string redacted(text);
    // The token is cut from the whole text, so it also goes where it stands in a path and not as a
    // parameter.
    EraseAll(redacted, token);
    return Corvane::Net::Redact::Url(redacted);
}

}  // namespace Corvane::Quorbit::AddressRules
