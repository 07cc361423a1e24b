#pragma once

#include <optional>
#include <string_view>

namespace host {

struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// The size a PNG file's header gives; nothing for bytes that do not start like a PNG file.
std::optional<PictureSize> PngSize(std::string_view bytes);

// The size a JPEG file's first frame header gives; nothing for bytes that do not hold one.
std::optional<PictureSize> JpegSize(std::string_view bytes);

// The size an SVG file's root element gives through its width and height attributes (plain numbers
// or pixels), else through its viewBox; nothing when neither gives a positive size.
std::optional<PictureSize> SvgSize(std::string_view text);

}  // namespace host
