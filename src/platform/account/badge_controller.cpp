/*
 * Loads a picture for each awarded badge and holds the badge in a queue until it is confirmed as
 * seen. AddNewBadge starts one routine per badge on the shared instance, and the order in which
 * those routines end is the order of the queue. A reader peeks with GetLatestBadge, then passes
 * the same pointer to ConfirmedViewedBadge, which is what removes it.
 */
#include "platform/account/badge_controller.h"

#include <algorithm>

#include "host/log.h"
#include "host/net/web_request.h"

namespace Corvane::Quorbit {

void BadgeController::CreateInstance() {
    if (instance) return;
    auto* object = host::SceneObject::Create("BadgeControllerGhost");
    instance = object->AddComponent<BadgeController>();
    object->DontDestroyOnLoad();
}

void BadgeController::AddNewBadge(std::string _title, std::string _desc, std::string _title_sp,
                                  std::string _desc_sp, const std::string& imageURL) {
    CreateInstance();
    auto badge = std::make_shared<Badge>(std::move(_title), std::move(_desc), std::move(_title_sp),
                                         std::move(_desc_sp), host::Texture());
    instance->StartRoutine(instance->loadBadgeImage(imageURL, std::move(badge)));
}

// URL is a copy because the routine can be suspended in the download loop after AddNewBadge has
// returned its reference. A failed download still queues the badge, without a picture.
host::Routine BadgeController::loadBadgeImage(std::string URL, std::shared_ptr<Badge> newBadge) {
    ++loading_;
    loadingBadges = true;
    const int generation = queueGeneration_;
    if (URL.find("http") != std::string::npos) {
        std::unique_ptr<host::WebRequest> request = host::WebRequest::Get(URL);
        while (!request->done()) co_yield host::NextFrame{};
        if (request->isError())
            host::Log::Info("Problem downloading badge image: " + request->error());
        else
            newBadge->image = request->texture();
    } else {
        // A path that does not resolve is logged by the loader and leaves the badge without a
        // picture, as a failed download does.
        newBadge->image = host::LoadPicture(URL);
    }
    // EmptyQueue may have run during the download: a load begun at generation 0 that finds 1 here
    // drops its badge.
    if (generation == queueGeneration_) {
        currentBadgesQueue.push_back(newBadge);
        host::Log::Info("Loaded new badge: " + newBadge->title);
    }
    // Counted down for dropped badges too. With two loads running, the first to end leaves 1 and
    // the flag true, the second leaves 0 and clears it.
    loadingBadges = --loading_ > 0;
}

std::shared_ptr<Badge> BadgeController::GetLatestBadge() {
    CreateInstance();
    if (instance->currentBadgesQueue.empty()) {
        host::Log::Info("Found no badges: ");
        return nullptr;
    }
    std::shared_ptr<Badge> first = instance->currentBadgesQueue.front();
    host::Log::Info("Found a badge: " + first->title);
    return first;
}

// Matches by pointer, not by title, so a badge that EmptyQueue already removed is simply not
// found.
void BadgeController::ConfirmedViewedBadge(const std::shared_ptr<Badge>& viewedBadge) {
    if (!instance) return;
    auto& queue = instance->currentBadgesQueue;
    auto found = std::find(queue.begin(), queue.end(), viewedBadge);
    if (found == queue.end()) return;
    host::Log::Info("Confirmed: Corvane.Quorbit.Badge");
    queue.erase(found);
}

bool BadgeController::CheckForQueuedBadges() {
    CreateInstance();
    return !instance->currentBadgesQueue.empty() && instance->currentBadgesQueue.front();
}

void BadgeController::EmptyQueue() {
    if (!instance) return;
    instance->currentBadgesQueue.clear();
    ++instance->queueGeneration_;
}

}  // namespace Corvane::Quorbit
