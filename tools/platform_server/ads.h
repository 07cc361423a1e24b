#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// Ads by region. A region is found by the longest postal-code prefix in the region table; a postal
// code of "-1", an empty one or one no prefix matches is the default region, whose ads also stand in
// for a region that lacks an ad id.
class Ads {
  public:
    static constexpr const char* kDefaultRegion = "default";

    explicit Ads(Database& db) : db_(db) {}

    bool PutRegion(std::string_view prefix, std::string_view region);
    bool Put(const AdRecord& ad);

    std::string RegionOf(std::string_view zip);
    std::optional<AdRecord> Find(std::string_view adid, std::string_view zip);

  private:
    Database& db_;
};

}  // namespace platform_server
