#include "web/tab_browser.h"

#include <memory>

extern "C" int orrin_browser_open(const char* address);

namespace orrin::web {

bool TabBrowser::Open(const std::string& address) { return orrin_browser_open(address.c_str()) != 0; }

}  // namespace orrin::web

// In the page the device's browser is always there: its tabs.
void host::Browser::UseDefault() { Use(std::make_unique<orrin::web::TabBrowser>()); }
