/*
 * Counts flags in a hash table whose slots refer by position to a separate list of keys. Add and
 * Count both locate a flag through Find, whose loop ends only because Add grows the table in time.
 * Single flags are never removed; Clear empties everything.
 */
#include "story/quest_manager_flag_index.h"

#include <functional>
#include <utility>

namespace {

// Must be a power of two: doubling keeps it one, and Find and Grow use the size minus 1 as a bit
// mask.
constexpr size_t kFirstCapacity = 64;

}  // namespace

void QuestFlagIndex::Add(const std::string& flag) {
    // At most half full, so probes stay short and an empty slot always ends them.
    if ((keys_.size() + 1) * 2 > slots_.size()) Grow();
    size_t hash = std::hash<std::string>{}(flag);
    Slot& slot = slots_[Find(flag, hash)];
    if (slot.key == kEmpty) {
        slot = {hash, static_cast<uint32_t>(keys_.size()), 0};
        keys_.push_back(flag);
    }
    ++slot.count;
}

bool QuestFlagIndex::Contains(const std::string& flag) const { return Count(flag) > 0; }

int QuestFlagIndex::Count(const std::string& flag) const {
    // Find needs at least one slot, as it would otherwise read from an empty vector.
    if (slots_.empty()) return 0;
    return static_cast<int>(slots_[Find(flag, std::hash<std::string>{}(flag))].count);
}

void QuestFlagIndex::Clear() {
    slots_.clear();
    keys_.clear();
}

size_t QuestFlagIndex::Find(const std::string& flag, size_t hash) const {
    size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.key == kEmpty || (slot.hash == hash && keys_[slot.key] == flag)) return i;
    }
}

void QuestFlagIndex::Grow() {
    std::vector<Slot> old =
        std::exchange(slots_, std::vector<Slot>(slots_.empty() ? kFirstCapacity : slots_.size() * 2));
    size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.key == kEmpty) continue;
        // The keys are already distinct, so an empty slot is all that is needed, and their
        // positions in keys_ stay valid.
        size_t i = slot.hash & mask;
        while (slots_[i].key != kEmpty) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}
