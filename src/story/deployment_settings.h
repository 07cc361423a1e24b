#pragma once

#include <optional>
#include <string>
#include <string_view>

// What changes from one deployment of the game to the next without being story content: the web
// addresses it opens (later the platform's addresses and keys). They sit in one content file,
// resource path "settings":
//
//     {"surveyAddress": "https://...", "storeAddress": "https://..."}
//
// The file is read at each lookup, so a deployment can swap it without a new build.
class DeploymentSettings {
  public:
    DeploymentSettings() = delete;

    static constexpr std::string_view kResourcePath = "settings";

    // The text under `key`; nothing, with an error logged, when the file cannot be read or holds
    // no text under that key.
    static std::optional<std::string> Get(std::string_view key);

    // The survey form, opened from the main menu and the epilogue.
    static std::optional<std::string> SurveyAddress() { return Get("surveyAddress"); }
    // The store page of the maker's other product.
    static std::optional<std::string> StoreAddress() { return Get("storeAddress"); }
};
