#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

#include "windowed/sdl_ptr.h"

namespace orrin::windowed {

// Drawn SVG pictures kept as their pixels in a folder, keyed by the picture's bytes, so that a
// later start copies them instead of drawing them again; a changed picture has another key. An
// entry that cannot be read is drawn again and written over. Other pictures are decoded as they are.
class RasterCache {
  public:
    // Entries live in `folder`, which is made when the first is written; what a crash left of a
    // write there is swept away.
    explicit RasterCache(std::string folder);

    // The picture in the file, as a surface; empty, with SDL_image's error set, when unreadable.
    SurfacePtr Load(const std::string& file) const;
    // Where the pixels of a picture with these bytes are kept.
    std::string EntryFor(std::string_view bytes) const;

  private:
    SurfacePtr Read(const std::string& entry) const;
    void Write(const std::string& entry, SDL_Surface& surface) const;

    std::string folder_;
};

}  // namespace orrin::windowed
