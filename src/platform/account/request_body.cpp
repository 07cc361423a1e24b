/*
 * Builds a JSON object member by member: Add encodes a string value and passes through Raw, which
 * places the commas.
 */
#include "platform/account/request_body.h"

#include "host/json.h"

namespace Corvane::Net {

RequestBody& RequestBody::Add(std::string_view name, std::string_view value) {
    return Raw("\"" + std::string(name) + "\": " + host::DumpJson(host::Json(std::string(value)), false));
}

RequestBody& RequestBody::Raw(std::string_view members) {
    if (!members_.empty()) members_ += ",";
    members_ += members;
    return *this;
}

}  // namespace Corvane::Net
