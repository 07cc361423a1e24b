/*
 * Tests WebComms from both ends: what each request sends, caught by a CaptureServer, and what each
 * kind of answer sets off, chosen by path on the embedded server. A call only starts the request
 * and notes its hash in a static; the answer arrives some frames later and is matched to its
 * handler by that hash. The tests therefore send, step until the answer has been handled, and then
 * read the statics, seam and the log. The wording of the codes is tested at the end without a
 * server.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/account/current_ludor.h"
#include "platform/account/event_manager_base.h"
#include "platform/net/api_error_messages.h"
#include "platform/net/aws_wrapper.h"
#include "platform/net/get_zip_code.h"
#include "platform/support/capture_server.h"
#include "web_comms_fixture.h"

using Corvane::Net::APIErrorMessages;
using Corvane::Net::AWSResponseModel;
using Corvane::Net::AWSWrapper;
using Corvane::Net::WebComms;
using Corvane::Quorbit::CurrentLudor;
using Corvane::Quorbit::EventManagerBase;

namespace {

using WebCommsTest = platformtest::WebCommsTest;

TEST_F(WebCommsTest, EveryRequestGoesToItsPathWithItsBodyInOrder) {
    platformtest::CaptureServer capture;
    // From here on requests go to the capturing server, so their exact bytes can be compared.
    AWSWrapper::Configure(capture.root(), platformtest::kApiKey);
    // The quote here and the backslash in the password below check the escaping: A"T has to travel
    // as A\"T.
    WebComms::accessToken = "A\"T";
    WebComms::refreshToken = "RT";
    struct Case {
        std::function<void()> send;
        const char* path;
        const char* body;
    };
    // Request i is compared with row i, so the order of the rows is the order of sending. The
    // event rows pass ready-made JSON members, which are pasted into the body unquoted:
    // "x":1,"y":2 follows the game's id as it stands.
    const Case cases[] = {
        {[] { WebComms::BasicLogin("o@x.org", "p\\w"); }, "/ludors/login",
         R"({"email": "o@x.org","password": "p\\w"})"},
        {[] { WebComms::GetProfile(); }, "/ludors/getprofile", R"({"accessToken": "A\"T"})"},
        {[] { WebComms::RegisterGame(); }, "/ludors/registergame",
         R"({"accessToken": "A\"T","game": "dororuvidadi.REPLACE"})"},
        {[] { WebComms::SendBadgeEvent("\"events\":[]"); }, "/ludors/event",
         R"({"accessToken": "A\"T","game": "dororuvidadi.REPLACE","events":[]})"},
        {[] { WebComms::SendGameData("\"x\":1,\"y\":2"); }, "/ludors/event",
         R"({"accessToken": "A\"T","game": "dororuvidadi.REPLACE","x":1,"y":2})"},
        {[] { WebComms::RequestRefreshToken(); }, "/ludors/refreshtoken",
         R"({"accessToken": "A\"T","refreshToken": "RT"})"},
        {[] { WebComms::SendCertificateEmail("o@x.org", "Orrin", "L1"); }, "/ludors/sendcertificateemail",
         R"({"email": "o@x.org","firstName": "Orrin","luid": "L1","gameID": "all"})"},
        {[] { WebComms::SendCertificateEmailAll("o@x.org", "Orrin", "L1"); }, "/ludors/sendcertificateemail",
         R"({"email": "o@x.org","firstName": "Orrin","luid": "L1","gameID": "dororuvidadi.REPLACE"})"},
        // Signed out, with no location component: the component's own starting value.
        {[] { WebComms::SendGetAdRequest("7"); }, "/ludors/getad",
         R"({"game": "dororuvidadi.REPLACE","adid": "7","zip": "-1"})"},
        {[] {
             // Being signed in makes the ad request use the profile's postal code instead of the
             // location's "-1". These statics stay set for any later row, so a row that needs a
             // signed-out client has to come before this one.
             CurrentLudor::luid = "L1";
             CurrentLudor::zipCode = "94110";
             WebComms::SendGetAdRequest("8");
         },
         "/ludors/getad", R"({"game": "dororuvidadi.REPLACE","adid": "8","zip": "94110"})"},
    };
    // All requests are started without a frame in between, so this also checks that they arrive in
    // the order they were sent.
    for (const Case& c : cases) c.send();
    ASSERT_TRUE(StepUntil([&] { return capture.requests().size() == std::size(cases); }));
    auto requests = capture.requests();
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(requests[i].method, "POST");
        EXPECT_EQ(requests[i].path, cases[i].path);
        EXPECT_EQ(requests[i].body, cases[i].body);
        EXPECT_EQ(requests[i].Header("content-type"), "application/json");
        EXPECT_EQ(requests[i].Header("x-api-key"), platformtest::kApiKey);
    }
    // The logged text is not the body that was sent: the password and the access token are blanked
    // in it, while the bodies compared above carry them.
    EXPECT_TRUE(LogHas(R"(Login Request: {"email": "o@x.org","password": ""})"));
    EXPECT_TRUE(LogHas(R"(Register Request: {"accessToken": "","game": "dororuvidadi.REPLACE"})"));
    EXPECT_TRUE(LogHas(R"(Ad Request: {"game": "dororuvidadi.REPLACE","adid": "7","zip": "-1"})"));
}

TEST_F(WebCommsTest, ASignedOutAdRequestSendsTheLocationsPostalCode) {
    platformtest::CaptureServer capture;
    AWSWrapper::Configure(capture.root(), platformtest::kApiKey);
    auto* location = host::SceneObject::Create("Location")->AddComponent<Corvane::Net::GetZipCode>();
    Step();
    WebComms::SendGetAdRequest("1");
    // The location is read anew for each request, so the second one sends 10001 where the first
    // sent the component's starting "-1".
    location->zipCodeFromLocationServices = "10001";
    WebComms::SendGetAdRequest("1");
    ASSERT_TRUE(StepUntil([&] { return capture.requests().size() == 2; }));
    // Both requests are alike but for the postal code, so only their order of arrival tells them
    // apart.
    EXPECT_NE(capture.requests()[0].body.find(R"("zip": "-1")"), std::string::npos);
    EXPECT_NE(capture.requests()[1].body.find(R"("zip": "10001")"), std::string::npos);
}

// Each answer below is what the server is made to give for the request's path.
struct AnswerCase {
    // Printed with a failure, to tell which row it came from.
    const char* name;
    // Runs after the client has been reset, so any starting state a row needs has to be set in
    // here.
    std::function<void()> send;
    // Has to be the path that send really uses; otherwise the prepared answer is not given.
    const char* path;
    int status;  // -1: no answer at all
    const char* body;
    // The complete list of hand-overs in order. An empty list demands that no handler was called.
    std::vector<std::string> seam;
    // Runs one frame after the answer has been handled, for what seam does not show.
    std::function<void()> check;
};

TEST_F(WebCommsTest, EachKindOfAnswerTakesItsPath) {
    // Each row follows a single answer, so the sign-in handler is kept from starting a profile
    // request of its own.
    followSignIn = false;
    const AnswerCase cases[] = {
        {"sign-in refused overwrites the tokens",
         [] {
             WebComms::accessToken = WebComms::refreshToken = "old";
             WebComms::BasicLogin("o@x.org", "bad");
         },
         "/ludors/login",
         200,
         R"({"code": 10504})",
         {"HandleLoginRequestResponse(false, 200, 10504)"},
         [] {
             // The refusal carries no tokens, and the missing values replace "old" with empty
             // text.
             EXPECT_EQ(WebComms::accessToken, "");
             EXPECT_EQ(WebComms::refreshToken, "");
             EXPECT_EQ(WebComms::loginCode, 10504);
         }},
        {"sign-in without an answer keeps everything",
         [] {
             WebComms::accessToken = "kept";
             // Without an answer there is no new code to read, so the handler is given this
             // earlier 10504 together with the timeout and the status -1.
             WebComms::loginCode = 10504;
             WebComms::BasicLogin("o@x.org", "pw");
         },
         "/ludors/login",
         -1,
         "",
         {"HandleLoginRequestResponse(true, -1, 10504)"},
         [] { EXPECT_EQ(WebComms::accessToken, "kept"); }},
        {"sign-in answered 500",
         [] { WebComms::BasicLogin("o@x.org", "pw"); },
         "/ludors/login",
         500,
         "{}",
         {"HandleLoginRequestResponse(false, 500, 0)"},
         [] {}},
        {"profile refused",
         [] { WebComms::GetProfile(); },
         "/ludors/getprofile",
         200,
         R"({"code": 10603})",
         {"HandleGetProfileResponse(false, 200, 10603)"},
         [] {
             // A refused profile stops the sequence: nothing waits for badges any longer and no
             // registration is sent.
             EXPECT_FALSE(EventManagerBase::WaitForBadgeData());
             EXPECT_EQ(WebComms::registerHash, "");
         }},
        {"profile code as text",
         [] { WebComms::GetProfile(); },
         "/ludors/getprofile",
         200,
         R"({"code": "10600", "data": {"luid": "L9"}})",
         {"LogIn", "HandleGetProfileResponse(false, 200, 10600)"},
         [] {
             // The text "10600" counts as the number 10600, so the profile is taken over and the
             // registration follows.
             EXPECT_EQ(CurrentLudor::luid, "L9");
             EXPECT_NE(WebComms::registerHash, "");
         }},
        {"register answered 500 only logs",
         [] { WebComms::RegisterGame(); },
         "/ludors/registergame",
         500,
         "{}",
         {},
         [] { EXPECT_TRUE(EventManagerBase::WaitForBadgeData()); }},
        {"register already done counts",
         [] { WebComms::RegisterGame(); },
         "/ludors/registergame",
         200,
         R"({"code": 10705})",
         {},
         [] {
             // 10705 carries on as 10700 does: the badge event is sent and the badges are to be
             // shown. The next row's 10704 only ends the wait.
             EXPECT_EQ(WebComms::registerGameCode, 10705);
             EXPECT_NE(WebComms::eventHash, "");
             EXPECT_TRUE(EventManagerBase::GetShouldShowBadges());
         }},
        {"register refused",
         [] { WebComms::RegisterGame(); },
         "/ludors/registergame",
         200,
         R"({"code": 10704})",
         {},
         [] { EXPECT_FALSE(EventManagerBase::WaitForBadgeData()); }},
        {"badge event refused",
         [] { WebComms::SendBadgeEvent("\"events\":[]"); },
         "/ludors/event",
         200,
         R"({"code": 10805})",
         {},
         [] { EXPECT_FALSE(EventManagerBase::WaitForBadgeData()); }},
        {"refresh refused",
         [] { WebComms::RequestRefreshToken(); },
         "/ludors/refreshtoken",
         200,
         R"({"code": 10903})",
         {"HandleRequestRefreshTokenResponse(false, 200, 10903)"},
         [] {}},
        {"refresh without an answer",
         [] { WebComms::RequestRefreshToken(); },
         "/ludors/refreshtoken",
         -1,
         "",
         {"HandleRequestRefreshTokenResponse(true, -1, 0)"},
         [] { EXPECT_TRUE(WebComms::loggingIn); }},
        {"certificate sent",
         [] { WebComms::SendCertificateEmail("e", "f", "l"); },
         "/ludors/sendcertificateemail",
         200,
         R"({"code": 12200})",
         {"EmailSentSuccessfully"},
         [] {}},
        {"certificate refused",
         [] { WebComms::SendCertificateEmail("e", "f", "l"); },
         "/ludors/sendcertificateemail",
         200,
         R"({"code": 12203})",
         {"EmailFailed"},
         [] {}},
        {"certificate answered 500",
         [] { WebComms::SendCertificateEmailAll("e", "f", "l"); },
         "/ludors/sendcertificateemail",
         500,
         "{}",
         {"EmailFailed"},
         [] {}},
        {"ad record",
         [] { WebComms::SendGetAdRequest("1"); },
         "/ludors/getad",
         200,
         R"({"code": 12300, "data": {"adid": "1", "Text": "T"}})",
         {R"(ProcessReturnData {"adid":"1","Text":"T"})"},
         [] { EXPECT_TRUE(WebComms::adHashStringMap.empty()); }},
        {"ad answered 500",
         [] { WebComms::SendGetAdRequest("1"); },
         "/ludors/getad",
         500,
         "{}",
         {},
         [] { EXPECT_TRUE(WebComms::adHashStringMap.empty()); }},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset also drops the recording handlers, so they are set again, and the previous
        // row's prepared answers are removed before this row's is added.
        FreshClient();
        RecordSeam();
        faults().ClearAll();
        // A negative status means that the server gives no answer, and the row's body is not used.
        if (c.status < 0)
            Drop(c.path);
        else
            Answer(c.path, c.status, c.body);
        seam.clear();
        // The log keeps growing across the rows. Looking only at lines from this index on keeps an
        // earlier row's answer from ending the wait at once.
        const size_t before = log.lines().size();
        c.send();
        ASSERT_TRUE(StepUntil([&] {
            for (size_t i = before; i < log.lines().size(); ++i)
                if (log.lines()[i].text.starts_with("OnAPICallFinishedCallback for: ")) return true;
            return false;
        }));
        // The wait ends on the line logged for the answer; one more frame leaves time for work
        // that the answer put off.
        Step();
        c.check();
        std::vector<std::string> recorded = seam;
        EXPECT_EQ(recorded, c.seam);
    }
}

TEST_F(WebCommsTest, OnlyTheLatestBadgeEventIsHandedOn) {
    Answer("/ludors/event", 200, R"({"code": 10800, "data": []})");
    WebComms::SendBadgeEvent("\"events\":[]");
    // Kept because the next send overwrites eventHash with its own hash.
    const std::string first = WebComms::eventHash;
    WebComms::SendBadgeEvent("\"events\":[]");
    ASSERT_TRUE(Answered(WebComms::eventHash));
    // The first answer did arrive as well, so it was passed over because its hash was out of date
    // and not because it was lost.
    ASSERT_TRUE(LogHas("OnAPICallFinishedCallback for: " + first + "  SC: 200 result: "));
    int parsed = 0;
    // Counts the answers whose badge data was read: one of the two.
    for (const auto& line : log.lines()) parsed += line.text.starts_with("Badge Data:") ? 1 : 0;
    EXPECT_EQ(parsed, 1);
}

TEST_F(WebCommsTest, ThreeAdsInFlightAreEachMatchedByTheirOwnHash) {
    // Every request gets the same record, so the "5" handed on comes from the answer and not from
    // the id that was asked for.
    Answer("/ludors/getad", 200, R"({"code": 12300, "data": {"adid": "5"}})");
    for (const char* id : {"1", "2", "3"}) WebComms::SendGetAdRequest(id);
    EXPECT_EQ(WebComms::adHashStringMap.size(), 3u);
    // An entry leaves the map when its answer is handled, so an empty map means that all three are
    // done.
    ASSERT_TRUE(StepUntil([] { return WebComms::adHashStringMap.empty(); }));
    EXPECT_EQ(seam, std::vector<std::string>(3, R"(ProcessReturnData {"adid":"5"})"));

    // An answer that matches nothing changes nothing.
    WebComms::SendGetAdRequest("4");
    // The callback is called directly and no frame is stepped, so the answer to ad 4 cannot arrive
    // in between: seam stays at three entries and the one pending hash stays in the map.
    WebComms::OnAPICallFinishedCallback(AWSResponseModel(
        false, "nobody0000", {{{"STATUS", "HTTP/1.1 200 OK"}}}, R"({"code": 12300, "data": {}})", false));
    EXPECT_EQ(seam.size(), 3u);
    EXPECT_EQ(WebComms::adHashStringMap.size(), 1u);
}

TEST_F(WebCommsTest, ADataEventsAnswerIsNeverActedOn) {
    // A badge event uses the same path and would act on this same answer; only the hash, kept in
    // gameDataHash, makes the difference.
    Answer("/ludors/event", 200, R"({"code": 10800, "data": [{"badge": {"title": "T"}}]})");
    EventManagerBase::SendDataEvent("appOpened", {{"opened", "true"}});
    ASSERT_TRUE(Answered(WebComms::gameDataHash));
    EXPECT_FALSE(LogHas("Badge Data:"));
    // Still the starting value, though the answer carried 10800.
    EXPECT_EQ(WebComms::eventCode, 0);
}

TEST(APIErrorMessagesTest, WordsKnownCodesOnly) {
    // The table is static, so it is filled here and released again at the end of the test.
    APIErrorMessages::Init();
    struct Case {
        int code;
        const char* message;
    };
    // 12200 and 12300 are the success codes of the e-mail and ad requests, yet they have no
    // wording and get the general text, as 0 does.
    const Case cases[] = {{10500, "Log in Successful"},       {10903, "Ivalid access token"},
                          {10705, "Game already registered"}, {10807, "Invalid game events"},
                          {12200, "Unknown Error Code"},      {12300, "Unknown Error Code"},
                          {0, "Unknown Error Code"}};
    for (const Case& c : cases) EXPECT_EQ(APIErrorMessages::GetErrorMessage(c.code), c.message);
    // Adding a code to the table or removing one means changing this count too.
    EXPECT_EQ(APIErrorMessages::errorCodeDict.size(), 28u);
    APIErrorMessages::UnInit();
}

}  // namespace
