#pragma once

#include <gdk/gdk.h>

#include <string>

#include "windowed/window_fixture.h"

namespace testsupport {

// A whole-screen picture of the display: the game's window and the pages over it.
class DisplayShot {
  public:
    DisplayShot() {
        GdkWindow* root = gdk_get_default_root_window();
        pixbuf_ =
            gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
    }
    ~DisplayShot() {
        if (pixbuf_) g_object_unref(pixbuf_);
    }
    DisplayShot(const DisplayShot&) = delete;
    DisplayShot& operator=(const DisplayShot&) = delete;

    explicit operator bool() const { return pixbuf_ != nullptr; }
    // At a display point, from the top left.
    Rgb At(int x, int y) const {
        const guchar* pixel = gdk_pixbuf_get_pixels(pixbuf_) + y * gdk_pixbuf_get_rowstride(pixbuf_) +
                              x * gdk_pixbuf_get_n_channels(pixbuf_);
        return {pixel[0], pixel[1], pixel[2]};
    }
    bool Save(const std::string& file) const {
        return gdk_pixbuf_save(pixbuf_, file.c_str(), "png", nullptr, nullptr);
    }

  private:
    GdkPixbuf* pixbuf_ = nullptr;
};

}  // namespace testsupport
