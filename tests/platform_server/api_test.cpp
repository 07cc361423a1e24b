// Every endpoint and result code of the platform's web API, over real HTTP on loopback.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform_server/server_fixture.h"
#include "platform_server/services.h"

namespace servertest {

namespace {

using nlohmann::json;

// The body is raw text, not a JSON value, so that a case can send malformed or empty input.
struct Case {
    const char* name;
    std::string body;
    int code;
};

// Runs each case against the path and checks its result code.
void ExpectCodes(ServerTest& test, const std::string& path, const std::vector<Case>& cases) {
    // The API reports its refusals in the body: the HTTP status stays 200 and the result code
    // tells the outcome. Cases run in order against one server, so a row can depend on what an
    // earlier row changed.
    for (const Case& c : cases) {
        Reply reply = test.Post(path, c.body);
        EXPECT_EQ(reply.status, 200) << c.name;
        EXPECT_EQ(reply.code(), c.code) << c.name << ": " << reply.body;
    }
}

// A token is 64 lowercase hex digits, which is 32 bytes. The type is tested first because get
// would throw on a value that is not a string.
bool IsHexToken(const json& value) {
    return value.is_string() && value.get<std::string>().size() == 64 &&
           value.get<std::string>().find_first_not_of("0123456789abcdef") == std::string::npos;
}

class Api : public ServerTest {};

// Anything that cannot be read as two strings gives 10501, before any account is looked up. An
// unknown e-mail gives 10503 even with a password that fits another account, and a known one with
// a wrong password gives 10504. Letter case in the e-mail does not matter.
TEST_F(Api, SignInCodes) {
    ExpectCodes(
        *this, "/ludors/login",
        {
            {"right password", R"({"email": "orrin@example.com", "password": "charger-hunt"})", 10500},
            {"e-mail in other case", R"({"email": "Orrin@Example.COM", "password": "charger-hunt"})", 10500},
            {"unknown e-mail", R"({"email": "nobody@example.com", "password": "charger-hunt"})", 10503},
            {"wrong password", R"({"email": "orrin@example.com", "password": "charger"})", 10504},
            {"no password", R"({"email": "orrin@example.com"})", 10501},
            {"password not a string", R"({"email": "orrin@example.com", "password": 7})", 10501},
            {"malformed JSON", R"({"email": "orrin@example.com", "password": )", 10501},
            {"not an object", R"(["orrin@example.com", "charger-hunt"])", 10501},
            {"empty body", "", 10501},
        });
}

TEST_F(Api, SignInHandsOutFreshTokensWithTheirExpiryDates) {
    Reply first = Post("/ludors/login", json{{"email", kEmail}, {"password", kPassword}});
    // The same player signs in twice, to show that each sign-in gets a new access token.
    Reply second = Post("/ludors/login", json{{"email", kEmail}, {"password", kPassword}});
    ASSERT_EQ(first.code(), 10500) << first.body;
    const json& data = first.data();
    EXPECT_TRUE(IsHexToken(data["accessToken"])) << data;
    EXPECT_TRUE(IsHexToken(data["refreshToken"])) << data;
    EXPECT_NE(data["accessToken"], data["refreshToken"]);
    EXPECT_NE(data["accessToken"], second.data()["accessToken"]);
    // The test clock starts at midnight, so an access token's life of one hour ends at 01:00, and
    // a refresh token's 30 days end at midnight again.
    EXPECT_EQ(data["expireDate"], "2026-12-25T01:00:00Z");
    EXPECT_EQ(data["refreshTokenExpireDate"], "2027-01-24T00:00:00Z");
}

TEST_F(Api, TokensAreStoredOnlyAsHashes) {
    const auto [access, refresh] = SignIn();
    std::stringstream bytes;
    // SQLite can hold recent writes in the write-ahead log before they reach the main file, so
    // searching the database file alone could miss a token kept in the clear.
    for (const char* name : {"platform.sqlite3", "platform.sqlite3-wal"}) {
        std::ifstream part(dir.File(std::string("data/") + name), std::ios::binary);
        bytes << part.rdbuf();
    }
    EXPECT_EQ(bytes.str().find(access), std::string::npos);
    EXPECT_EQ(bytes.str().find(refresh), std::string::npos);
    EXPECT_EQ(bytes.str().find(kPassword), std::string::npos);
    // This match shows that the bytes searched do hold the account data; without it, the three
    // misses above could come from reading nothing.
    EXPECT_NE(bytes.str().find("$argon2id$"), std::string::npos);
}

TEST_F(Api, ProfileCodes) {
    const std::string token = SignIn().first;
    Reply profile = Post("/ludors/getprofile", json{{"accessToken", token}});
    ASSERT_EQ(profile.code(), 10600) << profile.body;
    const json& data = profile.data();
    EXPECT_EQ(data["email"], kEmail);
    EXPECT_EQ(data["firstName"], "Orrin");
    EXPECT_EQ(data["lastName"], "Tinker");
    EXPECT_EQ(data["zipCode"], "94110");
    EXPECT_EQ(data["luid"].get<std::string>().size(), 32u);
    // A missing token is a bad request and gives 10601, while an empty one is merely unknown and
    // gives 10603. A valid refresh token is also unknown here, so the two kinds cannot stand in
    // for each other.
    ExpectCodes(*this, "/ludors/getprofile",
                {
                    {"unknown token", json{{"accessToken", std::string(64, 'a')}}.dump(), 10603},
                    {"empty token", json{{"accessToken", ""}}.dump(), 10603},
                    {"refresh token in its place", json{{"accessToken", SignIn().second}}.dump(), 10603},
                    {"no token", "{}", 10601},
                    {"malformed JSON", "{\"accessToken\"", 10601},
                });
}

TEST_F(Api, AnAccessTokenLastsAnHour) {
    const std::string token = SignIn().first;
    // The last valid second is 3599. At exactly 3600 the token has expired, so the end of the hour
    // is not part of its life.
    clock.Advance(60 * 60 - 1);
    EXPECT_EQ(Post("/ludors/getprofile", json{{"accessToken", token}}).code(), 10600);
    clock.Advance(1);
    EXPECT_EQ(Post("/ludors/getprofile", json{{"accessToken", token}}).code(), 10603);
}

TEST_F(Api, ATokenOfARemovedAccountFindsNoProfile) {
    const std::string token = SignIn().first;
    // Removing the account does not make its token unknown. The answer is therefore 10604, no
    // profile, and not the 10603 of a bad token.
    ASSERT_TRUE(server->services().accounts.Remove(kEmail));
    EXPECT_EQ(Post("/ludors/getprofile", json{{"accessToken", token}}).code(), 10604);
}

TEST_F(Api, RegisterGameCodes) {
    const std::string token = SignIn().first;
    // The order of the first two rows matters: the first registers the game, and the second sends
    // the same body and is told that it is already registered.
    ExpectCodes(
        *this, "/ludors/registergame",
        {
            {"first time", json{{"accessToken", token}, {"game", kGame}}.dump(), 10700},
            {"again", json{{"accessToken", token}, {"game", kGame}}.dump(), 10705},
            {"unknown game", json{{"accessToken", token}, {"game", "dororuvidadi.OTHER"}}.dump(), 10704},
            {"unknown token", json{{"accessToken", "nope"}, {"game", kGame}}.dump(), 10703},
            {"no game", json{{"accessToken", token}}.dump(), 10701},
            {"malformed JSON", "{", 10701},
        });
}

// Builds a request that reports all three badges at once, earned or not. For bronze the event is
// "bronzeBadgeChange" and its data member "bronzeBadgeCompleted".
json BadgeEvents(const std::string& token, bool bronze, bool silver, bool gold) {
    auto event = [](const std::string& tag, bool value) {
        // The doubled braces around the data make an object with one member; a single pair would
        // give a two-element array.
        return json{{"event", tag + "Change"}, {"data", {{tag + "Completed", value}}}};
    };
    return {
        {"accessToken", token},
        {"game", kGame},
        {"events", {event("bronzeBadge", bronze), event("silverBadge", silver), event("goldBadge", gold)}}};
}

TEST_F(Api, ABadgeIsAwardedAndReturnedOnce) {
    const std::string token = SignedInAndRegistered();
    // The client may repeat its whole state, and the server answers with what is new. Bronze alone
    // returns bronze, bronze with silver returns only silver, and the same again returns an empty
    // list. A false value awards nothing.
    Reply first = Post("/ludors/event", BadgeEvents(token, true, false, false));
    ASSERT_EQ(first.code(), 10800) << first.body;
    ASSERT_EQ(first.data().size(), 1u) << first.body;
    const json& badge = first.data()[0]["badge"];
    EXPECT_EQ(badge["title"], "Bronze: Handy Start");
    EXPECT_EQ(badge["description"], "You got Orrin up and ready for the day.");
    EXPECT_EQ(badge["title_sp"], "Bronce: Buen comienzo");
    EXPECT_EQ(badge["description_sp"], "Preparaste a Orrin para el día.");
    // The picture's address is absolute, built on the server's own root, and the next line fetches
    // it to show that it is really served.
    EXPECT_EQ(badge["image"], root + "/static/badge-bronze.svg");
    EXPECT_EQ(Get("/static/badge-bronze.svg").status, 200);

    Reply again = Post("/ludors/event", BadgeEvents(token, true, true, false));
    ASSERT_EQ(again.code(), 10800) << again.body;
    ASSERT_EQ(again.data().size(), 1u) << again.body;
    EXPECT_EQ(again.data()[0]["badge"]["title"], "Silver: Charger Found");

    Reply none = Post("/ludors/event", BadgeEvents(token, true, true, false));
    EXPECT_EQ(none.code(), 10800);
    // Success with nothing new gives an empty array, whereas a refused request carries an empty
    // object as its data.
    EXPECT_EQ(none.data(), json::array());
}

TEST_F(Api, EventCodes) {
    const std::string token = SignedInAndRegistered();
    // This player is signed in but has not registered the game, so the answer is 10805 for the
    // game and not 10804 for the token.
    const std::string stranger = SignIn("sprocket@example.com", "napping-spot").first;
    auto events = [&](const std::string& who, json list) {
        return json{{"accessToken", who}, {"game", kGame}, {"events", std::move(list)}}.dump();
    };
    const json appOpened = {{"event", "appOpened"}, {"data", {{"opened", true}}}};
    const json bronze = {{"event", "bronzeBadgeChange"}, {"data", {{"bronzeBadgeCompleted", true}}}};
    // A request without a usable list of events gives 10801, an event with the wrong shape or
    // value gives 10802, and an event name that is not known gives 10807. An empty list is
    // accepted. In the row with a good event before a bad one, the whole request is refused, so
    // the bronze badge in it must not be kept.
    ExpectCodes(
        *this, "/ludors/event",
        {
            {"data event", events(token, {appOpened}), 10800},
            {"the data event as the client writes it",
             R"({"accessToken": ")" + token + R"(", "game": "dororuvidadi.REPLACE", )" +
                 R"("events":[{ "event": "appOpened", "data" : {"opened": true}}]})",
             10800},
            {"no events at all", events(token, json::array()), 10800},
            {"unknown token", events("nope", {appOpened}), 10804},
            {"game not registered by this player", events(stranger, {appOpened}), 10805},
            {"unknown game", json{{"accessToken", token}, {"game", "x"}, {"events", {appOpened}}}.dump(),
             10805},
            {"unknown event", events(token, {{{"event", "platinumBadgeChange"}, {"data", {{"x", true}}}}}),
             10807},
            {"badge value not a boolean",
             events(token, {{{"event", "bronzeBadgeChange"}, {"data", {{"bronzeBadgeCompleted", "true"}}}}}),
             10802},
            {"badge member missing",
             events(token, {{{"event", "bronzeBadgeChange"}, {"data", json::object()}}}), 10802},
            {"data not an object", events(token, {{{"event", "appOpened"}, {"data", true}}}), 10802},
            {"an event that is not an object", events(token, {"appOpened"}), 10802},
            {"a bad event after a good one",
             events(token, {bronze, {{"event", "nope"}, {"data", json::object()}}}), 10807},
            {"events not a list", json{{"accessToken", token}, {"game", kGame}, {"events", {}}}.dump(),
             10801},
            {"no events member", json{{"accessToken", token}, {"game", kGame}}.dump(), 10801},
            {"malformed JSON", "{\"accessToken\": [", 10801},
        });
    // The refused request above kept nothing: the bronze badge is still new.
    EXPECT_EQ(Post("/ludors/event", BadgeEvents(token, true, false, false)).data().size(), 1u);
}

TEST_F(Api, RefreshCodesAndAnExpiredAccessTokenComesBack) {
    const auto [access, refresh] = SignIn();
    // This refresh token is valid in itself, so its 10904 below shows that both tokens must belong
    // to the same player.
    const std::string otherRefresh = SignIn("sprocket@example.com", "napping-spot").second;
    // Two hours put the access token past its hour while the refresh token still has most of its
    // 30 days.
    clock.Advance(2 * 60 * 60);
    ASSERT_EQ(Post("/ludors/getprofile", json{{"accessToken", access}}).code(), 10603);
    ExpectCodes(
        *this, "/ludors/refreshtoken",
        {
            {"unknown access token", json{{"accessToken", "nope"}, {"refreshToken", refresh}}.dump(), 10903},
            {"unknown refresh token", json{{"accessToken", access}, {"refreshToken", "nope"}}.dump(), 10904},
            {"another player's refresh token",
             json{{"accessToken", access}, {"refreshToken", otherRefresh}}.dump(), 10904},
            {"access token as refresh token", json{{"accessToken", access}, {"refreshToken", access}}.dump(),
             10904},
            {"no refresh token", json{{"accessToken", access}}.dump(), 10901},
            {"malformed JSON", "nope", 10901},
        });
    // The refusals above must not have used up the refresh token, since it still works here. An
    // expired access token is accepted as long as it is known.
    Reply renewed = Post("/ludors/refreshtoken", json{{"accessToken", access}, {"refreshToken", refresh}});
    ASSERT_EQ(renewed.code(), 10900) << renewed.body;
    // The new hour counts from the time of the refresh: the clock stands at 02:00, so the token
    // now lasts until 03:00.
    EXPECT_EQ(renewed.data()["expireDate"], "2026-12-25T03:00:00Z");
    // Refreshing extends the same access token instead of replacing it, so the client can go on
    // using the one it holds.
    EXPECT_EQ(Post("/ludors/getprofile", json{{"accessToken", access}}).code(), 10600);
}

TEST_F(Api, ARefreshTokenLastsAMonth) {
    const auto [access, refresh] = SignIn();
    // Exactly 30 days is already too late, the same rule as for the access token, whose final
    // second is also left out.
    clock.Advance(30 * 24 * 60 * 60);
    EXPECT_EQ(Post("/ludors/refreshtoken", json{{"accessToken", access}, {"refreshToken", refresh}}).code(),
              10904);
}

// Lists the mails written so far, in whatever order the directory gives them.
std::vector<std::filesystem::path> Outbox(const ServerTest& test) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The overload with an error code does not throw when the folder is missing, so no outbox
    // reads as no mail.
    for (const auto& entry : std::filesystem::directory_iterator(test.dir.File("data/outbox"), error))
        files.push_back(entry.path());
    return files;
}

std::string Read(const std::filesystem::path& path) {
    // Binary mode keeps the \r\n line ends as they are in the file; the mail checks look for them.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(Api, ACertificateMailLandsInTheOutbox) {
    const std::string token = SignedInAndRegistered();
    // Silver is left out on purpose, so its absence from the mail shows that the list comes from
    // the player's own badges.
    Post("/ludors/event", BadgeEvents(token, true, false, true));
    // The mail request carries no access token. It names the player by this id, which the profile
    // answer supplies.
    const std::string luid = Post("/ludors/getprofile", json{{"accessToken", token}}).data()["luid"];
    Reply sent = Post("/ludors/sendcertificateemail",
                      json{{"email", kEmail}, {"firstName", "Orrin"}, {"luid", luid}, {"gameID", kGame}});
    ASSERT_EQ(sent.code(), 12200) << sent.body;
    const std::vector<std::filesystem::path> files = Outbox(*this);
    // Stops here on any other count, because the first entry is read next.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".eml");
    const std::string mail = Read(files[0]);
    // Header lines end in \r\n, and the greeting is matched together with the blank line before
    // it, which also shows where the headers end and the text begins.
    for (const char* expected :
         {"To: orrin@example.com\r\n", "Subject: Your Quorbit certificate: Orrin's Apartment\r\n",
          "Date: Fri, 25 Dec 2026 00:00:00 +0000\r\n", "Content-Type: text/plain; charset=utf-8\r\n",
          "\r\n\r\nHello Orrin,\r\n", "  * Bronze: Handy Start: You got Orrin up and ready for the day.\r\n",
          "  * Gold: Test Passed:"})
        EXPECT_NE(mail.find(expected), std::string::npos) << expected << " in\n" << mail;
    EXPECT_EQ(mail.find("Silver"), std::string::npos) << mail;
}

TEST_F(Api, ACertificateMailIsInTheReadersLanguageWithASignOffForWhatWasEarned) {
    const std::string token = SignedInAndRegistered();
    const std::string luid = Post("/ludors/getprofile", json{{"accessToken", token}}).data()["luid"];
    struct Case {
        const char* language;
        bool silverAndGold;
        std::vector<std::string> expected;
    };
    // The first mail knows only the bronze badge, the second all three.
    int sent = 0;
    // The tag "es-ES" has to lead to the Spanish mail although it names a region too. The game's
    // title stays as it is in both languages.
    for (const Case& c : std::vector<Case>{
             {"en",
              false,
              {"Subject: Your Quorbit certificate: Orrin's Apartment\r\n", "(1 of 3 badges)",
               "A fine start: the rest of the badges are waiting for you.", "<html lang=\"en\">"}},
             {"es-ES,es;q=0.9",
              true,
              {"Subject: Tu certificado de Quorbit: Orrin's Apartment\r\n", "Hola, Orrin:\r\n",
               "(3 de 3 insignias)", "¡Enhorabuena por ganar todas las insignias! Bien jugado.",
               "<html lang=\"es\">", "El equipo de Quorbit"}},
         }) {
        // The second turn reports bronze again with silver and gold. Bronze is not awarded twice,
        // so the count goes from 1 of 3 to 3 of 3.
        Post("/ludors/event", BadgeEvents(token, true, c.silverAndGold, c.silverAndGold));
        // A client of its own is used so that the request can carry an Accept-Language header next
        // to the API key.
        httplib::Client client(root);
        httplib::Result result = client.Post(
            "/ludors/sendcertificateemail", {{"x-api-key", kApiKey}, {"Accept-Language", c.language}},
            json{{"email", kEmail}, {"firstName", "Orrin"}, {"luid", luid}, {"gameID", kGame}}.dump(),
            "application/json");
        ASSERT_TRUE(result);
        ASSERT_NE(result->body.find("12200"), std::string::npos) << result->body;
        // Mails are numbered from 1 in the order they are sent, so the counter names the file that
        // belongs to this turn.
        const std::string mail = Read(dir.File("data/outbox/" + std::to_string(++sent) + ".eml"));
        for (const std::string& part : std::vector<std::string>{
                 "Content-Type: multipart/alternative; boundary=", "Content-Type: text/plain; charset=utf-8",
                 "Content-Type: text/html; charset=utf-8"})
            EXPECT_NE(mail.find(part), std::string::npos) << part;
        for (const std::string& part : c.expected)
            EXPECT_NE(mail.find(part), std::string::npos) << part << "\n" << mail;
    }
}

TEST_F(Api, AnAdComesInTheReadersLanguageWithItsPictures) {
    const std::string body = json{{"game", kGame}, {"adid", "3"}, {"zip", "10001"}}.dump();
    httplib::Client client(root);
    httplib::Result result = client.Post("/ludors/getad", {{"x-api-key", kApiKey}, {"Accept-Language", "es"}},
                                         body, "application/json");
    ASSERT_TRUE(result);
    // Kept as a copy: the parsed document is a temporary, and a reference into it would dangle
    // after this line.
    const json data = json::parse(result->body)["data"];
    EXPECT_EQ(data["Text"], "Feria Maker Este: Muelle 12, el sábado desde las diez.");
    EXPECT_TRUE(data["URL"].get<std::string>().ends_with("/static/ad-makerfair-east-es.svg")) << data;
    EXPECT_TRUE(data["URL2"].get<std::string>().ends_with("/static/ad-makerfair-east-es.svg")) << data;
    // The same body without the language header gives the English text, so the header alone makes
    // the difference.
    EXPECT_EQ(Post("/ludors/getad", body).data()["Text"], "Maker Fair East: Pier 12, Saturday from ten.")
        << "English without the header";
    EXPECT_EQ(data["SponsorURL"], root + "/sponsor/makerfair?threeDigitZip=10001")
        << "the page of the same region";
    // A postal code with other characters in it is left out of the sponsor's address altogether,
    // so nothing a client sends there can add parameters or markup to the link. The ad itself is
    // still returned.
    EXPECT_EQ(
        Post("/ludors/getad", json{{"game", kGame}, {"adid", "3"}, {"zip", "1&x=<y>"}}).data()["SponsorURL"],
        root + "/sponsor/makerfair");
}

TEST_F(Api, CertificateCodes) {
    const std::string token = SignedInAndRegistered();
    const std::string luid = Post("/ludors/getprofile", json{{"accessToken", token}}).data()["luid"];
    auto mail = [&](const std::string& email, const std::string& who, const std::string& game) {
        return json{{"email", email}, {"firstName", "Orrin"}, {"luid", who}, {"gameID", game}}.dump();
    };
    // The e-mail and the player id have to belong together. A wrong address and an unknown id both
    // give 12203, so the answer does not tell which of the two failed.
    ExpectCodes(
        *this, "/ludors/sendcertificateemail",
        {
            {"every game", mail(kEmail, luid, "all"), 12200},
            {"e-mail in other case", mail("ORRIN@example.com", luid, kGame), 12200},
            {"someone else's address", mail("mallory@example.com", luid, kGame), 12203},
            {"unknown player", mail(kEmail, "nope", kGame), 12203},
            {"unknown game", mail(kEmail, luid, "dororuvidadi.OTHER"), 12204},
            {"no game", json{{"email", kEmail}, {"firstName", "Orrin"}, {"luid", luid}}.dump(), 12201},
            {"malformed JSON", "{{", 12201},
        });
    // Two rows above were accepted, so there are two mails; a refused request must leave none.
    EXPECT_EQ(Outbox(*this).size(), 2u);
}

TEST_F(Api, AdsByRegion) {
    struct AdCase {
        const char* name;
        std::string adid;
        std::string zip;
        std::string text;
        std::string picture;
    };
    // 10001 picks the eastern text and 94110 the western one. 28013 lies in no region and gets the
    // general text, and so does an eastern reader for ad 2, which has no regional form. Both "-1"
    // and "" count as no postal code known.
    const std::vector<AdCase> cases = {
        {"no postal code known", "1", "-1", "Veltrane Prep: hands-on courses in manufacturing.",
         "ad-veltrane-tile.svg"},
        {"empty postal code", "1", "", "Veltrane Prep: hands-on courses in manufacturing.",
         "ad-veltrane-tile.svg"},
        {"an eastern postal code", "1", "10001", "Veltrane Prep East: open workshop days every Saturday.",
         "ad-veltrane-east-tile.svg"},
        {"a western postal code", "1", "94110", "Veltrane Prep West: try a welding class for free.",
         "ad-veltrane-west-tile.svg"},
        {"a postal code of no region", "1", "28013", "Veltrane Prep: hands-on courses in manufacturing.",
         "ad-veltrane-tile.svg"},
        {"a region without this ad", "2", "10001", "The Toolbox Library: borrow the tool, fix the thing.",
         "ad-toolbox-tile.svg"},
    };
    for (const AdCase& c : cases) {
        Reply reply = Post("/ludors/getad", json{{"game", kGame}, {"adid", c.adid}, {"zip", c.zip}});
        ASSERT_EQ(reply.code(), 12300) << c.name << ": " << reply.body;
        const json& ad = reply.data();
        EXPECT_EQ(ad["adid"], c.adid) << c.name;
        EXPECT_EQ(ad["Text"], c.text) << c.name;
        EXPECT_EQ(ad["URL"], root + "/static/" + c.picture) << c.name;
        // Fetching the picture catches an ad that names a file the server does not have.
        EXPECT_EQ(Get("/static/" + c.picture).status, 200) << c.name;
    }
    Reply ad = Post("/ludors/getad", json{{"game", kGame}, {"adid", "1"}, {"zip", "-1"}});
    // Without a known postal code the sponsor's address gets no region parameter at all, not one
    // with -1 in it.
    EXPECT_EQ(ad.data()["SponsorURL"], root + "/sponsor/veltrane");
    EXPECT_EQ(ad.data()["URL2"], root + "/static/ad-veltrane-zoom.svg");
    // The postal code may be empty or "-1", but the member has to be there: leaving it out is a
    // bad request and gives 12301.
    ExpectCodes(*this, "/ludors/getad",
                {
                    {"unknown ad", json{{"game", kGame}, {"adid", "99"}, {"zip", "-1"}}.dump(), 12303},
                    {"unknown game", json{{"game", "x"}, {"adid", "1"}, {"zip", "-1"}}.dump(), 12304},
                    {"no postal code", json{{"game", kGame}, {"adid", "1"}}.dump(), 12301},
                    {"malformed JSON", "[", 12301},
                });
}

TEST_F(Api, AnswersAreCompactJsonWithCodeThenData) {
    Reply reply = Post("/ludors/login", std::string("{}"));
    // The raw text is compared because a parsed value would not show spaces or the order of the
    // members.
    EXPECT_EQ(reply.body, R"({"code":10501,"data":{}})");
}

TEST_F(Api, TheApiKeyIsRequired) {
    struct KeyCase {
        const char* name;
        const char* key;
    };
    // The login in the body is a correct one, so the key is the only cause for a refusal. A null
    // key sends no header, which is a different case from an empty one.
    for (const KeyCase& c :
         std::vector<KeyCase>{{"no key", nullptr}, {"wrong key", "test-key"}, {"empty", ""}}) {
        Reply reply =
            Post("/ludors/login", R"({"email": "orrin@example.com", "password": "charger-hunt"})", c.key);
        // A bad key is refused by HTTP status, unlike a failed sign-in, which answers 200 with a
        // result code. The body must be a JSON object all the same.
        EXPECT_EQ(reply.status, 403) << c.name;
        EXPECT_TRUE(reply.json.is_object()) << c.name << ": " << reply.body;
    }
}

TEST_F(Api, UnknownEndpointsAndOversizedBodiesAreRefused) {
    EXPECT_EQ(Post("/ludors/deleteeverything", std::string("{}")).status, 404);
    // The e-mail alone is 100 * 1024 = 102400 characters. The JSON is well formed, so the size is
    // what gets it refused.
    const std::string huge = R"({"email": ")" + std::string(100 * 1024, 'a') + R"(", "password": "x"})";
    EXPECT_EQ(Post("/ludors/login", huge).status, 413);
    // An ordinary request afterwards shows that the server still answers once it has turned the
    // large body away.
    EXPECT_EQ(Post("/ludors/login", std::string("{}")).code(), 10501);
}

}  // namespace

}  // namespace servertest
