#include "host/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

const host::Json kDoc = host::Json::parse(R"({"name": "Ana", "code": 10500, "ratio": 0.5, "on": false,
                                             "none": null, "list": [1, "two"], "inner": {"a": 1}})");

TEST(JsonTest, MembersAndElementsReadAsNullWhenAbsent) {
    EXPECT_EQ(host::Member(kDoc, "name"), "Ana");
    EXPECT_TRUE(host::Member(kDoc, "missing").is_null());
    EXPECT_TRUE(host::Member(host::Member(kDoc, "list"), "name").is_null());
    EXPECT_EQ(host::Element(host::Member(kDoc, "list"), 1), "two");
    EXPECT_TRUE(host::Element(host::Member(kDoc, "list"), 2).is_null());
    EXPECT_TRUE(host::Element(kDoc, 0).is_null());
}

TEST(JsonTest, ValueAsTextGivesLeavesAsWrittenAndNothingForTheRest) {
    const std::pair<const char*, const char*> cases[] = {
        {"name", "Ana"}, {"code", "10500"}, {"ratio", "0.5"}, {"on", "false"},
        {"none", ""},    {"list", ""},      {"inner", ""},    {"missing", ""},
    };
    for (auto [member, text] : cases)
        EXPECT_EQ(host::ValueAsText(host::Member(kDoc, member)), text) << member;
}

TEST(JsonTest, MemberOrFallsBackUnlessTheTypeMatches) {
    EXPECT_EQ(host::MemberOr(kDoc, "name", ""), "Ana");
    EXPECT_EQ(host::MemberOr(kDoc, "code", ""), "");
    EXPECT_EQ(host::MemberOr(kDoc, "code", 0), 10500);
    EXPECT_EQ(host::MemberOr<std::int8_t>(kDoc, "code", 3), 3);
    EXPECT_EQ(host::MemberOr(kDoc, "ratio", 0), 0);
    EXPECT_EQ(host::MemberOr(kDoc, "ratio", 0.0f), 0.5f);
    EXPECT_EQ(host::MemberOr(kDoc, "code", 0.0), 10500.0);
    EXPECT_EQ(host::MemberOr(host::Json::parse(R"({"big": 1e300})"), "big", 2.0f), 2.0f);
    EXPECT_EQ(host::MemberOr(kDoc, "on", true), false);
    EXPECT_EQ(host::MemberOr(kDoc, "code", true), true);
    EXPECT_EQ(host::MemberOr(kDoc, "none", std::string("x")), "x");
}

TEST(JsonTest, ParseGivesTheDocumentOrTheParsersMessage) {
    std::string error;
    auto parsed = host::ParseJson(R"([1, {"a": true}])", &error);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(host::DumpJson(*parsed, false), R"([1,{"a":true}])");

    for (const char* bad : {"", "{", "[1,]", "{} {}", "\"\xff\""}) {
        error.clear();
        EXPECT_FALSE(host::ParseJson(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_FALSE(host::ParseJson("nope"));
}

TEST(JsonTest, DumpKeepsMemberOrderAndReplacesBrokenText) {
    host::Json doc;
    doc["z"] = 1;
    doc["a"] = std::string("caf\xc3");
    EXPECT_EQ(host::DumpJson(doc, false), "{\"z\":1,\"a\":\"caf\xef\xbf\xbd\"}");
    EXPECT_EQ(host::DumpJson(doc, true), "{\n    \"z\": 1,\n    \"a\": \"caf\xef\xbf\xbd\"\n}");
}

}  // namespace
