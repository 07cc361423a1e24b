// The outbox's message files.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "platform_server/outbox.h"
#include "platform_server/server_fixture.h"
#include "support/temp_dir.h"

namespace servertest {

namespace {

using platform_server::Database;
using platform_server::Mail;
using platform_server::Outbox;

// Checks the mail text an Outbox produces, once through the file that Send writes and once through
// the string that Message returns. SetUp opens a database in a temporary directory and builds the
// outbox on it with a manual clock, so dates and ids can be compared exactly.
class OutboxFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        db = Database::Open(dir.File("db.sqlite3"), 1, reason);
        // A fatal failure here keeps the test body from running, and the next line dereferences
        // db.
        ASSERT_TRUE(db) << reason;
        outbox = std::make_unique<Outbox>(*db, dir.File("outbox"), clock.AsClock());
    }

    // Members are destroyed in reverse order, so the outbox goes before the clock and database it
    // was built on, and the directory goes last.
    testsupport::TempDir dir;
    std::string reason;
    std::unique_ptr<Database> db;
    ManualClock clock;
    std::unique_ptr<Outbox> outbox;
};

TEST_F(OutboxFiles, HeadersStayOneLineAndNonAsciiIsEncoded) {
    std::optional<std::string> file = outbox->Send(
        {"lucia@example.com\r\nBcc: everyone@example.com", "Tu certificado: Señal", "Hola,\nLucía\n", ""});
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, dir.File("outbox/1.eml"));
    std::ifstream in(*file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The line break in the address becomes two spaces, so Bcc stays inside the To line. The long
    // number in Message-ID is the Date in Unix seconds, and the 1 before it also names the file.
    EXPECT_EQ(text.str(),
              "From: Quorbit Certificates <certificates@quorbit.localhost>\r\n"
              "To: lucia@example.com  Bcc: everyone@example.com\r\n"
              "Subject: =?utf-8?B?VHUgY2VydGlmaWNhZG86IFNlw7FhbA==?=\r\n"
              "Date: Fri, 25 Dec 2026 00:00:00 +0000\r\n"
              "Message-ID: <1.1798156800@quorbit.localhost>\r\n"
              "MIME-Version: 1.0\r\n"
              "Content-Type: text/plain; charset=utf-8\r\n"
              "Content-Transfer-Encoding: 8bit\r\n"
              "\r\n"
              "Hola,\r\nLucía\r\n");
}

TEST_F(OutboxFiles, AMailWithHtmlIsMultipartAlternative) {
    const std::string text =
        outbox->Message({"lucia@example.com", "Hola", "Hola,\nLucía", "<p>Hola</p>"}, 7, 60);
    const std::string boundary = "=_quorbit_7_60";
    // One unbroken match also fixes the order, plain text before HTML, since multipart/alternative
    // puts the preferred form last.
    EXPECT_NE(
        text.find("MIME-Version: 1.0\r\nContent-Type: multipart/alternative; boundary=\"" + boundary +
                  "\"\r\n\r\n--" + boundary +
                  "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
                  "Hola,\r\nLucía\r\n--" +
                  boundary +
                  "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
                  "<p>Hola</p>\r\n--" +
                  boundary + "--\r\n"),
        std::string::npos)
        << text;
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

}  // namespace

}  // namespace servertest
