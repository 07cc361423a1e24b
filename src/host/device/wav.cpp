/*
 * Works out a WAV stream's duration from its chunk headers without decoding samples. It checks the
 * RIFF and WAVE tags, walks the chunks until it has both the byte rate and the data size, in
 * either order, and divides.
 */
#include "host/device/wav.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace host {

namespace {

using Bytes = std::array<unsigned char, 16>;

uint32_t Little(const unsigned char* bytes, int count) {
    uint32_t value = 0;
    // Starts at the last, most significant byte: 44 AC 00 00 in hex gives 44100.
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

bool Read(std::istream& in, Bytes& bytes, std::streamsize count) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), count));
}

bool Is(const Bytes& bytes, int offset, const char* tag) {
    return std::memcmp(bytes.data() + offset, tag, 4) == 0;
}

}  // namespace

std::optional<double> WavLength(std::istream& in) {
    in.seekg(0, std::ios::end);
    const std::streamoff end = in.tellg();
    in.seekg(0);
    Bytes bytes{};
    if (!Read(in, bytes, 12) || !Is(bytes, 0, "RIFF") || !Is(bytes, 8, "WAVE")) return std::nullopt;

    std::optional<uint32_t> byteRate, dataSize;
    while (!(byteRate && dataSize) && Read(in, bytes, 8)) {
        const uint32_t size = Little(bytes.data() + 4, 4);
        const std::streamoff body = in.tellg();
        if (Is(bytes, 0, "fmt ")) {
            if (size < 16 || !Read(in, bytes, 16)) return std::nullopt;
            byteRate = Little(bytes.data() + 8, 4);
        } else if (Is(bytes, 0, "data")) {
            // A declared size beyond the end of the stream is cut to the bytes present.
            dataSize = static_cast<uint32_t>(std::min<std::streamoff>(size, end - body));
        }
        // Chunks are padded to an even size.
        in.seekg(body + size + (size & 1));
    }
    // A zero rate would divide by zero. Otherwise 176400 bytes at 88200 per second give 2 seconds.
    if (!byteRate || !dataSize || *byteRate == 0) return std::nullopt;
    return static_cast<double>(*dataSize) / *byteRate;
}

}  // namespace host
