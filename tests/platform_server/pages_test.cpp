// The web pages the game's viewer opens, and their forms.

#include <gtest/gtest.h>

#include "platform_server/server_fixture.h"

namespace servertest {

namespace {

using nlohmann::json;

// Drives the server's web pages over HTTP as a browser would and looks for exact fragments in the
// HTML. Open and Submit each use a fresh client and reduce the result to a Page, which the tests
// search with Has. Several tests then turn to the JSON calls through the fixture's Post and
// SignIn, to prove that a form changed an account or left it alone. Pages for a signed-in player
// carry the token in their path or query, so those tests sign in first.
struct Page {
    // Stays -1 when no answer came, which matches no HTTP status, so a failed connection fails the
    // status checks.
    int status = -1;
    std::string html;
    httplib::Headers headers;
    bool Has(const std::string& text) const { return html.find(text) != std::string::npos; }
};

class Pages : public ServerTest {
  public:
    // Without a language no Accept-Language header is added, which is different from sending an
    // empty one.
    Page Open(const std::string& pathAndQuery, const char* language = nullptr) {
        httplib::Client client(root);
        httplib::Headers headers;
        if (language) headers.emplace("Accept-Language", language);
        return ToPage(client.Get(pathAndQuery, headers));
    }
    Page Submit(const std::string& path, const httplib::Params& form) {
        httplib::Client client(root);
        return ToPage(client.Post(path, form));
    }

