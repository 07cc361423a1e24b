#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform_server/language.h"
#include "platform_server/services.h"

namespace platform_server {

// A submitted form's fields by name.
using Form = std::map<std::string, std::string, std::less<>>;

// A field of a submitted form; empty when it is missing.
inline std::string Value(const Form& form, std::string_view name) {
    auto found = form.find(name);
    return found == form.end() ? "" : found->second;
}

struct PageAnswer {
    int status = 200;
    std::string html;
};

// The platform's web pages that the game's in-app viewer opens: create an account, the profile and
// badge pages of an access token, the list of games, and the sponsors' pages of the ads. Every form
// is checked here; a page that takes a token refuses an unknown or expired one. Pages are written
// in `language`.
class Pages {
  public:
    explicit Pages(Services& services, Language language = Language::English)
        : services_(services), language_(language) {}

    PageAnswer Home();
    PageAnswer SignUpForm();
    PageAnswer SignUp(const Form& form);
    // The badge page when `game` is given, else the profile page.
    PageAnswer Profile(std::string_view token, std::string_view game);
    PageAnswer Games();
    // The page of the ads that link to this sponsor, for the region of `zip`; `token` (optional)
    // greets the player.
    PageAnswer Sponsor(std::string_view sponsor, std::string_view zip, std::string_view token);

  private:
    std::string Welcome(const Account& account) const;

    Services& services_;
    Language language_;
};

}  // namespace platform_server
