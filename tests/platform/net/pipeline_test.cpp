#include <gtest/gtest.h>

#include <set>

#include "host/device/application.h"
#include "host/files.h"
#include "host/random.h"
#include "host/time.h"
#include "host/translation.h"
#include "platform/net/aws_wrapper.h"
#include "platform/support/capture_server.h"
#include "platform/support/platform_fixture.h"

using Corvane::Net::AWSRequestModel;
using Corvane::Net::AWSResponseModel;
using Corvane::Net::AWSWrapper;
using Corvane::Net::HeaderDictionary;

namespace {

// The handler captures this. The base constructor has already cleared the event when the handler
// is added, and the base destructor clears it again, so later tests do not call into this one.
// FreshClient would remove it too, and Finished would then see no new responses.
class PipelineTest : public platformtest::PlatformTest {
  protected:
    PipelineTest() {
        AWSWrapper::onApiCallFinished.Add([this](const AWSResponseModel& response) {
            responses.push_back(response);
            journal.push_back("finished " + response.apiHash);
        });
    }

    static AWSRequestModel Post(const std::string& path, const std::string& payload = "{}",
                                bool cached = false) {
        return AWSRequestModel(path, "", nullptr, payload, "POST", cached, "");
    }
    bool Finished(size_t count) {
        return StepUntil([&] { return responses.size() >= count; });
    }

    std::vector<AWSResponseModel> responses;
};

TEST_F(PipelineTest, ReturnsTheHashAtOnceAndRunsOneCallAtATimeInOrder) {
    platformtest::CaptureServer capture;
    AWSWrapper::Configure(capture.root(), platformtest::kApiKey);
    // Both calls are queued before a frame runs. The journal then shows that both hashes were
    // returned before either finished event fired.
    const std::string first = AWSWrapper::ApiCall(Post("/one"));
    const std::string second = AWSWrapper::ApiCall(Post("/two"));
    journal.push_back("returned");
    for (const std::string& hash : {first, second}) {
        EXPECT_EQ(hash.size(), 10u);
        EXPECT_EQ(hash.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                  std::string::npos);
    }
    ASSERT_TRUE(AWSWrapper::instance);
    EXPECT_EQ(AWSWrapper::instance->gameObject()->name(), "AWSWrapperGhost");
    // The second is not on the wire before the first has been handled.
    ASSERT_TRUE(Finished(1));
    // StepUntil stops as soon as the first response is there, so a second request sent too early
    // would show up in this count.
    EXPECT_EQ(capture.requests().size(), 1u);
    ASSERT_TRUE(Finished(2));
    EXPECT_EQ(journal, (std::vector<std::string>{"returned", "finished " + first, "finished " + second}));
    ASSERT_EQ(capture.requests().size(), 2u);
    EXPECT_EQ(capture.requests()[0].path, "/one");
    EXPECT_EQ(capture.requests()[1].path, "/two");
}

TEST_F(PipelineTest, SendsContentTypeKeyAndEmptyBodyAsTheRulesSay) {
    platformtest::CaptureServer capture;
    AWSWrapper::Configure(capture.root(), platformtest::kApiKey);
    // Names that differ in case are separate entries. The capture server compares names exactly,
    // so the test can see that Content-Type is set to application/json while content-type keeps
    // the caller's text/plain.
    HeaderDictionary own(
        {{"content-type", "text/plain"}, {"x-api-key", "own-key"}, {"Content-Type", "text/plain"}});
    AWSWrapper::ApiCall(AWSRequestModel("/own", "?a=1", &own, "", "PUT", false, ""));
    AWSWrapper::ApiCall(Post("/bare", ""));
    // The last argument replaces the whole address, root and path, even for a POST.
    AWSWrapper::ApiCall(
        AWSRequestModel("/ignored", "", nullptr, "{\"x\": 1}", "POST", false, capture.root() + "/override"));
    // A GET leaves out both the body and the key header, although the caller supplied them.
    AWSWrapper::ApiCall(AWSRequestModel("/get", "?b=2", &own, "body", "GET", false, ""));
    ASSERT_TRUE(Finished(4));
    auto requests = capture.requests();
    ASSERT_EQ(requests.size(), 4u);

    EXPECT_EQ(requests[0].method, "POST");  // PUT goes as a POST
    EXPECT_EQ(requests[0].path, "/own");
    EXPECT_EQ(requests[0].query, "a=1");
    EXPECT_EQ(requests[0].body, "{}");
    EXPECT_EQ(requests[0].Header("x-api-key"), "own-key");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].Header("content-type"), "text/plain");

    EXPECT_EQ(requests[1].body, "{}");
    EXPECT_EQ(requests[1].Header("x-api-key"), platformtest::kApiKey);
    EXPECT_EQ(requests[1].Header("Content-Type"), "application/json");

    EXPECT_EQ(requests[2].path, "/override");
    EXPECT_EQ(requests[2].body, "{\"x\": 1}");

    EXPECT_EQ(requests[3].method, "GET");
    EXPECT_EQ(requests[3].query, "b=2");
    EXPECT_TRUE(requests[3].body.empty());
    EXPECT_FALSE(requests[3].HasHeader("x-api-key"));
    EXPECT_TRUE(LogHas("Basic Get at: " + capture.root() + "/get?b=2"));
}

