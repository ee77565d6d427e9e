#include "conic/ConicFromPoints.h"

#include <optional>

namespace {

using Row = std::vector<Rational>;

// The one solution, up to a factor, of a homogeneous system of rank one less than its
// unknowns; none for a lower rank.
std::optional<Row> OnlySolution(std::vector<Row> rows) {
    const std::size_t unknowns = rows.front().size();
    std::vector<std::size_t> pivots;
    for (std::size_t column = 0; column < unknowns && pivots.size() < rows.size(); ++column) {
        const std::size_t top = pivots.size();
        std::size_t pivot = top;
        while (pivot < rows.size() && rows[pivot][column] == 0) {
            ++pivot;
        }
        if (pivot == rows.size()) {
            continue;
        }
        std::swap(rows[top], rows[pivot]);
        const Rational lead = rows[top][column];
        for (Rational& v : rows[top]) {
            v /= lead;
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Rational factor = rows[r][column];
            if (r == top || factor == 0) {
                continue;
            }
            for (std::size_t c = 0; c < unknowns; ++c) {
                rows[r][c] -= factor * rows[top][c];
            }
        }
        pivots.push_back(column);
    }
    if (pivots.size() + 1 != unknowns) {
        return std::nullopt;
    }
    std::size_t free = 0;
    while (free < pivots.size() && pivots[free] == free) {
        ++free;
    }
    Row solution(unknowns, 0);
    solution[free] = 1;
    for (std::size_t r = 0; r < pivots.size(); ++r) {
        solution[pivots[r]] = -rows[r][free];
    }
    return solution;
}

std::string PointName(std::size_t index, const ExactPoint& point) {
    return "P" + std::to_string(index + 1) + ExactPointText(point);
}

// "P1(0 ; 5):  4a + 2b + c = 5": the substitution of a point, in integers.
std::string SubstitutionLine(std::size_t index, const ExactPoint& point, const Row& row,
                             const std::vector<std::string>& unknowns) {
    const Row integers = IntegerMultiple(row);
    return PointName(index, point) + ":  " +
           LinearText({integers.begin(), integers.end() - 1}, unknowns) + " = " +
           RationalText(integers.back());
}

template <std::size_t N>
std::optional<std::string> CoincidentPoints(const std::array<ExactPoint, N>& p) {
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (p[i] == p[j]) {
                return "i punti P" + std::to_string(i + 1) + " e P" + std::to_string(j + 1) +
                       " coincidono";
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> FourOnALine(const std::array<ExactPoint, 5>& p) {
    for (std::size_t left = 0; left < 5; ++left) {
        std::vector<std::size_t> four;
        for (std::size_t i = 0; i < 5; ++i) {
            if (i != left) {
                four.push_back(i);
            }
        }
        const ExactPoint &a = p[four[0]], &b = p[four[1]];
        if (AreCollinear(a, b, p[four[2]]) && AreCollinear(a, b, p[four[3]])) {
            std::string names;
            for (std::size_t i : four) {
                names += (names.empty() ? "P" : ", P") + std::to_string(i + 1);
            }
            return "quattro punti sono allineati (" + names +
                   "): per essi passano infinite coniche";
        }
    }
    return std::nullopt;
}

} // namespace

ConditionOutcome ConicThroughFivePoints(const std::array<ExactPoint, 5>& points) {
    if (auto reason = CoincidentPoints(points)) {
        return Refusal{*reason};
    }
    if (auto reason = FourOnALine(points)) {
        return Refusal{*reason};
    }
    std::vector<std::string> working{"ax² + bxy + cy² + dx + ey + f = 0 per i cinque punti:"};
    std::vector<Row> rows;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Rational &x = points[i].X, &y = points[i].Y;
        rows.push_back({x * x, x * y, y * y, x, y, 1});
        const Row integers = IntegerMultiple(rows.back());
        working.push_back(PointName(i, points[i]) + ":  " +
                          LinearText(integers, {"a", "b", "c", "d", "e", "f"}) + " = 0");
    }
    working.push_back("Il sistema ha rango 5: una sola conica, a meno di un fattore:");
    const Row solution = *OnlySolution(rows);
    const ExactTerms terms = IntegerTerms(
        {solution[0], solution[1], solution[2], solution[3], solution[4], solution[5]});
    std::string values;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        values += std::string(i ? ", " : "") + "abcdef"[i] + " = " + RationalText(terms[i]);
    }
    working.push_back(values);
    return Found(terms, working);
}

