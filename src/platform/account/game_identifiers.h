#pragma once

#include <string>

namespace Corvane::Quorbit {

// The game's id on the platform and the tags of its three badges.
class GameIdentifiers {
  public:
    GameIdentifiers() = delete;

    inline static const std::string gameID = "REPLACE";
    inline static const std::string bronzeBadgeCompletedTag = "bronzeBadge";
    inline static const std::string silverBadgeCompletedTag = "silverBadge";
    inline static const std::string goldBadgeCompletedTag = "goldBadge";
};

}  // namespace Corvane::Quorbit
