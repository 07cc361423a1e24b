#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/render/picture.h"
#include "host/render/picture_size.h"

namespace host {

// Pictures larger than this on a side, or in all, are refused rather than decoded.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr long long kMaxPicturePixels = 4096LL * 4096LL;

// Decodes a whole picture whose header passed, giving its size or saying why it is not one. The
// window sets one (so a damaged picture is refused before anything draws it); headless there is
// none and the header's size stands.
using PictureDecoder = std::function<std::optional<PictureSize>(std::string_view bytes, std::string& error)>;
// An empty decoder takes the header alone again.
void SetPictureDecoder(PictureDecoder decoder);

// A picture from downloaded bytes (PNG, JPEG or SVG), named after its source (an address).
// Bytes that are not a picture, or a picture over the limits, give an empty handle and an error
// line in the log.
Texture PictureFromBytes(std::string bytes, std::string_view source);

}  // namespace host
