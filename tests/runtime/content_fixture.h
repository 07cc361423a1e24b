#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "host/device/audio_clip.h"
#include "host/render/picture.h"
#include "host/resources.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace runtimetest {

// An engine over a content folder of its own, filled by the test.
class ContentTest : public testsupport::EngineTest {
  protected:
    ContentTest() : previousRoot_(host::Resources::Root()) { host::Resources::SetRoot(content_.path()); }
    ~ContentTest() override {
        host::ClearPictureCache();
        host::AudioClip::ClearCache();
        host::Resources::SetRoot(previousRoot_);
    }

    void Write(const std::string& file, const std::string& bytes) {
        std::filesystem::path path = content_.File(file);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // A 4 x 4 picture at Images/<name>.svg.
    host::Sprite Picture(const std::string& name) {
        Write("Images/" + name + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
        return host::LoadSprite("Images/" + name);
    }

    // A silent mono 8-bit sound of `milliseconds` at Sounds/<name>.wav.
    host::AudioClip Sound(const std::string& name, uint32_t milliseconds) {
        const uint32_t rate = 1000;
        std::string format, file;
        auto put = [](std::string& out, uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
        };
        put(format, 1, 2);     // PCM
        put(format, 1, 2);     // one channel
        put(format, rate, 4);  // samples a second
        put(format, rate, 4);  // bytes a second
        put(format, 1, 2);     // bytes a sample
        put(format, 8, 2);     // bits a sample
        std::string chunks = "fmt ";
        put(chunks, static_cast<uint32_t>(format.size()), 4);
        chunks += format + "data";
        put(chunks, milliseconds, 4);
        chunks += std::string(milliseconds, '\x80');
        file = "RIFF";
        put(file, static_cast<uint32_t>(4 + chunks.size()), 4);
        Write("Sounds/" + name + ".wav", file + "WAVE" + chunks);
        return host::AudioClip::Load("Sounds/" + name);
    }

  private:
    testsupport::TempDir content_;
    std::string previousRoot_;
};

}  // namespace runtimetest
