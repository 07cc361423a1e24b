#include <gtest/gtest.h>

#include <memory>
#include <string>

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

}  // namespace
