/*
 * Steps through UTF-8 text and filters it. Next, Previous, Length and OffsetOf look only at which
 * bytes are continuation bytes, so they also move through broken text. Decode and Printable need
 * real code points and go through SequenceLength, which checks the whole sequence.
 */
#include "host/utf8.h"

namespace host::utf8 {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed sequence at `at`, or 0 for a broken one; its code point in
// `decoded` when asked.
size_t SequenceLength(std::string_view text, size_t at, char32_t* decoded = nullptr) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    // The lowest code point that needs this length. The bytes C0 80 decode to 0, below 0x80, and
    // are refused.
    char32_t smallest = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        if (decoded) *decoded = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, smallest = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, smallest = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, smallest = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    // Checked before the loop reads on, so a sequence cut off by the end of the text counts as
    // broken.
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) return 0;
        // Each continuation byte adds six bits: E2 82 AC starts at 2, becomes 0x82, then 0x20AC.
        code = (code << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not text.
    if (code < smallest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
    if (decoded) *decoded = code;
    return length;
}

// Expects one well-formed, non-empty sequence.
bool IsControl(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1) return lead < 0x20 || lead == 0x7F;
    // U+0080 to U+009F.
    return sequence.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0;
}

}  // namespace

size_t Next(std::string_view text, size_t at) {
    if (at >= text.size()) return text.size();
    ++at;
    while (at < text.size() && IsContinuation(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

// Backs up over continuation bytes to a lead byte: from the end of a two-byte character it moves
// two bytes.
size_t Previous(std::string_view text, size_t at) {
    if (at > text.size()) at = text.size();
    if (at == 0) return 0;
    --at;
    while (at > 0 && IsContinuation(static_cast<unsigned char>(text[at]))) --at;
    return at;
}

char32_t Decode(std::string_view text, size_t& at) {
    char32_t code = 0;
    const size_t length = SequenceLength(text, at, &code);
    // A broken sequence still moves one byte, so a caller's loop goes forward.
    at += length == 0 ? 1 : length;
    return length == 0 ? U'\uFFFD' : code;
}

size_t Length(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at = Next(text, at)) ++count;
    return count;
}

// A count beyond the text gives its full size.
size_t OffsetOf(std::string_view text, size_t count) {
    size_t at = 0;
    for (; count > 0 && at < text.size(); --count) at = Next(text, at);
    return at;
}

std::string Printable(std::string_view text) {
    std::string kept;
    for (size_t at = 0; at < text.size();) {
        const size_t length = SequenceLength(text, at);
        if (length == 0) {
            // Drops one byte, not the length the lead announced, so the "a" after a lone C3 is
            // kept.
            ++at;
            continue;
        }
        const std::string_view sequence = text.substr(at, length);
        if (!IsControl(sequence)) kept += sequence;
        at += length;
    }
    return kept;
}

}  // namespace host::utf8
