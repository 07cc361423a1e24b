#pragma once

#include <string>

namespace testsupport {

// A complete black greyscale PNG file of the given size.
std::string Png(int width, int height);
// The start of a baseline JPEG file up to its frame header: enough to give its size, not to decode.
std::string JpegHeader(int width, int height);
// An SVG file with a width and a height in pixels.
std::string Svg(int width, int height);

}  // namespace testsupport
