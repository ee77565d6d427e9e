// ParseReal against a second reading of the number syntax, written from its rules alone:
// both must accept and refuse the same texts, and agree on the value of every number.

#include "conic/NumberFormat.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Leading blanks, [+|-], digits with at most one point (a side may be empty, not both
// unless the point is there), [e|E [+|-] digits] with the exponent within -63..63, then the
// end. The value is the C library's reading of the same text; a mantissa with no digit is 0.
std::optional<double> ReferenceReading(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    const std::size_t numberStart = i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int mantissaDigits = 0, points = 0;
    while (i < text.size() && (IsDigit(text[i]) || text[i] == '.')) {
        text[i] == '.' ? ++points : ++mantissaDigits;
        ++i;
    }
    if (points > 1 || mantissaDigits + points == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        // The limit is the same on both sides of 0.
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        long exponent = 0;
        int exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits) {
            if (exponent < 1000) {
                exponent = exponent * 10 + (text[i] - '0');
            }
        }
        if (exponentDigits == 0 || exponent > 63) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    if (mantissaDigits == 0) {
        return negative ? -0.0 : 0.0;
    }
    const std::string number(text.substr(numberStart));
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(number.c_str(), &end);
    if (end != number.c_str() + number.size()) {
        std::fprintf(stderr, "the C library stopped early in \"%s\"\n", number.c_str());
        std::abort();
    }
    if (std::isinf(value)) {
        return std::nullopt;
    }
    if (errno == ERANGE && std::fabs(value) < DBL_MIN) {
        value = negative ? -0.0 : 0.0;
    }
    return value;
}

// Tiny results are underflows to either reading; the program zeroes them anyway.
bool SameValue(double a, double b) {
    return a == b || (std::fabs(a) < DBL_MIN && std::fabs(b) < DBL_MIN);
}

[[noreturn]] void Mismatch(std::string_view text, std::optional<double> program,
                           std::optional<double> reference) {
    std::fprintf(stderr, "\"%.*s\": ParseReal ", static_cast<int>(text.size()), text.data());
    program ? std::fprintf(stderr, "%.17g", *program) : std::fprintf(stderr, "refuses");
    std::fprintf(stderr, ", reference ");
    reference ? std::fprintf(stderr, "%.17g", *reference) : std::fprintf(stderr, "refuses");
    std::fprintf(stderr, "\n");
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> program = ParseReal(text);
    const std::optional<double> reference = ReferenceReading(text);
    if (program.has_value() != reference.has_value() ||
        (program && !SameValue(*program, *reference))) {
        Mismatch(text, program, reference);
    }
    return 0;
}
