#pragma once

#include <memory>
#include <string>

#include "host/device/speech.h"

namespace orrin::web {

// Reads aloud through the page's Web Speech synthesis (library_orrin_speech.js), in the game's
// language with a voice of it where the browser has one. The browser speaks on its own: Say returns
// at once. Browsers speak only once the page has had a tap or a key, which comes before any line.
class WebSpeech : public host::SpeechBackend {
  public:
    // Nothing, and a warning, when the browser has no speech synthesis.
    static std::unique_ptr<WebSpeech> Open();

    void Say(const std::string& text, int language) override;
    void Stop() override;

  private:
    WebSpeech() = default;
};

}  // namespace orrin::web
