#include "web/tab_browser.h"

extern "C" int orrin_browser_open(const char* address);

namespace orrin::web {

bool TabBrowser::Open(const std::string& address) { return orrin_browser_open(address.c_str()) != 0; }

}  // namespace orrin::web
