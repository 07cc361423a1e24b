/*
 * Brings a JSON seed file into the database in two stages. LoadSeed parses the file, stores games,
 * regions, ads and sponsors as it meets them, and collects places and new accounts in a Seed.
 * StoreSeedAccounts later takes that Seed and does the slow part, hashing passwords where the
 * shipped hash does not fit. The small readers use at(), which throws on a missing field, and
 * LoadSeed turns the exception into a reason.
 */
#include "platform_server/seed.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

namespace platform_server {

namespace {

using nlohmann::json;

// An event without a badge gets an empty badge tag; every other field must be there and be a
// string, or the read throws and the game is not stored.
Game ReadGame(const json& entry) {
    Game game{entry.at("id").get<std::string>(), entry.at("title").get<std::string>(), {}, {}};
    for (const json& event : entry.at("events"))
        game.events.push_back({event.at("event").get<std::string>(), event.at("member").get<std::string>(),
                               event.value("badge", std::string())});
    for (const json& badge : entry.at("badges"))
        game.badges.push_back(
            {badge.at("tag").get<std::string>(), badge.at("title").get<std::string>(),
             badge.at("description").get<std::string>(), badge.at("title_sp").get<std::string>(),
             badge.at("description_sp").get<std::string>(), badge.at("image").get<std::string>()});
    return game;
}

AdRecord ReadAd(const json& entry) {
    return {entry.at("adid").get<std::string>(), entry.at("region").get<std::string>(),
            entry.at("Text").get<std::string>(), entry.at("SponsorURL").get<std::string>(),
            entry.at("URL").get<std::string>(),  entry.at("URL2").get<std::string>()};
}

Sponsor ReadSponsor(const json& entry) {
    return {entry.at("page").get<std::string>(), entry.at("name").get<std::string>(),
            entry.at("site").get<std::string>(), entry.at("action").get<std::string>(),
            entry.at("action_sp").get<std::string>()};
}

Place ReadPlace(const json& entry) {
    return {entry.at("postalCode").get<std::string>(),
            entry.at("locality").get<std::string>(),
            entry.at("region").get<std::string>(),
            entry.at("country").get<std::string>(),
            entry.at("countryCode").get<std::string>(),
            entry.at("lat").get<double>(),
            entry.at("lng").get<double>()};
}

// The demo accounts' passwords are public by design: the README lists them.
bool ReadAccount(Services& services, const json& entry, Seed& seed, std::string& reason) {
    Account account;
    account.email = entry.at("email").get<std::string>();
    account.firstName = entry.at("firstName").get<std::string>();
    account.lastName = entry.at("lastName").get<std::string>();
    account.zipCode = entry.at("zipCode").get<std::string>();
    std::string password = entry.at("password").get<std::string>();
    // An e-mail that already has an account is passed over as a success, before any check, so
    // loading the same seed again leaves that account out of newAccounts.
    if (services.accounts.FindByEmail(account.email)) return true;
    if (std::string why = Accounts::CheckNewAccount(account, password); !why.empty()) {
        reason = "account " + account.email + ": " + why;
        return false;
    }
    // A missing passwordHash becomes an empty string, which HashHasCost refuses, so
    // StoreSeedAccounts then hashes the password itself.
    seed.newAccounts.push_back(
        {std::move(account), std::move(password), entry.value("passwordHash", std::string())});
    return true;
}

// Works through the sections in a fixed order and stops at the first fault. Accounts come after
// the catalog and ads, so a bad account leaves those stored but the places unread.
bool Load(Services& services, const json& file, Seed& seed, std::string& reason) {
    for (const json& entry : file.at("games"))
        if (!services.catalog.Put(ReadGame(entry))) {
            reason = "game " + entry.at("id").get<std::string>() + ": could not be stored";
            return false;
        }
    for (const json& entry : file.at("regions"))
        services.ads.PutRegion(entry.at("prefix").get<std::string>(), entry.at("region").get<std::string>());
    for (const json& entry : file.at("ads")) {
        const AdRecord ad = ReadAd(entry);
        services.ads.Put(ad);
        // The translation shares the ad's id, region and sponsor address. The Spanish links fall
        // back to the plain ones, so an entry with only Text_sp is complete.
        if (entry.contains("Text_sp"))
            services.ads.PutTranslation(
                {ad.adid, ad.region, entry.at("Text_sp").get<std::string>(), ad.sponsorUrl,
                 entry.value("URL_sp", ad.url), entry.value("URL2_sp", ad.url2)},
                Language::Spanish);
    }
    // Sponsors are the one section that may be absent; the others are read with at() and fail the
    // load when missing.
    for (const json& entry : file.value("sponsors", json::array()))
        services.ads.PutSponsor(ReadSponsor(entry));
    for (const json& entry : file.at("accounts"))
        if (!ReadAccount(services, entry, seed, reason)) return false;
    for (const json& entry : file.at("places")) seed.places.push_back(ReadPlace(entry));
    return true;
}

}  // namespace

bool LoadSeed(Services& services, const std::string& path, Seed& seed, std::string& reason) {
    std::ifstream file(path);
    if (!file) {
        reason = "seed file " + path + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    // The last argument turns parse exceptions off: a syntax error gives a discarded value, tested
    // next.
    const json parsed = json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded()) {
        reason = "seed file " + path + ": not JSON";
        return false;
    }
    try {
        if (Load(services, parsed, seed, reason)) return true;
        // Load has already named the entry, so the path goes in front, as in "seed file demo.json:
        // game g1: could not be stored".
        reason = "seed file " + path + ": " + reason;
    } catch (const json::exception& error) {
        reason = "seed file " + path + ": " + error.what();
    }
    return false;
}

bool StoreSeedAccounts(Services& services, const Seed& seed, std::string& reason) {
    // A hash holds tens of megabytes while it is made: one at a time keeps a first start lean.
    bool stored = true;
    for (const SeedAccount& entry : seed.newAccounts) {
        // A shipped hash is kept only if it was made at the server's own cost; otherwise the plain
        // password is hashed here.
        const bool shipped = secrets::HashHasCost(entry.passwordHash, services.accounts.cost());
        const Accounts::Created created =
            shipped ? services.accounts.CreateHashed(entry.account, entry.passwordHash)
                    : services.accounts.Create(entry.account, entry.password);
        // std::exchange gives the old value, so only the first failure writes the reason, while
        // the loop still tries the remaining accounts. Outcomes other than Failed do not count
        // against the result.
        if (created == Accounts::Created::Failed && std::exchange(stored, false))
            reason = "account " + entry.account.email + ": could not be stored";
    }
    return stored;
}

}  // namespace platform_server
