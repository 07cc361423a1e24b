#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform_server/language.h"
#include "platform_server/services.h"

namespace platform_server {

// The answer to one request, before HTTP: a status and a compact JSON body {"code": N, "data": ...}.
struct Answer {
    int status = 200;
    std::string body;
    int64_t retryAfterSeconds = 0;  // set on a sign-in refused for now
};

// The seven POST endpoints of the platform's web API. Each takes a JSON object; a body that is not
// one (malformed, too deep, another type) or lacks a member gets the endpoint's "missing required
// arguments" code. Result codes besides the client's table:
//   10703 register game with an unknown or expired access token;
//   12201 certificate: missing arguments, 12202 the outbox failed, 12203 no player with that id and
//         e-mail address, 12204 unknown game;
//   12301 ad: missing arguments, 12303 no ad with that id, 12304 unknown game.
// A sign-in to an account with too many wrong passwords in a row gets status 429 and 10504 until
// its wait is over.
class Api {
  public:
    // Ad texts and certificate mails are written in `language`.
    explicit Api(Services& services, Language language = Language::English)
        : services_(services), language_(language) {}

    static bool Knows(std::string_view path);
    // `path` must be one the API knows.
    Answer Handle(std::string_view path, std::string_view body);

  private:
    Services& services_;
    Language language_;
};

}  // namespace platform_server
