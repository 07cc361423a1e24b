/*
 * Answers the platform's JSON calls. Handle looks the path up in kEndpoints, parses the body and
 * runs the endpoint's handler, whose Reply it turns into the JSON body. The handlers hold no state
 * of their own: accounts, games, ads, the sign-in throttle and the outbox are reached through the
 * shared Services. Each handler checks its arguments first, then what they refer to, and returns
 * at the first check that fails, so the order of the checks decides which code the client sees.
 */
#include "platform_server/api.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform_server/certificate.h"
#include "platform_server/json_input.h"
#include "platform_server/text.h"

namespace platform_server {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// A handler's result. Returning just a code, as in {10503}, leaves `data` an empty object and the
// HTTP status 200, so the client learns of a failure from the code; only Login's throttle changes
// the status.
struct Reply {
    int code;
    ordered_json data = ordered_json::object();
    int status = 200;
    int64_t retryAfterSeconds = 0;
};

// The string members an endpoint needs, in order; nothing when any is missing or not a string.
template <size_t N>
std::optional<std::array<std::string, N>> Members(const json& body, const char* const (&names)[N]) {
    // The size comes from the list of names, so a caller whose structured binding has a different
    // number of variables does not compile.
    std::array<std::string, N> values;
    for (size_t i = 0; i < N; ++i) {
        std::optional<std::string> value = json_input::String(body, names[i]);
        if (!value) return std::nullopt;
        values[i] = std::move(*value);
    }
    return values;
}

// The keys keep the order written here. The badge's tag stays out of the answer.
ordered_json BadgeJson(const Services& services, const Badge& badge) {
    return {{"title", badge.title},
            {"description", badge.description},
            {"image", services.Address(badge.image)},
            {"title_sp", badge.titleSp},
            {"description_sp", badge.descriptionSp}};
}

Reply Login(Services& services, const json& body, Language) {
    auto members = Members(body, {"email", "password"});
    if (!members) return {10501};
    const auto& [email, password] = *members;
    std::optional<Account> account = services.accounts.FindByEmail(email);
    if (!account) return {10503};
    // The throttle is asked before the password is checked, so during a wait even the right
    // password is refused. The code is the same 10504 as for a wrong password; status 429 and the
    // wait tell the two apart.
    const int64_t now = UnixSeconds(services.clock);
    if (int64_t wait = services.throttle.Attempt(account->id, now))
        return {10504, {{"retryAfter", wait}}, 429, wait};
    if (!services.accounts.VerifyPassword(account->id, password)) return {10504};
    // Reported before the tokens are issued, so a sign-in that then fails with 10502 still counts
    // as a right password.
    services.throttle.Succeeded(account->id);
    std::optional<IssuedTokens> tokens = services.accounts.IssueTokens(account->id);
    if (!tokens) return {10502};
    return {10500,
            {{"accessToken", tokens->accessToken},
             {"expireDate", Iso8601(tokens->accessExpires)},
             {"refreshToken", tokens->refreshToken},
             {"refreshTokenExpireDate", Iso8601(tokens->refreshExpires)}}};
}

Reply Profile(Services& services, const json& body, Language) {
    auto members = Members(body, {"accessToken"});
    if (!members) return {10601};
    std::optional<int64_t> owner = services.accounts.TokenOwner((*members)[0], TokenKind::Access);
    if (!owner) return {10603};
    // A token may have an owner whose account is not found; that gets its own code, apart from an
    // unusable token.
    std::optional<Account> account = services.accounts.FindById(*owner);
    if (!account) return {10604};
    return {10600,
            {{"email", account->email},
             {"firstName", account->firstName},
             {"lastName", account->lastName},
             {"zipCode", account->zipCode},
             {"luid", account->luid}}};
}

Reply RegisterGame(Services& services, const json& body, Language) {
    auto members = Members(body, {"accessToken", "game"});
    if (!members) return {10701};
    const auto& [token, gameId] = *members;
    std::optional<int64_t> owner = services.accounts.TokenOwner(token, TokenKind::Access);
    if (!owner) return {10703};
    if (!services.catalog.Find(gameId)) return {10704};
    // Registering a second time changes nothing but is told apart by 10705. Failed leaves the
    // switch for the 10702 below it.
    switch (services.catalog.Register(*owner, gameId)) {
        case Catalog::Registration::First:
            return {10700};
        case Catalog::Registration::Again:
            return {10705};
        case Catalog::Registration::Failed:
            break;
    }
    return {10702};
}

// Checks one reported event against the game's schemas: 0 when it fits, else the result code.
int CheckEvent(const Game& game, const json& reported, ReportedEvent& out) {
    if (!reported.is_object()) return 10802;
    std::optional<std::string> name = json_input::String(reported, "event");
    auto data = reported.find("data");
    if (!name || data == reported.end() || !data->is_object()) return 10802;
    // The name must match exactly. Only the member the schema names is checked: other members of
    // `data` are let through and stored with it.
    auto schema = std::find_if(game.events.begin(), game.events.end(),
                               [&](const EventSchema& event) { return event.event == *name; });
    if (schema == game.events.end()) return 10807;
    auto value = data->find(schema->member);
    if (value == data->end()) return 10802;
    // A badge event says whether the badge is completed; a data event carries a bare literal.
    const bool badge = !schema->badgeTag.empty();
    // With a badge tag, true and false fit and 1 gives 10802. Without one, a string, number,
    // boolean or null fits, and an object or array gives 10802.
    if (badge ? !value->is_boolean() : value->is_structured()) return 10802;
    // `badge` is tested first because get<bool>() throws on a value that is not a boolean, which a
    // data event may carry. Invalid UTF-8 is replaced in the dump, where the library's default is
    // to throw.
    out = {*schema, badge && value->get<bool>(), data->dump(-1, ' ', false, json::error_handler_t::replace)};
    return 0;
}

Reply Event(Services& services, const json& body, Language) {
    auto members = Members(body, {"accessToken", "game"});
    auto events = body.find("events");
    if (!members || events == body.end() || !events->is_array()) return {10801};
    const auto& [token, gameId] = *members;
    std::optional<int64_t> owner = services.accounts.TokenOwner(token, TokenKind::Access);
    if (!owner) return {10804};
    std::optional<Game> game = services.catalog.Find(gameId);
    // An unknown game and a game the player has not registered get the same code.
    if (!game || !services.catalog.IsRegistered(*owner, gameId)) return {10805};
    if (game->events.empty()) return {10806};
    // Every event is checked before any is kept: a request counts whole or not at all.
    std::vector<ReportedEvent> reported(events->size());
    // The first event that does not fit ends the request with its code, before Apply is called. A
    // good event followed by one with an unknown name gives 10807, and the good one is not stored.
    for (size_t i = 0; i < events->size(); ++i)
        if (int code = CheckEvent(*game, (*events)[i], reported[i])) return {code};
    std::optional<std::vector<Badge>> awarded = services.catalog.Apply(*owner, *game, reported);
    if (!awarded) return {10803};
    // Here `data` is an array, and stays [] when no badge is new.
    Reply reply{10800, ordered_json::array()};
    for (const Badge& badge : *awarded) reply.data.push_back({{"badge", BadgeJson(services, badge)}});
    return reply;
}

// The client keeps the tokens it has, so a refresh gives its access token another hour.
Reply RefreshToken(Services& services, const json& body, Language) {
    auto members = Members(body, {"accessToken", "refreshToken"});
    if (!members) return {10901};
    const auto& [accessToken, refreshToken] = *members;
    std::optional<int64_t> owner = services.accounts.TokenOwner(accessToken, TokenKind::Access, true);
    if (!owner) return {10903};
    std::optional<int64_t> refreshOwner = services.accounts.TokenOwner(refreshToken, TokenKind::Refresh);
    // Both tokens must belong to one account, so a refresh token cannot extend another player's
    // access token.
    if (!refreshOwner || *refreshOwner != *owner) return {10904};
    std::optional<int64_t> expires = services.accounts.RenewAccessToken(accessToken);
    if (!expires) return {10902};
    return {10900, {{"expireDate", Iso8601(*expires)}}};
}

Reply CertificateEmail(Services& services, const json& body, Language language) {
    auto members = Members(body, {"email", "firstName", "luid", "gameID"});
    if (!members) return {12201};
    const auto& [email, firstName, luid, gameId] = *members;
    // The mail goes only to the address of the player it is about.
    std::optional<Account> account = services.accounts.FindByLuid(luid);
    // An unknown player id and an address that is not that player's get the same code.
    if (!account || !SameText(account->email, email)) return {12203};
    std::vector<Game> games;
    if (gameId == kAllGames) {
        // All() returns a vector of its own, so its games can be moved from. Registration is asked
        // before the move, which would empty game.id. A player without registered games still gets
        // a mail, made from an empty list.
        for (Game& game : services.catalog.All())
            if (services.catalog.IsRegistered(account->id, game.id)) games.push_back(std::move(game));
    } else if (std::optional<Game> game = services.catalog.Find(gameId)) {
        games.push_back(std::move(*game));
    } else {
        return {12204};
    }
    const Mail mail = CertificateMail(services, *account, games, language);
    return {services.outbox.Send(mail) ? 12200 : 12202};
}

// The sponsor's page for the same region as the ad, whoever opens the link (the device's browser
// knows no postal code). A postal code that is not plain letters and digits is left out.
std::string SponsorLink(const Services& services, const AdRecord& ad, const std::string& zip) {
    std::string link = services.Address(ad.sponsorUrl);
    // The parameter is unsigned because std::isalnum is undefined for negative character values.
    // The characters let through need no escaping in a query string.
    const bool plain = !zip.empty() && std::all_of(zip.begin(), zip.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-';
    });
    // "-1" passes the character test, so it is excluded by itself. The rfind at position 0 is a
    // prefix test: a sponsor link that does not start with /sponsor/ gets no postal code.
    if (!plain || zip == "-1" || ad.sponsorUrl.rfind("/sponsor/", 0) != 0) return link;
    // "/sponsor/veltrane" with "902" gains "?threeDigitZip=902"; a link that already has a query
    // gains "&threeDigitZip=902".
    return link + (link.find('?') == std::string::npos ? "?" : "&") + "threeDigitZip=" + zip;
}

