#include "platform/web/open_url.h"

#include "host/device/browser.h"
#include "host/log.h"
#include "platform/web/address_rules.h"

namespace Corvane::Quorbit {

std::string OpenURL::RedirectAddress(const std::string& zip, const std::string& token,
                                     const std::string& platformSite) const {
    std::string address = URL;
    if (zip.size() >= 5) address += "?threeDigitZip=" + zip;
    const std::string origin = AddressRules::Origin(URL);
    if (!origin.empty() && origin == AddressRules::Origin(platformSite)) {
        address += "?ludorToken=" + token;
    } else {
        host::Log::Warning("Left the player's token out of an address off the platform's site: " +
                           AddressRules::WithoutQuery(URL));
    }
    return address;
}

}  // namespace Corvane::Quorbit
