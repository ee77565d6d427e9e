#include "conic/ConditionArguments.h"

#include "conic/ArgumentWords.h"
#include "conic/ConicFromAsymptotes.h"
#include "conic/ConicFromDistances.h"
#include "conic/ConicFromPoints.h"

#include <array>
#include <set>
#include <vector>

namespace {

constexpr std::array<std::string_view, 13> CONDITION_OPTIONS = {
    "--from",      "--points",     "--centre",     "--radius",       "--axis",
    "--vertex",    "--focus",      "--directrix",  "--eccentricity", "--foci",
    "--semi-axis", "--asymptotes", "--homographic"};

// What is wrong with the options, thrown from deep in the reading of a value.
struct BadOptions {
    std::string Line;
};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The options of one kind: each read once, and none left over that the kind does not take.
class ConditionData {
public:
    ConditionData(const std::map<std::string, std::string, std::less<>>& options,
                  std::string_view kind)
        : Options(options), Kind(kind) {}

    bool Has(std::string_view name) const { return Options.contains(name); }

    // Groups separated by ";", each of `size` numbers separated by blanks.
    std::vector<std::vector<Rational>> Groups(std::string_view name, std::size_t count,
                                              std::size_t size, const char* shape) {
        const std::string_view value = Value(name);
        const std::vector<std::string_view> parts = SplitAt(value, ';');
        const std::string wanted = std::string(name) + " wants " + shape + ", not " + Quoted(value);
        if (parts.size() != count) {
            throw BadOptions{wanted};
        }
        std::vector<std::vector<Rational>> groups;
        for (std::string_view part : parts) {
            std::vector<Rational> numbers;
            for (std::string_view word : WordsOf(part)) {
                if (word.empty()) {
                    continue;
                }
                const std::optional<Rational> number =
                    ParseRational(word, DecimalMark::PointOrComma);
                if (!number) {
                    throw BadOptions{std::string(name) + ": " + Quoted(word) + " is not a number"};
                }
                numbers.push_back(*number);
            }
            if (numbers.size() != size) {
                throw BadOptions{wanted};
            }
            groups.push_back(numbers);
        }
        return groups;
    }

    template <std::size_t N>
    std::array<ExactPoint, N> Points(std::string_view name, const char* shape) {
        const auto groups = Groups(name, N, 2, shape);
        std::array<ExactPoint, N> points;
        for (std::size_t i = 0; i < N; ++i) {
            points[i] = {groups[i][0], groups[i][1]};
        }
        return points;
    }

    ExactPoint Point(std::string_view name) { return Points<1>(name, "'X Y'")[0]; }

    ExactLine Line(std::string_view name, std::size_t index, std::size_t count, const char* shape) {
        const auto groups = Groups(name, count, 3, shape);
        return {groups[index][0], groups[index][1], groups[index][2]};
    }

    Rational Number(std::string_view name) { return Groups(name, 1, 1, "one number")[0][0]; }

    std::string Word(std::string_view name) { return std::string(Value(name)); }

    // Each option given and not read.
    void CheckAllRead() const {
        for (const auto& [name, value] : Options) {
            if (name != "--from" && !Read.contains(name)) {
                throw BadOptions{name + " does not go with --from=" + std::string(Kind) +
                                 " (see --help)"};
            }
        }
    }

private:
    std::string_view Value(std::string_view name) {
        const auto found = Options.find(name);
        if (found == Options.end()) {
            throw BadOptions{"--from=" + std::string(Kind) + " wants " + std::string(name) +
                             " (see --help)"};
        }
        Read.insert(found->first);
        return found->second;
    }

    const std::map<std::string, std::string, std::less<>>& Options;
    std::string_view Kind;
    std::set<std::string, std::less<>> Read;
};

// "(0 ; 5), (1 ; 4) e (2 ; 5)".
template <std::size_t N> std::string PointsText(const std::array<ExactPoint, N>& points) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        text += (i == 0 ? "" : i + 1 == N ? " e " : ", ") + ExactPointText(points[i]);
    }
    return text;
}

