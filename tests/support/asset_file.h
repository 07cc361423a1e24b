#pragma once

#include <string>
#include <string_view>

namespace testsupport {

// The text of one data-asset file, as the asset registry reads it; `fields` is a JSON object.
std::string AssetFile(std::string_view type, std::string_view name, int id, std::string_view fields = "{}");

}  // namespace testsupport
