#pragma once

#include <string>
#include <vector>

#include "platform_server/geocoder.h"
#include "platform_server/services.h"

namespace platform_server {

// Loads the seed file into the database: its games (replacing their schemas and badges), regions
// and ads; its demo accounts when no account has their e-mail yet. Gives the places for the
// geocoder. False, with the reason, when the file cannot be read or is not a seed file; what was
// loaded before the fault stays.
bool LoadSeed(Services& services, const std::string& path, std::vector<Place>& places, std::string& reason);

}  // namespace platform_server
