#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform_server/accounts.h"
#include "platform_server/geocoder.h"
#include "platform_server/services.h"

namespace platform_server {

// A demo account of the seed file, with its password and the password's argon2id hash as the
// file ships it (empty when it gives none).
struct SeedAccount {
    Account account;
    std::string password;
    std::string passwordHash;
};

// What a seed file gives besides the rows stored as it is read.
struct Seed {
    std::vector<Place> places;
    // Its demo accounts that no account's e-mail has yet, checked. Storing one whose shipped hash
    // was made at another cost than the server's (or that has none) hashes its password, which
    // takes a while: StoreSeedAccounts does it when it suits.
    std::vector<SeedAccount> newAccounts;
};

// Loads the seed file into the database: its games (replacing their schemas and badges), regions
// and ads. Gives the places for the geocoder and the new demo accounts. False, with the reason,
// when the file cannot be read or is not a seed file; what was loaded before the fault stays.
bool LoadSeed(Services& services, const std::string& path, Seed& seed, std::string& reason);

// Stores the seed's new demo accounts, one after the other, keeping the shipped hashes made at the
// server's cost. False, with the reason, when one of them cannot be.
bool StoreSeedAccounts(Services& services, const Seed& seed, std::string& reason);

}  // namespace platform_server
