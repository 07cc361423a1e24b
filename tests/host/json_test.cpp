/*
 * Exercises the lookups that read absent members as null, the typed lookup with a fallback, the
 * parser and the dump. The lookup tests share one constant document, kDoc, while the parsing tests
 * supply their own text and compare the result with the document type's own parser or with parts
 * of the error message. A failed parse shows as an empty result, plus a message when the caller
 * passes a string for it.
 */
#include "host/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace {

const host::Json kDoc = host::Json::parse(R"({"name": "Ana", "code": 10500, "ratio": 0.5, "on": false,
                                             "none": null, "list": [1, "two"], "inner": {"a": 1}})");

TEST(JsonTest, MembersAndElementsReadAsNullWhenAbsent) {
    EXPECT_EQ(host::Member(kDoc, "name"), "Ana");
    EXPECT_TRUE(host::Member(kDoc, "missing").is_null());
    // Asking an array for a name, or an object for an index as in the last check, gives null, so
    // lookups can be chained without testing types in between.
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
    // 10500 is above 127, the largest int8_t, so the fallback 3 comes back and not a wrapped
    // value.
    EXPECT_EQ(host::MemberOr<std::int8_t>(kDoc, "code", 3), 3);
    EXPECT_EQ(host::MemberOr(kDoc, "ratio", 0), 0);
    EXPECT_EQ(host::MemberOr(kDoc, "ratio", 0.0f), 0.5f);
    EXPECT_EQ(host::MemberOr(kDoc, "code", 0.0), 10500.0);
    // The largest float is about 3.4e38, so 1e300 gives the fallback and not infinity.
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
        // Without this, the message of the previous text would satisfy the check that an error was
        // given.
        error.clear();
        EXPECT_FALSE(host::ParseJson(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_FALSE(host::ParseJson("nope"));
}

// The document must be the one the document type's own parser makes: same values, same kinds of
// number, same member order, a repeated name keeping its first place and its last value.
TEST(JsonTest, ParseMakesTheSameDocumentAsTheDocumentTypesParser) {
    std::string wide = "{";
    // i % 35 makes k0 to k4 occur twice: k0 starts as 0, ends as 35 and must stay the first
    // member. The last comma added here is made valid by the "end" member.
    for (int i = 0; i < 40; ++i) wide += "\"k" + std::to_string(i % 35) + "\": " + std::to_string(i) + ",";
    wide += "\"end\": []}";
    const std::string cases[] = {
        R"({"z": 1, "a": -2, "m": 18446744073709551615, "f": 0.1, "e": 1e300, "n": null})",
        R"({"text": "caf\u00e9 \"q\" \\ \n \u0001", "raw": "\u00fcber"})",
        R"([[], {}, [[[]]], {"a": {"b": {"c": [true, false]}}}])",
        R"({"dup": 1, "other": 2, "dup": 3})",
        wide,
        "  \n\t 42 \r\n",
    };
    for (const std::string& text : cases) {
        auto parsed = host::ParseJson(text);
        ASSERT_TRUE(parsed) << text;
        host::Json expected = host::Json::parse(text);
        EXPECT_EQ(*parsed, expected) << text;
        // The comparison above treats 1 and 1.0 as equal; their dumps differ, so this also catches
        // a changed kind of number.
        EXPECT_EQ(parsed->dump(), expected.dump()) << text;
    }
    // Signed and unsigned 7 compare equal and dump alike, so the kind has to be asked for
    // directly.
    EXPECT_TRUE(host::Member(*host::ParseJson("{\"u\": 7}"), "u").is_number_unsigned());
    EXPECT_TRUE(host::Member(*host::ParseJson("{\"i\": -7}"), "i").is_number_integer());
}

// Even levels open an object and odd ones an array, and the closers run backwards to match:
// Nested(2) gives {"a":[1]}.
std::string Nested(std::size_t depth, std::string_view inner = "1") {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += i % 2 ? "[" : "{\"a\":";
    text += inner;
    for (std::size_t i = depth; i-- > 0;) text += i % 2 ? "]" : "}";
    return text;
}

TEST(JsonTest, ParseRefusesNestingBeyondTheLimitAndSaysWhere) {
    EXPECT_TRUE(host::ParseJson(Nested(host::kMaxJsonDepth)));

    std::string error;
    std::string tooDeep = Nested(host::kMaxJsonDepth + 1);
    EXPECT_FALSE(host::ParseJson(tooDeep, &error));
    // The innermost opening has index kMaxJsonDepth, which must be even for it to be an object;
    // its five bytes stand just before the first 1. Messages count bytes from 1, hence the + 1
    // below.
    const std::size_t tooDeepOpening = tooDeep.find("1") - 5;  // the innermost "{\"a\":"
    EXPECT_NE(error.find("at byte " + std::to_string(tooDeepOpening + 1) + ", near "), std::string::npos)
        << error;

    // Deep enough to exhaust any stack a recursive reader would use.
    EXPECT_FALSE(host::ParseJson("{\"deep\": " + Nested(100000) + "}", &error));
    EXPECT_NE(error.find("at byte "), std::string::npos) << error;
}

TEST(JsonTest, ParseErrorsGiveTheBytePositionAndQuoteTheBytesEscaped) {
    // In the first text the second comma is byte 9, and the quoted part stops at byte 16, before
    // the closing brace. In the second, the cut-off character is noticed at the quote after it,
    // byte 7.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"a\": 1,, \"b\": 2}", "at byte 9, near \"{\\\"a\\\": 1,, \\\"b\\\": 2\""},
        {"[\"caf\xc3\"]", "at byte 7, near \"[\\\"caf\\xc3\\\"]\""},
        {"{\"a\":\n\t\x01}", "at byte 8, near \"{\\\"a\\\":\\x0a\\x09\\x01}\""},
    };
    for (const auto& [text, where] : cases) {
        std::string error;
        EXPECT_FALSE(host::ParseJson(text, &error)) << text;
        EXPECT_NE(error.find(where), std::string::npos) << error;
        for (char c : error) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << error;
    }
}

TEST(JsonTest, DumpKeepsMemberOrderAndReplacesBrokenText) {
    host::Json doc;
    doc["z"] = 1;
    doc["a"] = std::string("caf\xc3");
    // The lone lead byte c3 becomes U+FFFD, whose UTF-8 form is ef bf bd.
    EXPECT_EQ(host::DumpJson(doc, false), "{\"z\":1,\"a\":\"caf\xef\xbf\xbd\"}");
    EXPECT_EQ(host::DumpJson(doc, true), "{\n    \"z\": 1,\n    \"a\": \"caf\xef\xbf\xbd\"\n}");
}

}  // namespace
