/*
 * Runs web requests against servers on the loopback address and checks what a request reports when
 * it succeeds, fails, is aborted or is released. LoopbackServer answers through httplib handlers,
 * registered before Start; RawServer hands a test the socket, for exact bytes and broken answers.
 * A request is started, driven by polling until done, and only then read. Settings and the count
 * of running transfers belong to WebRequests and are shared by all requests, so the fixture
 * restores the default settings around its tests. The last test lets engine frames drive the
 * transfer instead.
 */
#include <sys/socket.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/component.h"
#include "host/net/web_request.h"
#include "host/scene_object.h"
#include "loopback_server.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/picture_bytes.h"
#include "support/temp_dir.h"

using host::HttpHeader;
using host::WebRequest;
using host::WebRequests;
using hosttest::LoopbackServer;
using hosttest::PollUntil;
using hosttest::RawServer;

namespace {

class WebRequestTest : public ::testing::Test {
  protected:
    // Settings outlive a test: a redirect limit of 1 or a size limit of 1000 bytes would otherwise
    // carry over into the next one.
    void SetUp() override { WebRequests::Configure({}); }
    void TearDown() override { WebRequests::Configure({}); }

    // Returns whether the request got done. Callers assert on it, so that no result is read from a
    // transfer still under way.
    static bool Finish(WebRequest& request) {
        return PollUntil([&] { return request.done(); });
    }

    testsupport::LogCapture log;
};

// A port nobody listens on: bound, then closed again.
int ClosedPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and bind lets the system choose a free one; getsockname then reads
    // the chosen port back into the same structure.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    // The port is held in network byte order and has to be turned round before it can go into a
    // URL.
    return ntohs(address.sin_port);
}

TEST_F(WebRequestTest, GetDeliversStatusLineHeadersAndBody) {
    LoopbackServer server;
    server.server().Get("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("X-Answer", "42");
        response.set_content("hello there", "text/plain");
    });
    server.Start();

    auto request = WebRequest::Get(server.Url("/hello"));
    // Nothing has been polled yet, so even a quick local answer cannot have been delivered.
    EXPECT_FALSE(request->done());
    EXPECT_EQ(WebRequests::InFlight(), 1);
    ASSERT_TRUE(Finish(*request));
    EXPECT_FALSE(request->isError());
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    // "STATUS" is no header the server sent: the request files the status line under that key
    // among the real headers.
    EXPECT_EQ(request->responseHeaders().at("STATUS"), "HTTP/1.1 200 OK");
    EXPECT_EQ(request->responseHeaders().at("X-Answer"), "42");
    EXPECT_EQ(request->text(), "hello there");
    EXPECT_EQ(WebRequests::InFlight(), 0);
}

TEST_F(WebRequestTest, OneTransferAfterAnotherKeepsTheConnectionAndNothingElseOfTheLastOne) {
    LoopbackServer server;
    std::vector<std::string> seen;
    auto record = [&seen](const httplib::Request& request, httplib::Response& response) {
        // Gives lines such as "POST 40112 1|body": method, the client's port, the Zeta header and
        // the body. The port stands for the connection, since a new connection would normally come
        // from another port.
        seen.push_back(request.method + " " + std::to_string(request.remote_port) + " " +
                       request.get_header_value("Zeta") + "|" + request.body);
        response.set_content("ok", "text/plain");
    };
    server.server().Get("/a", record);
    server.server().Post("/a", record);
    // Kept alive, but not for long: the idle connection holds a server thread until it closes.
    server.server().set_keep_alive_max_count(5);
    server.server().set_keep_alive_timeout(1);
    server.Start();

    for (int i = 0; i < 3; ++i) {
        // The POST sits between two GETs, so the last GET shows whether its method, header or body
        // stick to the reused connection.
        auto request = i == 1 ? WebRequest::Post(server.Url("/a"), "body", {{"Zeta", "1"}})
                              : WebRequest::Get(server.Url("/a"));
        ASSERT_TRUE(Finish(*request));
        EXPECT_EQ(request->text(), "ok");
    }
    // Must hold before seen[0] is read below.
    ASSERT_EQ(seen.size(), 3u);
    // The port starts after the four characters of "GET ". In "GET 40112 |" the next space is at
    // 9, so 9 - 4 = 5 characters are taken, "40112".
    const std::string port = seen[0].substr(4, seen[0].find(' ', 4) - 4);
    EXPECT_EQ(seen, (std::vector<std::string>{"GET " + port + " |", "POST " + port + " 1|body",
                                              "GET " + port + " |"}));
}

