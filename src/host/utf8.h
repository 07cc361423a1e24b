#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Steps through UTF-8 text by code point, for text the player edits and text measured for layout.
namespace host::utf8 {

// The byte offset of the code point after / before the one at `at` (clamped to the text).
size_t Next(std::string_view text, size_t at);
size_t Previous(std::string_view text, size_t at);
// The code point at `at` (which must be inside the text), moving `at` past it; U+FFFD for each byte
// of a broken sequence.
char32_t Decode(std::string_view text, size_t& at);
// Code points in the text.
size_t Length(std::string_view text);
// The byte offset after the first `count` code points.
size_t OffsetOf(std::string_view text, size_t count);
// What a single-line field may take of typed or pasted text: well-formed code points that are not
// control characters (line breaks and tabs included).
std::string Printable(std::string_view text);

}  // namespace host::utf8
