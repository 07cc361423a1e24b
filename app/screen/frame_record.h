#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orrin::screen {

// A frame's drawing calls, kept until the frame ends so that a frame the same as the one before is
// not drawn again, on a target that keeps its pixels between frames (the page's canvas): it still
// shows the frame, and the device has nothing to paint. Each call is keyed by everything it draws
// with.
class FrameRecord {
  public:
    // `call` gives false when it could not draw everything yet (a picture still being read).
    template <typename... Values>
    void Add(std::function<bool()> call, const Values&... key) {
        (Key(key), ...);
        calls_.push_back(std::move(call));
    }

    // Runs the calls unless they are those of the last frame and that one was drawn whole, or
    // `again` asks for it anyway; starts the next frame's record.
    void Play(bool again) {
        if (again || !lastWhole_ || key_ != lastKey_) {
            lastWhole_ = true;
            for (const auto& call : calls_) lastWhole_ = call() && lastWhole_;
        }
        lastKey_.swap(key_);
        key_.clear();
        calls_.clear();
    }

    // Whether the frame on the canvas was drawn whole.
    bool whole() const { return lastWhole_; }

  private:
    void Key(std::string_view text) {
        Key(text.size());
        key_ += text;
    }
    void Key(const std::string& text) { Key(std::string_view(text)); }
    void Key(const char* text) { Key(std::string_view(text)); }
    template <typename T>
    requires std::is_arithmetic_v<T>
    void Key(T value) {
        char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        key_.append(bytes, sizeof value);
    }

    std::string key_;
    std::string lastKey_;
    std::vector<std::function<bool()>> calls_;
    bool lastWhole_ = false;
};

}  // namespace orrin::screen
