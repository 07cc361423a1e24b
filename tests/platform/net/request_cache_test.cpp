/*
 * Exercises the request queue on disk: Append adds a JSON line at the end, Take removes the first
 * entry, and the oldest entries make way when a limit is reached. The tests compare whole file
 * contents, including the empty lines that Take leaves behind.
 */
#include <gtest/gtest.h>

#include "host/files.h"
#include "host/serializer.h"
#include "platform/net/request_cache.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using Corvane::Net::AWSRequestModel;
using Corvane::Net::HeaderDictionary;
using Corvane::Net::RequestCache;

namespace {

class RequestCacheTest : public ::testing::Test {
  protected:
    // Carries a key header on purpose; Line gives the same request as it must look on file, with
    // that header gone.
    static AWSRequestModel Request(const std::string& path) {
        HeaderDictionary headers({{"content-type", "application/json"}, {"x-api-key", "KEY"}});
        AWSRequestModel request(path, "", &headers, "{}", "POST", true, "");
        request.shadowHash = "hash" + path;
        return request;
    }
    static std::string Line(const std::string& path) {
        AWSRequestModel request = Request(path);
        request.apiHeader.Remove("x-api-key");
        return host::ToJson(request);
    }
    // A failing ASSERT leaves only this helper, so the test itself goes on.
    void Write(const std::string& text) { ASSERT_TRUE(host::Files::WriteAll(cache.path(), text)); }
    // The fallback text tells an absent file from an empty one.
    std::string File() { return host::Files::ReadAll(cache.path()).value_or("<missing>"); }

    testsupport::LogCapture log;
    // Must stay above cache, whose path is built from it during member initialization.
    testsupport::TempDir dir;
    RequestCache cache{dir.File("request-cache.json")};
};

TEST_F(RequestCacheTest, AppendsOneCompactLineWithoutTheKeyHeader) {
    cache.EnsureExists();
    EXPECT_EQ(File(), "");
    cache.Append(Request("/a"), "x-api-key");
    EXPECT_EQ(File(), Line("/a") + "\n");
    EXPECT_EQ(File().find("KEY"), std::string::npos);
}

TEST_F(RequestCacheTest, TakesTheFirstEntryAndKeepsTheRestWithTheirEmptyLines) {
    Write(Line("/a") + "\n" + Line("/b") + "\n");
    auto first = cache.Take();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->apiUrl, "/a");
    EXPECT_EQ(first->shadowHash, "hash/a");
    EXPECT_EQ(*first->apiHeader.Find("content-type"), "application/json");
    // The number of line ends is unchanged: two before, two after, the spare one now trailing.
    EXPECT_EQ(File(), Line("/b") + "\n\n");
    auto second = cache.Take();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->apiUrl, "/b");
    EXPECT_EQ(File(), "\n\n");
    // With nothing but empty lines left there is no entry to return, and the file is emptied.
    EXPECT_FALSE(cache.Take());
    EXPECT_EQ(File(), "");
}

TEST_F(RequestCacheTest, DropsALineThatIsNoRequestWithOneWarningAndGoesOn) {
    Write("\n{not json\n42\n" + Line("/a") + "\n");
    auto request = cache.Take();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->apiUrl, "/a");
    EXPECT_EQ(File(), "\n\n");
    EXPECT_EQ(log.Texts(host::LogLevel::Warning),
              (std::vector<std::string>{"AWSWrapper: dropped a cache line that is not a request, line 2",
                                        "AWSWrapper: dropped a cache line that is not a request, line 3"}));
}

TEST_F(RequestCacheTest, AFullCacheDropsItsOldestEntriesFirst) {
    std::string text;
    // Entries from /0 up to kMaxLines - 1 fill the cache exactly. One more pushes out /0, so /1 is
    // taken first.
    for (size_t i = 0; i < RequestCache::kMaxLines; ++i) text += Line("/" + std::to_string(i)) + "\n";
    Write(text);
    cache.Append(Request("/new"), "x-api-key");
    EXPECT_TRUE(
        log.Contains(host::LogLevel::Warning, "AWSWrapper: request cache full, dropped oldest entries: 1"));
    EXPECT_EQ(cache.Take()->apiUrl, "/1");
    const std::string file = File();
    EXPECT_TRUE(file.ends_with(Line("/new") + "\n\n"));  // the taken line's end stays
    EXPECT_LE(file.size(), RequestCache::kMaxBytes);

    // Bytes bound it too: one huge entry pushes every older one out.
    AWSRequestModel huge = Request("/huge");
    // The payload replaces the two characters {} counted in Line, so the stored line has kMaxBytes
    // - 12 characters, or kMaxBytes - 11 with its line end. It fits, but not beside another entry.
    huge.apiPayload = std::string(RequestCache::kMaxBytes - Line("/huge").size() - 10, 'x');
    cache.Append(huge, "x-api-key");
    EXPECT_LE(File().size(), RequestCache::kMaxBytes);
    EXPECT_EQ(cache.Take()->apiUrl, "/huge");
    // With 2000 more bytes the entry exceeds the limit alone, so dropping others could not make
    // room.
    huge.apiPayload += std::string(2000, 'y');
    cache.Append(huge, "x-api-key");
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning,
                             "AWSWrapper: request too large for the cache, not cached: hash/huge"));
}

}  // namespace
