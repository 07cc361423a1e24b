/*
 * Splices its arguments into JSON text unescaped, so type and name must hold no quote or
 * backslash.
 */
#include "support/asset_file.h"

namespace testsupport {

std::string AssetFile(std::string_view type, std::string_view name, int id, std::string_view fields) {
    return R"({"type": ")" + std::string(type) + R"(", "name": ")" + std::string(name) +
           R"(", "instanceID": )" + std::to_string(id) + R"(, "fields": )" + std::string(fields) + "}";
}

}  // namespace testsupport
