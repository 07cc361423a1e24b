// Clients that are slow, silent, flooding or early: none holds a worker, each meets a deadline or a
// limit, and the server stops at once whatever they do.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <thread>

#include "platform_server/raw_connection.h"
#include "platform_server/server_fixture.h"

namespace servertest {

namespace {

using namespace std::chrono_literals;

// Plays badly behaved clients against the test server over raw sockets, which can send half a head
// or two requests in one write. The tests send chosen bytes, then check the start of the answer
// and often whether the server closed the connection. RawConnection carries the bytes, while the
// fixture's server, Options and Start supply the port and the deadlines. Time limits on the
// reading side turn a stuck server into a failed check instead of a hung run.
constexpr const char* kHealth = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

class HostileClients : public ServerTest {
  protected:
    // The returned vector owns the connections, so they live as long as the caller keeps it.
    // EXPECT is used because a fatal ASSERT compiles only in a function that returns void.
    std::vector<std::unique_ptr<RawConnection>> OpenSlow(int count, const std::string& firstBytes) {
        std::vector<std::unique_ptr<RawConnection>> slow;
        for (int i = 0; i < count; ++i) {
            slow.push_back(std::make_unique<RawConnection>(server->port()));
            EXPECT_TRUE(slow.back()->Send(firstBytes));
        }
        return slow;
    }
};

// The count includes Host, which is why the loop starts at 1: for 100 it adds X-H1 to X-H99. The
// last line break ends the head.
std::string HeadWithHeaders(int count, size_t valueBytes = 4) {
    std::string head = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (int i = 1; i < count; ++i)
        head += "X-H" + std::to_string(i) + ": " + std::string(valueBytes, 'v') + "\r\n";
    return head + "\r\n";
}

TEST_F(HostileClients, MoreSlowClientsThanWorkersLeaveTheOthersAnswered) {
    // Three times the workers, each with a head begun and never ended.
    const auto slow = OpenSlow(12, "GET /games HTTP/1.1\r\nHo");
    httplib::Client client(root);
    // A request starved of a worker fails after 2 s, and the ASSERT below reports it.
    client.set_read_timeout(2s);
    httplib::Result result = client.Get("/games");
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, 200);
    // The slow clients must still be connected, or the answer could have come from workers freed
    // by dropping them.
    for (const auto& connection : slow) EXPECT_FALSE(connection->closedByServer());
}

TEST_F(HostileClients, AHeadDribbledAByteAtATimeMeetsItsDeadline) {
    platform_server::ServerOptions options = Options();
    options.headDeadline = 400ms;
    Start(options);
    RawConnection dribbler(server->port());
    const std::string head = "GET /games HTTP/1.1\r\nX-Slow: " + std::string(200, 'x');
    std::string answer;
    // The head is 229 bytes with no blank line, so at up to 25 ms each it would last over 5 s. No
    // single gap comes near 400 ms, so it takes a deadline on the whole head to end it.
    for (size_t i = 0; i < head.size() && !dribbler.closedByServer(); ++i) {
        dribbler.Send(head.substr(i, 1));
        answer += dribbler.Read(1, 25ms);
    }
    answer += dribbler.ReadUntilClosed(2s);
    EXPECT_EQ(answer.rfind("HTTP/1.1 408 ", 0), 0u) << answer;
    EXPECT_TRUE(dribbler.closedByServer());
}

TEST_F(HostileClients, ANewConnectionMayWaitBeforeItsFirstByte) {
    // Longer than a kept-alive connection may idle, well inside the head deadline.
    RawConnection late(server->port());
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(late.Send(kHealth));
    EXPECT_EQ(late.Read(15, 2s).rfind("HTTP/1.1 200 OK", 0), 0u);
}

TEST_F(HostileClients, AHeadPastTheLimitsIsRefusedWith431) {
    struct Case {
        const char* name;
        std::string head;
        bool refused;
    };
    // The first two rows bracket the header limit. The last has only two headers, so its value of
    // 20,480 bytes is what must be refused.
    const std::vector<Case> cases = {
        {"100 headers", HeadWithHeaders(100), false},
        {"101 headers", HeadWithHeaders(101), true},
        {"a header flood", HeadWithHeaders(5000), true},
        {"one header of 20 KB", HeadWithHeaders(2, 20 * 1024), true},
    };
    for (const Case& c : cases) {
        RawConnection connection(server->port());
        connection.Send(c.head);
        const std::string answer = connection.Read(40, 2s);
        EXPECT_EQ(answer.rfind(c.refused ? "HTTP/1.1 431 " : "HTTP/1.1 200 ", 0), 0u)
            << c.name << ": " << answer;
        if (c.refused) {
            connection.ReadUntilClosed(2s);
            EXPECT_TRUE(connection.closedByServer()) << c.name;
        }
    }
    EXPECT_EQ(Get("/health").status, 200);
}

TEST_F(HostileClients, StoppingEndsAtOnceWhateverTheClientsDo) {
    // Only 4 of the promised 100 body bytes are sent, so these requests are still unfinished when
    // the server stops.
    auto slow = OpenSlow(12, "POST /ludors/login HTTP/1.1\r\nContent-Length: 100\r\n\r\n{\"em");
    auto silent = OpenSlow(12, "");
    const auto before = std::chrono::steady_clock::now();
    server->Stop();
    // Each of these once held a worker for the library's 5 s read timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
    for (const auto& connection : slow) {
        connection->ReadUntilClosed(1s);
        EXPECT_TRUE(connection->closedByServer());
    }
}

// Chunk sizes are written in hexadecimal: the 40 bytes left of the 45 byte login become "28".
std::string Hex(size_t value) {
    std::ostringstream text;
    text << std::hex << value;
    return text.str();
}

TEST_F(HostileClients, RequestsAreReadWholeBeforeTheyAreRouted) {
    const std::string login = R"({"email":"nobody@example.com","password":"x"})";
    const std::string post =
        "POST /ludors/login HTTP/1.1\r\nx-api-key: " + std::string(kApiKey) + "\r\nConnection: close\r\n";
    const std::string closing = "GET /health HTTP/1.1\r\nConnection: close\r\n\r\n";
    struct Case {
        const char* name;
        std::string request;
        std::string body;  // sent once "100 Continue" has come
        std::vector<std::string> statuses;
        bool signIn;  // the answer is the sign-in's for an unknown address
    };
    const std::vector<Case> cases = {
        {"two requests in one write", kHealth + closing, "", {"200 OK", "200 OK"}, false},
        {"a body that waits for 100-continue",
         post + "Expect: 100-continue\r\nContent-Length: " + std::to_string(login.size()) + "\r\n\r\n",
         login,
         {"100 Continue", "200 OK"},
         true},
        {"a chunked body",
         post + "Transfer-Encoding: chunked\r\n\r\n5\r\n" + login.substr(0, 5) + "\r\n" +
             Hex(login.size() - 5) + "\r\n" + login.substr(5) + "\r\n0\r\n\r\n",
         "",
         {"200 OK"},
         true},
        {"two lengths that differ",
         "POST /health HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab",
         "",
         {"400 Bad Request"},
         false},
    };
    for (const Case& c : cases) {
        RawConnection connection(server->port());
        connection.Send(c.request);
        std::string received;
        if (!c.body.empty()) {
            // The 9 is the length of "HTTP/1.1 ", so for "100 Continue" this reads 21 characters
            // before the body goes out.
            received = connection.Read(c.statuses[0].size() + 9, 2s);
            connection.Send(c.body);
        }
        received += connection.ReadUntilClosed(2s);
        size_t at = 0;
        for (const std::string& status : c.statuses) {
            at = received.find("HTTP/1.1 " + status + "\r\n", at);
            ASSERT_NE(at, std::string::npos) << c.name << ": " << received;
            // Stepping past the match makes the next status come later in the text, so two "200
            // OK" need two answers.
            ++at;
        }
        EXPECT_TRUE(connection.closedByServer()) << c.name;
        // The sign-in's code shows that the body reached it in one piece, and it must be absent
        // from the other answers.
        EXPECT_EQ(received.find(R"("code":10503)") != std::string::npos, c.signIn)
            << c.name << ": " << received;
    }
}

}  // namespace

}  // namespace servertest
