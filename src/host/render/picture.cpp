/*
 * Turns resource paths into shared picture handles and keeps them in a cache, so that asking again
 * for a path costs a map lookup. LoadPicture finds the file and its Spanish sibling, measures the
 * main file through ReadSize and stores the outcome; LoadSprite wraps that texture in a rectangle
 * of its full size. The JSON readers go through the same two loaders, so authored scenes share the
 * cache with direct calls. The cache is a plain map without a lock, so calls must not overlap
 * between threads.
 */
#include "host/render/picture.h"

#include <fstream>
#include <map>
#include <optional>
#include <vector>

#include "host/files.h"
#include "host/log.h"
#include "host/render/picture_size.h"
#include "host/resources.h"
#include "host/translation.h"

namespace host {

namespace {

// The accessors return references, so an empty handle needs a string that outlives the call.
const std::string kNone;
const std::vector<std::string> kPictureExtensions = {".png", ".svg"};
// A picture with words has its Spanish drawing beside it: "calendar.es.svg" for "calendar.svg".
const char* const kSpanishSuffix = ".es";

// Keyed by content root and resource path, so that a test's content folder never serves another's.
std::map<std::string, Texture, std::less<>>& Cache() {
    static std::map<std::string, Texture, std::less<>> cache;
    return cache;
}

std::optional<PictureSize> ReadSize(const std::string& file) {
    if (file.ends_with(".svg")) {
        auto text = Files::ReadAll(file);
        return text ? SvgSize(*text) : std::nullopt;
    }
    // A PNG's size sits in its first 24 bytes.
    std::ifstream in(file, std::ios::binary);
    std::string header(24, '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    // Cut to what was really read: a missing or short file leaves fewer than 24 bytes, which
    // PngSize turns down.
    header.resize(static_cast<size_t>(in.gcount()));
    return PngSize(header);
}

// Reads a picture node: a resource path, or null / "" for none.
template <typename Picture, typename Load>
bool ReadPicture(JsonReader& reader, const Json& node, Picture& picture, Load load) {
    if (node.is_null() || (node.is_string() && node.get_ref<const std::string&>().empty())) {
        picture = Picture();
        return true;
    }
    if (!node.is_string()) return reader.Fail("expected a picture's resource path");
    // A path that finds no picture still counts as read and leaves an empty value; a node of the
    // wrong type is what fails.
    picture = load(node.get_ref<const std::string&>());
    return true;
}

}  // namespace

const std::string& Texture::path() const { return data_ ? data_->path : kNone; }
const std::string& Texture::name() const { return data_ ? data_->name : kNone; }
const std::string& Texture::file() const {
    if (!data_) return kNone;
    // Decided on each call, so handles already given out follow a change of language. Width and
    // height stay those of the main file.
    const bool spanish = Translation::Language() == Translation::kSpanish && !data_->spanishFile.empty();
    return spanish ? data_->spanishFile : data_->file;
}
const std::string& Texture::bytes() const { return data_ ? data_->bytes : kNone; }

Sprite Sprite::Create(Texture texture, Rect rect, Vector2 pivot) {
    Sprite sprite;
    if (!texture) return sprite;
    sprite.texture_ = std::move(texture);
    sprite.rect_ = rect;
    sprite.pivot_ = pivot;
    return sprite;
}

Texture LoadPicture(std::string_view resourcePath) {
    // The line break keeps root and path apart: without it, root "a" with path "bc" and root "ab"
    // with path "c" would share a key.
    std::string key = Resources::Root() + "\n" + std::string(resourcePath);
    auto found = Cache().find(key);
    if (found != Cache().end()) return found->second;
    Texture texture;
    if (auto file = Resources::FindFile(resourcePath, kPictureExtensions)) {
        auto data = std::make_shared<Texture::Data>();
        data->path = std::string(resourcePath);
        // "Images/Bedroom/lamp" gives "lamp". Without a slash, npos + 1 wraps to 0 and the whole
        // path is the name.
        data->name = data->path.substr(data->path.rfind('/') + 1);
        data->file = *file;
        data->spanishFile =
            Resources::FindFile(std::string(resourcePath) + kSpanishSuffix, kPictureExtensions).value_or("");
        if (auto size = ReadSize(*file)) {
            data->width = size->width;
            data->height = size->height;
        } else {
            Log::Warning("Picture size unreadable: " + data->path);
        }
        texture = Texture(std::move(data));
    } else {
        Log::Warning("Picture not found: " + std::string(resourcePath));
    }
    // A missing picture is kept too, as an empty handle, so its warning comes once and a file
    // added later goes unseen until ClearPictureCache.
    Cache().emplace(std::move(key), texture);
    return texture;
}

Sprite LoadSprite(std::string_view resourcePath) {
    Texture texture = LoadPicture(resourcePath);
    const Rect whole{0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
    return Sprite::Create(std::move(texture), whole, {0.5f, 0.5f});
}

// Handles still held keep their data alive, but a picture loaded afterwards gets new data and no
// longer compares equal to them.
void ClearPictureCache() { Cache().clear(); }

Json WriteJson(const Texture& texture) { return texture ? Json(texture.path()) : Json(nullptr); }
// Rectangle and pivot are not written; reading the path back gives the whole picture with a
// centred pivot.
Json WriteJson(const Sprite& sprite) { return WriteJson(sprite.texture()); }

bool ReadJson(JsonReader& reader, const Json& node, Texture& texture) {
    return ReadPicture(reader, node, texture, LoadPicture);
}

bool ReadJson(JsonReader& reader, const Json& node, Sprite& sprite) {
    return ReadPicture(reader, node, sprite, LoadSprite);
}

}  // namespace host
