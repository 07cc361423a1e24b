#include <set>

#include "content_checker/data_formats.h"
#include "content_checker/references.h"
#include "platform/ads/dynamic_ad_manager.h"

namespace checker {

// A view shows its defaults until the platform answers, and offline for good; the reference
// server answers only the ids its seed holds.
void References::CheckAdViews(const std::set<std::string, std::less<>>& seededIds) {
    using Corvane::Quorbit::DynamicAd;
    std::set<const ObjectFile*> withManager;
    content_.ForEach<Corvane::Quorbit::DynamicAdManager>(
        [&](const ObjectFile& file, const auto&) { withManager.insert(&file); });
    content_.ForEach<DynamicAd>([&](const ObjectFile& file, const DynamicAd& view) {
        const std::string context = Describe(view);
        if (view.AdID.empty())
            Report(file.file, context, "has no AdID");
        else if (!seededIds.contains(view.AdID))
            Report(file.file, context, "shows the ad " + Quoted(view.AdID) + ", which the seed file has not");
        if (!view.defaultMainImage) Report(file.file, context, "has no default main picture");
        if (!view.defaultSecondaryImage) Report(file.file, context, "has no default secondary picture");
        if (!withManager.contains(&file))
            Report(file.file, context, "has no DynamicAdManager beside it to fill it");
    });
}

}  // namespace checker
