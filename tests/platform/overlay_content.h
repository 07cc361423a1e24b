#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "host/render/picture.h"
#include "host/resources.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace overlaytest {

// An engine with stored settings in a fresh data folder, over a content folder the test fills.
class OverlayContentTest : public testsupport::EngineTest {
  protected:
    OverlayContentTest() : previousRoot_(host::Resources::Root()) {
        host::Resources::SetRoot(content_.path());
    }
    ~OverlayContentTest() override {
        host::ClearPictureCache();
        host::Resources::SetRoot(previousRoot_);
    }

    void Write(const std::string& file, std::string_view bytes) {
        std::filesystem::path path = content_.File(file);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // The localization file from `items`, a JSON list of {"Key", "English", "Spanish"} objects.
    void WriteLocalization(std::string_view items) {
        Write("TarnLocalizationFile.json", R"({"items": )" + std::string(items) + "}");
    }

    testsupport::ScopedDataFolder data_;

  private:
    testsupport::TempDir content_;
    std::string previousRoot_;
};

}  // namespace overlaytest
