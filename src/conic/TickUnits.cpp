#include "conic/TickUnits.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::int32_t Round(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double nearest = std::round(value);
    if (nearest >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (nearest <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(nearest);
}

TickUnit ChooseTickUnit(double width) {
    double unit = std::pow(10.0, std::trunc(std::log10(width)));
    auto intervals = [&] { return Round(width / unit); };
    std::int32_t n = intervals();
    if (n <= 1) {
        unit /= 10;
        n = intervals();
    }
    if (n == 2) {
        unit /= 5;
        n = intervals();
    }
    if (n <= 5) {
        unit /= 2;
        n = intervals();
    }
    return {unit, static_cast<std::uint16_t>(std::clamp(n, 0, 0xFFFF))};
}
