#include "conic/NumberFormat.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

constexpr int SIGNIFICANT_DIGITS = 11;
constexpr std::size_t LONGEST_FIXED_TEXT = 13;
constexpr double FIXED_LOWER_BOUND = 1e-10;
constexpr double FIXED_UPPER_BOUND = 9.9999999999e12;
constexpr int EXPONENT_LIMIT = 63;

// Decimal digits of a value: Digits[0] has the weight 10^Exponent. No digits: zero.
struct DecimalDigits {
    std::string Digits;
    int Exponent = 0;
};

// Far more digits than a double holds, so the digit after any rounding position below
// the 12th is exact enough to tell a half from the values around it.
DecimalDigits ExpansionOf(double magnitude) {
    char buffer[64];
    // The C++ library's conversion gives printf's digits several times faster; the browser
    // build's C++ library has none for a double, so there printf does it.
#ifdef __cpp_lib_to_chars
    char* const end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 39)
            .ptr;
#else
    char* const end = buffer + std::snprintf(buffer, sizeof buffer, "%.39e", magnitude);
#endif
    *end = '\0'; // for atoi: to_chars ends nothing
    char* const e = std::find(buffer, end, 'e');
    DecimalDigits expansion;
    expansion.Digits.reserve(static_cast<std::size_t>(e - buffer));
    std::copy_if(buffer, e, std::back_inserter(expansion.Digits), [](char c) { return c != '.'; });
    expansion.Exponent = std::atoi(e + 1);
    return expansion;
}

// The expansion of |x|, or none for 0.
DecimalDigits MagnitudeOf(double x) {
    return x == 0 ? DecimalDigits{} : ExpansionOf(std::fabs(x));
}

// Keeps `keep` leading digits, rounding halves away from zero.
DecimalDigits RoundedTo(const DecimalDigits& expansion, int keep) {
    if (keep < 0 || (keep == 0 && expansion.Digits[0] < '5')) {
        return {};
    }
    if (keep == 0) {
        return {"1", expansion.Exponent + 1};
    }
    DecimalDigits rounded{expansion.Digits.substr(0, static_cast<std::size_t>(keep)),
                          expansion.Exponent};
    if (expansion.Digits[static_cast<std::size_t>(keep)] < '5') {
        return rounded;
    }
    for (auto digit = rounded.Digits.rbegin(); digit != rounded.Digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return rounded;
        }
        *digit = '0';
    }
    return {"1", expansion.Exponent + 1};
}

char DigitOfWeight(const DecimalDigits& value, int weight) {
    int index = value.Exponent - weight;
    if (index < 0 || index >= static_cast<int>(value.Digits.size())) {
        return '0';
    }
    return value.Digits[static_cast<std::size_t>(index)];
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The order of magnitude of an out-of-range literal tells overflow from underflow; with
// the exponent limit only a long run of integer digits can overflow.
bool Overflows(std::string_view integerDigits, int exponent) {
    std::size_t first = integerDigits.find_first_not_of('0');
    return first != std::string_view::npos &&
           static_cast<int>(integerDigits.size() - first) - 1 + exponent > 0;
}

// A decimal literal's value; OutOfRange when a double cannot hold it (too large, or too
// small to tell from zero).
struct LiteralValue {
    double Value = 0;
    bool OutOfRange = false;
};

std::optional<LiteralValue> ReadLiteral(const std::string& literal) {
#ifdef __cpp_lib_to_chars
    double value = 0;
    auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (error == std::errc::result_out_of_range) {
        return LiteralValue{0, true};
    }
    if (error != std::errc{} || end != literal.data() + literal.size()) {
        return std::nullopt;
    }
    return LiteralValue{value, false};
#else
    // The browser build's C++ library reads no floating numbers; the C library's strtod does,
    // and the numeric locale is never changed from "C".
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(literal.c_str(), &end);
    if (end != literal.c_str() + literal.size()) {
        return std::nullopt;
    }
    if (errno == ERANGE && (std::isinf(value) || value == 0)) {
        return LiteralValue{0, true};
    }
    return LiteralValue{value, false};
#endif
}

// FixedText of a finite x from the expansion of its magnitude.
std::string FixedTextOf(double x, const DecimalDigits& magnitude, int decimals) {
    DecimalDigits value;
    if (x != 0) {
        value =
            RoundedTo(magnitude, std::min(SIGNIFICANT_DIGITS, magnitude.Exponent + decimals + 1));
    }
    std::string text = x < 0 ? "-" : "";
    if (value.Digits.empty() || value.Exponent < 0) {
        text += '0';
    } else {
        for (int weight = value.Exponent; weight >= 0; --weight) {
            text += DigitOfWeight(value, weight);
        }
    }
    if (decimals > 0) {
        text += '.';
        for (int weight = -1; weight >= -decimals; --weight) {
            text += DigitOfWeight(value, weight);
        }
    }
    return text;
}

} // namespace

