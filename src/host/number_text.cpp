#include "host/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace host {

namespace {

constexpr int kFloatDigits = 9;  // every float reads back from its 9-digit form

// Digits without trailing zeros, and the decimal exponent of the first.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

bool ReadsBack(std::uint64_t digits, int scale, float value) {
    const std::string text = std::to_string(digits) + "e" + std::to_string(scale);
    return std::strtof(text.c_str(), nullptr) == value;
}

Decimal MakeDecimal(std::uint64_t digits, int scale) {
    Decimal decimal{std::to_string(digits), scale};
    decimal.exponent += static_cast<int>(decimal.digits.size()) - 1;
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    return decimal;
}

// The correctly rounded `count`-digit decimal, or the grid neighbour on the other side of the
// value: the only two candidates of that length that can read back.
std::optional<Decimal> WithDigits(float value, int count) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(value));
    std::uint64_t digits = 0;
    const char* at = text;
    for (; *at != 'e'; ++at)
        if (*at != '.') digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
    const int scale = std::atoi(at + 1) - (count - 1);
    for (std::uint64_t candidate : {digits, digits - 1, digits + 1})
        if (candidate > 0 && ReadsBack(candidate, scale, value)) return MakeDecimal(candidate, scale);
    return std::nullopt;
}

std::string Scientific(const Decimal& d) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return text + exponent;
}

// A whole number is written exactly, as the standard's fixed form does ("123456792", not
// "123456790"); it has as many digits as the padded shortest form.
std::string Fixed(const Decimal& d, float value) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent >= count - 1) {
        char whole[64];
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(value));
        return whole;
    }
    if (d.exponent >= 0) return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
    return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
}

bool StartsWithNoCase(const char* first, const char* last, const char* word) {
    for (; *word; ++word, ++first)
        if (first == last || (*first | 0x20) != *word) return false;
    return true;
}

// Where from_chars's general form would stop reading a hexadecimal lead ("0x1p3" is the zero).
const char* HexLead(const char* first, const char* last) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (last - digits >= 2 && digits[0] == '0' && (digits[1] | 0x20) == 'x') return digits + 1;
    return nullptr;
}

template <typename T, typename Parse>
std::from_chars_result Read(const char* first, const char* last, T& value, Parse parse) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    const bool number = digits != last && ((*digits >= '0' && *digits <= '9') || *digits == '.');
    const bool word = StartsWithNoCase(digits, last, "inf") || StartsWithNoCase(digits, last, "nan");
    if (!number && !word) return {first, std::errc::invalid_argument};
    const char* hex = HexLead(first, last);
    const std::string text(first, hex ? hex : last);
    char* end = nullptr;
    errno = 0;
    const T read = parse(text.c_str(), &end);
    const std::from_chars_result result{first + (end - text.c_str()), std::errc{}};
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    // A subnormal result is in range; only overflow and underflow to zero are not.
    if (errno == ERANGE && (std::isinf(read) || read == 0))
        return {result.ptr, std::errc::result_out_of_range};
    // The C libraries differ on the sign of "-nan"; from_chars keeps it.
    value = std::isnan(read) ? std::copysign(read, digits != first ? T(-1) : T(1)) : read;
    return result;
}

}  // namespace

std::string ShortestText(float value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    std::optional<Decimal> decimal;
    for (int count = 1; !decimal && count <= kFloatDigits; ++count)
        decimal = WithDigits(std::fabs(value), count);
    const std::string fixed = Fixed(*decimal, std::fabs(value)), scientific = Scientific(*decimal);
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

std::from_chars_result ReadNumber(const char* first, const char* last, double& value) {
    return Read(first, last, value, [](const char* text, char** end) { return std::strtod(text, end); });
}

std::from_chars_result ReadNumber(const char* first, const char* last, float& value) {
    return Read(first, last, value, [](const char* text, char** end) { return std::strtof(text, end); });
}

}  // namespace host
