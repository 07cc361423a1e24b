/*
 * Reads the renderer's pixels back into a surface, saves them as a PNG, and makes up the file
 * names. The log line and the player's note share one prefix, but the log gets the full path and
 * the note only the file name.
 */
#include "windowed/screenshot.h"

#include <SDL_image.h>

#include <ctime>
#include <filesystem>

#include "host/files.h"
#include "host/log.h"
#include "windowed/sdl_ptr.h"

namespace orrin::windowed {

namespace {

// The log line and the player's note of a shot, followed by its file.
const char* const kScreenshotSaved = "Screenshot saved: ";

}  // namespace

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& file) {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    // Without an alpha channel the PNG is opaque, whatever alpha the renderer holds.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, viewport.w, viewport.h, 24, SDL_PIXELFORMAT_RGB24));
    // Stops at the first step that fails, so SDL_GetError below tells of that step.
    const bool saved = surface &&
                       SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                                            surface->pitch) == 0 &&
                       IMG_SavePNG(surface.get(), file.c_str()) == 0;
    if (!saved) {
        host::Log::Warning("Screenshot not saved: " + file + " (" + SDL_GetError() + ")");
        return false;
    }
    host::Log::Info(kScreenshotSaved + file);
    return true;
}

std::string ScreenshotNote(const std::string& file) {
    return kScreenshotSaved + std::filesystem::path(file).filename().string();
}

std::string NextScreenshotPath() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = host::Files::DataPath(std::string("screenshot-") + stamp);
    std::string path = base + ".png";
    // The plain name counts as the first: with base.png and base-2.png taken, the result is
    // base-3.png.
    for (int n = 2; host::Files::Exists(path); ++n) path = base + "-" + std::to_string(n) + ".png";
    return path;
}

}  // namespace orrin::windowed
