#include <algorithm>
#include <optional>

#include "platform_server/pages.h"
#include "platform_server/password_pages.h"
#include "platform_server/routes.h"

namespace platform_server {

namespace {

constexpr const char* kGamesPath = "/games";
constexpr const char* kSponsorPath = "/sponsor/([a-z0-9-]+)";

Language ReaderLanguage(const httplib::Request& req) {
    return LanguageOf(req.get_header_value("Accept-Language"));
}

// Pages carry tokens in their addresses: they are not kept, not passed on as referrers, and only
// this server's own pictures, styles and forms are allowed in them.
void Send(httplib::Response& res, const PageAnswer& page) {
    res.status = page.status;
    res.set_header("Cache-Control", "no-store");
    res.set_header("Referrer-Policy", "no-referrer");
    res.set_header("Content-Security-Policy",
                   "default-src 'none'; img-src 'self'; style-src 'unsafe-inline'; form-action 'self'");
    res.set_header("Vary", "Accept-Language");
    res.set_content(page.html, "text/html; charset=utf-8");
}

Form FormOf(const httplib::Request& req) {
    Form form;
    for (const auto& [name, value] : req.params) form.emplace(name, value);
    return form;
}

// The launcher joins its parameters with "?" as well as "&" ("?threeDigitZip=12345?ludorToken=..."),
// so both separate parameters here.
std::string LenientParam(const httplib::Request& req, const std::string& name) {
    const size_t question = req.target.find('?');
    if (question == std::string::npos) return "";
    std::string query = req.target.substr(question + 1);
    std::replace(query.begin(), query.end(), '?', '&');
    httplib::Params params;
    httplib::detail::parse_query_text(query, params);
    auto found = params.find(name);
    return found == params.end() ? "" : found->second;
}

PageAnswer SponsorPage(Pages& pages, const httplib::Request& req, const std::string& sponsor) {
    return pages.Sponsor(sponsor, LenientParam(req, "threeDigitZip"), LenientParam(req, "ludorToken"));
}

// The sponsor a path names, as the sponsor route matches it.
std::optional<std::string> SponsorIn(const std::string& path) {
    constexpr std::string_view kPrefix = "/sponsor/";
    if (path.rfind(kPrefix, 0) != 0 || path.size() == kPrefix.size()) return std::nullopt;
    const std::string name = path.substr(kPrefix.size());
    if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") != std::string::npos)
        return std::nullopt;
    return name;
}

// The HTTP library refuses a request line whose target holds a second "?" before it reads the
// headers or routes it; its error handler still sees the method and the target. Such a sponsor
// address is answered here, and the connection closed since the headers were left unread.
httplib::Server::HandlerResponse AnswerLauncherAddress(RouteContext& context, const httplib::Request& req,
                                                       httplib::Response& res) {
    std::optional<std::string> sponsor = SponsorIn(req.path);
    if (res.status != 400 || req.method != "GET" ||
        std::count(req.target.begin(), req.target.end(), '?') < 2 || !sponsor)
        return httplib::Server::HandlerResponse::Unhandled;
    Pages pages(context.services, ReaderLanguage(req));
    Send(res, SponsorPage(pages, req, *sponsor));
    res.set_header("Connection", "close");
    return httplib::Server::HandlerResponse::Handled;
}

using PageRoute = std::function<PageAnswer(Pages&, const httplib::Request&)>;

httplib::Server::Handler Serve(RouteContext& context, PageRoute route) {
    return Spoilable(
        [&context, route = std::move(route)](const httplib::Request& req, httplib::Response& res) {
            Pages pages(context.services, ReaderLanguage(req));
            Send(res, route(pages, req));
        });
}

void AddPasswordRoutes(httplib::Server& server, RouteContext& context) {
    auto passwords = [&context](auto page) {
        return Serve(context, [&context, page](Pages&, const httplib::Request& req) {
            PasswordPages passwords(context.services);
            return page(passwords, req);
        });
    };
    server.Get(PasswordPages::kPath,
               passwords([](PasswordPages& pages, const httplib::Request&) { return pages.Start(); }));
    server.Post(PasswordPages::kPath, passwords([](PasswordPages& pages, const httplib::Request& req) {
                    return pages.ChangePassword(FormOf(req));
                }));
    server.Post(PasswordPages::kForgotPath, passwords([](PasswordPages& pages, const httplib::Request& req) {
                    return pages.SendResetLink(FormOf(req));
                }));
    server.Get(PasswordPages::kResetPath, passwords([](PasswordPages& pages, const httplib::Request& req) {
                   return pages.ResetForm(req.get_param_value("token"));
               }));
    server.Post(PasswordPages::kResetPath, passwords([](PasswordPages& pages, const httplib::Request& req) {
                    return pages.Reset(FormOf(req));
                }));
}

}  // namespace

void AddPageRoutes(httplib::Server& server, RouteContext& context) {
    server.Get("/", Serve(context, [](Pages& pages, const httplib::Request&) { return pages.Home(); }));
    server.Get("/signup/?",
               Serve(context, [](Pages& pages, const httplib::Request&) { return pages.SignUpForm(); }));
    server.Post("/signup/?", Serve(context, [](Pages& pages, const httplib::Request& req) {
                    return pages.SignUp(FormOf(req));
                }));
    AddPasswordRoutes(server, context);
    server.Get("/profile/([^/]+)", Serve(context, [](Pages& pages, const httplib::Request& req) {
                   return pages.Profile(req.matches[1].str(), req.get_param_value("game"));
               }));
    server.Get(kGamesPath,
               Serve(context, [](Pages& pages, const httplib::Request&) { return pages.Games(); }));
    // The short link the game opens for its list of games.
    server.Get("/g", [](const httplib::Request&, httplib::Response& res) { res.set_redirect(kGamesPath); });
    server.Get(kSponsorPath, Serve(context, [](Pages& pages, const httplib::Request& req) {
                   return SponsorPage(pages, req, req.matches[1].str());
               }));
    server.set_error_handler(
        httplib::Server::HandlerWithResponse([&context](const httplib::Request& req, httplib::Response& res) {
            return AnswerLauncherAddress(context, req, res);
        }));
}

}  // namespace platform_server
