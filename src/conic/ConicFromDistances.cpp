#include "conic/ConicFromDistances.h"

namespace {

// "√13", "3", or "√(…)" where the radicand's square factors cannot be taken out.
std::string RootText(const Rational& value) {
    const auto root = SquareRootOf(value);
    return root ? SurdText(*root) : "√(" + RationalText(value) + ")";
}

std::string FactorText(const Rational& factor) {
    if (factor == 1) {
        return "";
    }
    const std::string number = RationalText(factor);
    return (boost::multiprecision::denominator(factor) == 1 ? number : "(" + number + ")") + "·";
}

ExactTerms WithConstantAdded(ExactTerms terms, const Rational& constant) {
    terms[5] += constant;
    return terms;
}

const char* KindOfEccentricity(const Rational& e) {
    return e == 1 ? "una parabola" : e < 1 ? "un'ellisse" : "un'iperbole";
}

// a² from the datum, with the line that finds it, or why the datum gives no such conic.
struct SquaredSemiAxis {
    Rational Value;
    std::string Working;
};

std::variant<SquaredSemiAxis, Refusal> FromSemiAxis(const SemiAxisDatum& datum) {
    if (datum.A <= 0) {
        return Refusal{"il semiasse deve essere positivo"};
    }
    return SquaredSemiAxis{datum.A * datum.A, "a = " + RationalText(datum.A) +
                                                  ":  a² = " + RationalText(datum.A * datum.A)};
}

std::variant<SquaredSemiAxis, Refusal>
FromEccentricity(CentralKind kind, const EccentricityDatum& datum, const Rational& c2) {
    const Rational& e = datum.E;
    if (e <= 0) {
        return Refusal{"l'eccentricità deve essere positiva"};
    }
    if (kind == CentralKind::Ellipse && e >= 1) {
        return Refusal{"e = " + RationalText(e) + ": l'eccentricità di un'ellisse è minore di 1"};
    }
    if (kind == CentralKind::Hyperbola && e <= 1) {
        return Refusal{"e = " + RationalText(e) +
                       ": l'eccentricità di un'iperbole è maggiore di 1"};
    }
    const Rational a2 = c2 / (e * e);
    return SquaredSemiAxis{a2,
                           "e = c/a = " + RationalText(e) + ":  a² = c²/e² = " + RationalText(a2)};
}

// The conics with these foci through P have a² among the roots of
// A² - (c² + CP²)·A + c²·X² = 0, X the abscissa of P along the foci: the ellipse's root
// above c², the hyperbola's below.
std::variant<SquaredSemiAxis, Refusal> FromPoint(CentralKind kind, const ExactPoint& p,
                                                 const ExactPoint& f1, const ExactPoint& f2,
                                                 const Rational& c2) {
    const bool ellipse = kind == CentralKind::Ellipse;
    const Rational d1 = SquaredDistance(p, f1), d2 = SquaredDistance(p, f2);
    const Rational towardsFoci = (p.X - f1.X) * (p.X - f2.X) + (p.Y - f1.Y) * (p.Y - f2.Y);
    if (AreCollinear(f1, f2, p) && ellipse && towardsFoci <= 0) {
        return Refusal{"il punto è sul segmento dei fuochi: PF1 + PF2 = F1F2, l'ellisse degenera"};
    }
    if (AreCollinear(f1, f2, p) && !ellipse && towardsFoci >= 0) {
        return Refusal{"il punto è sulla retta dei fuochi ma non fra di essi: |PF1 - PF2| = "
                       "F1F2, l'iperbole degenera"};
    }
    if (!ellipse && d1 == d2) {
        return Refusal{"il punto è equidistante dai fuochi: |PF1 - PF2| = 0, l'iperbole degenera"};
    }
    const ExactPoint centre{(f1.X + f2.X) / 2, (f1.Y + f2.Y) / 2};
    const Rational along = (p.X - centre.X) * (f2.X - f1.X) + (p.Y - centre.Y) * (f2.Y - f1.Y);
    const Rational x2 = along * along / (4 * c2);
    const Rational sum = c2 + SquaredDistance(p, centre);
    const Rational discriminant = sum * sum - 4 * c2 * x2;
    const auto root = SquareRootOf(discriminant);
    if (!root || !root->IsRational()) {
        const std::string value =
            root ? SurdText(Scaled(*Sum(RationalSurd(sum), ellipse ? *root : Negated(*root)),
                                   Rational(1, 2)))
                 : "(" + RationalText(sum) + (ellipse ? " + " : " - ") + "√(" +
                       RationalText(discriminant) + "))/2";
        return Refusal{"con questo punto a² = " + value +
                       " non è razionale: nessuna equazione a coefficienti interi"};
    }
    const Rational a2 = (sum + (ellipse ? root->P : -root->P)) / 2;
    const std::string twiceA = RootText(4 * a2);
    const std::string pf1 = RootText(d1), pf2 = RootText(d2);
    return SquaredSemiAxis{a2, "P" + ExactPointText(p) + ":  " +
                                   (ellipse ? "PF1 + PF2 = " + pf1 + " + " + pf2
                                            : "|PF1 - PF2| = |" + pf1 + " - " + pf2 + "|") +
                                   " = 2a = " + twiceA + ",  a² = " + RationalText(a2)};
}

} // namespace

