// Faults on demand: each misbehaviour, as a client sees it on the wire.

#include <gtest/gtest.h>

#include "platform_server/server_fixture.h"

namespace servertest {

namespace {

using nlohmann::json;
using platform_server::Fault;
using platform_server::Faults;

const std::string kLogin = R"({"email": "orrin@example.com", "password": "charger-hunt"})";

class FaultsOnDemand : public ServerTest {};

// With times at 1, the first post gets the fault's status and its body byte for byte, and the same
// post sent again reaches the endpoint.
TEST_F(FaultsOnDemand, AStatusFaultAnswersInsteadOfTheEndpoint) {
    const std::string token = SignIn().first;
    Fault fault;
    fault.status = 503;
    fault.body = R"({"message":"down for a moment"})";
    fault.times = 1;
    server->faults().Set("/ludors/registergame", fault);
    const std::string body = json{{"accessToken", token}, {"game", kGame}}.dump();
    Reply faulty = Post("/ludors/registergame", body);
    EXPECT_EQ(faulty.status, 503);
    EXPECT_EQ(faulty.body, fault.body);
    // The endpoint never ran, and the fault was used up.
    EXPECT_EQ(Post("/ludors/registergame", body).code(), 10700);
}

TEST_F(FaultsOnDemand, BrokenAnswersReachTheClientAsSuch) {
    struct Case {
        const char* name;
        Fault::Kind kind;
        // False where the client ends up without a complete reply, which Post reports as status
        // -1.
        bool answers;
    };
    const std::vector<Case> cases = {
        {"closed before answering", Fault::Kind::Close, false},
        {"half a body, then closed", Fault::Kind::HalfBody, false},
        {"malformed JSON", Fault::Kind::MalformedJson, true},
    };
    // Fetched before any fault is set, so it is the full answer to the same empty object that is
    // posted under each fault.
    const std::string whole = Post("/ludors/login", std::string("{}")).body;
    for (const Case& c : cases) {
        Fault fault;
        fault.kind = c.kind;
        fault.times = 1;
        server->faults().Set("/ludors/login", fault);
        Reply reply = Post("/ludors/login", std::string("{}"));
        EXPECT_EQ(reply.status, c.answers ? 200 : -1) << c.name;
        // The malformed answer is a complete HTTP reply with status 200 whose body is the first
        // half of the usual one: 101 bytes would become 50. Cut there, the JSON object lacks its
        // closing brace and the parser discards it.
        if (c.answers) {
            EXPECT_EQ(reply.body, whole.substr(0, whole.size() / 2)) << c.name;
            EXPECT_TRUE(reply.json.is_discarded()) << c.name;
        }
        // Shows that times limited the fault to one request, so one case cannot leak into the
        // next.
        EXPECT_EQ(Post("/ludors/login", kLogin).code(), 10500)
            << c.name << ": the next request is whole again";
    }
}

TEST_F(FaultsOnDemand, HalfABodyIsHalfTheAnnouncedLength) {
    Fault fault;
    fault.kind = Fault::Kind::HalfBody;
    server->faults().Set("/maps/api/geocode/json", fault);
    // The fault is lifted for one undisturbed answer, then put back for the request under test;
    // the two requests are identical, so their bodies can be compared.
    const std::string whole = [&] {
        server->faults().Clear("/maps/api/geocode/json");
        std::string body = Get("/maps/api/geocode/json?latlng=40.7,-74&key=k").body;
        server->faults().Set("/maps/api/geocode/json", fault);
        return body;
    }();
    // A failed result carries no response, so the receiver collects the bytes as they arrive; this
    // is how the half that did come through can be checked.
    std::string received;
    httplib::Client client(root);
    httplib::Result result =
        client.Get("/maps/api/geocode/json?latlng=40.7,-74&key=k", [&](const char* data, size_t size) {
            received.append(data, size);
            return true;
        });
    // The connection closes before the announced length has arrived, which the client counts as a
    // failure even though it received data.
    EXPECT_FALSE(result);
    EXPECT_EQ(received, whole.substr(0, whole.size() / 2));
}

TEST_F(FaultsOnDemand, ADelayedAnswerOutlastsAShortWait) {
    Fault fault;
    fault.kind = Fault::Kind::Delay;
    // Far longer than the client's 100 ms read timeout, so the request fails on the client's side
    // while the server is still sleeping.
    fault.delay = std::chrono::seconds(30);
    server->faults().Set("/ludors/login", fault);
    httplib::Client client(root);
    client.set_read_timeout(std::chrono::milliseconds(100));
    EXPECT_FALSE(client.Post("/ludors/login", {{"x-api-key", kApiKey}}, kLogin, "application/json"));
    // Without this the next login would meet the same delay.
    server->faults().ClearAll();
    EXPECT_EQ(Post("/ludors/login", kLogin).code(), 10500);
    // Stopping does not wait out the delay of the request still sleeping.
    server->Stop();
}

TEST_F(FaultsOnDemand, FaultsSetAtStartApply) {
    platform_server::ServerOptions options = Options();
    // The fault comes in through the options, in its command line form, and no call to Set
    // follows. Parse returns an optional, so the dereference relies on this text being valid.
    options.faults.push_back(*Faults::Parse("/ludors/getad=status:502"));
    server = std::make_unique<platform_server::PlatformServer>(options);
    ASSERT_TRUE(server->Start()) << server->error();
    // Clients in these tests are built from root, so it has to follow the server that has just
    // replaced the fixture's.
    root = server->rootUrl();
    EXPECT_EQ(Post("/ludors/getad", std::string("{}")).status, 502);
}

// The form is a path, an equals sign and a kind, with an argument after a colon for delay and
// status. Delay and status need theirs, while close refuses one.
TEST(FaultTexts, CommandLineForms) {
    struct Case {
        const char* text;
        bool valid;
        Fault::Kind kind;
        int status;
        std::string body;
        int delayMs;
    };
    // Kinds other than status keep the default status of 500. In the third row the body holds a
    // colon of its own, so only the colons before it separate fields. The refused rows have filler
    // after the flag, which is not compared.
    const std::vector<Case> cases = {
        {"/ludors/login=delay:250", true, Fault::Kind::Delay, 500, "", 250},
        {"/ludors/login=status:503", true, Fault::Kind::Status, 503, "", 0},
        {"/ludors/event=status:500:{\"code\":1}", true, Fault::Kind::Status, 500, "{\"code\":1}", 0},
        {"/ludors/getad=close", true, Fault::Kind::Close, 500, "", 0},
        {"/ludors/getad=half", true, Fault::Kind::HalfBody, 500, "", 0},
        {"/ludors/getad=malformed", true, Fault::Kind::MalformedJson, 500, "", 0},
        {"/ludors/login=delay", false, {}, 0, "", 0},
        {"/ludors/login=delay:-5", false, {}, 0, "", 0},
        {"/ludors/login=status:99", false, {}, 0, "", 0},
        {"/ludors/login=status:abc", false, {}, 0, "", 0},
        {"/ludors/login=close:1", false, {}, 0, "", 0},
        {"/ludors/login=explode", false, {}, 0, "", 0},
        {"ludors/login=close", false, {}, 0, "", 0},
        {"=close", false, {}, 0, "", 0},
        {"/ludors/login", false, {}, 0, "", 0},
    };
    for (const Case& c : cases) {
        auto parsed = Faults::Parse(c.text);
        // An assertion, because the checks below would dereference an empty optional if a text
        // expected to fail were the only one guarded against.
        ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
        if (!parsed) continue;
        // The key is the text before the first equals sign: "/ludors/login=delay:250" gives
        // "/ludors/login".
        EXPECT_EQ(parsed->first, std::string(c.text).substr(0, std::string(c.text).find('='))) << c.text;
        EXPECT_EQ(parsed->second.kind, c.kind) << c.text;
        EXPECT_EQ(parsed->second.status, c.status) << c.text;
        EXPECT_EQ(parsed->second.body, c.body) << c.text;
        EXPECT_EQ(parsed->second.delay.count(), c.delayMs) << c.text;
    }
}

}  // namespace

}  // namespace servertest
