#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Net {

// The platform's deployment settings: the "platform" object of the content settings file
// (resource path "settings"), beside the game's own addresses:
//
//     "platform": {"rootUrl": "embedded", "apiKey": "...", "geocodeAddress": "...",
//                  "geocodeKey": "...", "profileSite": "embedded", "gamesLink": "embedded/games"}
//
// An address that starts with "embedded" means the reference server run inside the game; whoever
// starts that server resolves it.
struct PlatformSettings {
    static constexpr std::string_view kEmbedded = "embedded";

    std::string rootUrl;
    std::string apiKey;
    // The geocoding request with "{lat}", "{long}" and "{key}" to fill in.
    std::string geocodeAddress;
    std::string geocodeKey;
    std::string profileSite;
    std::string gamesLink;

    // Nothing, with one error logged, when the file or a member is missing.
    static std::optional<PlatformSettings> Load();

    // Puts `root` in place of the "embedded" at the start of every address.
    void ResolveEmbedded(std::string_view root);
    // The geocoding template with its key filled in.
    std::string GeocodeTemplate() const;
    // Hands the addresses and the key to the pipeline and the geocoder at start-up; false when the
    // root is refused and the platform stays off (see AWSWrapper::Configure).
    bool Apply() const;
};

// Why the root address is no address the pipeline can call (a sentence's end: "it names no
// host"), or empty when it is one.
std::string RootAddressProblem(std::string_view url);

// Passwords and tokens travel in request bodies, so plain http goes only to this machine.
bool IsAllowedRoot(std::string_view url);

}  // namespace Corvane::Net
