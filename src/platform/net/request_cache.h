#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/aws_models.h"

namespace Corvane::Net {

// The offline request cache: a text file of one compact request record per line, replayed oldest
// first. It is capped, so a device that stays offline never fills its disk: when an entry would
// pass the cap, the oldest entries go first, with a warning.
class RequestCache {
  public:
    static constexpr size_t kMaxLines = 2000;
    static constexpr size_t kMaxBytes = 1u << 20;

    explicit RequestCache(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

    // Creates the file empty when it is missing.
    void EnsureExists() const;
    // Appends the request as one line, without the header named `keyHeader`.
    void Append(AWSRequestModel request, std::string_view keyHeader) const;
    // Takes the first readable entry off the file; a line that is no request is logged and
    // dropped. Nothing when no entry is left, and the file is then emptied.
    std::optional<AWSRequestModel> Take() const;

  private:
    std::string path_;
};

}  // namespace Corvane::Net
