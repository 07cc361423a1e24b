#pragma once

#include <cstddef>
#include <string_view>

namespace platform_server {

// How much of a request head the server takes: its bytes (request line included) and its header
// lines. A head past either is refused with 431 before it is parsed.
struct HeadLimits {
    size_t maxBytes = 16 * 1024;
    size_t maxHeaders = 100;
};

// What the bytes received so far say about the request at their front.
struct HeadScan {
    enum class State {
        Incomplete,  // the head has not ended yet
        Complete,    // the head ended; the fields below are read from it
        TooLarge,    // past the limits: 431
        Malformed,   // a length that cannot be read, or two that differ: 400
    };
    State state = State::Incomplete;
    size_t headBytes = 0;  // up to and including the empty line
    size_t contentLength = 0;
    bool chunked = false;
    bool expectContinue = false;
    // Where the "Expect: 100-continue" line starts and how long it is, when there is one.
    size_t expectAt = 0;
    size_t expectBytes = 0;
};

HeadScan ScanHead(std::string_view received, const HeadLimits& limits);

// The length of a complete chunked body at the front of `body`, or 0 while it has not ended (or
// cannot be read: `malformed` then says so).
size_t ChunkedBodyBytes(std::string_view body, bool& malformed);

}  // namespace platform_server
