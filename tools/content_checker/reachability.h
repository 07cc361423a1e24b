#pragma once

#include <set>
#include <string>
#include <string_view>

#include "content_checker/content.h"
#include "content_checker/problems.h"

namespace checker {

// What the content can send, set, start and show.
struct Reach {
    std::set<std::string, std::less<>> triggers;
    std::set<std::string, std::less<>> flags;
    std::set<const Quest*> started;
    std::set<const QuestItem*> ran;
    // The "Quest|id" of every dialogue something opens.
    std::set<std::string, std::less<>> dialogues;

    // Whether a quest item waiting for the trigger can be selected by something sent.
    bool CanSend(std::string_view trigger) const;
};

// With `everything`, every quest counts as started and every item as run: all that anything in
// the content could ever send. Without, only what play can lead to from the opening quest. Both
// keep no order: an item runs once what it waits for can be sent and set at all.
Reach Explore(const Content& content, bool everything);

// Start triggers nothing sends, required flags nothing sets, quests never started, items that can
// never become ready, and dialogues nothing shows.
void CheckReachability(const Content& content, Problems& problems);

}  // namespace checker