std::string FixedText(double x, int decimals) {
    if (!std::isfinite(x)) {
        return std::string(NOT_A_NUMBER_TEXT);
    }
    return FixedTextOf(x, MagnitudeOf(x), decimals);
}

std::string RealToText(double x) {
    if (!std::isfinite(x)) {
        return std::string(NOT_A_NUMBER_TEXT);
    }
    const DecimalDigits magnitude = MagnitudeOf(x);
    std::string text = FixedTextOf(x, magnitude, SIGNIFICANT_DIGITS).substr(0, LONGEST_FIXED_TEXT);
    int decimals = 0;
    if (std::size_t point = text.find('.'); point != std::string::npos) {
        decimals = static_cast<int>(text.size() - point - 1);
        while (text[point + static_cast<std::size_t>(decimals)] == '0') {
            --decimals;
        }
    }
    return FixedTextOf(x, magnitude, decimals).substr(0, LONGEST_FIXED_TEXT);
}

std::string ScientificText(double x) {
    if (!std::isfinite(x)) {
        return std::string(NOT_A_NUMBER_TEXT);
    }
    DecimalDigits mantissa{"0", 0};
    if (x != 0) {
        mantissa = RoundedTo(ExpansionOf(std::fabs(x)), SIGNIFICANT_DIGITS);
    }
    mantissa.Digits.resize(SIGNIFICANT_DIGITS, '0');
    std::string text = x < 0 ? "-" : " ";
    text += mantissa.Digits[0];
    text += '.';
    text += mantissa.Digits.substr(1);
    text += mantissa.Exponent < 0 ? "E-" : "E+";
    std::string exponent = std::to_string(std::abs(mantissa.Exponent));
    text += std::string(exponent.size() < 2 ? 2 - exponent.size() : 0, '0') + exponent;
    return text;
}

std::string NumberText(double x) {
    double magnitude = std::fabs(x);
    // A negative value from -1e12 down needs 14 characters for its whole part; cut to 13 it
    // would show a tenth of itself.
    const bool fits = FixedText(x, 0).size() <= LONGEST_FIXED_TEXT;
    if (x == 0 || (magnitude >= FIXED_LOWER_BOUND && magnitude <= FIXED_UPPER_BOUND && fits)) {
        return RealToText(x);
    }
    return ScientificText(x);
}

std::optional<double> ParseReal(std::string_view text, DecimalMark marks) {
    if (marks == DecimalMark::PointOrComma) {
        // Either mark counts as the point, so a comma with a point is two points: invalid.
        std::string pointed(text);
        std::replace(pointed.begin(), pointed.end(), ',', '.');
        return ParseReal(pointed, DecimalMark::Point);
    }
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    auto digitRun = [&] {
        std::size_t start = at;
        while (at < text.size() && IsDigit(text[at])) {
            ++at;
        }
        return text.substr(start, at - start);
    };

    bool negative = false;
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    }
    std::string_view integerDigits = digitRun();
    bool hasPoint = at < text.size() && text[at] == '.';
    if (hasPoint) {
        ++at;
    }
    std::string_view fractionDigits = digitRun();
    if (integerDigits.empty() && !hasPoint) {
        return std::nullopt;
    }

    int exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            negativeExponent = text[at] == '-';
            ++at;
        }
        std::string_view exponentDigits = digitRun();
        if (exponentDigits.empty()) {
            return std::nullopt;
        }
        for (char digit : exponentDigits) {
            exponent = std::min(exponent * 10 + (digit - '0'), EXPONENT_LIMIT + 1);
        }
        if (exponent > EXPONENT_LIMIT) {
            return std::nullopt;
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (at != text.size()) {
        return std::nullopt;
    }

    std::string literal = integerDigits.empty() ? "0" : std::string(integerDigits);
    literal += '.';
    literal += fractionDigits.empty() ? "0" : std::string(fractionDigits);
    literal += 'e' + std::to_string(exponent);
    const auto read = ReadLiteral(literal);
    if (!read) {
        return std::nullopt;
    }
    double value = read->Value;
    if (read->OutOfRange) {
        if (Overflows(integerDigits, exponent)) {
            return std::nullopt;
        }
        value = 0;
    } else if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}
