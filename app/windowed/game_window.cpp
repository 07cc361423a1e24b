#include "windowed/game_window.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "host/device/application.h"
#include "host/device/audio_backend.h"
#include "host/device/notice.h"
#include "host/device/screen.h"
#include "host/engine.h"
#include "host/input/input.h"
#include "host/log.h"
#include "host/render/picture_bytes.h"
#include "host/web/web_view_backend.h"
#include "windowed/module_web_views.h"
#include "windowed/picture_cache.h"
#include "windowed/screenshot.h"
#include "windowed/sdl_audio.h"

namespace orrin::windowed {

namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

void Warn(const std::string& what) { host::Log::Warning(what + ": " + SDL_GetError()); }

// Without a GPU's render node, OpenGL is a software driver too, and a slower one to start and to
// draw with than SDL's own software renderer.
bool HasGpu() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

}  // namespace

GameWindow::Libraries::Libraries() {
    // SDL tries Wayland first, and complains on stderr where there is only X.
    if (!Named("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Warn("No display");
        return;
    }
    // Without them labels or pictures are missing, each logged where it is drawn; the game goes on.
    if (TTF_Init() != 0) Warn("No fonts");
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Warn("No PNG pictures");
    if ((IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG) == 0) Warn("No JPEG pictures");
    host::SetPictureDecoder(DecodePicture);
    started_ = true;
}

GameWindow::Libraries::~Libraries() {
    if (!started_) return;
    host::SetPictureDecoder(nullptr);
    IMG_Quit();
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

GameWindow::GameWindow(host::Engine& engine, WindowOptions options)
    : engine_(engine), options_(std::move(options)) {}

std::unique_ptr<GameWindow> GameWindow::Open(host::Engine& engine, WindowOptions options) {
    if (!Named("DISPLAY") && !Named("WAYLAND_DISPLAY")) {
        host::Log::Info("No display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        return nullptr;
    }
    std::unique_ptr<GameWindow> window(new GameWindow(engine, std::move(options)));
    if (!window->Create()) return nullptr;
    return window;
}

bool GameWindow::Create() {
    if (!libraries_.started()) return false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height, flags));
    if (!window_) {
        Warn("No window");
        return false;
    }
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
    const Uint32 vsync = options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (HasGpu()) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
    } else {
        // Else SDL starts OpenGL anyway, to see whether the window's pixels should go through it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        Warn("No renderer");
        return false;
    }
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &dpi, nullptr, nullptr) == 0)
        host::Screen::SetDpi(dpi);
    host::Font::UseForLabels(options_.fontFile);
    painter_ = std::make_unique<Painter>(renderer_.get(), options_.fontFile);
    Refit();
    host::Input::Install(engine_);
    engine_.SetRenderPhase([this] { Render(); });
    auto webViews = std::make_unique<ModuleWebViews>([this] { return Placement(); });
    webViews_ = webViews.get();
    host::WebViews::Use(std::move(webViews));
    if (options_.sound) {
        if (auto audio = SdlAudio::Open()) {
            host::Audio::Use(std::move(audio));
            ownsAudio_ = true;
        }
    }
    return true;
}

GameWindow::~GameWindow() {
    engine_.SetRenderPhase(nullptr);
    // Pages still open close with the window; their components find them closed.
    if (OwnWebViews()) host::WebViews::UseRecording();
    // The mixer closes with its backend, before SDL goes.
    if (ownsAudio_) host::Audio::UseRecording();
}

PageViews* GameWindow::OwnWebViews() const {
    // Someone else (a test) may have put other web views in since; ours are gone then.
    return webViews_ && &host::WebViews::backend() == webViews_ ? webViews_ : nullptr;
}

bool GameWindow::Step(float dt) {
    PollEvents();
    if (closed_ || host::Application::quitRequested()) return false;
    // The pages' callbacks queue here and reach their components in this frame.
    if (PageViews* webViews = OwnWebViews()) webViews->Pump();
    engine_.Frame(dt);
    return !host::Application::quitRequested();
}

void GameWindow::Refit() {
    int width = 0, height = 0, points = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    SDL_GetWindowSize(window_.get(), &points, nullptr);
    const Letterbox box = Letterbox::Fit(width, height, points > 0 ? static_cast<float>(width) / points : 1);
    if (box == letterbox_) return;
    letterbox_ = box;
    // A minimised window keeps the last size, so the layout stays as it was.
    if (box.width <= 0 || box.height <= 0) return;
    host::Screen::SetResolution(box.width, box.height);
    host::Screen::SetSafeArea({0, 0, static_cast<float>(box.width), static_cast<float>(box.height)});
}

