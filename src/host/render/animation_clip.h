#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/json.h"
#include "host/json_reader.h"
#include "host/render/animation_curve.h"

namespace host {

// What a clip's curve drives on its target object.
enum class ClipProperty {
    AnchoredPositionX,  // "anchoredPosition.x" of the RectTransform
    AnchoredPositionY,  // "anchoredPosition.y"
    LocalScaleX,        // "localScale.x" of the transform
    LocalScaleY,        // "localScale.y"
    LocalScaleZ,        // "localScale.z"
    Alpha,              // "alpha" of the CanvasGroup
    ColorR,             // "color.r" of the first Graphic (image, text...)
    ColorG,             // "color.g"
    ColorB,             // "color.b"
    ColorA,             // "color.a"
};

std::optional<ClipProperty> ParseClipProperty(std::string_view name);
// The component type that holds the property: "RectTransform", "Transform", "CanvasGroup" or
// "Graphic".
std::string_view ClipPropertyOwner(ClipProperty property);

// One animated value: `path` names the target below the animator's object ("" for the object
// itself, "Icon/Glow" for a grandchild).
struct ClipCurve {
    std::string path;
    std::string property;
    AnimationCurve curve;

    template <class V>
    void Fields(V& v) {
        v("path", path);
        v("property", property);
        v("curve", curve);
    }
};

// A clip file (content/animations/NAME.json): its length in seconds, whether it loops, and its
// curves over the clip's time.
struct ClipData {
    float length = 0;
    bool loop = false;
    std::vector<ClipCurve> curves;

    template <class V>
    void Fields(V& v) {
        v("length", length);
        v("loop", loop);
        v("curves", curves);
    }
};

// A clip file's text read and checked: a positive length, and on every curve a known property
// and at least one key. Gives nothing and every problem on one line otherwise.
std::optional<ClipData> ParseClip(std::string_view text, std::string* error);

// A clip by resource path ("animations/LoginButtonAppear"): a cheap handle to data read once and
// shared.
class AnimationClip {
  public:
    // No clip.
    AnimationClip() = default;

    // From the cache, or read now. A missing or refused file is logged and gives a clip that keeps
    // its path but has no curves and a length of 0.
    static AnimationClip Load(std::string_view resourcePath);
    static void ClearCache();
    // A clip made in code, outside the cache.
    static AnimationClip Make(std::string path, ClipData data);

    explicit operator bool() const { return static_cast<bool>(data_); }
    bool operator==(const AnimationClip& other) const { return data_ == other.data_; }

    const std::string& path() const;
    // Whether the file was read and passed the checks.
    bool loaded() const { return data_ && data_->loaded; }
    float length() const { return data_ ? data_->clip.length : 0; }
    bool loop() const { return data_ && data_->clip.loop; }
    const std::vector<ClipCurve>& curves() const;

  private:
    struct Data {
        std::string path;
        bool loaded = false;
        ClipData clip;
    };
    explicit AnimationClip(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
    static std::shared_ptr<const Data> Read(std::string_view resourcePath);

    std::shared_ptr<const Data> data_;
};

// Scenes author a clip as its resource path; null or "" for none.
Json WriteJson(const AnimationClip& clip);
bool ReadJson(JsonReader& reader, const Json& node, AnimationClip& clip);

}  // namespace host