// Ad texts and certificate mails come in the overlay's language, whichever it is when the call goes.
TEST_F(PipelineTest, EveryPostCarriesThePlayersLanguage) {
    platformtest::CaptureServer capture;
    AWSWrapper::Configure(capture.root(), platformtest::kApiKey);
    for (const char* language : {"es", "en"}) {
        host::Translation::SetLanguage(language == std::string("es") ? host::Translation::kSpanish
                                                                     : host::Translation::kEnglish);
        AWSWrapper::ApiCall(Post("/ludors/getad"));
        ASSERT_TRUE(Finished(language == std::string("es") ? 1 : 2));
        EXPECT_EQ(capture.requests().back().Header("Accept-Language"), language);
    }
}

TEST_F(PipelineTest, ErrorStatusesArriveAsAnswersWithTheirBodies) {
    // An error status is still an answer: no timeout flag, the body is passed on, and the retry
    // delay stays at its 1 s start.
    for (int status : {404, 500}) {
        Answer("/ludors/login", status, R"({"message": "broken"})");
        // Without this, Finished(1) would be true at once in the second round and responses[0]
        // would still be the 404.
        responses.clear();
        const std::string hash = AWSWrapper::ApiCall(Post("/ludors/login"));
        ASSERT_TRUE(Finished(1));
        const AWSResponseModel& response = responses[0];
        EXPECT_FALSE(response.isTimeout);
        EXPECT_EQ(response.apiHash, hash);
        EXPECT_EQ(response.GetStatusCode(), status);
        EXPECT_EQ(response.apiResponse, R"({"message": "broken"})");
        EXPECT_FALSE(response.isCached);
        EXPECT_EQ(AWSWrapper::instance->currentRetryTime, 1.0f);
    }
}

TEST_F(PipelineTest, NoAnswerIsATimeOutResponseAndIsLoggedAsNotThrough) {
    AWSWrapper::isLog = true;
    // Drop closes the connection, which is reported with the same flag as a timeout. There are no
    // headers to read a status from, hence -1.
    Drop("/ludors/login");
    const std::string hash = AWSWrapper::ApiCall(Post("/ludors/login"));
    ASSERT_TRUE(Finished(1));
    EXPECT_TRUE(responses[0].isTimeout);
    EXPECT_FALSE(responses[0].apiHeader);
    EXPECT_EQ(responses[0].apiResponse, "");
    EXPECT_EQ(responses[0].GetStatusCode(), -1);
    EXPECT_TRUE(LogHas("AWSWrapper: API call started with hash " + hash + " to " + root + "/ludors/login"));
    EXPECT_TRUE(LogHas("AWSWrapper: API call with hash " + hash + " is not through"));
    EXPECT_FALSE(LogHas(" successful"));
}

