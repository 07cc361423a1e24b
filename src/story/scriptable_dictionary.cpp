/*
 * Keeps the pairs in a vector and, beside it, a hash map from each key to its position there, so
 * saving follows the order of first insertion while lookups go through the map. Set and Clear
 * change both together. Loading rebuilds the dictionary through Set.
 */
#include "story/scriptable_dictionary.h"

#include "host/json_fields.h"

namespace {

const char* const kKeys = "_keys";
const char* const kValues = "_values";

}  // namespace

void ScriptableDictionary::LocalDictionary::Set(const std::string& key, std::string value) {
    // The size is taken before the pair is appended, so a new key gets the slot its pair is about
    // to fill. With a and b stored, setting a again finds slot 0 and replaces its value in place.
    auto [found, added] = index_.try_emplace(key, pairs_.size());
    if (added) {
        pairs_.emplace_back(key, std::move(value));
    } else {
        pairs_[found->second].second = std::move(value);
    }
}

const std::string* ScriptableDictionary::LocalDictionary::Find(const std::string& key) const {
    auto found = index_.find(key);
    // Points into the vector, so adding a key or clearing can leave it dangling.
    return found == index_.end() ? nullptr : &pairs_[found->second].second;
}

void ScriptableDictionary::LocalDictionary::Clear() {
    pairs_.clear();
    index_.clear();
}

host::Json WriteJson(ScriptableDictionary::LocalDictionary& dict) {
    host::Json keys = host::Json::array();
    host::Json values = host::Json::array();
    for (const auto& [key, value] : dict.pairs()) {
        keys.push_back(key);
        values.push_back(value);
    }
    host::Json node = host::Json::object();
    node[kKeys] = std::move(keys);
    node[kValues] = std::move(values);
    return node;
}

bool ReadJson(host::JsonReader& reader, const host::Json& node, ScriptableDictionary::LocalDictionary& dict) {
    if (!node.is_object()) return reader.Fail("expected an object");
    const host::Json& keysNode = host::Member(node, kKeys);
    const host::Json& valuesNode = host::Member(node, kValues);
    if (keysNode.is_null() || valuesNode.is_null()) return true;
    std::vector<std::string> keys;
    std::vector<std::string> values;
    bool ok = true;
    {
        auto scope = reader.Enter(kKeys);
        ok = host::ReadJson(reader, keysNode, keys) && ok;
    }
    {
        auto scope = reader.Enter(kValues);
        // The read stands before the &&, so the values are read even when the keys failed.
        ok = host::ReadJson(reader, valuesNode, values) && ok;
    }
    if (!ok) return false;
    // Emptied only after both arrays were read, so a failed read leaves the old pairs.
    dict.Clear();
    // Keys a, b, a with values 1, 2 end as a empty and b 2; surplus values are ignored.
    for (size_t i = 0; i < keys.size(); ++i) dict.Set(keys[i], i < values.size() ? values[i] : std::string());
    return true;
}
