/*
 * Times a menu of buttons, labels and icons in a game window: one benchmark covers opening the
 * window through its first step, the other a single later step. Both set up in the same order: a
 * picture folder that becomes the resource root, the engine, input, the menu, then the window. The
 * folder has to come first because the menu's icons are looked up under that root. Locals go in
 * reverse order, so a window closes before the engine it was opened on, and the folder is deleted
 * last.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "host/engine.h"
#include "host/input/input.h"
#include "host/render/picture.h"
#include "host/resources.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "host/ui/selectable.h"
#include "windowed/game_window.h"

namespace {

using orrin::windowed::GameWindow;

// A folder of its own holding the one picture the menu shows.
class PictureFolder {
  public:
    // When no folder can be made, path_ stays empty: the resource root is left alone and the
    // destructor has nothing to remove.
    PictureFolder() {
        // An array rather than a pointer to the literal, since mkdtemp writes the chosen name over
        // the X's.
        char pattern[] = "/tmp/orrin-bench-XXXXXX";
        if (!::mkdtemp(pattern)) return;
        path_ = pattern;
        std::filesystem::create_directories(path_ + "/Images");
        orrin::windowed::SurfacePtr surface(
            SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
        if (surface) IMG_SavePNG(surface.get(), (path_ + "/Images/icon.png").c_str());
        host::Resources::SetRoot(path_);
    }
    ~PictureFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }

  private:
    std::string path_;
};

host::RectTransform* Place(host::SceneObject* parent, const std::string& name, host::Vector2 size,
                           host::Vector2 position) {
    auto* rect = host::SceneObject::Create(name, parent)->AddComponent<host::RectTransform>();
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return rect;
}

// A menu of 40 graphics: ten buttons of a colour and a label, each with an icon and a caption.
void BuildMenu() {
    host::SceneObject* canvas = host::SceneObject::Create("Canvas");
    canvas->AddComponent<host::Canvas>();
    for (int i = 0; i < 10; ++i) {
        // Buttons 0 to 4 go down the left column and 5 to 9 down the right, 120 apart from 240 to
        // -240; button 7 has row 7 % 5 = 2 and lands at (300, 0).
        const host::Vector2 at{i < 5 ? -300.0f : 300.0f, 240.0f - static_cast<float>(i % 5) * 120};
        host::SceneObject* button = Place(canvas, "Button" + std::to_string(i), {400, 90}, at)->gameObject();
        button->AddComponent<host::Image>()->color = {0.9f, 0.8f, 0.6f, 1};
        button->AddComponent<host::Button>();
        auto* label = Place(button, "Label", {300, 40}, {40, 15})->gameObject()->AddComponent<host::Text>();
        label->text = "Choice number " + std::to_string(i + 1);
        label->fontSize = 28;
        auto* icon = Place(button, "Icon", {64, 64}, {-160, 0})->gameObject()->AddComponent<host::RawImage>();
        icon->texture = host::LoadPicture("Images/icon");
        auto* caption =
            Place(button, "Caption", {300, 30}, {40, -25})->gameObject()->AddComponent<host::Text>();
        caption->text = "what this choice does, in a few words";
        caption->fontSize = 16;
    }
}

std::unique_ptr<GameWindow> OpenWindow(host::Engine& engine) {
    orrin::windowed::WindowOptions options;
    options.vsync = false;  // the frame's own cost, not the display's pace
    options.sound = false;
    return GameWindow::Open(engine, options);
}

// From opening the window to the first frame of the menu shown, pictures and labels included.
void BM_FirstDrawnFrame(benchmark::State& state) {
    PictureFolder pictures;
    host::Engine engine;
    host::Input::Install(engine);
    BuildMenu();
    // A trial window, closed again as soon as the condition is evaluated, so a missing display is
    // noticed before timing starts.
    if (!OpenWindow(engine)) {
        state.SkipWithError("no display");
        return;
    }
    for (auto _ : state) {
        // The window lives for one pass, so closing it falls within the measured time too.
        auto window = OpenWindow(engine);
        if (!window) {
            state.SkipWithError("the window did not open again");
            break;
        }
        window->Step(1.0f / 60);
        benchmark::DoNotOptimize(window.get());
    }
}
BENCHMARK(BM_FirstDrawnFrame)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// One turn of the loop over the menu once its pictures and labels are loaded.
void BM_MenuFrame(benchmark::State& state) {
    PictureFolder pictures;
    host::Engine engine;
    host::Input::Install(engine);
    BuildMenu();
    auto window = OpenWindow(engine);
    if (!window) {
        state.SkipWithError("no display");
        return;
    }
    // Untimed, so that first-frame work stays out of the figures.
    window->Step(1.0f / 60);
    for (auto _ : state) window->Step(1.0f / 60);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