ConditionOutcome CircleFromCentreAndRadius(const ExactPoint& centre, const Rational& radius) {
    if (radius <= 0) {
        return Refusal{"il raggio deve essere positivo"};
    }
    const Rational r2 = radius * radius;
    return Found(WithConstantAdded(SquaredDistanceTerms(centre), -r2),
                 {"(x - x0)² + (y - y0)² = r²", ShiftedSquareText("x", centre.X) + " + " +
                                                    ShiftedSquareText("y", centre.Y) + " = " +
                                                    RationalText(r2)});
}

ConditionOutcome ConicFromFocusAndDirectrix(const ExactPoint& focus, const ExactLine& directrix,
                                            const Rational& eccentricity) {
    if (!IsLine(directrix)) {
        return Refusal{"la direttrice non è una retta: a e b sono entrambi 0"};
    }
    if (eccentricity <= 0) {
        return Refusal{"l'eccentricità deve essere positiva"};
    }
    if (ValueAt(directrix, focus) == 0) {
        return Refusal{"il fuoco è sulla direttrice: la conica degenera"};
    }
    const ExactLine line = IntegerLine(directrix);
    const Rational norm = line.A * line.A + line.B * line.B;
    const Rational e2 = eccentricity * eccentricity;
    const std::string lineText = LinearText({line.A, line.B, line.C}, {"x", "y", ""});
    return Found(
        Combination(norm, SquaredDistanceTerms(focus), -e2, ProductOfLines(line, line)),
        {"Fuoco F" + ExactPointText(focus) + ", direttrice " + lineText +
             " = 0, e = " + RationalText(eccentricity) + ": " + KindOfEccentricity(eccentricity),
         "PF² = e²·d(P, direttrice)²:",
         ShiftedSquareText("x", focus.X) + " + " + ShiftedSquareText("y", focus.Y) + " = " +
             FactorText(e2) + "(" + lineText + ")²" + (norm == 1 ? "" : "/" + RationalText(norm))});
}

ConditionOutcome ParabolaFromVertexAndFocus(const ExactPoint& vertex, const ExactPoint& focus) {
    if (vertex == focus) {
        return Refusal{"il vertice e il fuoco coincidono"};
    }
    const ExactPoint mirror{2 * vertex.X - focus.X, 2 * vertex.Y - focus.Y};
    const Rational a = focus.X - vertex.X, b = focus.Y - vertex.Y;
    const ExactLine directrix{a, b, -(a * mirror.X + b * mirror.Y)};
    FoundConic found = std::get<FoundConic>(ConicFromFocusAndDirectrix(focus, directrix, 1));
    found.Working.insert(found.Working.begin(),
                         {"V" + ExactPointText(vertex) + ", F" + ExactPointText(focus) +
                              ": la direttrice è perpendicolare a VF per D" +
                              ExactPointText(mirror) + ",",
                          "simmetrico di F rispetto a V: " + ExactLineText(directrix)});
    return found;
}

ConditionOutcome CentralConicFromFoci(CentralKind kind, const ExactPoint& first,
                                      const ExactPoint& second, const FociDatum& datum) {
    const bool ellipse = kind == CentralKind::Ellipse;
    if (first == second) {
        return Refusal{"i due fuochi coincidono"};
    }
    const Rational c2 = SquaredDistance(first, second) / 4;
    std::variant<SquaredSemiAxis, Refusal> semiAxis =
        std::holds_alternative<SemiAxisDatum>(datum) ? FromSemiAxis(std::get<SemiAxisDatum>(datum))
        : std::holds_alternative<EccentricityDatum>(datum)
            ? FromEccentricity(kind, std::get<EccentricityDatum>(datum), c2)
            : FromPoint(kind, std::get<ExactPoint>(datum), first, second, c2);
    if (const Refusal* refusal = std::get_if<Refusal>(&semiAxis)) {
        return *refusal;
    }
    const auto& [a2, datumLine] = std::get<SquaredSemiAxis>(semiAxis);
    if (ellipse && a2 <= c2) {
        return Refusal{"a = " + RootText(a2) + " non supera c = " + RootText(c2) +
                       ": in un'ellisse a > c"};
    }
    if (!ellipse && a2 >= c2) {
        return Refusal{"a = " + RootText(a2) + " non è minore di c = " + RootText(c2) +
                       ": in un'iperbole a < c"};
    }
    const Rational b2 = ellipse ? a2 - c2 : c2 - a2;
    // (PF1² - PF2²)² - 8a²(PF1² + PF2²) + 16a⁴ = 0 holds for PF1 + PF2 = 2a and for
    // |PF1 - PF2| = 2a alike.
    const ExactTerms s = SquaredDistanceTerms(first), t = SquaredDistanceTerms(second);
    const ExactTerms difference = Combination(1, s, -1, t);
    const ExactLine linear{difference[3], difference[4], difference[5]};
    const ExactTerms terms = WithConstantAdded(
        Combination(1, ProductOfLines(linear, linear), -8 * a2, Combination(1, s, 1, t)),
        16 * a2 * a2);
    const ExactPoint centre{(first.X + second.X) / 2, (first.Y + second.Y) / 2};
    return Found(terms,
                 {"Fuochi F1" + ExactPointText(first) + ", F2" + ExactPointText(second) +
                      ": centro " + ExactPointText(centre) + ", c² = F1F2²/4 = " + RationalText(c2),
                  datumLine, (ellipse ? "b² = a² - c² = " : "b² = c² - a² = ") + RationalText(b2),
                  std::string(ellipse ? "PF1 + PF2 = 2a" : "|PF1 - PF2| = 2a") +
                      "; dal centro, con l'asse X sui fuochi: X²/" + RationalText(a2) +
                      (ellipse ? " + Y²/" : " - Y²/") + RationalText(b2) + " = 1"});
}
