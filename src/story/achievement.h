/*
 * Holds one achievement's texts, with `id` as the lookup key; the constructor takes its strings by
 * value and moves them in.
 */
#pragma once

#include <string>
#include <utility>

struct Achievement {
    std::string id;
    std::string displayName;
    std::string description;

    Achievement(std::string id, std::string displayName, std::string description)
        : id(std::move(id)), displayName(std::move(displayName)), description(std::move(description)) {}
};
