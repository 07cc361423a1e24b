#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game_setup.h"
#include "host/device/screen.h"
#include "host/device_env.h"
#include "host/engine.h"
#include "host/scene_manager.h"
#include "host/ui/rect_transform.h"
#include "support/temp_dir.h"
#include "windowed/game_window.h"
#include "windowed/virtual_display.h"
#include "windowed/window_fixture.h"

namespace {

using testsupport::Picture;

// The shipped game in a window on a display of the test's own.
class MenuWindowGameTest : public testsupport::GameDisplayTest {
  protected:
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (IsSkipped()) return;
        game = std::make_unique<Game>(ORRIN_CONTENT_DIR);
        ASSERT_TRUE(game->started());
        window = orrin::windowed::GameWindow::Open(game->engine(), {});
        ASSERT_TRUE(window);
    }

    void TearDown() override {
        window.reset();
        game.reset();
    }

    // Frames until the scene is active and its fade has had time to uncover it.
    void PlayUntil(const std::string& scene) {
        for (int i = 0; i < 600 && host::SceneManager::GetActiveScene().name() != scene; ++i)
            window->Step(kDt);
        for (int i = 0; i < 180; ++i) window->Step(kDt);
        ASSERT_EQ(host::SceneManager::GetActiveScene().name(), scene);
    }

    Picture Screenshot(const std::string& name) {
        EXPECT_TRUE(window->SaveScreenshot(data.File(name)));
        return Picture(data.File(name));
    }

    static int DifferentPixels(const Picture& a, const Picture& b, const host::Rect& area) {
        int count = 0;
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
            for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
                const host::Vector2 at{static_cast<float>(x), static_cast<float>(y)};
                if (!a.At(at).Near(b.At(at), 8)) ++count;
            }
        return count;
    }

    // Resizes the window and turns its loop without moving game time until the screen follows.
    void Resize(int width, int height) {
        SDL_SetWindowSize(window->window(), width, height);
        for (int i = 0; i < 100 && host::Screen::width() != width; ++i) {
            SDL_Delay(10);
            window->Step(0);
        }
        ASSERT_EQ(host::Screen::width(), width);
    }

    static constexpr float kDt = 1.0f / 60;
    std::unique_ptr<Game> game;
    std::unique_ptr<orrin::windowed::GameWindow> window;
};

TEST_F(MenuWindowGameTest, TheMenuDrawsItsButtonsAndNewGameBringsTheBedroom) {
    PlayUntil("MainMenu");
    host::SceneObject* newGame = game->engine().FindObject("MenuUI/NewGame");
    ASSERT_NE(newGame, nullptr);
    const host::Rect button = host::PlacementOf(*newGame).world();

    // The button's pixels are the button: without it that part of the screen looks different.
    const Picture menu = Screenshot("menu.png");
    newGame->SetActive(false);
    const Picture without = Screenshot("menu-without-new-game.png");
    newGame->SetActive(true);
    EXPECT_GT(DifferentPixels(menu, without, button), static_cast<int>(button.width * button.height / 4));

    testsupport::Click(*window, {button.x + button.width / 2, button.y + button.height / 2});
    PlayUntil("Bedroom");
}

// Everything on screen, the room's art as much as the interface, scales into the letterbox.
TEST_F(MenuWindowGameTest, ARoomInASmallerWindowIsTheFullSizePictureScaledDown) {
    PlayUntil("MainMenu");
    host::SceneObject* newGame = game->engine().FindObject("MenuUI/NewGame");
    ASSERT_NE(newGame, nullptr);
    const host::Rect button = host::PlacementOf(*newGame).world();
    testsupport::Click(*window, {button.x + button.width / 2, button.y + button.height / 2});
    PlayUntil("Bedroom");
    const Picture large = Screenshot("room-1280.png");
    ASSERT_EQ(large.width(), 1280);
    Resize(960, 540);
    const Picture small = Screenshot("room-960.png");
    ASSERT_EQ(small.width(), 960);

    int samples = 0, alike = 0;
    for (int x = 2; x < 960; x += 6)
        for (int y = 2; y < 540; y += 6) {
            const host::Vector2 at{static_cast<float>(x), static_cast<float>(y)};
            ++samples;
            if (small.At(at).Near(large.At(at * (4.0f / 3)), 40)) ++alike;
        }
    // Edges of shapes fall on other pixels at the two sizes; everything else agrees.
    EXPECT_GT(alike, samples * 19 / 20) << alike << " of " << samples;
}

// The screen goes dark before the room changes and stays dark until the new room fades in: no
// frame in between shows either room uncovered.
TEST_F(MenuWindowGameTest, NoFrameBetweenTheDarkFramesOfARoomChangeShowsARoom) {
    // Small, so that a screenshot of every frame stays cheap.
    Resize(320, 180);
    PlayUntil("MainMenu");
    host::SceneObject* newGame = game->engine().FindObject("MenuUI/NewGame");
    ASSERT_NE(newGame, nullptr);
    const host::Rect button = host::PlacementOf(*newGame).world();
    testsupport::Click(*window, {button.x + button.width / 2, button.y + button.height / 2});
    const host::Rect screen{0, 0, 320, 180};
    const int all = 320 * 180;
    std::vector<int> dark;
    for (int frame = 0; frame < 300; ++frame) {
        window->Step(kDt);
        const Picture shot = Screenshot("fade.png");
        // The cover is a near-black slate (27, 31, 39), with a small "Saving..." note on it.
        dark.push_back(shot.CountDarkerThan(screen, 48));
        const bool arrived = host::SceneManager::GetActiveScene().name() == "Bedroom";
        if (arrived && dark.back() < all / 2) break;
    }
    ASSERT_EQ(host::SceneManager::GetActiveScene().name(), "Bedroom");
    auto black = [&](int pixels) { return pixels > all * 9 / 10; };
    const auto first = std::find_if(dark.begin(), dark.end(), black);
    const auto last = std::find_if(dark.rbegin(), dark.rend(), black).base();
    ASSERT_NE(first, dark.end()) << "the screen never went dark";
    for (auto frame = first; frame != last; ++frame)
        EXPECT_TRUE(black(*frame)) << "frame " << (frame - dark.begin()) << " of the dark run shows "
                                   << all - *frame << " lit pixels";
}

}  // namespace
