/*
 * Builds small picture files as byte strings. A PNG goes from rows of pixels to a zlib stream and
 * then into chunks framed by length and checksum, while the JPEG and SVG texts are put together
 * directly.
 */
#include "support/picture_bytes.h"

#include <cstdint>
#include <string_view>

namespace testsupport {

namespace {

std::string BigEndian(uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string Chunk(std::string_view type, std::string_view data) {
    std::string typed = std::string(type) + std::string(data);
    // The length counts the data alone, but the checksum covers the type as well.
    return BigEndian(static_cast<uint32_t>(data.size())) + typed + BigEndian(Crc32(typed));
}

}  // namespace

// The pixels go in one stored (uncompressed) deflate block.
std::string Png(int width, int height) {
    std::string ihdr = BigEndian(width) + BigEndian(height) + std::string("\x08\x00\x00\x00\x00", 5);
    std::string pixels;
    // Each row starts with a filter byte, so a 4 by 4 picture takes 4 * 5 = 20 bytes.
    for (int row = 0; row < height; ++row) pixels += std::string(1 + width, '\0');
    uint32_t a = 1, b = 0;
    for (unsigned char byte : pixels) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // The block length has 16 bits, so height * (1 + width) must stay at or below 65535.
    const auto size = static_cast<uint16_t>(pixels.size());
    std::string zlib = std::string("\x78\x01\x01", 3) + char(size & 0xFF) + char(size >> 8) +
                       char(~size & 0xFF) + char((~size >> 8) & 0xFF) + pixels + BigEndian((b << 16) | a);
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr) + Chunk("IDAT", zlib) +
           Chunk("IEND", "");
}

std::string JpegHeader(int width, int height) {
    const auto big16 = [](int value) { return std::string{char(value >> 8), char(value & 0xFF)}; };
    const std::string app0 =
        std::string("\xFF\xE0", 2) + big16(16) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    // A segment length includes its own two bytes: 2 + 1 + 2 + 2 + 4 = 11. Height comes before
    // width.
    const std::string frame = std::string("\xFF\xC0", 2) + big16(11) + "\x08" + big16(height) + big16(width) +
                              std::string("\x01\x01\x11\x00", 4);
    return std::string("\xFF\xD8", 2) + app0 + frame;
}

std::string Svg(int width, int height) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\"><rect width=\"4\" height=\"4\" fill=\"red\"/></svg>";
}

}  // namespace testsupport
