#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "host/json.h"
#include "host/json_reader.h"
#include "host/resources.h"

namespace host {

// What was read from a resource path, kept by content root and path, so that a test's content
// folder never serves another's.
template <typename T>
class ResourceCache {
  public:
    // The kept value, or read(resourcePath) now and kept.
    template <typename Read>
    T Get(std::string_view resourcePath, Read read) {
        std::string key = Resources::Root() + "\n" + std::string(resourcePath);
        auto found = items_.find(key);
        if (found != items_.end()) return found->second;
        T item = read(resourcePath);
        items_.emplace(std::move(key), item);
        return item;
    }
    void Clear() { items_.clear(); }

  private:
    std::map<std::string, T, std::less<>> items_;
};

// Reads a node that names a resource: its path, given to `load`, or null / "" for none (T()).
// Anything else fails with `refusal`.
template <typename T, typename Load>
bool ReadResourcePath(JsonReader& reader, const Json& node, T& value, std::string_view refusal, Load load) {
    if (node.is_null() || (node.is_string() && node.get_ref<const std::string&>().empty())) {
        value = T();
        return true;
    }
    if (!node.is_string()) return reader.Fail(refusal);
    value = load(node.get_ref<const std::string&>());
    return true;
}

}  // namespace host
