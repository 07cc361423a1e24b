/*
 * Feeds byte strings straight to PictureFromBytes and checks either the texture that comes back or
 * the error line that a refusal logs. The inputs come from the builders Png, JpegHeader and Svg,
 * taken whole, cut short or with bytes overwritten. The decoder set through SetPictureDecoder
 * outlives a single call, so the test that installs one has to take it out again before it ends.
 */
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/render/picture_bytes.h"
#include "support/log_capture.h"
#include "support/picture_bytes.h"

using host::LogLevel;
using host::PictureFromBytes;
using testsupport::JpegHeader;
using testsupport::Png;
using testsupport::Svg;

namespace {

// A PNG whose header claims another size than its pixels have.
std::string PngClaiming(int width, int height) {
    // In a PNG the width sits at bytes 16 to 19 and the height at 20 to 23, highest byte first.
    // The shifts run 24, 16, 8, 0, so a width of 9000 (0x2328) is written as 00 00 23 28. Pixels
    // and checksum stay those of the 1x1 picture.
    std::string png = Png(1, 1);
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return png;
}

TEST(PictureFromBytesTest, ReadsTheSizeOfEachKind) {
    struct Case {
        const char* kind;
        std::string bytes;
        int width, height;
    };
    const std::vector<Case> cases = {
        {"png", Png(7, 5), 7, 5}, {"jpeg", JpegHeader(320, 200), 320, 200}, {"svg", Svg(48, 24), 48, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The ending .x names no format, so the kind has to come from the bytes. The query is part
        // of the input but must be gone from path() and name().
        host::Texture picture = PictureFromBytes(c.bytes, "http://127.0.0.1/badges/gold.x?ludorToken=abc");
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture.width(), c.width);
        EXPECT_EQ(picture.height(), c.height);
        EXPECT_EQ(picture.bytes(), c.bytes);
        EXPECT_EQ(picture.file(), "");
        EXPECT_EQ(picture.path(), "http://127.0.0.1/badges/gold.x");
        EXPECT_EQ(picture.name(), "gold.x");
    }
}

TEST(PictureFromBytesTest, RefusesWhatIsNotAPictureOrTooLarge) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    // Twenty bytes of a PNG keep the signature and the width but lose the height. The last two
    // rows are too large in different ways: 9000x10 is one long side with just 90,000 pixels,
    // 5000x5000 is 25 million pixels.
    const std::vector<Case> cases = {
        {"empty", "", "no bytes"},
        {"html", "<html><body>Not here</body></html>", "not a PNG, JPEG or SVG picture"},
        {"cut png", Png(4, 4).substr(0, 20), "not a PNG, JPEG or SVG picture"},
        {"jpeg without frame", JpegHeader(10, 10).substr(0, 20), "not a PNG, JPEG or SVG picture"},
        {"wide", PngClaiming(9000, 10), "larger than the limit: 9000x10"},
        {"many pixels", PngClaiming(5000, 5000), "larger than the limit: 5000x5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture per case, because the check below expects exactly one error line.
        testsupport::LogCapture log;
        EXPECT_FALSE(PictureFromBytes(c.bytes, "http://127.0.0.1/a.png?ludorToken=secret"));
        EXPECT_EQ(log.Texts(LogLevel::Error),
                  std::vector<std::string>{"Picture unreadable: http://127.0.0.1/a.png (" + c.reason + ")"});
    }
}

TEST(PictureFromBytesTest, TheFrontEndsDecoderHasTheLastWord) {
    testsupport::LogCapture log;
    int decoded = 0;
    host::SetPictureDecoder([&](std::string_view, std::string& error) -> std::optional<host::PictureSize> {
        ++decoded;
        error = "damaged pixels";
        return std::nullopt;
    });
    EXPECT_FALSE(PictureFromBytes(Png(2, 2), "badge"));
    // A header over the limits is refused before anything would decode it.
    EXPECT_FALSE(PictureFromBytes(PngClaiming(9000, 9000), "giant"));
    // The decoder holds references to locals of this test, so it must not stay installed after the
    // test returns.
    host::SetPictureDecoder(nullptr);
    EXPECT_TRUE(PictureFromBytes(Png(2, 2), "badge"));
    EXPECT_EQ(decoded, 1);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Picture unreadable: badge (damaged pixels)",
                                        "Picture unreadable: giant (larger than the limit: 9000x9000)"}));
}

// Cut and scrambled files of every kind: a picture or a clean refusal, never a read out of bounds.
TEST(PictureFromBytesTest, DamagedFilesNeverCrash) {
    testsupport::LogCapture log;
    // A fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    for (const std::string& original : {Png(6, 3), JpegHeader(64, 48), Svg(30, 20)}) {
        for (size_t length = 0; length <= original.size(); ++length) {
            std::string damaged = original.substr(0, length);
            // Damage adds up: by the eighth round up to eight bytes of the same cut file have
            // changed. The empty cut is skipped, as the modulo below would divide by zero.
            for (int round = 0; round < 8 && !damaged.empty(); ++round) {
                damaged[random() % damaged.size()] = static_cast<char>(random());
                host::Texture picture = PictureFromBytes(damaged, "fuzz");
                if (!picture) continue;
                EXPECT_GT(picture.width(), 0);
                EXPECT_LE(picture.width(), host::kMaxPictureSide);
                EXPECT_GT(picture.height(), 0);
                EXPECT_LE(picture.height(), host::kMaxPictureSide);
            }
        }
    }
}

}  // namespace
