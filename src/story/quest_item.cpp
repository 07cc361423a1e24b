/*
 * Works out whether a quest item may start, may end or is completed, from its start trigger and
 * its two lists of required flags. Both ProcessFlags forms meet in one check that asks a predicate
 * about the required flags. Readiness is worked out afresh on each call, while completion stays
 * until Reset.
 */
#include "story/quest_item.h"

#include <algorithm>
#include <functional>

namespace {

// An empty requirement is met.
bool AllPresent(const std::vector<std::string>& required, const QuestItem::HasFlag& hasFlag) {
    // By reference: all_of copies its predicate, and copying a std::function costs more than a lookup.
    return std::all_of(required.begin(), required.end(), std::cref(hasFlag));
}

}  // namespace

bool QuestItem::ProcessTrigger(const std::string& trigger) const {
    return startTrigger.empty() || startTrigger == trigger;
}

QuestItem::HasFlag QuestItem::Among(const std::vector<std::string>& flags) {
    return [&flags](const std::string& flag) {
        return std::find(flags.begin(), flags.end(), flag) != flags.end();
    };
}

void QuestItem::ProcessFlags(const std::vector<std::string>& flags) { ProcessFlags(Among(flags)); }

void QuestItem::ProcessFlags(const HasFlag& hasFlag) {
    readyToStart = AllPresent(requiredFlagsToStart, hasFlag);
    readyToEnd = AllPresent(requiredFlagsToEnd, hasFlag);
    // With no end flags readyToEnd is true at once, so without the emptiness test such an item
    // would complete on its first check.
    if (!requiredFlagsToEnd.empty() && readyToEnd) completed = true;
}

bool QuestItem::IsCompleted() const { return completed; }

void QuestItem::SetCompleted() {
    if (!repeatable) completed = true;
}

void QuestItem::Reset() {
    readyToStart = false;
    readyToEnd = false;
    completed = false;
    started = false;
}
