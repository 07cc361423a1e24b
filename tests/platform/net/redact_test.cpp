/*
 * Checks how secret values are blanked in JSON text and in addresses, and which root addresses the
 * platform accepts. The filters work on plain text and keep what surrounds a value, so they also
 * cope with broken JSON and whole log lines.
 */
#include <gtest/gtest.h>

#include "platform/net/platform_settings.h"
#include "platform/net/redact.h"

namespace Redact = Corvane::Net::Redact;

namespace {

TEST(RedactTest, LeavesOutTheValuesOfSecretMembersOnly) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // The value goes while its name, quotes and spacing stay. An escaped quote does not end a
    // value, names must match in full, a number is left alone, and an unterminated string is cut
    // to the end of the text.
    const Case cases[] = {
        {R"({"email": "a@b.c","password": "s3cr\"et"})", R"({"email": "a@b.c","password": ""})"},
        {R"({"accessToken": "AT","game": "g","refreshToken" : "RT"})",
         R"({"accessToken": "","game": "g","refreshToken" : ""})"},
        {R"({"code":10500,"data":{"accessToken":"AT","expireDate":"2027"}})",
         R"({"code":10500,"data":{"accessToken":"","expireDate":"2027"}})"},
        {R"({"passwordHint": "x","accessTokens": "y"})", R"({"passwordHint": "x","accessTokens": "y"})"},
        {R"({"password": 12})", R"({"password": 12})"},
        {"not json at all", "not json at all"},
        {R"({"password": "unterminated)", R"({"password": ")"},
    };
    for (const Case& c : cases) EXPECT_EQ(Redact::Members(c.text), c.expected) << c.text;
    EXPECT_TRUE(Redact::HasMember(R"({"refreshToken": "x"})"));
    // A secret member that is already blank does not count.
    EXPECT_FALSE(Redact::HasMember(R"({"refreshToken": "","email": "x"})"));
}

TEST(RedactTest, LeavesOutTheLudorTokenOfAnAddress) {
    EXPECT_EQ(Redact::Url("https://p.example/x?ludorToken=abc&game=g"),
              "https://p.example/x?ludorToken=&game=g");
    EXPECT_EQ(Redact::Url("https://p.example/x?a=1&ludorToken=abc#top"),
              "https://p.example/x?a=1&ludorToken=#top");
    // The name must directly follow the ? or &, so a longer name that ends in ludorToken keeps its
    // value.
    EXPECT_EQ(Redact::Url("https://p.example/x?myludorToken=abc"), "https://p.example/x?myludorToken=abc");
    // Addresses inside a log line end where the line's own words go on.
    EXPECT_EQ(Redact::Url(R"(opened "https://p.example/?ludorToken=abc" and [x?ludorToken=def] then)"),
              R"(opened "https://p.example/?ludorToken=" and [x?ludorToken=] then)");
}

TEST(PlatformSettingsTest, PlainHttpOnlyToThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://api.example.com", true}, {"http://127.0.0.1:8080", true},
        {"http://localhost:1", true},      {"http://[::1]:9000/root", true},
        {"http://api.example.com", false}, {"http://127.0.0.1.example.com", false},
        {"http://evil@127.0.0.1", true},   {"http://127.0.0.1@evil.example", false},
        {"ftp://127.0.0.1", false},        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Corvane::Net::IsAllowedRoot(c.url), c.allowed) << c.url;
}

}  // namespace
