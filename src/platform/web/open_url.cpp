/*
 * Opens the launcher's address. A raw launcher hands it to the device's browser unchanged;
 * otherwise Launch takes URL or the result of RedirectAddress and passes it to the web view
 * controller, giving up with a warning when there is none. RedirectAddress reads only URL and its
 * arguments, so it needs no signed-in account.
 */
#include "platform/web/open_url.h"

#include "host/device/application.h"
#include "host/engine.h"
#include "host/log.h"
#include "platform/account/current_ludor.h"
#include "platform/account/web_comms.h"
#include "platform/web/address_rules.h"
#include "platform/web/platform_site.h"
#include "platform/web/web_view_controller.h"

namespace Corvane::Quorbit {

void OpenURL::Launch() {
    if (raw) {
        host::Application::OpenURL(URL);
        return;
    }
    const std::string address = zipCodeRedirect
                                    ? RedirectAddress(CurrentLudor::GetZipCode(), Net::WebComms::accessToken,
                                                      PlatformSite::profileSite())
                                    : URL;
    // Looked up at each launch, so the launcher needs no reference to the overlay among its
    // fields.
    host::SceneObject* container = host::Engine::Current().FindObject("QuorbitContainer");
    WebViewController* controller = container ? container->GetComponent<WebViewController>() : nullptr;
    if (!controller) {
        host::Log::Warning("OpenURL: no web view controller on QuorbitContainer");
        return;
    }
    controller->OpenURL(address, pageTitle);
}

std::string OpenURL::RedirectAddress(const std::string& zip, const std::string& token,
                                     const std::string& platformSite) const {
    std::string address = URL;
    if (zip.size() >= 5) address += "?threeDigitZip=" + zip;
    const std::string origin = AddressRules::Origin(URL);
    // Two addresses without a scheme would both give an empty origin and compare equal, hence the
    // first test.
    if (!origin.empty() && origin == AddressRules::Origin(platformSite)) {
        address += "?ludorToken=" + token;
    } else {
        // The query is cut off so that parameters already in URL stay out of the log.
        host::Log::Warning("Left the player's token out of an address off the platform's site: " +
                           AddressRules::WithoutQuery(URL));
    }
    return address;
}

}  // namespace Corvane::Quorbit
