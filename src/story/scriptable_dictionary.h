#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/data_asset.h"
#include "host/json.h"
#include "host/json_reader.h"

// A text-to-text dictionary as a data asset. Saved as {"_dict": {"_keys": [...], "_values": [...]}}.
class ScriptableDictionary : public host::DataAssetFields<ScriptableDictionary> {
  public:
    // Pairs in the order their keys were first added; lookups through a hash map.
    class LocalDictionary {
      public:
        using Pair = std::pair<std::string, std::string>;

        // Adds the pair, or replaces the value of a key already there.
        void Set(const std::string& key, std::string value);
        // The value of `key`, or nullptr.
        const std::string* Find(const std::string& key) const;
        bool ContainsKey(const std::string& key) const { return Find(key) != nullptr; }
        void Clear();
        size_t size() const { return pairs_.size(); }
        const std::vector<Pair>& pairs() const { return pairs_; }

      private:
        std::vector<Pair> pairs_;
        std::unordered_map<std::string, size_t> index_;
    };

    template <class V>
    void Fields(V& v) {
        v("_dict", _dict);
    }

    LocalDictionary& Dictionary() { return _dict; }

  private:
    LocalDictionary _dict;
};

// The two parallel arrays. Reading needs both: it then empties the dictionary and sets key i to
// value i (a key without a value gets the empty text, the last of a repeated key wins); with
// either array missing the dictionary is left as it is.
host::Json WriteJson(ScriptableDictionary::LocalDictionary& dict);
bool ReadJson(host::JsonReader& reader, const host::Json& node, ScriptableDictionary::LocalDictionary& dict);
