#include "host/render/picture_bytes.h"

#include <memory>

#include "host/log.h"

namespace host {

namespace {

PictureDecoder& Decoder() {
    static PictureDecoder decoder;
    return decoder;
}

std::optional<PictureSize> HeaderSize(std::string_view bytes) {
    if (auto size = PngSize(bytes)) return size;
    if (auto size = JpegSize(bytes)) return size;
    return SvgSize(bytes);
}

bool WithinLimits(PictureSize size, std::string& error) {
    if (size.width <= kMaxPictureSide && size.height <= kMaxPictureSide &&
        static_cast<long long>(size.width) * size.height <= kMaxPicturePixels)
        return true;
    error = "larger than the limit: " + std::to_string(size.width) + "x" + std::to_string(size.height);
    return false;
}

// An address's query may carry a token; the log gets the part before it.
std::string_view WithoutQuery(std::string_view source) { return source.substr(0, source.find('?')); }

std::string_view LastSegment(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// The picture's size, or nothing with the reason in `error`. The header is checked against the
// limits before anything is decoded, so a claimed giant never gets its pixels allocated.
std::optional<PictureSize> CheckedSize(std::string_view bytes, std::string& error) {
    if (bytes.empty()) {
        error = "no bytes";
        return std::nullopt;
    }
    std::optional<PictureSize> size = HeaderSize(bytes);
    if (!size) {
        error = "not a PNG, JPEG or SVG picture";
        return std::nullopt;
    }
    if (!WithinLimits(*size, error)) return std::nullopt;
    if (!Decoder()) return size;
    size = Decoder()(bytes, error);
    if (!size || !WithinLimits(*size, error)) return std::nullopt;
    return size;
}

}  // namespace

void SetPictureDecoder(PictureDecoder decoder) { Decoder() = std::move(decoder); }

Texture PictureFromBytes(std::string bytes, std::string_view source) {
    const std::string_view shown = WithoutQuery(source);
    std::string error;
    const std::optional<PictureSize> size = CheckedSize(bytes, error);
    if (!size) {
        Log::Error("Picture unreadable: " + std::string(shown) + " (" + error + ")");
        return Texture();
    }
    auto data = std::make_shared<Texture::Data>();
    data->path = std::string(shown);
    data->name = std::string(LastSegment(shown));
    data->bytes = std::move(bytes);
    data->width = size->width;
    data->height = size->height;
    return Texture(std::move(data));
}

}  // namespace host
