#pragma once

#include <string>
#include <string_view>

namespace Corvane::Net {

// A request body in the platform's compact form: {"name": value,"name": value}, one space after
// each colon and no other white space.
class RequestBody {
  public:
    // A JSON string member.
    RequestBody& Add(std::string_view name, std::string_view value);
    // Members given as finished JSON text, placed as they are.
    RequestBody& Raw(std::string_view members);
    std::string Text() const { return "{" + members_ + "}"; }

  private:
    std::string members_;
};

}  // namespace Corvane::Net