ConditionOutcome CircleThroughThreePoints(const std::array<ExactPoint, 3>& points) {
    if (auto reason = CoincidentPoints(points)) {
        return Refusal{*reason};
    }
    if (AreCollinear(points[0], points[1], points[2])) {
        return Refusal{"i tre punti sono allineati: nessuna circonferenza passa per essi"};
    }
    std::vector<std::string> working{"x² + y² + ax + by + c = 0 per i tre punti:"};
    std::vector<Row> rows;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Rational &x = points[i].X, &y = points[i].Y;
        rows.push_back({x * x + y * y, x, y, 1});
        working.push_back(
            SubstitutionLine(i, points[i], {x, y, 1, -(x * x + y * y)}, {"a", "b", "c"}));
    }
    const Row s = *OnlySolution(rows);
    const Rational a = s[1] / s[0], b = s[2] / s[0], c = s[3] / s[0];
    working.push_back("a = " + RationalText(a) + ", b = " + RationalText(b) +
                      ", c = " + RationalText(c));
    working.push_back("Centro " + ExactPointText({-a / 2, -b / 2}) +
                      ", raggio² = a²/4 + b²/4 - c = " + RationalText(a * a / 4 + b * b / 4 - c));
    return Found({1, 0, 1, a, b, c}, working);
}

ConditionOutcome ParabolaThroughThreePoints(const std::array<ExactPoint, 3>& points,
                                            ParabolaAxis axis) {
    const bool vertical = axis == ParabolaAxis::Vertical;
    // Across the axis (u) and along it (v): x and y for a vertical axis.
    auto across = [&](const ExactPoint& p) { return vertical ? p.X : p.Y; };
    auto along = [&](const ExactPoint& p) { return vertical ? p.Y : p.X; };
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = i + 1; j < 3; ++j) {
            if (across(points[i]) == across(points[j])) {
                return Refusal{"i punti P" + std::to_string(i + 1) + " e P" +
                               std::to_string(j + 1) +
                               (vertical ? " hanno la stessa ascissa: nessuna parabola con asse "
                                           "verticale passa per essi"
                                         : " hanno la stessa ordinata: nessuna parabola con asse "
                                           "orizzontale passa per essi")};
            }
        }
    }
    if (AreCollinear(points[0], points[1], points[2])) {
        return Refusal{"i tre punti sono allineati: per essi passa una retta, non una parabola"};
    }
    const std::string u = vertical ? "x" : "y", v = vertical ? "y" : "x";
    std::vector<std::string> working{v + " = a" + u + "² + b" + u + " + c per i tre punti:"};
    std::vector<Row> rows;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Rational p = across(points[i]), q = along(points[i]);
        rows.push_back({p * p, p, 1, q});
        working.push_back(SubstitutionLine(i, points[i], {p * p, p, 1, q}, {"a", "b", "c"}));
    }
    const Row s = *OnlySolution(rows);
    const Rational a = -s[0] / s[3], b = -s[1] / s[3], c = -s[2] / s[3];
    working.push_back("a = " + RationalText(a) + ", b = " + RationalText(b) +
                      ", c = " + RationalText(c) + ":  " + v + " = " +
                      LinearText({a, b, c}, {u + "²", u, ""}));
    return Found(vertical ? ExactTerms{a, 0, 0, b, -1, c} : ExactTerms{0, 0, a, -1, b, c}, working);
}