TEST_F(WebRequestTest, PostSendsBodyAndHeadersInOrder) {
    // A raw server keeps the request as it was sent; httplib would hand over parsed headers,
    // without their order.
    RawServer server([](const std::string&, int socket) {
        RawServer::Send(socket, "HTTP/1.1 201 Created\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    });
    // The names are deliberately out of alphabetical order, so sorted headers would fail the
    // comparisons below. Alpha has an empty value and must still be sent, as "Alpha:".
    auto request = WebRequest::Post(server.Url("/ludors/login"), R"({"a":1})",
                                    {{"Zeta", "1"}, {"Content-Type", "application/json"}, {"Alpha", ""}});
    ASSERT_TRUE(Finish(*request));
    EXPECT_EQ(request->responseCode(), 201);
    EXPECT_EQ(request->text(), "ok");

    const std::string& sent = server.request();
    EXPECT_TRUE(sent.starts_with("POST /ludors/login HTTP/1.1\r\n")) << sent;
    const size_t zeta = sent.find("\r\nZeta: 1\r\n");
    const size_t type = sent.find("\r\nContent-Type: application/json\r\n");
    const size_t alpha = sent.find("\r\nAlpha:\r\n");
    // The positions are compared further down, and npos, the largest size_t, would make a missing
    // header look like a late one.
    ASSERT_NE(zeta, std::string::npos) << sent;
    ASSERT_NE(type, std::string::npos) << sent;
    ASSERT_NE(alpha, std::string::npos) << sent;
    EXPECT_LT(zeta, type);
    EXPECT_LT(type, alpha);
    EXPECT_TRUE(sent.ends_with("\r\n\r\n{\"a\":1}")) << sent;
}

TEST_F(WebRequestTest, ErrorStatusesKeepTheirBodyAndStatusLine) {
    struct Case {
        int status;
        std::string statusLine;
    };
    const std::vector<Case> cases = {{404, "HTTP/1.1 404 Not Found"},
                                     {500, "HTTP/1.1 500 Internal Server Error"}};
    LoopbackServer server;
    server.server().Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        response.set_content("body of " + std::string(request.matches[1]), "text/plain");
    });
    server.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        auto request = WebRequest::Get(server.Url("/status/" + std::to_string(c.status)));
        ASSERT_TRUE(Finish(*request));
        EXPECT_TRUE(request->isError());
        // An error status is a complete answer: error() repeats the status line, while code,
        // headers and body stay readable. A transfer that breaks off has no status at all.
        EXPECT_EQ(request->error(), c.statusLine);
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->responseHeaders().at("STATUS"), c.statusLine);
        EXPECT_EQ(request->text(), "body of " + std::to_string(c.status));
    }
}

