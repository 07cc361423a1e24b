/*
 * Stores ads per region and picks the one to show for a postal code. Find first has RegionOf turn
 * the code into a region, then looks for the ad there and in the default region with a single
 * query. The two steps take the database lock one after the other, not nested.
 */
#include "platform_server/ads.h"

namespace platform_server {

bool Ads::PutRegion(std::string_view prefix, std::string_view region) {
    auto lock = db_.Lock();
    return db_.Prepare("INSERT OR REPLACE INTO regions (prefix, region) VALUES (?1, ?2)")
        .Bind(1, prefix)
        .Bind(2, region)
        .Run();
}

bool Ads::Put(const AdRecord& ad) {
    auto lock = db_.Lock();
    return db_
        .Prepare(
            "INSERT OR REPLACE INTO ads (adid, region, text, sponsor_url, url, url2) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, ad.adid)
        .Bind(2, ad.region)
        .Bind(3, ad.text)
        .Bind(4, ad.sponsorUrl)
        .Bind(5, ad.url)
        .Bind(6, ad.url2)
        .Run();
}

std::string Ads::RegionOf(std::string_view zip) {
    if (zip.empty() || zip == "-1") return kDefaultRegion;
    auto lock = db_.Lock();
    // substr() compares the prefix as text, so LIKE's wildcards in a postal code mean nothing.
    Query row = db_.Prepare(
        "SELECT region FROM regions WHERE substr(?1, 1, length(prefix)) = prefix "
        "ORDER BY length(prefix) DESC LIMIT 1");
    row.Bind(1, zip);
    return row.Step() ? row.Text(0) : kDefaultRegion;
}

std::optional<AdRecord> Ads::Find(std::string_view adid, std::string_view zip) {
    const std::string region = RegionOf(zip);
    auto lock = db_.Lock();
    // The comparison in ORDER BY yields 0 for the player's region and 1 for the default, so the
    // regional ad sorts first and the default one is used when it stands alone.
    Query row = db_.Prepare(
        "SELECT adid, region, text, sponsor_url, url, url2 FROM ads WHERE adid = ?1 AND region IN (?2, ?3) "
        "ORDER BY region = ?3 LIMIT 1");
    row.Bind(1, adid).Bind(2, region).Bind(3, kDefaultRegion);
    if (!row.Step()) return std::nullopt;
    return AdRecord{row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Text(5)};
}

}  // namespace platform_server
