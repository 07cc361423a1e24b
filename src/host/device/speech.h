#pragma once

#include <memory>
#include <string>
#include <vector>

namespace host {

// Reads texts aloud. The window and the page use a speech synthesizer; until a front end installs
// one, a recording backend keeps what it was asked to say (tests, headless runs).
class SpeechBackend {
  public:
    virtual ~SpeechBackend() = default;
    // Says `text` in `language` (Translation's numbers), cutting short whatever it was saying.
    virtual void Say(const std::string& text, int language) = 0;
    virtual void Stop() = 0;
};

class RecordingSpeech : public SpeechBackend {
  public:
    struct Said {
        std::string text;
        int language;
    };
    void Say(const std::string& text, int language) override { said_.push_back({text, language}); }
    void Stop() override { ++stops_; }

    const std::vector<Said>& said() const { return said_; }
    int stops() const { return stops_; }

  private:
    std::vector<Said> said_;
    int stops_ = 0;
};

class Speech {
  public:
    static SpeechBackend& backend();
    static void Use(std::unique_ptr<SpeechBackend> backend);
    static RecordingSpeech& UseRecording();
};

}  // namespace host