TEST_F(WebRequestTest, RedirectsAreFollowedUpToTheLimit) {
    LoopbackServer server;
    // Registered before the pattern below, which matches "/hop/0" too; httplib takes the first
    // handler that fits, and in the other order the chain would not end here.
    server.server().Get("/hop/0", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("arrived", "text/plain");
    });
    server.server().Get(R"(/hop/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.set_redirect("/hop/" + std::to_string(std::stoi(request.matches[1]) - 1));
    });
    server.Start();

    auto near = WebRequest::Get(server.Url("/hop/2"));
    ASSERT_TRUE(Finish(*near));
    EXPECT_FALSE(near->isError()) << near->error();
    EXPECT_EQ(near->responseHeaders().at("STATUS"), "HTTP/1.1 200 OK");
    // The headers are those of the last answer alone; the Location of the two hops, 2 to 1 and 1
    // to 0, is gone.
    EXPECT_EQ(near->responseHeaders().count("Location"), 0u);
    EXPECT_EQ(near->text(), "arrived");

    host::WebSettings settings;
    // "/hop/3" needs three redirects to arrive, so a limit of 1 stops it on the way.
    settings.maxRedirects = 1;
    WebRequests::Configure(settings);
    auto far = WebRequest::Get(server.Url("/hop/3"));
    ASSERT_TRUE(Finish(*far));
    EXPECT_TRUE(far->isError());
    EXPECT_NE(far->text(), "arrived");
}

TEST_F(WebRequestTest, ConnectionRefusedIsAnErrorWithoutStatus) {
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
    ASSERT_TRUE(Finish(*request));
    EXPECT_TRUE(request->isError());
    EXPECT_FALSE(request->error().empty());
    EXPECT_EQ(request->responseCode(), -1);
    EXPECT_EQ(request->responseHeaders().count("STATUS"), 0u);
}

TEST_F(WebRequestTest, AnswerCutShortIsAnErrorWithoutStatus) {
    RawServer server([](const std::string&, int socket) {
        // Announces 100 bytes and sends 10. The status line did arrive, yet the code stays -1
        // below, because a status counts only once the whole answer is in.
        RawServer::Send(socket, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly ten b");
    });
    auto request = WebRequest::Get(server.Url("/"));
    ASSERT_TRUE(Finish(*request));
    EXPECT_TRUE(request->isError());
    EXPECT_FALSE(request->error().empty());
    EXPECT_EQ(request->responseCode(), -1);
    EXPECT_EQ(request->responseHeaders().count("STATUS"), 0u);
}

TEST_F(WebRequestTest, AbandonedTransferDeliversNothing) {
    std::promise<void> release;
    std::future<void> released = release.get_future();
    // Set on the server's thread and read on the test's, hence atomic.
    std::atomic<bool> started = false;
    RawServer server([&](const std::string&, int socket) {
        RawServer::Send(socket, "HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\nhalf way ");
        started = true;
        // Holds the answer half sent until the test has aborted. The time limit lets the handler
        // return even if the test ends early and never releases it.
        released.wait_for(std::chrono::seconds(5));
        RawServer::Send(socket, "and the rest");
    });
    auto request = WebRequest::Get(server.Url("/slow"));
    ASSERT_TRUE(PollUntil([&] { return started.load(); }));
    // Gives the request the chance to take in the first half, so that Abort has something to throw
    // away.
    for (int i = 0; i < 20; ++i) WebRequests::Poll();
    request->Abort();
    EXPECT_EQ(WebRequests::InFlight(), 0);
    release.set_value();
    // The rest of the answer is now on its way; these polls would deliver it if the transfer were
    // still registered.
    for (int i = 0; i < 50; ++i) WebRequests::Poll();
    // An aborted request never becomes done, so code that waits for done() must not wait on one it
    // has aborted.
    EXPECT_FALSE(request->done());
    EXPECT_EQ(request->responseCode(), -1);
    EXPECT_EQ(request->text(), "");
    EXPECT_TRUE(request->responseHeaders().empty());
}

TEST_F(WebRequestTest, TenTransfersAtOnce) {
    LoopbackServer server;
    server.server().Get(R"(/n/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content("number " + std::string(request.matches[1]), "text/plain");
    });
    server.Start();
    // Keeps every request owned until the end, since destroying one stops its transfer.
    std::vector<std::unique_ptr<WebRequest>> requests;
    for (int i = 0; i < 10; ++i) requests.push_back(WebRequest::Get(server.Url("/n/" + std::to_string(i))));
    // The server listens with a backlog of five: the later connections get in on a SYN retry.
    EXPECT_EQ(WebRequests::InFlight(), 10);
    ASSERT_TRUE(PollUntil([&] { return WebRequests::InFlight() == 0; }));
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(requests[i]->done());
        // Each body carries its own number, so an answer delivered to the wrong request would
        // show.
        EXPECT_EQ(requests[i]->text(), "number " + std::to_string(i));
    }
}

