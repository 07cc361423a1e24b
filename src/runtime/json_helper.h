#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/serializer.h"

// JSON for a top-level array, which the record serialiser only writes as a member: the array is
// wrapped as the one member "Items".
namespace Corvane::Quorbit::JsonHelper {

template <class T>
struct Wrapper {
    std::vector<T> Items;

    template <class V>
    void Fields(V& v) {
        v("Items", Items);
    }
};

// Empty when `json` is not such a wrapper.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    auto wrapper = host::FromJson<Wrapper<T>>(json);
    return wrapper ? std::move(wrapper->Items) : std::vector<T>{};
}

template <class T>
std::string ToJson(std::vector<T> array, bool prettyPrint = false) {
    Wrapper<T> wrapper{std::move(array)};
    return host::ToJson(wrapper, prettyPrint);
}

}  // namespace Corvane::Quorbit::JsonHelper

// The story game's copy.
namespace JsonHelper = Corvane::Quorbit::JsonHelper;
