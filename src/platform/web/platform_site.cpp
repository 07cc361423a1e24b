/*
 * Stores the two addresses for the whole program, the profile site stripped of trailing slashes,
 * the games link as given.
 */
#include "platform/web/platform_site.h"

namespace Corvane::Quorbit {

void PlatformSite::Set(std::string profileSite, std::string gamesLink) {
    while (!profileSite.empty() && profileSite.back() == '/') profileSite.pop_back();
    profileSite_ = std::move(profileSite);
    gamesLink_ = std::move(gamesLink);
}

}  // namespace Corvane::Quorbit
