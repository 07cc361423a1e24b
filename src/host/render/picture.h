#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/json.h"
#include "host/json_reader.h"
#include "host/math.h"

namespace host {

// A picture by resource path ("Images/Bedroom/lamp" for content/Images/Bedroom/lamp.png or .svg): a
// cheap handle to what was read once and is shared. The engine keeps the path, the file and the
// size; drawing is the windowed front end's business, through file().
class Texture {
  public:
    // No picture.
    Texture() = default;

    explicit operator bool() const { return static_cast<bool>(data_); }
    bool operator==(const Texture& other) const { return data_ == other.data_; }

    const std::string& path() const;
    const std::string& name() const;
    // The file in the game's language: its Spanish drawing, where it has one, while the game
    // speaks Spanish. Empty for a picture made from bytes.
    const std::string& file() const;
    // The encoded picture when it was made from bytes (a download); empty for one from a file.
    const std::string& bytes() const;
    // Reads expired once the last handle to this picture is gone; front ends key caches by it.
    std::weak_ptr<const void> Watch() const { return data_; }
    // Pixels; 0 when the file's size could not be read.
    int width() const { return data_ ? data_->width : 0; }
    int height() const { return data_ ? data_->height : 0; }

  private:
    friend Texture LoadPicture(std::string_view resourcePath);
    friend Texture PictureFromBytes(std::string bytes, std::string_view source);

    struct Data {
        std::string path;
        std::string name;
        std::string file;
        std::string spanishFile;
        std::string bytes;
        int width = 0;
        int height = 0;
    };
    explicit Texture(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

    std::shared_ptr<const Data> data_;
};

// A part of a picture shown as a whole: the picture, the rectangle it covers (pixels from the
// picture's lower left corner) and its pivot (normalised within that rectangle).
class Sprite {
  public:
    // No picture.
    Sprite() = default;

    // Nothing for an empty texture.
    static Sprite Create(Texture texture, Rect rect, Vector2 pivot);

    explicit operator bool() const { return static_cast<bool>(texture_); }
    bool operator==(const Sprite&) const = default;

    const Texture& texture() const { return texture_; }
    const std::string& name() const { return texture_.name(); }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }

  private:
    Texture texture_;
    Rect rect_;
    Vector2 pivot_;
};

// From the cache, or read now (".png", then ".svg"). A missing picture is logged and gives an empty
// handle; a picture whose size cannot be read is logged and keeps its file with a size of 0.
Texture LoadPicture(std::string_view resourcePath);
// The whole picture, pivot at its centre; empty for a missing picture.
Sprite LoadSprite(std::string_view resourcePath);
void ClearPictureCache();

// Scenes author a picture as its resource path; null or "" for none.
Json WriteJson(const Texture& texture);
Json WriteJson(const Sprite& sprite);
bool ReadJson(JsonReader& reader, const Json& node, Texture& texture);
bool ReadJson(JsonReader& reader, const Json& node, Sprite& sprite);

}  // namespace host