TEST_F(WebRequestTest, AnswerOverTheSizeLimitIsAnError) {
    LoopbackServer server;
    const std::string big(5000, 'x');
    server.server().Get("/sized", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(big, "text/plain");
    });
    // Chunked: no length announced, so only counting the bytes can stop it.
    server.server().Get("/chunked", [&](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [&](size_t, httplib::DataSink& sink) {
            sink.write(big.data(), big.size());
            sink.done();
            return true;
        });
    });
    server.Start();
    host::WebSettings settings;
    settings.maxResponseBytes = 1000;
    WebRequests::Configure(settings);
    for (const std::string path : {"/sized", "/chunked"}) {
        SCOPED_TRACE(path);
        auto request = WebRequest::Get(server.Url(path));
        ASSERT_TRUE(Finish(*request));
        EXPECT_TRUE(request->isError());
        // The limit in the message comes from the settings. "/sized" announces its 5000 bytes
        // beforehand, "/chunked" does not, and both must end in the same error.
        EXPECT_EQ(request->error(), "Answer larger than 1000 bytes");
        EXPECT_LE(request->text().size(), 1000u);
        EXPECT_EQ(request->responseCode(), -1) << "a failed transfer has no status";
        EXPECT_EQ(request->responseHeaders().count("STATUS"), 0u);
    }
}

