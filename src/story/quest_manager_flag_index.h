#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// How often each flag has been set: the quest manager's index beside its flag list, so that
// readiness checks cost the same however long the list grows. Every item check of every flag
// lands here, so it is a flat table (open addressing, linear probing) that stays in cache rather
// than a node per flag.
class QuestFlagIndex {
  public:
    void Add(const std::string& flag);
    bool Contains(const std::string& flag) const;
    int Count(const std::string& flag) const;
    void Clear();

  private:
    struct Slot {
        size_t hash = 0;
        uint32_t key = kEmpty;  // into keys_
        uint32_t count = 0;
    };
    static constexpr uint32_t kEmpty = UINT32_MAX;

    // The slot holding `flag`, or the empty slot where it would go.
    size_t Find(const std::string& flag, size_t hash) const;
    void Grow();

    std::vector<Slot> slots_;
    std::vector<std::string> keys_;
};
