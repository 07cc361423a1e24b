#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Steps through UTF-8 text by code point, for text the player edits.
namespace host::utf8 {

// The byte offset of the code point after / before the one at `at` (clamped to the text).
size_t Next(std::string_view text, size_t at);
size_t Previous(std::string_view text, size_t at);
// Code points in the text.
size_t Length(std::string_view text);
// The byte offset after the first `count` code points.
size_t OffsetOf(std::string_view text, size_t count);
// What a single-line field may take of typed or pasted text: well-formed code points that are not
// control characters (line breaks and tabs included).
std::string Printable(std::string_view text);

}  // namespace host::utf8
