/*
 * Pins the JSON form of the header dictionary and the request model, and how a status code is read
 * from response headers. The request cache writes requests to its file in this same form, so a
 * changed member name or order here also changes what that file holds.
 */
#include <gtest/gtest.h>

#include "host/serializer.h"
#include "platform/net/aws_models.h"

using Corvane::Net::AWSRequestModel;
using Corvane::Net::AWSResponseModel;
using Corvane::Net::GetStatusCode;
using Corvane::Net::HeaderDictionary;
using Corvane::Net::ResponseHeaders;

namespace {

TEST(SerializableDictionayTest, WritesItsListsInOrderAndReadsPairsUpToTheShorterList) {
    HeaderDictionary headers({{"b", "2"}, {"a", "1"}});
    // A new name goes to the end, while setting b again replaces its value and keeps its first
    // place.
    headers.Set("c", "3");
    headers.Set("b", "two");
    EXPECT_EQ(host::ToJson(headers), R"({"keys":["b","a","c"],"vals":["two","1","3"]})");

    auto read = host::FromJson<HeaderDictionary>(R"({"keys":["x","y","x","z"],"vals":["1","2","3"]})");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->dict.size(), 2u);  // "z" has no value; the repeated "x" keeps its first one
    EXPECT_EQ(*read->Find("x"), "1");
    EXPECT_EQ(*read->Find("y"), "2");
}

TEST(AWSRequestModelTest, CopiesTheCallersHeaders) {
    HeaderDictionary callers({{"x-api-key", "mine"}, {"other", "1"}});
    AWSRequestModel request("/ludors/login", "", &callers, "{}", "POST", false, "");
    // Changes on either side after construction must not reach the other, because the model holds
    // its own copy of the dictionary.
    callers.Set("late", "1");
    request.apiHeader.Set("added", "2");
    EXPECT_FALSE(request.apiHeader.ContainsKey("late"));
    EXPECT_FALSE(callers.ContainsKey("added"));
    EXPECT_TRUE(AWSRequestModel("/p", "", nullptr, "", "GET", false, "").apiHeader.dict.empty());
}

TEST(AWSRequestModelTest, WritesEveryMemberInOrderWithTheHeaderShadowAndReadsHeadersFromTheShadow) {
    HeaderDictionary headers(HeaderDictionary::Entries{{"content-type", "application/json"}});
    AWSRequestModel request("/ludors/event", "?q=1", &headers, R"({"a": "b"})", "POST", true, "");
    request.shadowHash = "abcDEF0123";
    // The shadow is the header object written once more as a JSON string, which is why its quotes
    // are escaped. The test never sets it: writing derives it from apiHeader.
    EXPECT_EQ(
        host::ToJson(request),
        R"({"apiUrl":"/ludors/event","apiParameters":"?q=1","apiHeader":{"keys":["content-type"],)"
        R"("vals":["application/json"]},"apiPayload":"{\"a\": \"b\"}","apiMethod":"POST","isCached":true,)"
        R"("apiHeaderShadow":"{\"keys\":[\"content-type\"],\"vals\":[\"application/json\"]}",)"
        R"("shadowHash":"abcDEF0123","basicGETOverrideURL":""})");

    // The two header forms disagree on purpose: the shadow wins, and the stale entry is replaced
    // and not merged. Members absent from the text do not make the read fail.
    auto read =
        host::FromJson<AWSRequestModel>(R"({"apiUrl":"/p","apiHeader":{"keys":["stale"],"vals":["1"]},)"
                                        R"("apiHeaderShadow":"{\"keys\":[\"fresh\"],\"vals\":[\"2\"]}"})");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->apiHeader.dict.size(), 1u);
    EXPECT_EQ(*read->apiHeader.Find("fresh"), "2");
}

TEST(StatusCodeTest, FirstRunOfThreeDigitsInTheStatusHeader) {
    struct Case {
        std::optional<ResponseHeaders> headers;
        int expected;
    };
    // Runs of digits that are too short are skipped, so the 1.1 of the protocol is passed over and
    // 404 is found. Of 12345 the first three digits count, giving 123. The header name must be
    // STATUS in capitals, and a missing match gives -1.
    const Case cases[] = {
        {std::nullopt, -1},
        {ResponseHeaders{{"Content-Type", "text/plain"}}, -1},
        {ResponseHeaders{{"STATUS", "HTTP/1.1 404 Not Found"}}, 404},
        {ResponseHeaders{{"STATUS", "HTTP/2 200"}}, 200},
        {ResponseHeaders{{"STATUS", "HTTP/1.1 5 odd"}}, -1},
        {ResponseHeaders{{"STATUS", "12345"}}, 123},
        {ResponseHeaders{{"status", "HTTP/1.1 200 OK"}}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(GetStatusCode(c.headers), c.expected);
    EXPECT_EQ(AWSResponseModel(false, "h", ResponseHeaders{{"STATUS", "HTTP/1.1 500 Oops"}}, "", false)
                  .GetStatusCode(),
              500);
    EXPECT_EQ(AWSResponseModel(true, "h", std::nullopt, "", true).GetStatusCode(), -1);
    EXPECT_FALSE(AWSResponseModel(true, "h", std::nullopt, "", true).isCached);
}

}  // namespace
