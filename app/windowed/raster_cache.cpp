/*
 * Turns a picture file into a surface, going through a folder of raw pixels for names that end in
 * ".svg". Load hashes the file's bytes into an entry path, returns the entry's pixels when Read
 * accepts them, and otherwise draws the SVG and hands the converted pixels to Write. Read and
 * Write share one layout and must change together: a 16-byte header, then width times 4 bytes for
 * each row.
 */
#include "windowed/raster_cache.h"

#include <SDL_image.h>
#include <sodium.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "host/files.h"

namespace orrin::windowed {

namespace {

// An entry: this header, then the rows of RGBA pixels without padding.
struct Header {
    // Read refuses an entry that starts with other bytes, so a change to the layout needs a new
    // value here to have older entries drawn again.
    std::array<char, 8> magic{'o', 'r', 'r', 'i', 'n', 'p', 'x', '1'};
    uint32_t width = 0;
    uint32_t height = 0;
};
constexpr Header kHeader{};
// Checked before a surface is made, so a damaged header can ask for at most 16384 x 16384 x 4
// bytes, which is 1 GiB.
constexpr uint32_t kLargestSide = 16384;

bool IsSvg(const std::string& file) { return file.ends_with(".svg"); }

}  // namespace

RasterCache::RasterCache(std::string folder) : folder_(std::move(folder)) {
    host::Files::RemoveStaleTemporaries(folder_);
}

std::string RasterCache::EntryFor(std::string_view bytes) const {
    std::array<unsigned char, 16> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                       bytes.size(), nullptr, 0);
    // 16 digest bytes make 32 hex digits, and sodium_bin2hex adds the closing zero.
    std::array<char, 33> hex{};
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    return folder_ + "/" + hex.data() + ".rgba";
}

SurfacePtr RasterCache::Load(const std::string& file) const {
    if (!IsSvg(file)) return SurfacePtr(IMG_Load(file.c_str()));
    const std::optional<std::string> bytes = host::Files::ReadAll(file);
    // Opened by name so that SDL_image sets the error the caller reads.
    if (!bytes) return SurfacePtr(IMG_Load(file.c_str()));
    const std::string entry = EntryFor(*bytes);
    if (SurfacePtr kept = Read(entry)) return kept;
    // Drawn from the same bytes that were hashed, so an entry matches its key even if the file
    // changes meanwhile. The final 1 lets SDL_image free the stream.
    SurfacePtr drawn(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
    if (!drawn) return drawn;
    // Read makes its surfaces in this format, so the rows can be copied as they are. If the
    // conversion fails, the drawn surface is returned and nothing is kept.
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (pixels) Write(entry, *pixels);
    return pixels ? std::move(pixels) : std::move(drawn);
}

SurfacePtr RasterCache::Read(const std::string& entry) const {
    std::ifstream in(entry, std::ios::binary);
    Header header;
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != kHeader.magic ||
        header.width == 0 || header.height == 0 || header.width > kLargestSide ||
        header.height > kLargestSide)
        return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(header.width), static_cast<int>(header.height), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    const auto row = static_cast<std::streamsize>(header.width) * 4;
    // Row by row, because the surface's pitch may be wider than the 4 bytes a pixel stored in the
    // entry.
    for (int y = 0; y < surface->h; ++y)
        if (!in.read(static_cast<char*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch, row))
            return nullptr;
    // A longer file is not one this wrote.
    return in.peek() == std::char_traits<char>::eof() ? std::move(surface) : nullptr;
}

// Replaced whole, so a reader never sees half an entry. An entry lost in a crash is drawn again:
// nothing here needs a sync.
void RasterCache::Write(const std::string& entry, SDL_Surface& surface) const {
    Header header;
    header.width = static_cast<uint32_t>(surface.w);
    header.height = static_cast<uint32_t>(surface.h);
    const auto row = static_cast<size_t>(surface.w) * 4;
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.reserve(sizeof header + row * static_cast<size_t>(surface.h));
    for (int y = 0; y < surface.h; ++y)
        bytes.append(static_cast<const char*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch,
                     row);
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    host::Files::Replace(entry, bytes);
}

}  // namespace orrin::windowed
