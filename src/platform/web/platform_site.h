#pragma once

#include <string>

namespace Corvane::Quorbit {

// The platform's own web addresses, deployment settings handed over at start-up: its profile site
// (whose pages may be given the player's token) and the short link to its list of games.
class PlatformSite {
  public:
    PlatformSite() = delete;

    static void Set(std::string profileSite, std::string gamesLink);
    // Without a trailing "/".
    static const std::string& profileSite() { return profileSite_; }
    static const std::string& gamesLink() { return gamesLink_; }

  private:
    inline static std::string profileSite_;
    inline static std::string gamesLink_;
};

}  // namespace Corvane::Quorbit
