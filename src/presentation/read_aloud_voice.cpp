/*
 * Numbers the texts sent to the shared speech backend, so a voice can tell whether its own came
 * last.
 */
#include "presentation/read_aloud_voice.h"

#include "host/device/speech.h"
#include "host/translation.h"
#include "runtime/player_settings.h"

namespace {

// How many texts every voice has said so far.
int everSaid = 0;

}  // namespace

void ReadAloudVoice::Say(const std::string& text) {
    if (!runtime::PlayerSettings::ReadAloud() || text.empty()) return;
    host::Speech::backend().Say(text, host::Translation::Language());
    said_ = ++everSaid;
}

void ReadAloudVoice::Stop() {
    // If voice A says text 1 and B then says text 2, A's Stop compares 1 with 2 and leaves B
    // speaking.
    if (said_ != 0 && said_ == everSaid) host::Speech::backend().Stop();
    said_ = 0;
}
