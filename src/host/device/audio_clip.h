#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/json.h"
#include "host/json_reader.h"

namespace host {

// A sound by resource path ("Sounds/click" for content/Sounds/click.wav): a cheap handle to data
// loaded once and shared. The engine itself keeps only what it needs to time a play; the sound
// itself is the audio backend's business, through file().
class AudioClip {
  public:
    // No clip.
    AudioClip() = default;

    // From the cache, or read now. A missing or unreadable file is logged and gives a clip that
    // keeps its path and name but has no file and a length of 0.
    static AudioClip Load(std::string_view resourcePath);
    static void ClearCache();

    explicit operator bool() const { return static_cast<bool>(data_); }
    bool operator==(const AudioClip& other) const { return data_ == other.data_; }

    const std::string& path() const;
    const std::string& name() const;
    const std::string& file() const;
    // Seconds at normal pitch.
    float length() const { return data_ ? data_->length : 0; }

  private:
    struct Data {
        std::string path;
        std::string name;
        std::string file;
        float length = 0;
    };
    explicit AudioClip(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
    static std::shared_ptr<const Data> Read(std::string_view resourcePath);

    std::shared_ptr<const Data> data_;
};

// Scenes author a clip as its resource path; null or "" for none.
Json WriteJson(const AudioClip& clip);
bool ReadJson(JsonReader& reader, const Json& node, AudioClip& clip);

}  // namespace host