ConditionOutcome CircleFrom(ConditionData& data, std::string& statement) {
    if (data.Has("--points")) {
        const auto points = data.Points<3>("--points", "'X Y; X Y; X Y'");
        statement = "della circonferenza passante per " + PointsText(points);
        return CircleThroughThreePoints(points);
    }
    const ExactPoint centre = data.Point("--centre");
    const Rational radius = data.Number("--radius");
    statement = "della circonferenza di centro C" + ExactPointText(centre) + " e raggio " +
                RationalText(radius);
    return CircleFromCentreAndRadius(centre, radius);
}

ConditionOutcome ParabolaFrom(ConditionData& data, std::string& statement) {
    if (data.Has("--points")) {
        const auto points = data.Points<3>("--points", "'X Y; X Y; X Y'");
        const std::string axis = data.Word("--axis");
        if (axis != "vertical" && axis != "horizontal") {
            throw BadOptions{"--axis wants vertical or horizontal, not " + Quoted(axis)};
        }
        statement = std::string("della parabola con asse ") +
                    (axis == "vertical" ? "verticale" : "orizzontale") + " passante per " +
                    PointsText(points);
        return ParabolaThroughThreePoints(points, axis == "vertical" ? ParabolaAxis::Vertical
                                                                     : ParabolaAxis::Horizontal);
    }
    const ExactPoint vertex = data.Point("--vertex");
    const ExactPoint focus = data.Point("--focus");
    statement = "della parabola di vertice V" + ExactPointText(vertex) + " e fuoco F" +
                ExactPointText(focus);
    return ParabolaFromVertexAndFocus(vertex, focus);
}

ConditionOutcome FocusDirectrixFrom(ConditionData& data, std::string& statement) {
    const ExactPoint focus = data.Point("--focus");
    const ExactLine directrix = data.Line("--directrix", 0, 1, "'A B C'");
    const Rational e = data.Has("--eccentricity") ? data.Number("--eccentricity") : Rational(1);
    statement = "della conica di fuoco F" + ExactPointText(focus) + ", direttrice " +
                ExactLineText(directrix) + " ed eccentricità e = " + RationalText(e);
    return ConicFromFocusAndDirectrix(focus, directrix, e);
}

ConditionOutcome CentralFrom(ConditionData& data, CentralKind kind, std::string& statement) {
    const auto foci = data.Points<2>("--foci", "'X Y; X Y'");
    const bool ellipse = kind == CentralKind::Ellipse;
    statement = std::string(ellipse ? "dell'ellisse" : "dell'iperbole") + " di fuochi F1" +
                ExactPointText(foci[0]) + " e F2" + ExactPointText(foci[1]);
    const int dataGiven =
        data.Has("--semi-axis") + data.Has("--eccentricity") + data.Has("--points");
    if (dataGiven != 1) {
        throw BadOptions{"two foci want one of --semi-axis=A, --eccentricity=E, --points='X Y'"};
    }
    const FociDatum datum =
        data.Has("--semi-axis")      ? FociDatum{SemiAxisDatum{data.Number("--semi-axis")}}
        : data.Has("--eccentricity") ? FociDatum{EccentricityDatum{data.Number("--eccentricity")}}
                                     : FociDatum{data.Point("--points")};
    if (const SemiAxisDatum* a = std::get_if<SemiAxisDatum>(&datum)) {
        statement += std::string(ellipse ? " e semiasse maggiore" : " e semiasse trasverso") +
                     " a = " + RationalText(a->A);
    } else if (const EccentricityDatum* e = std::get_if<EccentricityDatum>(&datum)) {
        statement += " ed eccentricità e = " + RationalText(e->E);
    } else {
        statement += " passante per P" + ExactPointText(std::get<ExactPoint>(datum));
    }
    return CentralConicFromFoci(kind, foci[0], foci[1], datum);
}

