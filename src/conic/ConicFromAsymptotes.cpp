#include "conic/ConicFromAsymptotes.h"

namespace {

std::string Bracketed(const std::string& text) {
    return "(" + text + ")";
}

// A product's factor: negative numbers in brackets.
std::string FactorText(const Rational& value) {
    return value < 0 ? Bracketed(RationalText(value)) : RationalText(value);
}

std::string LineTerms(const ExactLine& line) {
    return LinearText({line.A, line.B, line.C}, {"x", "y", ""});
}

} // namespace

ConditionOutcome HyperbolaFromAsymptotes(const ExactLine& first, const ExactLine& second,
                                         const ExactPoint& point) {
    if (!IsLine(first) || !IsLine(second)) {
        return Refusal{"un asintoto non è una retta: a e b sono entrambi 0"};
    }
    if (AreParallel(first, second)) {
        return Refusal{"gli asintoti sono paralleli: nessuna iperbole li ha entrambi"};
    }
    if (ValueAt(first, point) == 0 || ValueAt(second, point) == 0) {
        return Refusal{"il punto è su un asintoto: per esso passa solo la coppia di rette"};
    }
    const ExactLine l = IntegerLine(first), m = IntegerLine(second);
    const Rational u = ValueAt(l, point), v = ValueAt(m, point);
    const std::string product = Bracketed(LineTerms(l)) + Bracketed(LineTerms(m));
    ExactTerms terms = ProductOfLines(l, m);
    terms[5] -= u * v;
    return Found(terms,
                 {"Asintoti " + LineTerms(l) + " = 0 e " + LineTerms(m) + " = 0, non paralleli:",
                  product + " = k",
                  "per P" + ExactPointText(point) + ":  k = " + FactorText(u) + "·" +
                      FactorText(v) + " = " + RationalText(u * v),
                  product + " = " + RationalText(u * v)});
}

ConditionOutcome HomographicFunction(const Rational& a, const Rational& b, const Rational& c,
                                     const Rational& d) {
    if (c == 0 && d == 0) {
        return Refusal{"c = d = 0: il denominatore è nullo, la funzione non è definita"};
    }
    if (c == 0) {
        return Refusal{"c = 0: la funzione è la retta y = " +
                       LinearText({a / d, b / d}, {"x", ""})};
    }
    const Rational determinant = a * d - b * c;
    if (determinant == 0) {
        return Refusal{"ad - bc = 0: la funzione è la retta y = " + RationalText(a / c) +
                       " privata del punto di ascissa " + RationalText(-d / c)};
    }
    const std::string numerator = LinearText({a, b}, {"x", ""});
    const std::string denominator = LinearText({c, d}, {"x", ""});
    auto grouped = [](const std::string& text) {
        return text.find(' ') == std::string::npos ? text : Bracketed(text);
    };
    return Found({0, c, 0, -a, d, -b},
                 {"y = " + grouped(numerator) + "/" + grouped(denominator) +
                      ", con c = " + RationalText(c) + " e ad - bc = " + RationalText(determinant) +
                      " diversi da 0",
                  "y" + Bracketed(denominator) + " = " + numerator,
                  "asintoti x = " + RationalText(-d / c) + " e y = " + RationalText(a / c) +
                      ", centro " + ExactPointText({-d / c, a / c})});
}
