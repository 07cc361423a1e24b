/*
 * Covers the render side of the host without a front end: picture loading and its cache, sprites,
 * size parsing for SVG and PNG, animation curves, cameras and the animator's state. Picture tests
 * write small files into a temporary content folder and load them by resource path. Resource root,
 * picture cache and screen are shared by the whole process, so the fixtures reset them before and
 * after each test. Size and curve tests need none of this and run on plain values.
 */
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "host/device/screen.h"
#include "host/files.h"
#include "host/render/animation_curve.h"
#include "host/render/animator.h"
#include "host/render/camera.h"
#include "host/render/picture.h"
#include "host/render/picture_size.h"
#include "host/resources.h"
#include "host/serializer.h"
#include "support/engine_fixture.h"
#include "support/picture_bytes.h"
#include "support/temp_dir.h"

using host::AnimationCurve;
using host::Keyframe;
using host::LogLevel;
using host::PictureSize;
using host::Vector3;
using testsupport::Png;

namespace {

// Points the resources at a folder of its own for one test. The cache has to be emptied as well,
// since it goes by path: "Images/lamp" from an earlier test would otherwise hide the file written
// by this one.
class PictureTest : public testsupport::EngineTest {
  protected:
    PictureTest() : previousRoot_(host::Resources::Root()) {
        host::Resources::SetRoot(content_.path());
        host::ClearPictureCache();
        std::filesystem::create_directories(content_.File("Images"));
    }
    ~PictureTest() override {
        // Runs before content_ is destroyed, so the root no longer points into the temporary
        // folder when that goes away.
        host::ClearPictureCache();
        host::Resources::SetRoot(previousRoot_);
    }

    // ASSERT_TRUE leaves only this helper when it fails; the test that called it goes on.
    void Write(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(host::Files::WriteAll(content_.File("Images/" + name), bytes));
    }

    testsupport::TempDir content_;

  private:
    std::string previousRoot_;
};

TEST_F(PictureTest, PicturesKeepTheirPathFileAndSize) {
    Write("lamp.png", Png(3, 2));
    // The SVG mixes double and single quotes and a bare number with a px unit. Its inner rect has
    // a width and height of its own, which must not be taken for the size of the picture.
    Write("sign.svg",
          "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height='32px'>"
          "<rect width=\"10\" height=\"10\"/></svg>");
    struct Case {
        const char* path;
        const char* file;
        int width, height;
    };
    for (const Case& c :
         {Case{"Images/lamp", "Images/lamp.png", 3, 2}, Case{"Images/sign", "Images/sign.svg", 64, 32}}) {
        host::Texture texture = host::LoadPicture(c.path);
        ASSERT_TRUE(texture) << c.path;
        // path() keeps the resource path as it was asked for, without ending, while file() is the
        // full name of the file that was found.
        EXPECT_EQ(texture.path(), c.path);
        EXPECT_EQ(texture.file(), content_.File(c.file));
        EXPECT_EQ(texture.width(), c.width) << c.path;
        EXPECT_EQ(texture.height(), c.height) << c.path;
    }
    EXPECT_EQ(host::LoadPicture("Images/lamp").name(), "lamp");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PictureTest, PicturesAreReadOncePerPath) {
    Write("lamp.png", Png(3, 2));
    host::Texture first = host::LoadPicture("Images/lamp");
    // The file changes on disk, but the cached texture with width 3 is still returned. Only after
    // the cache is cleared does the new width of 9 appear.
    Write("lamp.png", Png(9, 9));
    EXPECT_EQ(host::LoadPicture("Images/lamp"), first);
    EXPECT_EQ(host::LoadPicture("Images/lamp").width(), 3);
    host::ClearPictureCache();
    EXPECT_EQ(host::LoadPicture("Images/lamp").width(), 9);
}

TEST_F(PictureTest, MissingOrUnreadablePicturesAreLogged) {
    // The text is longer than the 24 bytes a PNG header needs, so it is turned down for its
    // content and not for its length.
    Write("broken.png", "not a picture at all, honestly");
    host::Texture missing = host::LoadPicture("Images/none");
    // A missing picture is warned about once: this repeated request and the sprite request below
    // add no further line to the log.
    host::LoadPicture("Images/none");
    host::Texture broken = host::LoadPicture("Images/broken");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.path(), "");
    ASSERT_TRUE(broken) << "a picture that is there keeps its file for the front end";
    EXPECT_EQ(broken.width(), 0);
    EXPECT_FALSE(host::LoadSprite("Images/none"));
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"Picture not found: Images/none",
                                        "Picture size unreadable: Images/broken"}));
}

