/*
 * Finds the pixel size of encoded PNG, JPEG and SVG pictures without decoding them. Each of the
 * three public functions works alone on the bytes it is given and returns nothing when they do not
 * fit its format, so a caller can try one after another. PNG has its size at a fixed place, JPEG
 * is walked segment by segment up to a frame header, and SVG gets a small scan of its root tag
 * rather than a full XML parse. All of them pass their numbers through Positive, which refuses
 * empty sizes.
 */
#include "host/render/picture_size.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "host/number_text.h"

namespace host {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kSpaces = " \t\r\n";

// The caller makes sure that at + 1 is within the bytes. The casts stop bytes from 0x80 up being
// sign-extended where char is signed: 02 80 gives 2 * 256 + 128 = 640.
uint32_t BigEndian16(std::string_view bytes, size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 8) |
           static_cast<unsigned char>(bytes[at + 1]);
}

// Start-of-frame markers: C0 to CF, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
// coding conditions).
bool IsFrameHeader(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Most significant byte first, so 00 00 04 00 gives 1024. The caller makes sure four bytes are
// there.
uint32_t BigEndian32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The check comes after rounding, so a side of 0.4 becomes 0 and is refused, while 0.5 becomes 1.
std::optional<PictureSize> Positive(double width, double height) {
    const long w = std::lround(width), h = std::lround(height);
    if (w <= 0 || h <= 0 || w > INT32_MAX || h > INT32_MAX) return std::nullopt;
    return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

// A number optionally followed by "px"; other units (%, em, mm...) give nothing.
std::optional<double> Pixels(std::string_view text) {
    double value = 0;
    auto [end, error] = ReadNumber(text.data(), text.data() + text.size(), value);
    if (error != std::errc{}) return std::nullopt;
    std::string_view unit = text.substr(end - text.data());
    if (!unit.empty() && unit != "px") return std::nullopt;
    return value;
}

// The attributes of the root <svg ...> start tag, by name.
std::map<std::string, std::string, std::less<>> RootAttributes(std::string_view text) {
    std::map<std::string, std::string, std::less<>> attributes;
    // A space or '>' has to follow, so a longer element name that merely begins with "<svg" is
    // passed over.
    size_t at = text.find("<svg");
    while (at != std::string_view::npos && at + 4 < text.size() &&
           kSpaces.find(text[at + 4]) == std::string_view::npos && text[at + 4] != '>')
        at = text.find("<svg", at + 4);
    if (at == std::string_view::npos) return attributes;
    at += 4;
    while (at < text.size()) {
        at = text.find_first_not_of(kSpaces, at);
        if (at == std::string_view::npos || text[at] == '>' || text[at] == '/') break;
        const size_t nameEnd = text.find_first_of(" \t\r\n=>", at);
        if (nameEnd == std::string_view::npos) break;
        std::string name(text.substr(at, nameEnd - at));
        at = text.find_first_not_of(kSpaces, nameEnd);
        // An attribute without a value is dropped and the scan goes on from the next name; at the
        // end of the text, npos ends the loop.
        if (at == std::string_view::npos || text[at] != '=') continue;
        at = text.find_first_not_of(kSpaces, at + 1);
        if (at == std::string_view::npos || (text[at] != '"' && text[at] != '\'')) break;
        // The value ends at the same kind of quote that opened it, so it may contain the other
        // kind.
        const size_t valueEnd = text.find(text[at], at + 1);
        if (valueEnd == std::string_view::npos) break;
        // For a repeated attribute the first value stays, since emplace does not overwrite.
        attributes.emplace(std::move(name), std::string(text.substr(at + 1, valueEnd - at - 1)));
        at = valueEnd + 1;
    }
    return attributes;
}

// "min-x min-y width height", separated by spaces and/or commas.
std::optional<PictureSize> ViewBoxSize(std::string_view box) {
    double numbers[4];
    size_t at = 0;
    for (double& number : numbers) {
        at = box.find_first_not_of(" \t\r\n,", at);
        if (at == std::string_view::npos) return std::nullopt;
        auto [end, error] = ReadNumber(box.data() + at, box.data() + box.size(), number);
        if (error != std::errc{}) return std::nullopt;
        at = end - box.data();
    }
    // The first two numbers must be readable but do not affect the size: "0 0 640 480" gives
    // 640x480.
    return Positive(numbers[2], numbers[3]);
}

}  // namespace

std::optional<PictureSize> PngSize(std::string_view bytes) {
    // Signature, then the IHDR chunk: length, type, width, height.
    if (bytes.size() < 24 || !bytes.starts_with(kPngSignature) || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    // Eight signature bytes, four of length and four of type put the width at 16 and the height at
    // 20, ending at byte 24.
    return Positive(BigEndian32(bytes, 16), BigEndian32(bytes, 20));
}

std::optional<PictureSize> JpegSize(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        // Fill bytes, and markers that stand alone without a length.
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            // After a fill byte the next 0xFF may itself begin the marker, so the step is one
            // byte; a marker standing alone takes two.
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        const uint32_t length = BigEndian16(bytes, at + 2);
        // The length counts its own two bytes, so anything smaller is malformed.
        if (length < 2) return std::nullopt;
        if (IsFrameHeader(marker)) {
            // Length, sample precision, height, width.
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            // Height is stored before width, hence the swapped offsets.
            return Positive(BigEndian16(bytes, at + 7), BigEndian16(bytes, at + 5));
        }
        // Two marker bytes plus the segment: one at 2 with length 16 leads to 20. A step past the
        // end finishes the loop with no size.
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<PictureSize> SvgSize(std::string_view text) {
    auto attributes = RootAttributes(text);
    auto width = attributes.find("width"), height = attributes.find("height");
    if (width != attributes.end() && height != attributes.end()) {
        auto w = Pixels(width->second), h = Pixels(height->second);
        if (w && h) return Positive(*w, *h);
    }
    // Reached when width or height is absent or not in pixels, such as "100%".
    auto box = attributes.find("viewBox");
    return box == attributes.end() ? std::nullopt : ViewBoxSize(box->second);
}

}  // namespace host