ScreenPlacement GameWindow::Placement() const {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_.get(), &x, &y);
    const Uint32 flags = SDL_GetWindowFlags(window_.get());
    const float pointsPerPixel = 1 / letterbox_.pixelsPerPoint;
    return {x + static_cast<int>(std::lround(static_cast<float>(letterbox_.x) * pointsPerPixel)),
            y + static_cast<int>(std::lround(static_cast<float>(letterbox_.y) * pointsPerPixel)),
            letterbox_.width,
            letterbox_.height,
            pointsPerPixel,
            (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0};
}

void GameWindow::PollEvents() {
    Refit();
    keyboard_.Sync();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void GameWindow::HandleEvent(const SDL_Event& event) {
    if (keyboard_.Handle(event)) return;
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Refit();
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) mouse_.reset();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            // Touches come as finger events; SDL's mouse copies of them would count twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                mouse_ = letterbox_.ToScreen(event.motion.x + 0.5f, event.motion.y + 0.5f);
                pointers_.Move(PointerInput::kMouse, *mouse_);
            }
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            pointers_.Wheel(letterbox_.ToScreen(event.wheel.mouseX + 0.5f, event.wheel.mouseY + 0.5f),
                            host::Vector2{event.wheel.preciseX, event.wheel.preciseY} * sign);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        default:
            break;
    }
}

void GameWindow::HandleMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    const host::Vector2 at = letterbox_.ToScreen(button.x + 0.5f, button.y + 0.5f);
    mouse_ = at;
    mouseDown_ = button.type == SDL_MOUSEBUTTONDOWN;
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        pointers_.Press(PointerInput::kMouse, at);
    } else {
        pointers_.Release(PointerInput::kMouse, at, letterbox_.OnScreen(at));
    }
}

void GameWindow::HandleFinger(const SDL_TouchFingerEvent& finger) {
    // Fingers are placed from 0 to 1 across the window.
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const host::Vector2 at =
        letterbox_.ToScreen(finger.x * static_cast<float>(width), finger.y * static_cast<float>(height));
    if (finger.type == SDL_FINGERDOWN) {
        pointers_.Press(finger.fingerId, at);
    } else if (finger.type == SDL_FINGERMOTION) {
        pointers_.Move(finger.fingerId, at);
    } else {
        pointers_.Release(finger.fingerId, at, letterbox_.OnScreen(at));
    }
}

void GameWindow::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    switch (key.keysym.sym) {
        case SDLK_F11:
            ToggleFullscreen();
            break;
        case SDLK_F12:
            screenshotAsked_ = true;
            break;
        case SDLK_SPACE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (options_.onAdvanceKey) options_.onAdvanceKey();
            break;
        case SDLK_ESCAPE:
            if (options_.onCloseKey) options_.onCloseKey();
            break;
        default:
            if (const auto move = FocusMoveOf(key); move && options_.onFocusKey) options_.onFocusKey(*move);
            break;
    }
}

// SDL takes the display's size for the window the moment it asks for full screen, whether or not a
// window manager ever makes the window that large; the frames are then drawn for a screen larger
// than the window, which shows one corner of them, or nothing, until the next resize. So the
// window is made the display's size (and place) first, and on the way back given its own again: SDL's
// idea of the size and the window's real one stay the same.
void GameWindow::ToggleFullscreen() {
    SDL_Window* window = window_.get();
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
        if (SDL_SetWindowFullscreen(window, 0) != 0) return Warn("Full screen not switched");
        if (windowed_.w <= 0 || windowed_.h <= 0) return;
        SDL_SetWindowSize(window, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
        return;
    }
    SDL_Rect display;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0)
        return Warn("No display size");
    SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window, &windowed_.w, &windowed_.h);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) Warn("Full screen not switched");
}

void GameWindow::Render() {
    UpdatePointer();
    painter_->Draw(letterbox_);
    if (std::exchange(screenshotAsked_, false)) {
        const std::string file = NextScreenshotPath();
        // The shot is of this frame; the note comes on the next ones.
        if (windowed::SaveScreenshot(renderer_.get(), file))
            host::Notice::Show(windowed::ScreenshotNote(file));
    }
    SDL_RenderPresent(renderer_.get());
}

void GameWindow::UpdatePointer() {
    const bool on = mouse_ && letterbox_.OnScreen(*mouse_);
    painter_->SetPointer(on ? mouse_ : std::nullopt, on && mouseDown_);
}

bool GameWindow::SaveScreenshot(const std::string& file) {
    UpdatePointer();
    painter_->Draw(letterbox_);
    const bool saved = windowed::SaveScreenshot(renderer_.get(), file);
    SDL_RenderPresent(renderer_.get());
    return saved;
}

}  // namespace orrin::windowed
