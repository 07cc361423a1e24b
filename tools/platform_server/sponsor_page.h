#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform_server/ads.h"
#include "platform_server/language.h"
#include "platform_server/services.h"

namespace platform_server {

// A sponsor's page as its ad promises it: the sponsor's name, the ad's zoomed picture and words for
// the reader's region, and one button to the sponsor's own site. `sponsor` may be unknown (the ad
// alone then speaks); `firstName` greets a signed-in player.
std::string SponsorPage(const Services& services, Language language, const AdRecord& ad,
                        const std::optional<Sponsor>& sponsor, std::string_view zip,
                        const std::string& firstName);

}  // namespace platform_server
