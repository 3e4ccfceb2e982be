#pragma once
// toml++ reads and writes numbers with <charconv> when told to (TOML_INT_CHARCONV,
// TOML_FLOAT_CHARCONV), and otherwise through string streams, which bring libc++'s locales,
// printf and scanf into the web module: a fifth of its code. libc++ 13, emscripten's, has
// the integer conversions but none for floating point; here is the reading toml++'s parser
// needs. No profile holds a fraction (every number in one is a whole number), so the parser
// reads one only to say that it is no whole number: the value is exact where that is cheap
// (up to 15 significant digits and a power of ten up to 22), otherwise within a few units in
// the last place. Internal to TodaysProfileFile.h.

#include <version>

#define TOML_INT_CHARCONV 1
#define TOML_FLOAT_CHARCONV 1

#if !defined(__cpp_lib_to_chars)

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    constexpr std::uint64_t MaxMantissa = 100'000'000'000'000'000ull;  // 18 digits kept, the rest only scale
    std::uint64_t mantissa = 0;
    long scale = 0;
    bool digits = false;
    const char* p = first;
    for (; p != last && *p >= '0' && *p <= '9'; ++p, digits = true) {
        if (mantissa < MaxMantissa)
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
        else
            ++scale;
    }
    if (p != last && *p == '.')
        for (++p; p != last && *p >= '0' && *p <= '9'; ++p, digits = true)
            if (mantissa < MaxMantissa) {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
                --scale;
            }
    if (!digits) return {first, errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool negative = q != last && *q == '-';
        if (q != last && (*q == '-' || *q == '+')) ++q;
        long exponent = 0;
        const char* exponentDigits = q;
        for (; q != last && *q >= '0' && *q <= '9'; ++q)
            if (exponent < 100'000) exponent = exponent * 10 + (*q - '0');
        // An "e" without digits is no part of the number.
        if (q != exponentDigits) {
            scale += negative ? -exponent : exponent;
            p = q;
        }
    }
    constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    double result = static_cast<double>(mantissa);
    for (; result != 0 && scale > 0 && !std::isinf(result); scale -= 22) result *= Powers[scale < 22 ? scale : 22];
    for (; result != 0 && scale < 0; scale += 22) result /= Powers[-scale < 22 ? -scale : 22];
    if (std::isinf(result)) return {p, errc::result_out_of_range};
    value = result;
    return {p, errc{}};
}

// Declared for toml++'s printing of values, which the program never calls: writing a
// float would need these, and the link would say so.
to_chars_result to_chars(char* first, char* last, double value);
to_chars_result to_chars(char* first, char* last, double value, chars_format format);
to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision);

}  // namespace std

#endif
