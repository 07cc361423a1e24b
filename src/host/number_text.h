#pragma once

#include <charconv>
#include <string>

namespace host {

// The shortest text that reads back as the same float, in std::to_chars's plain form: fixed or
// scientific, whichever is shorter ("0.1", "45", "1e+10", "1.5e-07", "-0", "inf", "nan").
// Written on the C library's exact printf and strtof, so it needs no floating-point to_chars.
std::string ShortestText(float value);

// A decimal number at the start of [first, last), as std::from_chars reads one in its general
// format: an optional minus, digits with an optional point and exponent, or inf/nan; no leading
// plus or space, no hexadecimal. Out of range leaves `value` as it was.
std::from_chars_result ReadNumber(const char* first, const char* last, double& value);
std::from_chars_result ReadNumber(const char* first, const char* last, float& value);

}  // namespace host