TEST_F(PipelineTest, TimesOutOnTheFirstFrameThatTakesTheSumPastThirtySeconds) {
    AWSWrapper::isLog = true;
    Delay("/ludors/login", 20'000);
    const std::string hash = AWSWrapper::ApiCall(Post("/ludors/login"));
    // The first step counted the frame it started in (0 s so far): 60 frames of 0.5 s make 30.0.
    Step(60, 0.5f);
    EXPECT_TRUE(responses.empty());
    // 0.5 is exact in binary, so the sum so far is exactly 30.0 and not yet past the limit; this
    // frame makes it 30.5.
    Step(1, 0.5f);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_TRUE(responses[0].isTimeout);
    EXPECT_TRUE(LogHas("AWSWrapper: API call with hash " + hash + " timed out"));
}

TEST_F(PipelineTest, APausedGameStillTimesItsCallsOut) {
    Delay("/ludors/login", 20'000);
    // Scaled time stands still at 0, so the timeout has to count unscaled time: 61 frames of 0.5 s
    // give 30.5 s.
    host::Time::SetTimeScale(0);
    AWSWrapper::ApiCall(Post("/ludors/login"));
    Step(61, 0.5f);
    // Restored before the asserts, because a failing ASSERT leaves the test at once.
    host::Time::SetTimeScale(1);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_TRUE(responses[0].isTimeout);
}

TEST_F(PipelineTest, FailuresDoubleTheDelayWhileAReplayWaitsAndASuccessResetsIt) {
    AWSWrapper::isCache = true;
    Drop("/down");
    AWSWrapper::ApiCall(Post("/down", "{}", true));
    ASSERT_TRUE(Finished(1));
    // Cached, and the replay now waits its first delay.
    EXPECT_EQ(AWSWrapper::instance->currentRetryTime, 1.0f);
    // Starting from 1 s, the failures give 2, 4, 8, 16, 32 and 64. The seventh would give 128 and
    // is held at maxRetryTime, 64.
    std::vector<float> delays;
    for (int i = 0; i < 7; ++i) {
        Drop("/down");
        AWSWrapper::ApiCall(Post("/down"));
        ASSERT_TRUE(Finished(responses.size() + 1));
        delays.push_back(AWSWrapper::instance->currentRetryTime);
    }
    EXPECT_EQ(delays, (std::vector<float>{2, 4, 8, 16, 32, 64, 64}));
    AWSWrapper::ApiCall(Post("/ludors/login"));
    ASSERT_TRUE(Finished(responses.size() + 1));
    EXPECT_EQ(AWSWrapper::instance->currentRetryTime, 1.0f);
}

TEST_F(PipelineTest, WithTheCacheOffEveryCallEndsWithTheShortestDelay) {
    Drop("/down");
    // The request asks to be cached, but isCache is off, so the cache file is not even created.
    AWSWrapper::ApiCall(Post("/down", "{}", true));
    ASSERT_TRUE(Finished(1));
    EXPECT_EQ(AWSWrapper::instance->currentRetryTime, 1.0f);
    EXPECT_FALSE(host::Files::Exists(host::Files::DataPath("request-cache.json")));
}

TEST_F(PipelineTest, ACacheableCallWithoutAnswerIsCachedThenReplayedWithItsKey) {
    platformtest::CaptureServer capture;
    AWSWrapper::isCache = true;
    AWSWrapper::isLog = true;
    // Both calls to this path fail. The first entry is already taken for its replay when the
    // second is appended, so the file shows a taken and a waiting entry side by side.
    Drop("/later");
    Answer("/missing", 404);
    AWSWrapper::ApiCall(Post("/missing", R"({"n": 1})", true));
    AWSWrapper::ApiCall(Post("/later", R"({"n": 2})", true));
    const std::string hash = AWSWrapper::ApiCall(Post("/later", R"({"n": 3})", true));
    ASSERT_TRUE(Finished(3));
    // The replay has taken the first entry off the file to wait with it; the second is on file.
    const std::string path = host::Files::DataPath("request-cache.json");
    const std::string file = host::Files::ReadAll(path).value_or("");
    EXPECT_TRUE(file.starts_with("\n{"));  // the taken entry's empty line, then the second entry
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2);
    EXPECT_NE(file.find("\"apiUrl\":\"/later\""), std::string::npos);
    EXPECT_NE(file.find("\"shadowHash\":\"" + hash + "\""), std::string::npos);
    EXPECT_EQ(file.find("/missing"), std::string::npos);  // an error status is an answer
    EXPECT_EQ(file.find(platformtest::kApiKey), std::string::npos);

    // The next replay, after the doubled delay, reaches a root that answers, with its key again.
    AWSWrapper::rootUrl = capture.root();
    // 400 frames of 0.05 s allow 20 s of game time, well over the 2 s delay that the second
    // failure left.
    ASSERT_TRUE(StepUntil([&] { return !capture.requests().empty(); }, 400, 0.05f));
    auto replayed = capture.requests()[0];
    EXPECT_EQ(replayed.path, "/later");
    EXPECT_EQ(replayed.Header("x-api-key"), platformtest::kApiKey);
    ASSERT_TRUE(StepUntil(
        [&] { return LogHas("AWSWrapper: cached API call with hash " + hash + " made successful"); }, 800,
        0.05f));
    EXPECT_EQ(responses.size(), 3u);  // a replay raises no event
    EXPECT_EQ(host::Files::ReadAll(path), "");
}

TEST_F(PipelineTest, CredentialsAreNeverWrittenToTheCache) {
    AWSWrapper::isCache = true;
    Drop("/ludors/login");
    // The payload has a password member, so the request is not stored although caching is on and
    // asked for. The file itself exists and stays empty.
    AWSWrapper::ApiCall(Post("/ludors/login", R"({"email": "a@b.c","password": "pw"})", true));
    ASSERT_TRUE(Finished(1));
    EXPECT_EQ(host::Files::ReadAll(host::Files::DataPath("request-cache.json")), "");
}

TEST_F(PipelineTest, ACallWhoseSceneWasUnloadedNeverAnswersAndTheNextCallGetsANewHost) {
    Delay("/ludors/login", 300);
    AWSWrapper::ApiCall(Post("/ludors/login"));
    // Fetched before the switch, since ActiveScene returns the new scene afterwards. The new scene
    // becomes active before the old one goes, and the next call's host object is created in it.
    host::Scene& old = engine.ActiveScene();
    engine.SetActiveScene(engine.CreateScene("Next", 1));
    engine.UnloadScene(old);
    EXPECT_FALSE(AWSWrapper::instance);
    Step(50);
    EXPECT_TRUE(responses.empty());
    const std::string hash = AWSWrapper::ApiCall(Post("/ludors/getprofile"));
    ASSERT_TRUE(Finished(1));
    EXPECT_EQ(responses[0].apiHash, hash);
    EXPECT_EQ(AWSWrapper::instance->gameObject()->scene()->name(), "Next");
}

TEST_F(PipelineTest, AHashEqualToOneInUseIsDrawnAgain) {
    // Reseeding makes each call start with the same draw. No frame runs between the calls, so the
    // earlier hashes are still in use and the third call has to pass over two of them.
    host::Random::InitState(7);
    const std::string first = AWSWrapper::ApiCall(Post("/one"));
    host::Random::InitState(7);
    const std::string second = AWSWrapper::ApiCall(Post("/two"));
    host::Random::InitState(7);
    const std::string third = AWSWrapper::ApiCall(Post("/three"));
    EXPECT_NE(first, second);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
}

// Lengths that leave no free hash, or none at all, still give every queued call its own.
TEST_F(PipelineTest, HashLengthsTooShortForTheQueueStillGiveDistinctHashes) {
    const int previous = AWSWrapper::apiCallHashLength;
    for (const int length : {0, -3, 1}) {
        SCOPED_TRACE(length);
        AWSWrapper::apiCallHashLength = length;
        std::set<std::string> hashes;
        for (int call = 0; call < 70; ++call) hashes.insert(AWSWrapper::ApiCall(Post("/many")));
        EXPECT_EQ(hashes.size(), 70u);
        EXPECT_FALSE(hashes.contains(""));
        if (length <= 0) {
            EXPECT_EQ(hashes.begin()->size(), 10u);
        }
    }
    AWSWrapper::apiCallHashLength = previous;
}

TEST_F(PipelineTest, APlainHttpRootOffThisMachineKeepsThePlatformOff) {
    EXPECT_FALSE(AWSWrapper::Configure("http://api.example.com", platformtest::kApiKey));
    EXPECT_EQ(
        log.Texts(host::LogLevel::Error),
        std::vector<std::string>{
            "Platform off: plain http is allowed only to this machine, refused root http://api.example.com"});
    const std::string hash = AWSWrapper::ApiCall(Post("/ludors/login"));
    EXPECT_TRUE(responses.empty());  // not even a refused call answers before its hash is out
    ASSERT_TRUE(Finished(1));
    EXPECT_TRUE(responses[0].isTimeout);
    EXPECT_EQ(responses[0].apiHash, hash);
}

}  // namespace
