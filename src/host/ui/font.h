#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace host {

// The face labels are set in, read with FreeType at whole pixel sizes the way the window's text
// renderer reads it (hinted advances, the face's kerning), so that a layout worked out here, with
// or without a window, is the one the window draws.
class Font {
  public:
    static constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Sizes above it are drawn at it.
    static constexpr int kLargestPixelSize = 512;

    // Nothing when the file is not a readable face.
    static std::unique_ptr<Font> Open(const std::string& path);
    // The labels' face, opened on first use from kDefaultFile or the file a front end chose; nothing
    // (and one error line for the run) when it cannot be read.
    static Font* Labels();
    static void UseForLabels(std::string path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The advance of `utf8` on one line, in pixels at `pixelSize`.
    int Width(std::string_view text, int pixelSize);
    // The distance from one line's top to the next one's, in pixels at `pixelSize`.
    int LineSkip(int pixelSize);

  private:
    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    bool SetSize(int pixelSize);

    std::unique_ptr<Face> face_;
};

}  // namespace host
