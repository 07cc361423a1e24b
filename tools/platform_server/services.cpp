/*
 * Builds full addresses from seed names: "a.png" becomes root + "/static/a.png", and an empty name
 * stays empty.
 */
#include "platform_server/services.h"

namespace platform_server {

std::string Services::Address(const std::string& name) const {
    if (name.empty() || name.rfind("http://", 0) == 0 || name.rfind("https://", 0) == 0) return name;
    if (name[0] == '/') return root + name;
    return root + "/static/" + name;
}

}  // namespace platform_server
