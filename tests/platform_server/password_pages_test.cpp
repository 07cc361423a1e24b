// "Forgot password?": a reset link by mail that works once for an hour, the same answer for every
// address, a throttle on the links; and the change for a player who knows the password.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform_server/server_fixture.h"

namespace servertest {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kNewPassword = "spare-charger";

class PasswordPages : public ServerTest {
  protected:
    // Goes through the public form, so each call counts toward the throttle on links and, for a
    // known address, leaves a mail in the outbox.
    Reply AskForLink(const std::string& email) {
        return Submit("/changepassword/forgot", {{"resetEmail", email}});
    }

    // Reads each entry of data/outbox whole, in the unspecified order of directory_iterator, so an
    // index into the result has a meaning only while one mail is there. The error_code overload
    // turns a directory that does not exist yet into an empty list instead of an exception.
    std::vector<std::string> Mails() {
        std::vector<std::string> mails;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(dir.File("data/outbox"), error)) {
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            mails.push_back(text.str());
        }
        return mails;
    }

    // The token of the one reset link in the outbox.
    std::string LinkToken() {
        // A second mail fails the EXPECT, but the search still goes on in mails[0]. An empty
        // outbox becomes npos before mails[0] is touched. No mail and no link both give an empty
        // token.
        const std::vector<std::string> mails = Mails();
        EXPECT_EQ(mails.size(), 1u);
        constexpr std::string_view kLink = "/changepassword/reset?token=";
        const size_t at = mails.empty() ? std::string::npos : mails[0].find(kLink);
        if (at == std::string::npos) return "";
        // Takes up to 64 characters after the '='. The next line wants them all to be lower-case
        // hex digits, so a shorter token followed by a line break fails there.
        const std::string token = mails[0].substr(at + kLink.size(), 64);
        EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos) << token;
        return token;
    }

    Reply SetNew(const std::string& token, const std::string& password, const std::string& again) {
        return Submit("/changepassword/reset",
                      {{"token", token}, {"newPassword", password}, {"newPassword2", again}});
    }

    // Asks the login endpoint, where 10500 is the code of a successful sign-in. False stands for
    // every other code, a login held back by the throttle as well as a wrong password.
    bool SignsIn(const std::string& password) {
        return Post("/ludors/login", json{{"email", kEmail}, {"password", password}}).code() == 10500;
    }

    // With a write-ahead log, a freshly committed row may still be in the -wal file alone, so both
    // files are searched. One that is absent adds nothing.
    std::string DatabaseBytes() {
        std::string all;
        for (const char* name : {"data/platform.sqlite3", "data/platform.sqlite3-wal"}) {
            std::ifstream file(dir.File(name), std::ios::binary);
            std::stringstream bytes;
            bytes << file.rdbuf();
            all += bytes.str();
        }
        return all;
    }
};

bool Has(const Reply& reply, const std::string& text) { return reply.body.find(text) != std::string::npos; }

TEST_F(PasswordPages, TheForgotPasswordPageOffersAResetLinkAndAChange) {
    const Reply page = Get("/changepassword");
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(Has(page, "action=\"/changepassword/forgot\"")) << page.body;
    EXPECT_TRUE(Has(page, "name=\"resetEmail\"")) << page.body;
    EXPECT_TRUE(Has(page, "action=\"/changepassword\"")) << page.body;
    EXPECT_TRUE(Has(page, "name=\"password\"")) << page.body;
}

TEST_F(PasswordPages, ALinkInTheMailSetsANewPasswordOnce) {
    const Reply sent = AskForLink("Orrin@Example.com");
    EXPECT_EQ(sent.status, 200);
    EXPECT_TRUE(Has(sent, "works once, for one hour")) << sent.body;
    const std::string token = LinkToken();
    ASSERT_FALSE(token.empty());
    EXPECT_NE(Mails()[0].find("To: orrin@example.com"), std::string::npos) << Mails()[0];
    EXPECT_EQ(DatabaseBytes().find(token), std::string::npos) << "the token is stored in the clear";

    // Opening the form must not spend the link: two refused posts and the accepted one follow with
    // the same token.
    const Reply form = Get("/changepassword/reset?token=" + token);
    EXPECT_EQ(form.status, 200);
    EXPECT_TRUE(Has(form, "value=\"" + token + "\"")) << form.body;
    const Reply differ = SetNew(token, kNewPassword, "spare-charged");
    EXPECT_EQ(differ.status, 400);
    EXPECT_TRUE(Has(differ, "The two new passwords differ.")) << differ.body;
    // Both fields agree here, so this 400 is for the password itself and not for a mismatch.
    EXPECT_EQ(SetNew(token, "short", "short").status, 400);
    // Refused forms leave the link usable.
    EXPECT_EQ(SetNew(token, kNewPassword, kNewPassword).status, 200);
    EXPECT_TRUE(SignsIn(kNewPassword));
    EXPECT_FALSE(SignsIn(kPassword));

    // The accepted form has spent the token, so a further post and even the page itself answer
    // 410. The sign-in after them shows that the late post changed nothing.
    EXPECT_EQ(SetNew(token, "third-password", "third-password").status, 410);
    EXPECT_EQ(Get("/changepassword/reset?token=" + token).status, 410);
    EXPECT_TRUE(SignsIn(kNewPassword));
    // The GET requests above carried the token in their query string, so a log that wrote request
    // targets whole would be caught here.
    EXPECT_EQ(AllLog().find(token), std::string::npos) << AllLog();
}

