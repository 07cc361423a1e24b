#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace host {

class WebRequest;

// Limits every transfer runs under. The platform's own time-outs count frame time, which stops
// when frames stop; these count the wall clock, so the wire never hangs for ever.
struct WebSettings {
    long connectTimeoutMs = 10'000;
    long transferTimeoutMs = 60'000;
    long maxRedirects = 5;
    // A larger answer (headers and body) fails the transfer instead of growing a buffer.
    size_t maxResponseBytes = 16u << 20;
    // One more certificate authority trusted beside the system's store; empty for none.
    std::string extraCaFile;
};

// The process-wide side of the web requests: one long-lived libcurl multi handle, advanced on the
// main thread by the engine once per frame, where libcurl works only when a transfer's socket is
// ready or its timer is due. Connections stay open in the multi handle for the next transfer to
// the same place, and easy handles are reused. Nothing here blocks.
class WebRequests {
  public:
    // Applies to transfers started from now on.
    static void Configure(WebSettings settings);
    static const WebSettings& Settings();
    // Moves every transfer on and marks the finished ones done.
    static void Poll();
    // Transfers started and not yet done, abandoned or released.
    static int InFlight();

  private:
    friend class WebRequest;
    // A request that cannot be added is done, with its error, at the next poll.
    static void Start(WebRequest& request);
    static void Stop(WebRequest& request);
    // The system's store and the extra file together; none without an extra file.
    static std::shared_ptr<const std::string> ExtraCaBundle();
    // An easy handle for a new transfer, and back once it is over (as the CURL* they are).
    static void* TakeHandle();
    static void GiveBackHandle(void* easy);
};

}  // namespace host
