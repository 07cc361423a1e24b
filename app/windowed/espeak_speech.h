#pragma once

#include <memory>

#include "host/device/speech.h"

namespace orrin::windowed {

// Reads aloud with eSpeak NG, which plays on its own audio output and thread: Say returns at once
// and never holds up a frame.
class EspeakSpeech : public host::SpeechBackend {
  public:
    // Nothing, with a warning, when the synthesizer or its voices cannot be opened.
    static std::unique_ptr<EspeakSpeech> Open();
    ~EspeakSpeech() override;

    void Say(const std::string& text, int language) override;
    void Stop() override;

  private:
    EspeakSpeech() = default;
    int voiceLanguage_ = -1;
};

}  // namespace orrin::windowed
