/*
 * Keeps the one backend of the process in a function-local static and fills it with a recording
 * one when it is first asked for while empty.
 */
#include "host/web/web_view_backend.h"

#include "host/web/recording_web_view.h"

namespace host {

namespace {

std::unique_ptr<WebViewBackend>& Current() {
    static std::unique_ptr<WebViewBackend> backend;
    return backend;
}

}  // namespace

WebViewBackend& WebViews::backend() {
    if (!Current()) UseRecording();
    return *Current();
}

void WebViews::Use(std::unique_ptr<WebViewBackend> backend) { Current() = std::move(backend); }

RecordingWebViews& WebViews::UseRecording() {
    auto recording = std::make_unique<RecordingWebViews>();
    // Taken before the move empties `recording`; valid only until the next Use replaces the
    // backend.
    RecordingWebViews& kept = *recording;
    Use(std::move(recording));
    return kept;
}

}  // namespace host
