/*
 * Speaks through eSpeak NG's process-wide state, opened by Open and shut down by the destructor,
 * so only one instance should live at a time.
 */
#include "windowed/espeak_speech.h"

#include <espeak-ng/speak_lib.h>

#include "host/log.h"
#include "host/translation.h"

namespace orrin::windowed {

namespace {
const char* const kNoSpeech = "Read aloud is not available: eSpeak NG could not be opened";
}  // namespace

std::unique_ptr<EspeakSpeech> EspeakSpeech::Open() {
    // Success returns the sample rate, so only a negative value is an error.
    if (espeak_Initialize(AUDIO_OUTPUT_PLAYBACK, 0, nullptr, 0) < 0) {
        host::Log::Warning(kNoSpeech);
        return nullptr;
    }
    return std::unique_ptr<EspeakSpeech>(new EspeakSpeech());
}

EspeakSpeech::~EspeakSpeech() { espeak_Terminate(); }

void EspeakSpeech::Say(const std::string& text, int language) {
    // Starts at -1, so the first line sets a voice.
    if (language != voiceLanguage_) {
        espeak_SetVoiceByName(host::Translation::Tag(language));
        voiceLanguage_ = language;
    }
    // Drops what is still being spoken; otherwise the new line would queue behind it.
    espeak_Cancel();
    // The size counts the closing zero: "Hi" passes 3.
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
}

void EspeakSpeech::Stop() { espeak_Cancel(); }

}  // namespace orrin::windowed
