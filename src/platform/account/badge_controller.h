#pragma once

#include <string>
#include <vector>

#include "host/component.h"
#include "host/ref.h"
#include "host/render/picture.h"

namespace Corvane::Quorbit {

// A badge the platform awarded, in both languages.
struct Badge {
    std::string title;
    std::string title_sp;
    std::string desc;
    std::string desc_sp;
    // None until loaded, and none when loading failed.
    host::Texture image;

    Badge(std::string _title, std::string _desc, std::string _title_sp, std::string _desc_sp,
          host::Texture _image)
        : title(std::move(_title)),
          title_sp(std::move(_title_sp)),
          desc(std::move(_desc)),
          desc_sp(std::move(_desc_sp)),
          image(std::move(_image)) {}
};

// Loads each awarded badge's picture and queues the badge, oldest first, until the player has
// seen it. Lives on its own object ("BadgeControllerGhost") across scenes, made on first use.
class BadgeController : public host::Component {
  public:
    inline static host::Ref<BadgeController> instance;
    // A picture load is under way: true until the last of the loads side by side has ended.
    inline static bool loadingBadges = false;

    // Badges in the order their pictures finished loading. Shared, so the overlay can hold the one
    // on display and confirm that very badge.
    std::vector<std::shared_ptr<Badge>> currentBadgesQueue;

    static void CreateInstance();
    static void AddNewBadge(std::string _title, std::string _desc, std::string _title_sp,
                            std::string _desc_sp, const std::string& imageURL);
    // The oldest queued badge, left in the queue; none when the queue is empty.
    static std::shared_ptr<Badge> GetLatestBadge();
    static void ConfirmedViewedBadge(const std::shared_ptr<Badge>& viewedBadge);
    static bool CheckForQueuedBadges();
    // Forgets the badges of the player who signed out, those still loading too.
    static void EmptyQueue();

  private:
    host::Routine loadBadgeImage(std::string URL, std::shared_ptr<Badge> newBadge);

    // The overlay shows the queue once loading ends; a flag that the first finished load cleared
    // would let it show part of an answer and never the rest.
    int loading_ = 0;
    // Counts the emptied queues: a load started before the last one ends without queueing.
    int queueGeneration_ = 0;
};

}  // namespace Corvane::Quorbit
