#pragma once

#include <string>

#include "host/component.h"

namespace Corvane::Quorbit {

// A launcher on a button or an ad view: opens its address in the device's browser (raw) or in the
// overlay's web view, optionally telling the platform's pages the player's region and token.
class OpenURL : public host::Component {
  public:
    std::string URL;
    std::string pageTitle;
    bool zipCodeRedirect = false;
    bool raw = false;

    template <class V>
    void Fields(V& v) {
        v("URL", URL);
        v("pageTitle", pageTitle);
        v("zipCodeRedirect", zipCodeRedirect);
        v("raw", raw);
    }

    void Launch();

    // `URL` with the region and token parameters for a postal code `zip` and an access token. The
    // token goes only to the platform's own site (`platformSite`'s scheme and host); any other
    // address goes without it, and a warning says so.
    std::string RedirectAddress(const std::string& zip, const std::string& token,
                                const std::string& platformSite) const;
};

}  // namespace Corvane::Quorbit
