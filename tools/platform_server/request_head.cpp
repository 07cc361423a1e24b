/*
 * Finds where a request's head and chunked body end in the bytes received so far, without
 * consuming or copying them. ScanHead applies the limits, then passes each header line to
 * ReadHeader, which picks out the few that decide the body's length and the "Expect" line.
 * ChunkedBodyBytes measures a chunked body. Neither keeps state between calls, so each call starts
 * again at the front of the bytes it is given.
 */
#include "platform_server/request_head.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform_server/text.h"

namespace platform_server {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";

std::optional<size_t> Decimal(std::string_view text) {
    size_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits: "12a", "+5" and "5, 5" fail, as does a number too large for
    // size_t.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Reads one header line into the scan; false when it makes the request unreadable.
bool ReadHeader(std::string_view line, size_t at, HeadScan& scan, bool& lengthSeen) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return true;  // skipped, as the parser does
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (SameText(name, "Content-Length")) {
        std::optional<size_t> length = Decimal(value);
        // A repeated length is accepted only when it gives the same number, since two different
        // ones would leave the end of the body open.
        if (!length || (lengthSeen && *length != scan.contentLength)) return false;
        scan.contentLength = *length;
        lengthSeen = true;
    } else if (SameText(name, "Transfer-Encoding")) {
        // Only the last coding counts, because it is what frames the body: "gzip, chunked" passes,
        // while "chunked, gzip" makes the request malformed.
        const size_t comma = value.rfind(',');
        scan.chunked =
            SameText(Trimmed(comma == std::string_view::npos ? value : value.substr(comma + 1)), "chunked");
        if (!scan.chunked) return false;
    } else if (SameText(name, "Expect") && SameText(value, "100-continue")) {
        scan.expectContinue = true;
        scan.expectAt = at;
        // The line's own break is included, so "Expect: 100-continue" spans 22 bytes and can be
        // cut out whole.
        scan.expectBytes = line.size() + kLineEnd.size();
    }
    return true;
}

}  // namespace

HeadScan ScanHead(std::string_view received, const HeadLimits& limits) {
    HeadScan scan;
    // The search looks only slightly past the limit, so its cost stays bounded however much has
    // been received.
    const size_t end = received.substr(0, limits.maxBytes + kHeadEnd.size()).find(kHeadEnd);
    const std::string_view head = received.substr(0, end);
    // An ended head is cut before its empty line, so each break in it precedes one header: a
    // request line with two headers counts 2.
    const auto lines = static_cast<size_t>(std::count(head.begin(), head.end(), '\n'));
    if (lines > limits.maxHeaders || (end == std::string_view::npos && received.size() > limits.maxBytes) ||
        (end != std::string_view::npos && end + kHeadEnd.size() > limits.maxBytes)) {
        scan.state = HeadScan::State::TooLarge;
        return scan;
    }
    if (end == std::string_view::npos) return scan;
    scan.headBytes = end + kHeadEnd.size();
    bool lengthSeen = false;
    // The request line is not a header: the first line break starts them.
    size_t at = head.find(kLineEnd);
    while (at != std::string_view::npos) {
        const size_t start = at + kLineEnd.size();
        // The last header has no break left inside the head, so next is npos: its line runs to the
        // end and the loop stops after it.
        const size_t next = head.find(kLineEnd, start);
        const std::string_view line =
            head.substr(start, next == std::string_view::npos ? std::string_view::npos : next - start);
        if (!ReadHeader(line, start, scan, lengthSeen)) {
            scan.state = HeadScan::State::Malformed;
            return scan;
        }
        at = next;
    }
    // Chunked framing overrides a stated length, so the caller is not left with two answers.
    if (scan.chunked) scan.contentLength = 0;
    scan.state = HeadScan::State::Complete;
    return scan;
}

// For "5\r\nhello\r\n0\r\n\r\n" the first chunk moves at from 3 to 10, the zero size to 13, and
// the empty line gives 15.
size_t ChunkedBodyBytes(std::string_view body, bool& malformed) {
    malformed = false;
    size_t at = 0;
    for (;;) {
        const size_t lineEnd = body.find(kLineEnd, at);
        if (lineEnd == std::string_view::npos) return 0;
        std::string_view sizeText = body.substr(at, lineEnd - at);
        // A chunk extension is dropped: "5;name=value" is read as 5.
        sizeText = Trimmed(sizeText.substr(0, sizeText.find(';')));
        size_t size = 0;
        auto [end, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size, 16);
        if (sizeText.empty() || error != std::errc{} || end != sizeText.data() + sizeText.size()) {
            malformed = true;
            return 0;
        }
        at = lineEnd + kLineEnd.size();
        if (size == 0) break;
        // The first test must come first: it rules out a size beyond the remaining bytes, so the
        // subtraction in the second cannot wrap. Equality also means waiting, as the data's line
        // break is still to come.
        if (size >= body.size() - at || body.size() - at - size < kLineEnd.size()) return 0;
        at += size + kLineEnd.size();
    }
    // Trailer lines, then the empty line.
    for (;;) {
        const size_t lineEnd = body.find(kLineEnd, at);
        if (lineEnd == std::string_view::npos) return 0;
        const bool empty = lineEnd == at;
        at = lineEnd + kLineEnd.size();
        if (empty) return at;
    }
}

}  // namespace platform_server
