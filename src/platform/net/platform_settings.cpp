#include "platform/net/platform_settings.h"

#include <charconv>

#include "host/files.h"
#include "host/json.h"
#include "host/log.h"
#include "host/resources.h"
#include "platform/net/aws_wrapper.h"
#include "platform/net/get_zip_code.h"

namespace Corvane::Net {

namespace {

constexpr const char* kResourcePath = "settings";
const char* const kNoSettings = "Platform settings not found: ";
const char* const kNotJson = "Platform settings are not JSON: ";
const char* const kNoMember = "Platform setting missing: ";

// With the root "R", "embedded/games" becomes "R/games" and "embedded" becomes "R"; other
// addresses stay as they are.
void ResolveOne(std::string& address, std::string_view root) {
    if (address.starts_with(PlatformSettings::kEmbedded))
        address = std::string(root) + address.substr(PlatformSettings::kEmbedded.size());
}

// Host and port of `url`, after its scheme and before its path, without a user part.
std::string_view AuthorityOf(std::string_view url, size_t schemeEnd) {
    std::string_view authority = url.substr(schemeEnd + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    return authority;
}

std::string HostOf(std::string_view url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return "";
    const std::string_view authority = AuthorityOf(url, scheme);
    if (authority.starts_with("[")) return std::string(authority.substr(0, authority.find(']') + 1));
    return std::string(authority.substr(0, authority.find(':')));
}

}  // namespace

std::optional<PlatformSettings> PlatformSettings::Load() {
    std::optional<std::string> file = host::Resources::FindTextFile(kResourcePath);
    std::optional<std::string> text = file ? host::Files::ReadAll(*file) : std::nullopt;
    if (!text) {
        host::Log::Error(std::string(kNoSettings) + kResourcePath);
        return std::nullopt;
    }
    std::string why;
    std::optional<host::Json> document = host::ParseJson(*text, &why);
    if (!document) {
        host::Log::Error(std::string(kNotJson) + *file + ": " + why);
        return std::nullopt;
    }
    const host::Json& platform = host::Member(*document, "platform");
    PlatformSettings settings;
    for (auto [name, field] : {std::pair{"rootUrl", &settings.rootUrl},
                               {"apiKey", &settings.apiKey},
                               {"geocodeAddress", &settings.geocodeAddress},
                               {"geocodeKey", &settings.geocodeKey},
                               {"profileSite", &settings.profileSite},
                               {"gamesLink", &settings.gamesLink}}) {
        std::optional<std::string> value = host::ValueAs<std::string>(host::Member(platform, name));
        if (!value) {
            host::Log::Error(std::string(kNoMember) + name);
            return std::nullopt;
        }
        *field = std::move(*value);
    }
    return settings;
}

void PlatformSettings::ResolveEmbedded(std::string_view root) {
    for (std::string* address : {&rootUrl, &geocodeAddress, &profileSite, &gamesLink})
        ResolveOne(*address, root);
}

// Fills only the first "{key}"; a template without one comes back unchanged.
std::string PlatformSettings::GeocodeTemplate() const {
    static constexpr std::string_view kKey = "{key}";
    std::string address = geocodeAddress;
    if (size_t at = address.find(kKey); at != std::string::npos) address.replace(at, kKey.size(), geocodeKey);
    return address;
}

bool PlatformSettings::Apply() const {
    // Set even when Configure then returns false.
    GetZipCode::defaultUrl = GeocodeTemplate();
    return AWSWrapper::Configure(rootUrl, apiKey);
}

std::string RootAddressProblem(std::string_view url) {
    const size_t scheme = url.find("://");
    const std::string_view name = url.substr(0, scheme);
    if (scheme == std::string_view::npos || (name != "https" && name != "http"))
        return "it does not start with https:// or http://";
    const std::string_view authority = AuthorityOf(url, scheme);
    std::string_view host = authority;
    std::string_view port;
    if (authority.starts_with("[")) {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return "its IPv6 host has no closing bracket";
        host = authority.substr(1, close - 1);
        port = authority.substr(close + 1);
        if (host.empty() || host.find_first_not_of("0123456789abcdefABCDEF:.") != std::string_view::npos)
            return "its IPv6 host is not an address";
    } else {
        const size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        port = colon == std::string_view::npos ? "" : authority.substr(colon);
        if (host.empty()) return "it names no host";
        if (host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") !=
            std::string_view::npos)
            return "its host has characters no host name has";
    }
    if (port.empty()) return "";
    int number = 0;
    const std::string_view digits = port.substr(1);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (!port.starts_with(":") || digits.empty() || error != std::errc{} ||
        end != digits.data() + digits.size() || number < 1 || number > 65535)
        return "its port is not a number from 1 to 65535";
    return "";
}

bool IsAllowedRoot(std::string_view url) {
    if (url.starts_with("https://")) return true;
    if (!url.starts_with("http://")) return false;
    std::string host = HostOf(url);
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

}  // namespace Corvane::Net
