// The number texts: RealToText has at most 13 characters in the fixed form and reads back
// within its rounding wherever its whole part fits; FixedText has the decimals asked for and
// reads back within its rounding; what WriteReal shows (NumberText) reads back within its
// rounding wherever the number syntax can hold it; the scientific form has its 17
// characters (18 with a three-digit exponent).

#include "conic/NumberFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(double x, std::string_view what, const std::string& text) {
    std::fprintf(stderr, "x = %.17g: %.*s: \"%s\"\n", x, static_cast<int>(what.size()), what.data(),
                 text.c_str());
    std::abort();
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// [-]digits[.digits]. The fraction may end in 0 where rounding to the decimals that fit
// carried into the last one (-0.00065264895 gives -0.0006526490).
bool IsFixedForm(std::string_view text) {
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return AllDigits(text);
    }
    return AllDigits(text.substr(0, point)) && AllDigits(text.substr(point + 1));
}

// Blank or "-", a digit, ".", ten digits, "E", a sign, two or three digits.
bool IsScientificForm(std::string_view text) {
    return (text.size() == 17 || text.size() == 18) && (text[0] == ' ' || text[0] == '-') &&
           AllDigits(text.substr(1, 1)) && text[2] == '.' && AllDigits(text.substr(3, 10)) &&
           text[13] == 'E' && (text[14] == '+' || text[14] == '-') && AllDigits(text.substr(15));
}

int DecimalsOf(std::string_view text) {
    const std::size_t point = text.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// The text is x rounded at 10^-decimals or at its 11th significant digit, whichever is
// coarser; the slack covers the two binary conversions.
bool WithinRounding(double x, double readBack, int decimals) {
    const double magnitude = std::fabs(x);
    const double leading = magnitude > 0 ? std::floor(std::log10(magnitude)) : 0;
    const double bound = 0.5 * std::pow(10.0, -decimals) + 0.5 * std::pow(10.0, leading - 10);
    return std::fabs(readBack - x) <= bound * (1 + 1e-9) + 4e-16 * magnitude;
}

void CheckReadBack(double x, const std::string& text, int decimals, std::string_view what) {
    const auto readBack = ParseReal(text);
    if (!readBack) {
        Fail(x, std::string(what) + " is not a number", text);
    }
    if (!WithinRounding(x, *readBack, decimals)) {
        Fail(x, std::string(what) + " reads back outside its rounding", text);
    }
}

int ExponentOf(const std::string& scientific) {
    return std::atoi(scientific.c_str() + 14);
}

// Eight bytes as they stand, or a decimal mantissa of up to 15 digits with a power of ten,
// which lands on the roundings' halves far more often.
double ValueOf(const std::uint8_t* data, std::size_t size) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, data + 1, sizeof bits);
    if (data[0] % 2 == 0 || size < 10) {
        double x = 0;
        std::memcpy(&x, &bits, sizeof x);
        return x;
    }
    const auto mantissa =
        static_cast<std::int64_t>(bits % 1'000'000'000'000'000) * (data[0] & 2 ? -1 : 1);
    const int exponent = data[9] % 64 - 32;
    const std::string literal = std::to_string(mantissa) + "e" + std::to_string(exponent);
    return std::strtod(literal.c_str(), nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) {
        return 0;
    }
    const double x = ValueOf(data, size);
    const std::string text = RealToText(x);
    const std::string shown = NumberText(x);
    if (!std::isfinite(x)) {
        if (text != NOT_A_NUMBER_TEXT || shown != NOT_A_NUMBER_TEXT ||
            ScientificText(x) != NOT_A_NUMBER_TEXT) {
            Fail(x, "not a finite value, yet", text + "\" \"" + shown);
        }
        return 0;
    }

    if (text.size() > 13 || !IsFixedForm(text)) {
        Fail(x, "RealToText is not a fixed text of at most 13 characters", text);
    }
    if (FixedText(x, 0).size() <= 13) {
        CheckReadBack(x, text, DecimalsOf(text), "RealToText");
    }
    const int decimals = data[0] / 4 % 12;
    const std::string fixed = FixedText(x, decimals);
    if (!IsFixedForm(fixed) || DecimalsOf(fixed) != decimals) {
        Fail(x, "FixedText has not its " + std::to_string(decimals) + " decimals", fixed);
    }
    // Near the largest double the 11 digits can round past it.
    if (std::fabs(x) < 1e300) {
        CheckReadBack(x, fixed, decimals, "FixedText");
    }

    const double magnitude = std::fabs(x);
    const bool fixedRange = x == 0 || (magnitude >= 1e-10 && magnitude <= 9.9999999999e12 &&
                                       FixedText(x, 0).size() <= 13);
    const std::string scientific = ScientificText(x);
    if (!IsScientificForm(scientific) ||
        (scientific.size() == 18) != (std::abs(ExponentOf(scientific)) >= 100)) {
        Fail(x, "ScientificText is not of 17 characters (18 for exponents past 99)", scientific);
    }
    if (fixedRange ? shown != text : shown != scientific) {
        Fail(x, "NumberText takes the wrong form", shown);
    }
    if (shown == scientific && std::abs(ExponentOf(scientific)) <= 63) {
        CheckReadBack(x, shown, 10 - ExponentOf(scientific), "the scientific form");
    } else if (shown == text) {
        CheckReadBack(x, shown, DecimalsOf(shown), "NumberText");
    }
    return 0;
}
