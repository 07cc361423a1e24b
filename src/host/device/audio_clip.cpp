#include "host/device/audio_clip.h"

#include <fstream>
#include <map>

#include "host/device/wav.h"
#include "host/log.h"
#include "host/resources.h"

namespace host {

namespace {

const std::string kNone;

// Keyed by content root and resource path, so that a test's content folder never serves another's.
std::map<std::string, AudioClip, std::less<>>& Cache() {
    static std::map<std::string, AudioClip, std::less<>> cache;
    return cache;
}

}  // namespace

AudioClip AudioClip::Load(std::string_view resourcePath) {
    std::string key = Resources::Root() + "\n" + std::string(resourcePath);
    auto found = Cache().find(key);
    if (found != Cache().end()) return found->second;
    AudioClip clip(Read(resourcePath));
    Cache().emplace(std::move(key), clip);
    return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

std::shared_ptr<const AudioClip::Data> AudioClip::Read(std::string_view resourcePath) {
    auto data = std::make_shared<Data>();
    data->path = std::string(resourcePath);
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
    data->file = *file;
    data->length = static_cast<float>(*length);
    return data;
}

const std::string& AudioClip::path() const { return data_ ? data_->path : kNone; }
const std::string& AudioClip::name() const { return data_ ? data_->name : kNone; }
const std::string& AudioClip::file() const { return data_ ? data_->file : kNone; }

Json WriteJson(const AudioClip& clip) { return clip ? Json(clip.path()) : Json(nullptr); }

bool ReadJson(JsonReader& reader, const Json& node, AudioClip& clip) {
    if (node.is_null() || (node.is_string() && node.get_ref<const std::string&>().empty())) {
        clip = AudioClip();
        return true;
    }
    if (!node.is_string()) return reader.Fail("expected a sound clip's resource path");
    clip = AudioClip::Load(node.get_ref<const std::string&>());
    return true;
}

}  // namespace host
