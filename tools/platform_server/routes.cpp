/*
 * Wires the API, geocoder, health, page and static routes into the HTTP server, along with the
 * checks and faults around them. A request first passes PreRoute, which waits for the seed, takes
 * a fault set for the path and checks the API key; then its route runs, and the logger writes a
 * line. Faults that need the real answer are left in a thread-local, which Spoilable applies after
 * the route. All of it shares one RouteContext, held by reference.
 */
#include "platform_server/routes.h"

#include <nlohmann/json.hpp>

#include "platform_server/connection.h"
#include "platform_server/routed_server.h"
#include "platform_server/secrets.h"

namespace platform_server {

namespace {

constexpr const char* kJson = "application/json";
constexpr const char* kApiPrefix = "/ludors/";
constexpr const char* kTokenPagePrefix = "/profile/";
// Asked for while the server starts; not worth a log line.
constexpr const char* kHealthPath = "/health";
// Caps a Delay fault: one set to 90 seconds holds its worker for 60.
constexpr auto kLongestDelay = std::chrono::seconds(60);

// A fault whose answer depends on the real one waits here between the pre-routing handler and the
// route, which run on the same worker thread.
thread_local std::optional<Fault> pendingFault;

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Sleeps on the server's stop signal rather than a plain timer, so Stop need not sit out the
// delay. The predicate also covers a stop that came before the wait began.
void Wait(RouteContext& context, std::chrono::milliseconds delay) {
    std::unique_lock lock(context.stopMutex);
    context.stopping.wait_for(lock, std::min<std::chrono::milliseconds>(delay, kLongestDelay),
                              [&] { return context.stopped; });
}

httplib::Server::HandlerResponse PreRoute(RouteContext& context, const httplib::Request& req,
                                          httplib::Response& res) {
    // Clears what an earlier request on this thread may have left, such as one refused for its key
    // or served by a route without Spoilable.
    pendingFault.reset();
    // The health check is exempt because Start polls it while the accounts may still be being
    // stored.
    if (req.path != kHealthPath) context.seeded.wait();
    // Faults come before the key check, so a Status or Close fault acts even on a request with no
    // valid key. After a Delay the key is still checked.
    if (std::optional<Fault> fault = context.faults.Take(req.path)) {
        switch (fault->kind) {
            case Fault::Kind::Delay:
                Wait(context, fault->delay);
                break;
            case Fault::Kind::Status:
                res.status = fault->status;
                res.set_content(fault->body, kJson);
                return httplib::Server::HandlerResponse::Handled;
            case Fault::Kind::Close:
                ShutDownConnection(req.local_port, req.remote_addr, req.remote_port);
                res.status = 500;  // never sent: the socket is shut
                return httplib::Server::HandlerResponse::Handled;
            case Fault::Kind::HalfBody:
            case Fault::Kind::MalformedJson:
                pendingFault = fault;
                break;
        }
    }
    // Only API paths need the key. This refusal ends the request before its route, so a fault left
    // pending does not spoil the 403.
    if (StartsWith(req.path, kApiPrefix) &&
        !secrets::Equal(req.get_header_value("x-api-key"), context.apiKey)) {
        res.status = 403;
        res.set_content(R"({"message":"A valid x-api-key header is required."})", kJson);
        return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

// Applies a fault that spoils the real answer, once the route has made it.
void SpoilAnswer(httplib::Response& res) {
    if (!pendingFault) return;
    const Fault fault = *pendingFault;
    // Cleared before the answer is changed, so that one fault spoils one answer.
    pendingFault.reset();
    std::string body = std::move(res.body);
    const std::string type = res.get_header_value("Content-Type");
    res.body.clear();
    // Headers can hold several entries of one name, so the old type is removed before set_content
    // adds it again.
    res.headers.erase("Content-Type");
    if (fault.kind == Fault::Kind::MalformedJson) {
        // The length sent matches the shortened body, so the client receives a complete answer
        // that fails only when parsed: {"code":200} becomes {"code.
        res.set_content(body.substr(0, body.size() / 2), type.c_str());
        return;
    }
    // The length announced is the whole answer's; half of it is sent and the connection closes.
    res.set_header(RoutedServer::kCutBodyHeader, std::to_string(body.size() / 2));
    res.set_content(body, type.c_str());
}

void Send(httplib::Response& res, const Answer& answer) {
    res.status = answer.status;
    // Zero means there is no wait to announce, and the header is left out.
    if (answer.retryAfterSeconds > 0) res.set_header("Retry-After", std::to_string(answer.retryAfterSeconds));
    res.set_content(answer.body, kJson);
}

// The platform code of an API answer, read back from the front of its body for the log.
std::string CodeOf(const httplib::Response& res) {
    constexpr std::string_view kFront = R"({"code":)";
    if (res.body.rfind(kFront, 0) != 0) return "";
    // A body starting {"code":200, gives " 200". The space is part of the result, so a log line
    // without a code has no trailing blank.
    const size_t end = res.body.find_first_not_of("0123456789", kFront.size());
    return " " + res.body.substr(kFront.size(), end - kFront.size());
}

}  // namespace

// Wraps a route so that a pending HalfBody or MalformedJson fault is applied to its finished body.
// A route added without this wrapper sends its answer whole despite such a fault.
httplib::Server::Handler Spoilable(httplib::Server::Handler route) {
    return [route = std::move(route)](const httplib::Request& req, httplib::Response& res) {
        route(req, res);
        SpoilAnswer(res);
    };
}

// Keeps profile page tokens out of the log: "/profile/abc" is written as "/profile/[token]".
std::string LoggedPath(const std::string& path) {
    if (StartsWith(path, kTokenPagePrefix)) return std::string(kTokenPagePrefix) + "[token]";
    return path;
}

// The handlers keep a reference to the context, so it must outlive the server's last request.
void AddRoutes(httplib::Server& server, RouteContext& context) {
    server.set_pre_routing_handler([&context](const httplib::Request& req, httplib::Response& res) {
        return PreRoute(context, req, res);
    });
    server.set_logger([&context](const httplib::Request& req, const httplib::Response& res) {
        if (req.path == kHealthPath) return;
        const std::string code = StartsWith(req.path, kApiPrefix) ? CodeOf(res) : "";
        // The library keeps the query string apart from the path, so parameters such as the
        // geocoder's key are not logged.
        context.log.Write(ServerLog::kPrefix + req.method + " " + LoggedPath(req.path) + " " +
                          std::to_string(res.status) + code);
    });
    server.Post(R"(/ludors/[a-z]+)",
                Spoilable([&context](const httplib::Request& req, httplib::Response& res) {
                    // The pattern lets through any single lower-case name, so unknown ones are
                    // answered here, with a JSON message like the other API errors.
                    if (!Api::Knows(req.path)) {
                        res.status = 404;
                        res.set_content(R"({"message":"No such endpoint."})", kJson);
                        return;
                    }
                    // A new Api is made for each request, so one player's language does not carry
                    // over to the next.
                    Send(res, Api(context.services, LanguageOf(req.get_header_value("Accept-Language")))
                                  .Handle(req.path, req.body));
                }));
    server.Get(
        "/maps/api/geocode/json", Spoilable([&context](const httplib::Request& req, httplib::Response& res) {
            res.set_content(
                context.geocoder.Answer(req.get_param_value("latlng"), req.get_param_value("key")), kJson);
        }));
    server.Get(kHealthPath,
               [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    AddPageRoutes(server, context);
    // Static files pass through PreRoute but not Spoilable: Delay, Status and Close faults act on
    // them, while the two that spoil a body do not.
    if (!context.staticFolder.empty()) server.set_mount_point("/static", context.staticFolder);
}

}  // namespace platform_server
