/*
 * Stores ads, their translations, sponsors and the regions of postal codes, and picks the ad to
 * show for a place and a language. Find turns the postal code into a region through RegionOf, then
 * prefers that region's ad to the default region's. FirstForSponsor runs Find over a sponsor's ads
 * until one fits. Each method takes the database for itself, so one must not call another while
 * holding it.
 */
#include "platform_server/ads.h"

namespace platform_server {

namespace {

AdRecord Record(const Query& row) {
    // Read by position: Find's SELECT must keep the order adid, region, text, sponsor_url, url,
    // url2.
    return {row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Text(5)};
}

}  // namespace

bool Ads::PutRegion(std::string_view prefix, std::string_view region) {
    auto db = db_.Write();
    return db->Prepare("INSERT OR REPLACE INTO regions (prefix, region) VALUES (?1, ?2)")
        .Bind(1, prefix)
        .Bind(2, region)
        .Run();
}

bool Ads::Put(const AdRecord& ad) {
    auto db = db_.Write();
    return db
        ->Prepare(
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

bool Ads::PutTranslation(const AdRecord& ad, Language language) {
    auto db = db_.Write();
    // The sponsor's address is not stored with a translation; Find takes it from the ad itself.
    return db
        ->Prepare(
            "INSERT OR REPLACE INTO ad_translations (adid, region, language, text, url, url2) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, ad.adid)
        .Bind(2, ad.region)
        .Bind(3, Tag(language))
        .Bind(4, ad.text)
        .Bind(5, ad.url)
        .Bind(6, ad.url2)
        .Run();
}

bool Ads::PutSponsor(const Sponsor& sponsor) {
    auto db = db_.Write();
    return db
        ->Prepare(
            "INSERT OR REPLACE INTO sponsors (page, name, site, action, action_sp) VALUES (?1, ?2, ?3, ?4, "
            "?5)")
        .Bind(1, sponsor.page)
        .Bind(2, sponsor.name)
        .Bind(3, sponsor.site)
        .Bind(4, sponsor.action)
        .Bind(5, sponsor.actionSp)
        .Run();
}

std::optional<Sponsor> Ads::FindSponsor(std::string_view page) {
    auto db = db_.Read();
    Query row = db->Prepare("SELECT page, name, site, action, action_sp FROM sponsors WHERE page = ?1");
    row.Bind(1, page);
    if (!row.Step()) return std::nullopt;
    return Sponsor{row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4)};
}

std::string Ads::RegionOf(std::string_view zip) {
    // An empty code and "-1" go straight to the default region without a lookup.
    if (zip.empty() || zip == "-1") return kDefaultRegion;
    auto db = db_.Read();
    // substr() compares the prefix as text, so LIKE's wildcards in a postal code mean nothing.
    Query row = db->Prepare(
        "SELECT region FROM regions WHERE substr(?1, 1, length(prefix)) = prefix "
        "ORDER BY length(prefix) DESC LIMIT 1");
    row.Bind(1, zip);
    // The longest matching prefix wins: with prefixes "9" and "941", the code "94110" gets the
    // region of "941".
    return row.Step() ? row.Text(0) : kDefaultRegion;
}

std::optional<AdRecord> Ads::Find(std::string_view adid, std::string_view zip, Language language) {
    const std::string region = RegionOf(zip);
    auto db = db_.Read();
    // The ORDER BY comparison is 0 for the player's own region and 1 for the default, so the own
    // ad comes first. The LEFT JOIN keeps an ad without a translation, and coalesce falls back
    // column by column, so a translation with a null url still shows its own text.
    Query row = db->Prepare(
        "SELECT ads.adid, ads.region, coalesce(t.text, ads.text), sponsor_url, coalesce(t.url, ads.url), "
        "coalesce(t.url2, ads.url2) FROM ads "
        "LEFT JOIN ad_translations AS t ON t.adid = ads.adid AND t.region = ads.region AND t.language = ?4 "
        "WHERE ads.adid = ?1 AND ads.region IN (?2, ?3) ORDER BY ads.region = ?3 LIMIT 1");
    row.Bind(1, adid).Bind(2, region).Bind(3, kDefaultRegion).Bind(4, Tag(language));
    if (!row.Step()) return std::nullopt;
    return Record(row);
}

std::optional<AdRecord> Ads::FirstForSponsor(std::string_view sponsorUrl, std::string_view zip,
                                             Language language) {
    // The ids are gathered in a block of their own so that the read lock is gone before Find asks
    // for it.
    std::vector<std::string> ids;
    {
        auto db = db_.Read();
        Query row = db->Prepare("SELECT DISTINCT adid FROM ads WHERE sponsor_url = ?1 ORDER BY adid");
        row.Bind(1, sponsorUrl);
        while (row.Step()) ids.push_back(row.Text(0));
    }
    // Find may pick a regional version of the same adid that belongs to another sponsor, so the
    // sponsor is compared again. Among the ads that fit, the first adid in sorted order wins.
    for (const std::string& id : ids)
        if (std::optional<AdRecord> ad = Find(id, zip, language); ad && ad->sponsorUrl == sponsorUrl)
            return ad;
    return std::nullopt;
}

}  // namespace platform_server
