/*
 * Reads the platform's deployment settings and passes them to the web client. Load fills a whole
 * PlatformSettings or gives nothing, ResolveEmbedded then puts a real root into its addresses, and
 * Apply hands the results on as they stand, so resolving has to come first. IsAllowedRoot uses
 * none of these fields and judges an address by its scheme and host.
 */
#include "platform/net/platform_settings.h"

#include "host/json.h"
#include "host/log.h"
#include "host/resources.h"
#include "platform/net/aws_wrapper.h"
#include "platform/net/get_zip_code.h"

namespace Corvane::Net {

namespace {

constexpr const char* kResourcePath = "settings";
const char* const kNoSettings = "Platform settings not found: ";
const char* const kNoMember = "Platform setting missing: ";

// With the root "R", "embedded/games" becomes "R/games" and "embedded" becomes "R"; other
// addresses stay as they are.
void ResolveOne(std::string& address, std::string_view root) {
    if (address.starts_with(PlatformSettings::kEmbedded))
        address = std::string(root) + address.substr(PlatformSettings::kEmbedded.size());
}

// The path goes first, so an "@" in it is not taken for the end of a user name: "me@[::1]:80/x"
// after the scheme gives "[::1]". An unclosed bracket gives "".
std::string HostOf(std::string_view url) {
    size_t begin = url.find("://");
    if (begin == std::string_view::npos) return "";
    url.remove_prefix(begin + 3);
    url = url.substr(0, url.find_first_of("/?#"));
    if (size_t at = url.rfind('@'); at != std::string_view::npos) url.remove_prefix(at + 1);
    if (url.starts_with("[")) return std::string(url.substr(0, url.find(']') + 1));
    return std::string(url.substr(0, url.find(':')));
}

}  // namespace

std::optional<PlatformSettings> PlatformSettings::Load() {
    std::optional<std::string> text = host::Resources::LoadText(kResourcePath);
    std::optional<host::Json> document = text ? host::ParseJson(*text) : std::nullopt;
    if (!document) {
        host::Log::Error(std::string(kNoSettings) + kResourcePath);
        return std::nullopt;
    }
    const host::Json& platform = host::Member(*document, "platform");
    PlatformSettings settings;
    // The first entry spells out std::pair so that the element type can be deduced. The pointers
    // aim into `settings`, which is dropped whole at the first member without a value.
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

bool IsAllowedRoot(std::string_view url) {
    if (url.starts_with("https://")) return true;
    if (!url.starts_with("http://")) return false;
    std::string host = HostOf(url);
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

}  // namespace Corvane::Net
