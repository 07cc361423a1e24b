/*
 * Checks the picture cache through the files it keeps. The fixture writes an SVG and loads it, and
 * the tests plant, damage or age files in the cache folder to see what a load or a new cache makes
 * of them. Planted entries hold a 1 by 1 picture while the SVG is 4 by 2, so the width tells
 * pixels read back from pixels drawn anew.
 */
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "host/files.h"
#include "support/temp_dir.h"
#include "windowed/raster_cache.h"

namespace testsupport {
namespace {

using orrin::windowed::RasterCache;
using orrin::windowed::SurfacePtr;

std::string Square(const char* fill) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2">)") +
           R"(<rect width="4" height="2" fill=")" + fill + R"("/></svg>)";
}

// The red, green and blue of a surface's top left pixel, as 0xRRGGBB.
uint32_t Corner(SDL_Surface* surface) {
    // RGBA32 names the order of the bytes in memory, red first on any machine, so they can be
    // indexed directly.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    const auto* pixel = static_cast<const uint8_t*>(rgba->pixels);
    return static_cast<uint32_t>(pixel[0]) << 16 | static_cast<uint32_t>(pixel[1]) << 8 | pixel[2];
}

// An entry as the cache writes one: a 1 by 1 picture of this colour.
std::string EntryOf(uint8_t r, uint8_t g, uint8_t b) {
    // Eight bytes of tag, width and height of four bytes each in the machine's own byte order,
    // then one pixel of four: 20 bytes.
    std::string entry = "orrinpx1";
    const uint32_t one = 1;
    entry.append(reinterpret_cast<const char*>(&one), 4).append(reinterpret_cast<const char*>(&one), 4);
    return entry + std::string{static_cast<char>(r), static_cast<char>(g), static_cast<char>(b), '\xff'};
}

class RasterCacheTest : public ::testing::Test {
  protected:
    SurfacePtr Load(const std::string& svg) {
        EXPECT_TRUE(host::Files::WriteAll(picture, svg));
        return cache.Load(picture);
    }

    TempDir dir;
    // Must stay below dir, whose path it is built from.
    RasterCache cache{dir.File("cache")};
    const std::string picture = dir.File("square.svg");
};

TEST_F(RasterCacheTest, AnSvgIsDrawnOnceAndThenReadBack) {
    SurfacePtr first = Load(Square("#ff0000"));
    ASSERT_TRUE(first);
    EXPECT_EQ(Corner(first.get()), 0xff0000u);
    EXPECT_TRUE(std::filesystem::exists(cache.EntryFor(Square("#ff0000"))));

    // The kept pixels are what a later start gets, whatever they are.
    ASSERT_TRUE(host::Files::WriteAll(cache.EntryFor(Square("#ff0000")), EntryOf(1, 2, 3)));
    SurfacePtr kept = Load(Square("#ff0000"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->w, 1);
    EXPECT_EQ(Corner(kept.get()), 0x010203u);

    // The picture's path is the same as before, so only its content can make the cache pass over
    // the planted entry.
    SurfacePtr changed = Load(Square("#0000ff"));
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->w, 4) << "a changed picture is drawn again";
    EXPECT_EQ(Corner(changed.get()), 0x0000ffu);
}

TEST_F(RasterCacheTest, AnEntryThatCannotBeReadIsDrawnAgainAndWrittenOver) {
    const std::string entry = cache.EntryFor(Square("#00ff00"));
    // In turn: an entry missing its last two bytes, one with a byte too many, and one without the
    // tag.
    for (const std::string& damaged :
         {EntryOf(1, 2, 3).substr(0, 18), EntryOf(1, 2, 3) + "x", std::string("not an entry at all")}) {
        std::filesystem::create_directories(dir.File("cache"));
        ASSERT_TRUE(host::Files::WriteAll(entry, damaged));
        SurfacePtr drawn = Load(Square("#00ff00"));
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->w, 4);
        EXPECT_EQ(Corner(drawn.get()), 0x00ff00u);
        // 16 bytes of header and 32 of pixels make 48, a size none of the damaged entries has.
        EXPECT_EQ(std::filesystem::file_size(entry), 16u + 4 * 2 * 4);
    }
}

// A write a crash cut short leaves its temporary behind; the next start sweeps it, not the entries.
TEST_F(RasterCacheTest, ANewCacheSweepsAwayWhatACrashLeftOfAWrite) {
    ASSERT_TRUE(Load(Square("#ff0000")));
    const std::string entry = cache.EntryFor(Square("#ff0000"));
    const std::string leftOver = dir.File("cache/.0123abcd.rgba.tmp-Ab12Cd");
    ASSERT_TRUE(host::Files::WriteAll(leftOver, "half an entry"));
    // Dated an hour back, so that it cannot pass for a write still under way.
    std::filesystem::last_write_time(leftOver,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    RasterCache later{dir.File("cache")};
    EXPECT_FALSE(std::filesystem::exists(leftOver));
    EXPECT_TRUE(std::filesystem::exists(entry));
}

TEST_F(RasterCacheTest, OnlySvgPicturesAreKeptAndAnUnreadableOneIsNothing) {
    EXPECT_FALSE(Load("<svg this is not"));
    EXPECT_FALSE(cache.Load(dir.File("missing.png")));
    // Neither making the cache nor a load that fails may create its folder.
    EXPECT_FALSE(std::filesystem::exists(dir.File("cache")));
}

}  // namespace
}  // namespace testsupport