ConditionOutcome AsymptotesFrom(ConditionData& data, std::string& statement) {
    const char* shape = "'A B C; A B C'";
    const ExactLine first = data.Line("--asymptotes", 0, 2, shape);
    const ExactLine second = data.Line("--asymptotes", 1, 2, shape);
    const ExactPoint point = data.Point("--points");
    statement = "dell'iperbole di asintoti " + ExactLineText(first) + " e " +
                ExactLineText(second) + " passante per P" + ExactPointText(point);
    return HyperbolaFromAsymptotes(first, second, point);
}

ConditionOutcome HomographicFrom(ConditionData& data, std::string& statement) {
    const auto numbers = data.Groups("--homographic", 1, 4, "'A B C D'")[0];
    statement = "della funzione omografica y = (" +
                LinearText({numbers[0], numbers[1]}, {"x", ""}) + ") / (" +
                LinearText({numbers[2], numbers[3]}, {"x", ""}) + ")";
    return HomographicFunction(numbers[0], numbers[1], numbers[2], numbers[3]);
}

ConditionOutcome OutcomeOf(std::string_view kind, ConditionData& data, std::string& statement) {
    if (kind == "points") {
        const auto points = data.Points<5>("--points", "five points 'X Y; …; X Y'");
        statement = "della conica passante per " + PointsText(points);
        return ConicThroughFivePoints(points);
    }
    if (kind == "circle") {
        return CircleFrom(data, statement);
    }
    if (kind == "parabola") {
        return ParabolaFrom(data, statement);
    }
    if (kind == "focus-directrix") {
        return FocusDirectrixFrom(data, statement);
    }
    if (kind == "ellipse" || kind == "hyperbola") {
        return CentralFrom(data, kind == "ellipse" ? CentralKind::Ellipse : CentralKind::Hyperbola,
                           statement);
    }
    if (kind == "asymptotes") {
        return AsymptotesFrom(data, statement);
    }
    if (kind == "homographic") {
        return HomographicFrom(data, statement);
    }
    throw BadOptions{"--from wants points, circle, parabola, focus-directrix, ellipse, "
                     "hyperbola, asymptotes or homographic, not " +
                     Quoted(kind)};
}

} // namespace

bool IsConditionOption(std::string_view name) {
    for (std::string_view option : CONDITION_OPTIONS) {
        if (name == option) {
            return true;
        }
    }
    return false;
}

std::variant<FoundCondition, std::string>
ConicFromConditionOptions(const std::map<std::string, std::string, std::less<>>& options) {
    const auto from = options.find("--from");
    if (from == options.end()) {
        return "the data options describe a conic to find: --from=KIND is missing";
    }
    try {
        ConditionData data(options, from->second);
        std::string statement;
        const ConditionOutcome outcome = OutcomeOf(from->second, data, statement);
        data.CheckAllRead();
        if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) {
            return refusal->Reason;
        }
        return FoundCondition{from->second, std::get<FoundConic>(outcome), statement};
    } catch (const BadOptions& bad) {
        return bad.Line;
    }
}

std::string ConditionUsage() {
    return "  --from=KIND        find the conic from its conditions instead of six coefficients;\n"
           "                     numbers separated by blanks, points and lines by \";\"\n"
           "      points            --points='X Y; X Y; X Y; X Y; X Y'\n"
           "      circle            --points='X Y; X Y; X Y', or --centre='X Y' --radius=R\n"
           "      parabola          --points='X Y; X Y; X Y' --axis=vertical|horizontal,\n"
           "                        or --vertex='X Y' --focus='X Y'\n"
           "      focus-directrix   --focus='X Y' --directrix='A B C' [--eccentricity=E]\n"
           "                        (the line A x + B y + C = 0; E = 1 when left out)\n"
           "      ellipse, hyperbola  --foci='X Y; X Y' and one of --semi-axis=A,\n"
           "                        --eccentricity=E, --points='X Y'\n"
           "      asymptotes        --asymptotes='A B C; A B C' --points='X Y'\n"
           "      homographic       --homographic='A B C D': y = (A x + B)/(C x + D)\n";
}