TEST_F(PictureTest, SpriteCoversTheWholePicture) {
    Write("badge.png", Png(40, 30));
    host::Sprite sprite = host::LoadSprite("Images/badge");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite.texture(), host::LoadPicture("Images/badge"));
    EXPECT_EQ(sprite.rect(), (host::Rect{0, 0, 40, 30}));
    // The pivot is a fraction of the sprite's size, so this is the centre whatever the picture
    // measures.
    EXPECT_EQ(sprite.pivot(), (host::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(sprite.name(), "badge");
}

TEST(PictureSizeTest, SvgSizeFromAttributesOrViewBox) {
    struct Case {
        const char* text;
        std::optional<PictureSize> expected;
    };
    // Width and height win over the viewBox and are rounded to the nearest whole number: 12.6px
    // and 7.4 give 13x7, not 300x150. Percentages say nothing about pixels, so there the viewBox
    // decides, with its numbers split by commas or spaces. Its third and fourth numbers are the
    // size; the first two are an origin and may be negative. A tag that merely starts with "svg",
    // such as svgfont, is passed over.
    const Case cases[] = {
        {"<svg width=\"20\" height=\"10\">", PictureSize{20, 10}},
        {"<svg\n  viewBox=\"0 0 300 150\" width=\"12.6px\" height=\"7.4\"/>", PictureSize{13, 7}},
        {"<svg width=\"100%\" height=\"100%\" viewBox=\"0,0,40,20\">", PictureSize{40, 20}},
        {"<svgfont width=\"1\" height=\"1\"/><svg viewBox=\"-5 -5 8 6\">", PictureSize{8, 6}},
        {"<svg width=\"0\" height=\"10\">", std::nullopt},
        {"<svg>", std::nullopt},
        {"no markup", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(host::SvgSize(c.text), c.expected) << c.text;
}

TEST(PictureSizeTest, PngSizeNeedsTheWholeHeader) {
    const std::string png = Png(640, 480);
    EXPECT_EQ(host::PngSize(png), (PictureSize{640, 480}));
    // The height ends with byte 24, so 23 bytes are one too few.
    EXPECT_EQ(host::PngSize(png.substr(0, 23)), std::nullopt);
    std::string wrongChunk = png;
    // Byte 12 is the first letter of the chunk type, which has to be IHDR for the size to be
    // believed.
    wrongChunk[12] = 'X';
    EXPECT_EQ(host::PngSize(wrongChunk), std::nullopt);
}

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndHoldsOutside) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // Keys are time, value, in tangent, out tangent. With both tangents flat the segment follows
    // 3t²-2t³, which at t = 0.25 is 0.1875 - 0.03125 = 0.15625.
    const AnimationCurve flat{{0, 0, 0, 0}, {1, 1, 0, 0}};
    // At t = 0.5 the out tangent 2 adds 2 * (t³-2t²+t) = 0.25 to the eased 0.5, which gives 0.75.
    const AnimationCurve steepStart{{1, 1, 0, 0}, {0, 0, 0, 2}};  // keys given out of order
    // Time 2 is halfway through the segment from 1 to 3. The values 2 and 0 blend to 1, and the in
    // tangent -1 adds -1 * 2 * (t³-t²) = 0.25. The factor 2 is the length of the segment; without
    // it the result would be 1.125 instead of 1.25.
    const AnimationCurve threeKeys{{0, 0, 0, 0}, {1, 2, 0, 0}, {3, 0, -1, 0}};
    const Case cases[] = {
        {"no keys", AnimationCurve{}, 0.5f, 0},
        {"one key", AnimationCurve{{2, 7, 1, 1}}, -3, 7},
        {"identity inside", AnimationCurve::Linear(0, 0, 1, 1), 0.3f, 0.3f},
        {"held before", AnimationCurve::Linear(0, 0, 1, 1), -1, 0},
        {"held after", AnimationCurve::Linear(0, 0, 1, 1), 2, 1},
        {"flat tangents ease", flat, 0.25f, 0.15625f},
        {"flat tangents midpoint", flat, 0.5f, 0.5f},
        {"out tangent lifts the start", steepStart, 0.5f, 0.75f},
        {"on a key", threeKeys, 1, 2},
        {"second segment uses its own span", threeKeys, 2, 1.25f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5) << c.name;
}

TEST(AnimationCurveTest, AuthoredKeysAreSorted) {
    // The keys come in reverse order and each leaves out one tangent. After reading they must
    // equal the curve that Linear builds, tangents at the outer ends included.
    auto curve = host::FromJson<AnimationCurve>(
        R"({"keys": [{"time": 1, "value": 1, "inTangent": 1}, {"time": 0, "value": 0, "outTangent": 1}]})");
    ASSERT_TRUE(curve);
    EXPECT_EQ(*curve, AnimationCurve::Linear(0, 0, 1, 1));
}

class CameraTest : public testsupport::EngineTest {
  protected:
    // The resolution is static state of Screen, and camera results depend on it, so each test
    // starts from and leaves behind the default.
    CameraTest() { host::Screen::Reset(); }
    ~CameraTest() override { host::Screen::Reset(); }

    host::Camera* MakeCamera(const std::string& name, Vector3 position) {
        host::SceneObject* object = host::SceneObject::Create(name);
        object->transform().localPosition = position;
        return object->AddComponent<host::Camera>();
    }
};

TEST_F(CameraTest, MainIsTheFirstLiveCamera) {
    EXPECT_EQ(host::Camera::main(), nullptr);
    host::Camera* off = MakeCamera("Off", {});
    host::Camera* on = MakeCamera("On", {});
    // A camera drops out in two ways: its component is disabled here, its object is made inactive
    // below. With both gone the result is null and not the camera that was main last.
    off->SetEnabled(false);
    EXPECT_EQ(host::Camera::main(), on);
    on->gameObject()->SetActive(false);
    EXPECT_EQ(host::Camera::main(), nullptr);
}

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
    host::Camera* camera = MakeCamera("Main Camera", {10, 20, -10});
    host::Screen::SetResolution(1920, 1080);
    // The third number of a screen point is the distance from the camera: 10 ahead of z = -10 is z
    // = 0. The view reaches 5 units up and down, so the lower edge is at 20 - 5 = 15, and the left
    // edge at 10 - 5 * 1920 / 1080, about 1.11.
    const Vector3 corner = camera->ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(corner.x, 10 - 5 * 1920.0f / 1080, 1e-4);
    EXPECT_NEAR(corner.y, 15, 1e-4);
    EXPECT_NEAR(corner.z, 0, 1e-4);
    for (bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vector3 world{12.5f, 18, 30};
        const Vector3 screen = camera->WorldToScreenPoint(world);
        // The depth, 30 - (-10) = 40, is kept in z, because in perspective the way back can't find
        // the world point without it.
        EXPECT_NEAR(screen.z, 40, 1e-4);
        const Vector3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, world.x, 1e-3) << orthographic;
        EXPECT_NEAR(back.y, world.y, 1e-3) << orthographic;
    }
}

TEST(AnimatorTest, RemembersTheStateItPlays) {
    host::Animator animator;
    EXPECT_EQ(animator.currentState(), "");
    animator.Play("LoginButtonAppear");
    // Playing the current state again still counts as a play, so the count reaches 2 while the
    // state stays the same.
    animator.Play("LoginButtonAppear");
    EXPECT_EQ(animator.currentState(), "LoginButtonAppear");
    EXPECT_EQ(animator.playCount(), 2);
}

}  // namespace
