#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Corvane::Net {

// A dictionary that keeps its insertion order and survives the record serialiser as two parallel
// lists, {"keys": [...], "vals": [...]}.
template <typename TKey, typename TVal>
class SerializableDictionay {
  public:
    using Entries = std::vector<std::pair<TKey, TVal>>;

    // The live dictionary, in insertion order; never written itself.
    Entries dict;
    std::vector<TKey> keys;
    std::vector<TVal> vals;

    SerializableDictionay() = default;
    explicit SerializableDictionay(const Entries& entries) {
        for (const auto& [key, val] : entries) {
            dict.emplace_back(key, val);
            keys.push_back(key);
            vals.push_back(val);
        }
    }

    const TVal* Find(const TKey& key) const {
        for (const auto& entry : dict)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }
    // Replaces the value of an entry of exactly that key, or adds one at the end.
    void Set(const TKey& key, TVal val) {
        for (auto& entry : dict)
            if (entry.first == key) {
                entry.second = std::move(val);
                return;
            }
        dict.emplace_back(key, std::move(val));
    }
    void Remove(const TKey& key) {
        std::erase_if(dict, [&](const auto& entry) { return entry.first == key; });
    }

    template <class V>
    void Fields(V& v) {
        v("keys", keys);
        v("vals", vals);
    }
    void OnBeforeSerialize() {
        keys.clear();
        vals.clear();
        for (const auto& [key, val] : dict) {
            keys.push_back(key);
            vals.push_back(val);
        }
    }
    // The pairs up to the shorter list. A key the lists repeat keeps its first value.
    void OnAfterDeserialize() {
        for (size_t i = 0; i < keys.size() && i < vals.size(); ++i)
            if (!ContainsKey(keys[i])) dict.emplace_back(keys[i], vals[i]);
    }
};

}  // namespace Corvane::Net
