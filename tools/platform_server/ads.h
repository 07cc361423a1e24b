#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform_server/language.h"
#include "platform_server/sql.h"

namespace platform_server {

// One ad's content for one region. Picture members name files under /static/ (or are full
// addresses); the answer turns them into addresses of this server.
struct AdRecord {
    std::string adid;
    std::string region;
    std::string text;
    std::string sponsorUrl;
    std::string url;
    std::string url2;
};

// The page an ad links to: who the sponsor is and the one thing its page asks the reader to do.
struct Sponsor {
    std::string page;  // the ads' "SponsorURL", e.g. "/sponsor/veltrane"
    std::string name;
    std::string site;  // the sponsor's own address, where the call to action leads
    std::string action;
    std::string actionSp;
};

// Ads by region. A region is found by the longest postal-code prefix in the region table; a postal
// code of "-1", an empty one or one no prefix matches is the default region, whose ads also stand in
// for a region that lacks an ad id.
class Ads {
  public:
    static constexpr const char* kDefaultRegion = "default";

    explicit Ads(Database& db) : db_(db) {}

    bool PutRegion(std::string_view prefix, std::string_view region);
    bool Put(const AdRecord& ad);
    // The ad in another language than the seed's English one: `ad`'s text and pictures.
    bool PutTranslation(const AdRecord& ad, Language language);
    bool PutSponsor(const Sponsor& sponsor);

    std::string RegionOf(std::string_view zip);
    // The text and pictures are in `language` where the ad has them so, else in English.
    std::optional<AdRecord> Find(std::string_view adid, std::string_view zip,
                                 Language language = Language::English);
    // The first ad, by ad id, of the zip's region (or the default one) that links to this sponsor's
    // page; nothing when none does.
    std::optional<AdRecord> FirstForSponsor(std::string_view sponsorUrl, std::string_view zip,
                                            Language language = Language::English);
    std::optional<Sponsor> FindSponsor(std::string_view page);

  private:
    Database& db_;
};

}  // namespace platform_server