  private:
    static Page ToPage(const httplib::Result& result) {
        // A failed result holds no response and must not be dereferenced, so it becomes a default
        // Page.
        if (!result) return {};
        return {result->status, result->body, result->headers};
    }
};

// A form that is valid as it stands, so a test can spoil one field and know what the refusal is
// about.
httplib::Params SignUpForm(const std::string& email = "nell@example.com") {
    return {{"email", email},     {"firstName", "Nell"},       {"lastName", "Spanner"},
            {"zipCode", "60601"}, {"password", "bolt-cutter"}, {"password2", "bolt-cutter"}};
}

TEST_F(Pages, TheSignUpFormCreatesAnAccount) {
    const Page form = Open("/signup/");
    EXPECT_EQ(form.status, 200);
    // The closing quote is part of each fragment, so the search for "password" cannot be satisfied
    // by "password2".
    for (const char* field : {"name=\"email\"", "name=\"firstName\"", "name=\"lastName\"", "name=\"zipCode\"",
                              "name=\"password\"", "name=\"password2\"", "action=\"/signup/\""})
        EXPECT_TRUE(form.Has(field)) << field;
    const Page done = Submit("/signup/", SignUpForm());
    EXPECT_EQ(done.status, 200) << done.html;
    EXPECT_TRUE(done.Has("Welcome, Nell!")) << done.html;
    // Signing in and reading the profile back show that the account was stored with the typed
    // values, not just greeted.
    const std::string token = SignIn("nell@example.com", "bolt-cutter").first;
    Reply profile = Post("/ludors/getprofile", json{{"accessToken", token}});
    EXPECT_EQ(profile.data()["zipCode"], "60601");
    EXPECT_EQ(profile.data()["lastName"], "Spanner");
}

TEST_F(Pages, TheSignUpFormRefusesBadInput) {
    struct Case {
        const char* name;
        const char* field;
        std::string value;
        const char* error;
    };
    // Each row replaces one field of the valid form. The short password also differs from
    // password2, and the message about its length must still appear.
    const std::vector<Case> cases = {
        {"no e-mail", "email", "", "Please give a valid e-mail address."},
        {"not an e-mail", "email", "nell.example.com", "Please give a valid e-mail address."},
        {"two at signs", "email", "nell@@example.com", "Please give a valid e-mail address."},
        {"no first name", "firstName", "", "Please give your first name."},
        {"a line break in a name", "lastName", "Span\nner", "Please give your last name."},
        {"postal code too short", "zipCode", "12", "Please give your postal code"},
        {"postal code with a space", "zipCode", "12 345", "Please give your postal code"},
        {"short password", "password", "short", "The password needs at least 8 characters."},
        {"passwords differ", "password2", "bolt-cutters", "The two passwords differ."},
        {"e-mail taken", "email", "ORRIN@example.com", "An account with this e-mail address exists already."},
    };
    for (const Case& c : cases) {
        httplib::Params form = SignUpForm();
        // Params is a multimap, so emplace alone would send the field twice, with the good value
        // beside the bad one.
        form.erase(c.field);
        form.emplace(c.field, c.value);
        const Page page = Submit("/signup/", form);
        EXPECT_EQ(page.status, 400) << c.name;
        EXPECT_TRUE(page.Has(c.error)) << c.name << ":\n" << page.html;
        // This also covers the row with "bolt-cutters", because the searched text is its
        // beginning.
        EXPECT_FALSE(page.Has("bolt-cutter")) << c.name << ": a password is never sent back";
    }
    // Code 10503 is the answer for an unknown address, so none of the refused forms left an
    // account behind.
    EXPECT_EQ(Post("/ludors/login", json{{"email", "nell@example.com"}, {"password", "bolt-cutter"}}).code(),
              10503);
}

TEST_F(Pages, WhatAVisitorTypedIsShownAsText) {
    httplib::Params form = SignUpForm();
    form.erase("firstName");
    form.emplace("firstName", "<script>alert(1)</script>");
    // The passwords are made to differ so that the form is refused and comes back with the typed
    // name in it.
    form.erase("password2");
    form.emplace("password2", "other-password");
    const Page page = Submit("/signup/", form);
    EXPECT_FALSE(page.Has("<script>")) << page.html;
    // Finding the escaped text proves the name was shown; the check above would also pass if it
    // had been dropped.
    EXPECT_TRUE(page.Has("&lt;script&gt;alert(1)&lt;/script&gt;")) << page.html;
}

TEST_F(Pages, TheChangePasswordForm) {
    EXPECT_EQ(Open("/changepassword").status, 200);
    auto change = [&](const std::string& current, const std::string& next, const std::string& again) {
        return Submit(
            "/changepassword",
            {{"email", kEmail}, {"password", current}, {"newPassword", next}, {"newPassword2", again}});
    };
    struct Case {
        const char* name;
        std::string current, next, again;
        const char* error;
    };
    // Each row has one fault: the short password is repeated correctly, and the differing pair is
    // long enough. The current password is right except in the first row.
    for (const Case& c : std::vector<Case>{
             {"wrong current password", "charger", "new-password", "new-password",
              "The e-mail address or the current password is wrong."},
             {"short new password", kPassword, "new", "new", "The password needs at least 8 characters."},
             {"new passwords differ", kPassword, "new-password", "new-passw0rd",
              "The two new passwords differ."}}) {
        const Page page = change(c.current, c.next, c.again);
        EXPECT_EQ(page.status, 400) << c.name;
        EXPECT_TRUE(page.Has(c.error)) << c.name << ":\n" << page.html;
    }
    // This succeeds with the old password, so the refusals above changed nothing.
    EXPECT_EQ(change(kPassword, "new-password", "new-password").status, 200);
    // 10504 and not 10503: the address is known, but the old password no longer fits.
    EXPECT_EQ(Post("/ludors/login", json{{"email", kEmail}, {"password", kPassword}}).code(), 10504);
    SignIn(kEmail, "new-password");
}

TEST_F(Pages, TheProfileAndBadgePagesOfAToken) {
    const std::string token = SignedInAndRegistered();
    // The extra braces make "events" an array holding one object. This event earns the silver
    // badge that the pages below count and mark.
    Post("/ludors/event",
         json{{"accessToken", token},
              {"game", kGame},
              {"events", {{{"event", "silverBadgeChange"}, {"data", {{"silverBadgeCompleted", true}}}}}}});
    const Page profile = Open("/profile/" + token + "?browser=plugin");
    EXPECT_EQ(profile.status, 200);
    EXPECT_TRUE(profile.Has("Orrin Tinker")) << profile.html;
    EXPECT_TRUE(profile.Has("Orrin&#39;s Apartment: 1 of 3 badges")) << profile.html;
    // The token is part of the page's address: no-referrer keeps it from being passed to linked
    // sites, and no-store keeps the page out of caches. The expected values are std::string so
    // that the text is compared even if the call returns a char pointer.
    EXPECT_EQ(httplib::detail::get_header_value(profile.headers, "Referrer-Policy", 0, ""),
              std::string("no-referrer"));
    EXPECT_EQ(httplib::detail::get_header_value(profile.headers, "Cache-Control", 0, ""),
              std::string("no-store"));

    // Adding a game to the query turns the profile into that game's badge list, with the earned
    // silver badge and the bronze one still open.
    const Page badges = Open("/profile/" + token + "?browser=plugin&game=" + kGame);
    EXPECT_EQ(badges.status, 200);
    EXPECT_TRUE(
        badges.Has("<li class=\"earned\"><img alt=\"\" src=\"" + root + "/static/badge-silver.svg\">"))
        << badges.html;
    EXPECT_TRUE(badges.Has("Bronze: Handy Start: You got Orrin up and ready for the day. (not yet earned)"))
        << badges.html;
    // The token is good here, so the 404 is about the unknown game.
    EXPECT_EQ(Open("/profile/" + token + "?browser=plugin&game=dororuvidadi.OTHER").status, 404);
}

TEST_F(Pages, TokenPagesRefuseUnknownAndExpiredTokens) {
    const std::string token = SignIn().first;
    EXPECT_EQ(Open("/profile/" + std::string(64, 'f') + "?browser=plugin").status, 401);
    // 3600 s after the sign-in the token must already be refused, and the reader gets a readable
    // page with the 401.
    clock.Advance(60 * 60);
    const Page expired = Open("/profile/" + token + "?browser=plugin&game=" + kGame);
    EXPECT_EQ(expired.status, 401);
    EXPECT_TRUE(expired.Has("This link is no longer valid.")) << expired.html;
}

TEST_F(Pages, TheGamesListAndItsShortLink) {
    const Page games = Open("/games");
    EXPECT_EQ(games.status, 200);
    EXPECT_TRUE(games.Has("<strong>Orrin&#39;s Apartment</strong>, 3 badges")) << games.html;
    // The client does not follow redirects unless told to, so the 302 itself can be checked.
    httplib::Client client(root);
    httplib::Result redirect = client.Get("/g");
    ASSERT_TRUE(redirect);
    EXPECT_EQ(redirect->status, 302);
    EXPECT_EQ(redirect->get_header_value("Location"), "/games");
}

TEST_F(Pages, ASponsorPageByRegionGreetsThePlayerOfTheLauncherToken) {
    const std::string token = SignIn().first;
    struct Case {
        std::string query;
        const char* text;
        bool greets;
    };
    // The token follows a second "?" where "&" would be usual, and the server must still split the
    // two values. 94110 gives the West text, 10001 the East text and no postal code the general
    // one. An empty or absent token only drops the greeting.
    for (const Case& c : std::vector<Case>{
             {"?threeDigitZip=94110?ludorToken=" + token, "Veltrane Prep West: try a welding class for free.",
              true},
             {"?ludorToken=" + token, "Veltrane Prep: hands-on courses in manufacturing.", true},
             {"?threeDigitZip=10001?ludorToken=", "Veltrane Prep East: open workshop days every Saturday.",
              false},
             {"", "Veltrane Prep: hands-on courses in manufacturing.", false}}) {
        const Page page = Open("/sponsor/veltrane" + c.query);
        EXPECT_EQ(page.status, 200) << c.query;
        EXPECT_TRUE(page.Has(c.text)) << c.query << ":\n" << page.html;
        EXPECT_EQ(page.Has("Hello, Orrin!"), c.greets) << c.query;
    }
    EXPECT_EQ(Open("/sponsor/nobody").status, 404);
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(Pages, ASponsorPageIsItsAdWithOnePictureAndOneCallToAction) {
    const Page page = Open("/sponsor/makerfair?threeDigitZip=94110");
    ASSERT_EQ(page.status, 200);
    EXPECT_TRUE(page.Has("<title>Maker Fair - Quorbit</title>")) << page.html;
    EXPECT_TRUE(page.Has("Maker Fair West: Mission Hall, Sunday from noon.")) << page.html;
    EXPECT_TRUE(page.Has("/static/ad-makerfair-west.svg\"")) << page.html;
    // Has would accept repeated elements, so the single picture and the single call to action are
    // counted.
    EXPECT_EQ(Count(page.html, "<img"), 1u) << page.html;
    EXPECT_EQ(Count(page.html, "class=\"cta\""), 1u) << page.html;
    EXPECT_TRUE(page.Has("href=\"https://maker-fair.example/\">Get a free ticket</a>")) << page.html;
    EXPECT_TRUE(page.Has("Offers for postal code 94110")) << page.html;
    // The postal code selects the West ad, but the word "region" must not reach the reader.
    EXPECT_FALSE(page.Has("region")) << page.html;
}

TEST_F(Pages, PagesAnswerInTheReadersLanguage) {
    const std::string token = SignIn().first;
    struct Case {
        std::string path;
        const char* english;
        const char* spanish;
    };
    // An English text must not occur within its Spanish counterpart, since the Spanish page is
    // checked for its absence. The picture names meet this: "west.svg" is not part of
    // "west-es.svg". The word "expired" in a path takes the place of a token and leads to the
    // expired-link page.
    for (const Case& c : std::vector<Case>{
             {"/", "Create an account", "Crear una cuenta"},
             {"/signup/", "Postal code", "Código postal"},
             {"/games", "3 badges", "3 insignias"},
             {"/profile/" + token + "?browser=plugin", "<h1>Profile</h1>", "<h1>Perfil</h1>"},
             {"/profile/" + token + "?browser=plugin&game=dororuvidadi.REPLACE", "(not yet earned)",
              "(aún sin ganar)"},
             {"/profile/expired", "Link expired", "Enlace caducado"},
             {"/sponsor/veltrane?threeDigitZip=94110", "Book a free class", "Reserva una clase gratis"},
             {"/sponsor/veltrane?threeDigitZip=94110", "try a welding class for free",
              "prueba gratis una clase de soldadura"},
             {"/sponsor/makerfair?threeDigitZip=94110", "/static/ad-makerfair-west.svg",
              "/static/ad-makerfair-west-es.svg"},
         }) {
        const Page english = Open(c.path, "en-US,en;q=0.9");
        // English is acceptable to this reader too, but at 0.5 it loses to Spanish.
        const Page spanish = Open(c.path, "es-MX,es;q=0.9,en;q=0.5");
        EXPECT_TRUE(english.Has(c.english) && english.Has("<html lang=\"en\">")) << c.path << ":\n"
                                                                                 << english.html;
        EXPECT_TRUE(spanish.Has(c.spanish) && spanish.Has("<html lang=\"es\">")) << c.path << ":\n"
                                                                                 << spanish.html;
        EXPECT_FALSE(spanish.Has(c.english)) << c.path;
        // One address gives two different bodies, so Vary tells caches to keep them apart by
        // language.
        EXPECT_EQ(spanish.headers.find("Vary")->second, "Accept-Language") << c.path;
    }
}

TEST_F(Pages, ASpanishSignUpShowsItsChecksInSpanish) {
    httplib::Params form = SignUpForm();
    // The form has exactly one password2 entry, so it can be overwritten in place.
    form.find("password2")->second = "something-else";
    // Submit sends no language, so this test posts with its own client and header.
    httplib::Client client(root);
    httplib::Result result = client.Post("/signup/", {{"Accept-Language", "es"}}, form);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 400);
    EXPECT_NE(result->body.find("Las dos contraseñas no coinciden."), std::string::npos) << result->body;
}

}  // namespace

}  // namespace servertest
