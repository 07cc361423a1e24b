#pragma once

#include <string>

#include "host/device/browser.h"

namespace orrin::web {

// The device's browser from inside the page: an address opens in a new tab. host::Browser has
// already refused anything but http and https.
class TabBrowser : public host::BrowserBackend {
  public:
    bool Open(const std::string& address) override;
};

}  // namespace orrin::web
