/*
 * Keeps the one process-wide speech backend; installing another destroys the old one, so
 * references from backend() end there.
 */
#include "host/device/speech.h"

namespace host {
namespace {

std::unique_ptr<SpeechBackend>& Installed() {
    static std::unique_ptr<SpeechBackend> backend = std::make_unique<RecordingSpeech>();
    return backend;
}

}  // namespace

SpeechBackend& Speech::backend() { return *Installed(); }

void Speech::Use(std::unique_ptr<SpeechBackend> backend) { Installed() = std::move(backend); }

RecordingSpeech& Speech::UseRecording() {
    auto recording = std::make_unique<RecordingSpeech>();
    // Moving the pointer leaves the object in place, so this reference holds.
    RecordingSpeech& kept = *recording;
    Use(std::move(recording));
    return kept;
}

}  // namespace host
