/*
 * Passes web addresses from the game to one installed backend and tells the player how it went.
 * Browser::Open checks the scheme, works out what may be shown, hands the address on and then
 * raises a Notice for success or failure. The backend sits in a single process-wide slot, filled
 * by Use or, on first need, by UseDefault.
 */
#include "host/device/browser.h"

#include "host/ascii_text.h"
#include "host/device/notice.h"
#include "host/log.h"

namespace host {

namespace {

std::unique_ptr<BrowserBackend>& Current() {
    static std::unique_ptr<BrowserBackend> backend;
    return backend;
}

// `prefix` must be in lower case, since only the text is folded. A text shorter than the prefix
// simply compares unequal.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return AsciiLower(text.substr(0, prefix.size())) == prefix;
}

// What the player reads. An address on screen goes without its query, where tokens travel.
constexpr std::string_view kOpening = "Opening the page in your web browser...";
constexpr std::string_view kCannotOpen = "No web browser was found. Open this address yourself: ";

}  // namespace

bool RecordingBrowser::Open(const std::string& address) {
    opened_.push_back(address);
    return true;
}

bool Browser::IsWebAddress(std::string_view address) {
    return StartsWithIgnoringCase(address, "http://") || StartsWithIgnoringCase(address, "https://");
}

bool Browser::AllowWebAddress(std::string_view address) {
    // The address itself stays out of the log: platform pages carry the player's token in it.
    if (IsWebAddress(address)) return true;
    Log::Warning("Refused to open a non-web address");
    return false;
}

bool Browser::Open(std::string_view address, std::string_view shown) {
    if (!AllowWebAddress(address)) return false;
    // Cuts at the first ? or #, so "page?t=1" is shown as "page"; with neither, the whole address
    // stays.
    const std::string visible(shown.empty() ? address.substr(0, address.find_first_of("?#")) : shown);
    const bool opened = backend().OpenShowing(std::string(address), visible);
    if (opened)
        Notice::Show(kOpening);
    else
        Notice::Show(kCannotOpen, visible);
    return opened;
}

// Looks at the slot directly, so polling every frame does not install the default backend before
// it is needed.
void Browser::Poll() {
    if (Current()) Current()->Poll();
}

RecordingBrowser& Browser::UseRecording() {
    auto recording = std::make_unique<RecordingBrowser>();
    RecordingBrowser& kept = *recording;
    Use(std::move(recording));
    return kept;
}

void Browser::Use(std::unique_ptr<BrowserBackend> backend) { Current() = std::move(backend); }

BrowserBackend& Browser::backend() {
    if (!Current()) UseDefault();
    return *Current();
}

}  // namespace host
