/*
 * Passes lines to the browser's speech synthesis, with the game's language number turned into a
 * tag on the way.
 */
#include "web/web_speech.h"

#include "host/log.h"
#include "host/translation.h"

extern "C" {
int orrin_speech_open();
void orrin_speech_say(const char* text, const char* language);
void orrin_speech_stop();
}

namespace orrin::web {

namespace {
const char* const kNoSpeech = "Read aloud is not available: the browser has no speech synthesis";
}  // namespace

// Callers must expect null; the page is asked once here, and Say and Stop do not check again.
std::unique_ptr<WebSpeech> WebSpeech::Open() {
    if (!orrin_speech_open()) {
        host::Log::Warning(kNoSpeech);
        return nullptr;
    }
    return std::unique_ptr<WebSpeech>(new WebSpeech());
}

void WebSpeech::Say(const std::string& text, int language) {
    orrin_speech_say(text.c_str(), host::Translation::Tag(language));
}

void WebSpeech::Stop() { orrin_speech_stop(); }

}  // namespace orrin::web
