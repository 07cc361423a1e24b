#include "platform_server/seed.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform_server {

namespace {

using nlohmann::json;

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
bool AddAccount(Services& services, const json& entry, std::string& reason) {
    Account account;
    account.email = entry.at("email").get<std::string>();
    account.firstName = entry.at("firstName").get<std::string>();
    account.lastName = entry.at("lastName").get<std::string>();
    account.zipCode = entry.at("zipCode").get<std::string>();
    const std::string password = entry.at("password").get<std::string>();
    if (services.accounts.FindByEmail(account.email)) return true;
    if (std::string why = Accounts::CheckNewAccount(account, password); !why.empty()) {
        reason = "account " + account.email + ": " + why;
        return false;
    }
    if (services.accounts.Create(account, password) == Accounts::Created::Failed) {
        reason = "account " + account.email + ": could not be stored";
        return false;
    }
    return true;
}

bool Load(Services& services, const json& seed, std::vector<Place>& places, std::string& reason) {
    for (const json& entry : seed.at("games"))
        if (!services.catalog.Put(ReadGame(entry))) {
            reason = "game " + entry.at("id").get<std::string>() + ": could not be stored";
            return false;
        }
    for (const json& entry : seed.at("regions"))
        services.ads.PutRegion(entry.at("prefix").get<std::string>(), entry.at("region").get<std::string>());
    for (const json& entry : seed.at("ads")) services.ads.Put(ReadAd(entry));
    for (const json& entry : seed.at("accounts"))
        if (!AddAccount(services, entry, reason)) return false;
    for (const json& entry : seed.at("places")) places.push_back(ReadPlace(entry));
    return true;
}

}  // namespace

bool LoadSeed(Services& services, const std::string& path, std::vector<Place>& places, std::string& reason) {
    std::ifstream file(path);
    if (!file) {
        reason = "seed file " + path + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    json seed = json::parse(text.str(), nullptr, false);
    if (seed.is_discarded()) {
        reason = "seed file " + path + ": not JSON";
        return false;
    }
    try {
        if (Load(services, seed, places, reason)) return true;
        reason = "seed file " + path + ": " + reason;
    } catch (const json::exception& error) {
        reason = "seed file " + path + ": " + error.what();
    }
    return false;
}

}  // namespace platform_server