TEST_F(PasswordPages, ALinkLastsAnHourAndANewOneReplacesIt) {
    AskForLink(kEmail);
    const std::string first = LinkToken();
    // Exactly 3600 seconds on, the link is already refused: the end of the hour does not belong to
    // its lifetime.
    clock.Advance(60 * 60);
    EXPECT_EQ(Get("/changepassword/reset?token=" + first).status, 410);
    EXPECT_EQ(SetNew(first, kNewPassword, kNewPassword).status, 410);
    // LinkToken allows one mail only. Without this removal the next mail would lie beside the old
    // one, and the token read could be the old one.
    fs::remove_all(dir.File("data/outbox"));
    AskForLink(kEmail);
    const std::string second = LinkToken();
    fs::remove_all(dir.File("data/outbox"));
    AskForLink(kEmail);
    const std::string third = LinkToken();
    // The clock has not been moved since the second link was asked for, so its 410 comes from the
    // third one replacing it and not from age.
    EXPECT_EQ(Get("/changepassword/reset?token=" + second).status, 410);
    EXPECT_EQ(Get("/changepassword/reset?token=" + third).status, 200);
    // None of these was ever issued: an empty token, one of the right length and alphabet, and one
    // with markup in it. They get the same 410 as an expired link.
    for (const std::string& bad : {std::string(""), std::string(64, '0'), std::string("x\"><script>")})
        EXPECT_EQ(SetNew(bad, kNewPassword, kNewPassword).status, 410) << bad;
    EXPECT_TRUE(SignsIn(kPassword));
}

TEST_F(PasswordPages, EveryAddressGetsTheSameAnswer) {
    const Reply known = AskForLink(kEmail);
    const Reply unknown = AskForLink("nobody@example.com");
    // Status and whole body are compared, so any wording that depended on the account would show.
    // The one mail in the outbox is where the two requests may differ.
    EXPECT_EQ(unknown.status, known.status);
    EXPECT_EQ(unknown.body, known.body);
    EXPECT_EQ(Mails().size(), 1u);
    // The change form does not tell them apart either.
    const httplib::Params change = {
        {"password", "not-it-at-all"}, {"newPassword", kNewPassword}, {"newPassword2", kNewPassword}};
    // Both forms start as copies of the same fields and get just their own address, so a
    // difference between the replies can come from nothing else.
    httplib::Params knownChange = change, unknownChange = change;
    knownChange.emplace("email", kEmail);
    unknownChange.emplace("email", "nobody@example.com");
    const Reply wrong = Submit("/changepassword", knownChange);
    const Reply nobody = Submit("/changepassword", unknownChange);
    EXPECT_EQ(wrong.status, nobody.status);
    EXPECT_TRUE(Has(nobody, "The e-mail address or the current password is wrong.")) << nobody.body;
}

TEST_F(PasswordPages, LinksAreThrottledPerAddressKnownOrNot) {
    // The unknown address goes through the same five free asks and the same wait, so the throttle
    // gives no hint either. The counts are separate: the second address starts with its five
    // although the first is already held.
    for (const std::string& email : {std::string(kEmail), std::string("nobody@example.com")}) {
        for (int ask = 0; ask < 5; ++ask) EXPECT_EQ(AskForLink(email).status, 200) << email;
        const Reply held = AskForLink(email);
        EXPECT_EQ(held.status, 429) << email;
        EXPECT_TRUE(Has(held, "Please wait 2 seconds.")) << held.body;
    }
    // The wait is over once the two seconds named in the refusal have passed in full, with no
    // extra second.
    clock.Advance(2);
    EXPECT_EQ(AskForLink(kEmail).status, 200);
}

}  // namespace

}  // namespace servertest