Reply GetAd(Services& services, const json& body, Language language) {
    auto members = Members(body, {"game", "adid", "zip"});
    if (!members) return {12301};
    const auto& [gameId, adid, zip] = *members;
    // The game only has to exist. The ad is chosen by ad id, postal code and language.
    if (!services.catalog.Find(gameId)) return {12304};
    std::optional<AdRecord> ad = services.ads.Find(adid, zip, language);
    if (!ad) return {12303};
    return {12300,
            {{"adid", ad->adid},
             {"Text", ad->text},
             {"SponsorURL", SponsorLink(services, *ad, zip)},
             {"URL", services.Address(ad->url)},
             {"URL2", services.Address(ad->url2)}}};
}

// `missingArguments` answers a body that does not parse as an object, without running the handler.
// It must equal the code the handler itself returns for a missing member, or one mistake would
// have two codes.
struct Endpoint {
    std::string_view path;
    int missingArguments;
    Reply (*handle)(Services&, const json&, Language);
};

constexpr Endpoint kEndpoints[] = {
    {"/ludors/login", 10501, Login},
    {"/ludors/getprofile", 10601, Profile},
    {"/ludors/registergame", 10701, RegisterGame},
    {"/ludors/event", 10801, Event},
    {"/ludors/refreshtoken", 10901, RefreshToken},
    {"/ludors/sendcertificateemail", 12201, CertificateEmail},
    {"/ludors/getad", 12301, GetAd},
};

// Case and a trailing slash count. The pointer leads into the constant table, so it stays valid.
const Endpoint* Find(std::string_view path) {
    for (const Endpoint& endpoint : kEndpoints)
        if (endpoint.path == path) return &endpoint;
    return nullptr;
}

}  // namespace

bool Api::Knows(std::string_view path) { return Find(path) != nullptr; }

Answer Api::Handle(std::string_view path, std::string_view body) {
    // Find gives null for a path outside the table, and it is dereferenced unchecked, so the path
    // must be one for which Knows is true.
    const Endpoint& endpoint = *Find(path);
    std::optional<json> request = json_input::ParseObject(body);
    Reply reply =
        request ? endpoint.handle(services_, *request, language_) : Reply{endpoint.missingArguments};
    ordered_json answer = {{"code", reply.code}, {"data", std::move(reply.data)}};
    // Invalid UTF-8 in a text is replaced, so that it cannot make dump throw and cost the client
    // its answer.
    return {reply.status, answer.dump(-1, ' ', false, json::error_handler_t::replace),
            reply.retryAfterSeconds};
}

}  // namespace platform_server
