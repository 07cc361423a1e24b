/*
 * Checks that a texture can be made from PNG bytes held in memory, both with and without a window
 * open. The fixture writes a real PNG into the content folder and reads it back as bytes, which
 * the tests hand to PictureFromBytes. One test draws the result on a canvas; the other damages the
 * bytes and compares the outcome before, during and after a window's life.
 */
#include <string>

#include <gtest/gtest.h>

#include "host/files.h"
#include "host/render/picture_bytes.h"
#include "host/ui/graphic.h"
#include "windowed/window_fixture.h"

namespace testsupport {
namespace {

const host::Color kPictureColor{1, 0.5f, 0, 1};

class DownloadedPictureTest : public WindowTest {
  protected:
    // The bytes of a PNG file SDL_image wrote, as a download would bring them.
    std::string PngBytes(int size, host::Color color) {
        WritePng("downloaded", size, color);
        return host::Files::ReadAll(content.File("Images/downloaded.png")).value_or("");
    }
};

TEST_F(DownloadedPictureTest, DrawsAPictureMadeFromBytes) {
    host::Texture picture = host::PictureFromBytes(PngBytes(64, kPictureColor), "http://127.0.0.1/tile.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture.width(), 64);
    host::SceneObject* canvas = MakeCanvas("Canvas");
    MakeRect(canvas, "Tile", {200, 200})->gameObject()->AddComponent<host::RawImage>()->texture = picture;
    OpenWindow();
    Step();
    const Rgb centre = Screenshot().At({640, 360});
    EXPECT_TRUE(centre.Near(Rgb::Of(kPictureColor))) << centre;
}

// Headless the header is all there is to go on; the window decodes the whole picture first.
TEST_F(DownloadedPictureTest, TheWindowRefusesAPictureWhosePixelsAreDamaged) {
    // A PNG's signature and IHDR chunk fill the first 33 bytes, so damage from byte 40 on leaves
    // the size readable.
    std::string damaged = PngBytes(16, kPictureColor);
    for (size_t i = 40; i < damaged.size(); ++i) damaged[i] = static_cast<char>(0x5A);
    EXPECT_TRUE(host::PictureFromBytes(damaged, "before"));
    OpenWindow();
    // Cleared so that the count below covers this one refusal.
    log.Clear();
    EXPECT_FALSE(host::PictureFromBytes(damaged, "after"));
    ASSERT_EQ(log.Texts(host::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Texts(host::LogLevel::Error)[0].starts_with("Picture unreadable: after ("))
        << log.Texts(host::LogLevel::Error)[0];
    window.reset();
    EXPECT_TRUE(host::PictureFromBytes(damaged, "closed"));
}

}  // namespace
}  // namespace testsupport
