/*
 * Loads sound clips by resource path through a shared cache, keeping a clip's path, name, file and
 * length. Load runs Read when the cache needs a clip; Read finds the .wav file and takes its
 * length from the header.
 */
#include "host/device/audio_clip.h"

#include <fstream>

#include "host/device/wav.h"
#include "host/log.h"
#include "host/resource_cache.h"
#include "host/resources.h"

namespace host {

namespace {

// The accessors return references, so an empty handle needs a string that outlives the call.
const std::string kNone;

ResourceCache<AudioClip>& Cache() {
    static ResourceCache<AudioClip> cache;
    return cache;
}

}  // namespace

AudioClip AudioClip::Load(std::string_view resourcePath) {
    return Cache().Get(resourcePath, [](std::string_view path) { return AudioClip(Read(path)); });
}

void AudioClip::ClearCache() { Cache().Clear(); }

std::shared_ptr<const AudioClip::Data> AudioClip::Read(std::string_view resourcePath) {
    auto data = std::make_shared<Data>();
    data->path = std::string(resourcePath);
    // Without a slash, npos + 1 wraps to 0 and the whole path becomes the name; "Sounds/click"
    // gives "click".
    data->name = data->path.substr(data->path.rfind('/') + 1);
    auto file = Resources::FindFile(resourcePath, {".wav"});
    if (!file) {
        Log::Warning("Sound clip not found: " + data->path);
        return data;
    }
    std::ifstream in(*file, std::ios::binary);
    auto length = WavLength(in);
    if (!length) {
        Log::Warning("Sound clip is not a readable WAV file: " + data->path);
        return data;
    }
    // Set only once the length is known, so a clip with a file also has a measured length.
    data->file = *file;
    data->length = static_cast<float>(*length);
    return data;
}

const std::string& AudioClip::path() const { return data_ ? data_->path : kNone; }
const std::string& AudioClip::name() const { return data_ ? data_->name : kNone; }
const std::string& AudioClip::file() const { return data_ ? data_->file : kNone; }

// A clip whose file was missing still has data, so its authored path is written back rather than
// null.
Json WriteJson(const AudioClip& clip) { return clip ? Json(clip.path()) : Json(nullptr); }

bool ReadJson(JsonReader& reader, const Json& node, AudioClip& clip) {
    return ReadResourcePath(reader, node, clip, "expected a sound clip's resource path", AudioClip::Load);
}

}  // namespace host
