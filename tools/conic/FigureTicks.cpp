#include "conic/FigureTicks.h"

#include "conic/NumberFormat.h"
#include "conic/TickUnits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Windows wider than this many tick units are left without ticks.
constexpr int MOST_TICKS = 40;
// Longer plain labels read worse than the scientific form, and would not fit the margin.
constexpr std::size_t LONGEST_PLAIN_LABEL = 7;

std::string Superscript(int exponent) {
    static const char* const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    const std::string decimal = std::to_string(std::abs(exponent));
    std::string text = exponent < 0 ? "⁻" : "";
    for (char digit : decimal) {
        text += digits[digit - '0'];
    }
    return text;
}

} // namespace

Ticks TicksOf(double min, double max) {
    const double unit = ChooseTickUnit(max - min).Unit;
    const double first = std::ceil(min / unit - 1e-9);
    const double last = std::floor(max / unit + 1e-9);
    if (!(unit > 0) || !std::isfinite(first) || !std::isfinite(last) || last - first > MOST_TICKS) {
        return {};
    }
    return {unit, static_cast<long>(first), static_cast<long>(last)};
}

std::string PowerOfTenText(double value) {
    if (value == 0) {
        return "0";
    }
    // Twelve digits absorb the rounding of a tick's multiple of its unit.
    char text[32];
    std::snprintf(text, sizeof text, "%.11e", value);
    std::string digits(text);
    const std::size_t e = digits.find('e');
    const int exponent = std::atoi(digits.c_str() + e + 1);
    std::string mantissa = digits.substr(0, e);
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') {
        mantissa.pop_back();
    }
    return mantissa + "·10" + Superscript(exponent);
}

std::vector<std::string> TickLabelTexts(const Ticks& ticks) {
    std::vector<std::string> texts;
    for (long k = ticks.First; ticks.Unit > 0 && k <= ticks.Last; ++k) {
        texts.push_back(RealToText(k * ticks.Unit));
    }
    const bool tooLong = std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.size() > LONGEST_PLAIN_LABEL;
    });
    if (tooLong) {
        for (long k = ticks.First; k <= ticks.Last; ++k) {
            texts[static_cast<std::size_t>(k - ticks.First)] = PowerOfTenText(k * ticks.Unit);
        }
    }
    return texts;
}