TEST_F(WebRequestTest, RefusedRequestsAreDoneAtTheNextPoll) {
    struct Case {
        std::string name;
        std::function<std::unique_ptr<WebRequest>()> make;
    };
    RawServer server([](const std::string&, int) {});
    const std::vector<Case> cases = {
        {"header with a line break",
         [&] {
             // Sent as it stands, this value would end its line and add a second header, "X-Evil:
             // 1", to the request.
             return WebRequest::Post(server.Url("/"), "{}", {{"X-Good", "1\r\nX-Evil: 1"}});
         }},
        {"not http", [] { return WebRequest::Get("file:///etc/hostname"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = c.make();
        // A refusal is not reported while the request is being made but through done() later, so
        // callers handle it like any other failure.
        EXPECT_FALSE(request->done());
        ASSERT_TRUE(Finish(*request));
        EXPECT_TRUE(request->isError());
        EXPECT_EQ(request->responseCode(), -1);
        EXPECT_EQ(request->text(), "");
    }
    // Neither case reached the server: the bad header stopped the whole request, not just that one
    // line.
    EXPECT_EQ(server.request(), "");
}

TEST_F(WebRequestTest, ReleasingARunningRequestStopsIt) {
    RawServer server([](const std::string&, int) {});
    auto request = WebRequest::Get(server.Url("/"));
    // Gets the transfer under way, so that the release hits a running one.
    WebRequests::Poll();
    EXPECT_EQ(WebRequests::InFlight(), 1);
    request.reset();
    EXPECT_EQ(WebRequests::InFlight(), 0);
    // Would reach into the destroyed request if it were still registered.
    WebRequests::Poll();
}

TEST_F(WebRequestTest, BodyAsPicture) {
    LoopbackServer server;
    server.server().Get("/badge.png", [](const httplib::Request&, httplib::Response& response) {
        // Width and height differ, so swapping them would show below.
        response.set_content(testsupport::Png(12, 8), "image/png");
    });
    server.server().Get("/page", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html></html>", "text/html");
    });
    server.Start();
    auto badge = WebRequest::Get(server.Url("/badge.png"));
    auto page = WebRequest::Get(server.Url("/page"));
    ASSERT_TRUE(PollUntil([&] { return badge->done() && page->done(); }));
    host::Texture picture = badge->texture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture.width(), 12);
    EXPECT_EQ(picture.height(), 8);
    // Asking again gives an equal picture, not a second, different one.
    EXPECT_EQ(badge->texture(), picture);
    EXPECT_FALSE(page->texture());
    // Compares the whole list of errors, so the failed page must log exactly one line and the
    // badge none.
    EXPECT_EQ(log.Texts(host::LogLevel::Error),
              std::vector<std::string>{"Picture unreadable: " + server.Url("/page") +
                                       " (not a PNG, JPEG or SVG picture)"});
}

// A certificate for 127.0.0.1, made fresh for the test.
bool MakeCertificate(const testsupport::TempDir& dir) {
    // The address goes into subjectAltName because clients match an IP address in the URL against
    // that entry. -nodes leaves the key without a passphrase, so the server can load it
    // unattended. The result is false if the openssl command is missing or fails.
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
        dir.File("key.pem") + " -out " + dir.File("cert.pem") + " 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

TEST_F(WebRequestTest, HttpsTrustsTheExtraCertificateAuthority) {
    testsupport::TempDir dir;
    ASSERT_TRUE(MakeCertificate(dir));
    LoopbackServer server(
        std::make_unique<httplib::SSLServer>(dir.File("cert.pem").c_str(), dir.File("key.pem").c_str()));
    server.server().Get("/secure", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("sealed", "text/plain");
    });
    server.Start("https");

    auto untrusted = WebRequest::Get(server.Url("/secure"));
    ASSERT_TRUE(Finish(*untrusted));
    // The certificate is self-signed and unknown to the client, so the connection fails before any
    // HTTP status is exchanged.
    EXPECT_TRUE(untrusted->isError());
    EXPECT_EQ(untrusted->responseCode(), -1);

    host::WebSettings settings;
    // Being self-signed, the server's certificate is its own issuer and can serve as the authority
    // file too.
    settings.extraCaFile = dir.File("cert.pem");
    WebRequests::Configure(settings);
    auto trusted = WebRequest::Get(server.Url("/secure"));
    ASSERT_TRUE(Finish(*trusted));
    EXPECT_FALSE(trusted->isError()) << trusted->error();
    EXPECT_EQ(trusted->text(), "sealed");
}

// Remembers, each frame, whether its request was done when Update ran.
class Watcher : public host::Component {
  public:
    // Not owned, and Update uses it unchecked, so it must be set before the first frame and
    // outlive the last.
    WebRequest* request = nullptr;
    std::vector<bool> seen;
    void Update() override { seen.push_back(request->done()); }
};

class WebRequestFrameTest : public testsupport::EngineTest {};

TEST_F(WebRequestFrameTest, UpdateSeesATransferDoneInTheFrameItFinished) {
    LoopbackServer server;
    server.server().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("x", "text/plain");
    });
    server.Start();
    auto request = WebRequest::Get(server.Url("/"));
    auto* watcher = host::SceneObject::Create("Watcher")->AddComponent<Watcher>();
    watcher->request = request.get();
    int frames = 0;
    // Ends with the very frame in which the request got done. The pause gives the server time to
    // answer, and 5000 frames bound the wait to five seconds or a little more.
    for (; frames < 5000 && !request->done(); ++frames) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request->done());
    ASSERT_FALSE(watcher->seen.empty());
    EXPECT_TRUE(watcher->seen.back());
    // Together with the check above, one true at the very end, as in false, false, true: the
    // transfer is completed before Update runs in that frame. If Update came first, the last entry
    // would be false.
    EXPECT_EQ(std::count(watcher->seen.begin(), watcher->seen.end(), true), 1);
}

}  // namespace
