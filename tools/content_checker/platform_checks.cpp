/*
 * Checks what the platform overlay needs from the content: its settings, its localization table
 * and its seed data. CheckPlatform is the way in and does nothing unless the overlay template was
 * loaded. The localization and seed checks read their files through the host's resources, and stop
 * after one report if the file is missing or does not read, since nothing further could be
 * checked. The ad ids found in the seed are then handed to CheckAdViews.
 */
#include <filesystem>
#include <set>

#include "content_checker/references.h"
#include "host/json.h"
#include "host/resources.h"
#include "host/serializer.h"
#include "platform/localization/localization_data.h"
#include "platform/localization/tarn_localized_text.h"
#include "platform/net/platform_settings.h"

namespace checker {

namespace {

constexpr std::string_view kLocalizationFile = "TarnLocalizationFile.json";
constexpr std::string_view kSeedFile = "platform/seed.json";
constexpr std::string_view kSettingsFile = "settings.json";
// LoadText is given these paths without an extension; the ".json" names above are for the problem
// lines.
constexpr const char* kLocalizationPath = "TarnLocalizationFile";
constexpr const char* kSeedPath = "platform/seed";
constexpr std::string_view kOverlayTemplate = "Prefabs/QuorbitContainer";
constexpr const char* kStaticFolder = "/platform/static/";
// The keys the overlay manager sets on its labels itself.
constexpr const char* kCodeKeys[] = {"Welcome", "Hello", "SignIn?", "Email1", "Email2"};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

void References::CheckPlatform() {
    // Content without the overlay is a game without its platform.
    if (!content_.FindTemplate(kOverlayTemplate)) return;
    // The result is not used: whatever the load logs becomes a problem of the settings file, and
    // the two checks after it run regardless.
    problems_.Capture(kSettingsFile, [] { Corvane::Net::PlatformSettings::Load(); });
    CheckLocalization();
    CheckSeed();
}

void References::CheckLocalization() {
    Corvane::Quorbit::LocalizationData data;
    std::optional<std::string> text = host::Resources::LoadText(kLocalizationPath);
    std::string error;
    // The test for `text` comes first, so a missing file is never parsed, and the same test then
    // picks the message.
    if (!text || !host::FromJsonOverwrite(*text, data, &error))
        return Report(kLocalizationFile, "the file", text ? "does not read: " + error : "is missing");
    std::set<std::string, std::less<>> keys;
    for (const auto& item : data.items) {
        const std::string context = "key " + Quoted(item.Key);
        // The first item with a key is accepted and later ones are reported; the translations of a
        // repeated item are still checked.
        if (!keys.insert(item.Key).second) Report(kLocalizationFile, context, "is defined again");
        if (item.English.empty()) Report(kLocalizationFile, context, "has no English text");
        if (item.Spanish.empty()) Report(kLocalizationFile, context, "has no Spanish text");
    }
    // An item that lacks a translation still counts as defined here, so it gets the report above
    // but not this one too.
    for (const char* key : kCodeKeys)
        if (!keys.contains(key))
            Report(kLocalizationFile, "key " + Quoted(key), "is used by the overlay but missing");
    // Labels in templates are covered as well as those in scenes, inactive ones included. A label
    // with an empty key names nothing and is passed over.
    content_.ForEach<Corvane::Quorbit::TarnLocalizedText>([&](const ObjectFile& file, auto& label) {
        if (!label.key.empty() && !keys.contains(label.key))
            Report(file.file, Describe(label), "names the missing key " + Quoted(label.key));
    });
}

void References::CheckSeed() {
    std::optional<std::string> text = host::Resources::LoadText(kSeedPath);
    std::optional<host::Json> seed = text ? host::ParseJson(*text) : std::nullopt;
    if (!seed) return Report(kSeedFile, "the file", text ? "is not JSON" : "is missing");
    auto picture = [&](const host::Json& node, const char* member, const std::string& context) {
        const std::string name = host::MemberOr(node, member, "");
        // The empty name needs its own test: appended to the folder it would leave the path of the
        // folder itself, which exists.
        if (name.empty() || !std::filesystem::exists(content_.root + kStaticFolder + name))
            Report(kSeedFile, context, std::string("names no picture under platform/static in ") + member);
    };
    for (const auto& game : host::Member(*seed, "games")) {
        const std::string context = "game " + Quoted(host::MemberOr(game, "id", ""));
        std::set<std::string> tags;
        for (const auto& badge : host::Member(game, "badges")) {
            tags.insert(host::MemberOr(badge, "tag", ""));
            picture(badge, "image", context + " badge " + Quoted(host::MemberOr(badge, "tag", "")));
        }
        // The tags of all badges are gathered first, so their order does not matter. A game with
        // only "goldBadge" gets two reports, for bronze and silver, and tags beyond these three
        // are accepted.
        for (const char* tag : {"bronzeBadge", "silverBadge", "goldBadge"})
            if (!tags.contains(tag)) Report(kSeedFile, context, "has no badge " + Quoted(tag));
    }
    std::set<std::string, std::less<>> adIds;
    for (const auto& ad : host::Member(*seed, "ads")) {
        const std::string context = "ad " + Quoted(host::MemberOr(ad, "adid", "")) + " of region " +
                                    Quoted(host::MemberOr(ad, "region", ""));
        // A set, so an ad given for several regions passes its id on once, while its pictures are
        // checked for each region's entry.
        adIds.insert(host::MemberOr(ad, "adid", ""));
        picture(ad, "URL", context);
        picture(ad, "URL2", context);
    }
    CheckAdViews(adIds);
    for (const auto& account : host::Member(*seed, "accounts")) {
        const std::string context = "account " + Quoted(host::MemberOr(account, "email", ""));
        // Members are tested one by one, so an account without email and password is reported for
        // both, under an empty email.
        for (const char* member : {"email", "password", "firstName", "zipCode"})
            if (host::MemberOr(account, member, "").empty())
                Report(kSeedFile, context, std::string("has no ") + member);
    }
}

}  // namespace checker
