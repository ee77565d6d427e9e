#include "conic/LineOutput.h"

#include "conic/ConicJson.h"
#include "conic/ConicTangents.h"
#include "conic/JsonText.h"
#include "conic/LineAndConicTexts.h"
#include "conic/LineIntersection.h"

#include <vector>

namespace {

std::string Page(const char* title, const LinePage& page) {
    std::string text = std::string("\n") + title + "\n";
    for (const std::string& line : page.Text) {
        text += line + "\n";
    }
    return text;
}

struct TitledPage {
    const char* Title;
    LinePage Page;
};

std::vector<TitledPage> PagesOf(const ExactTerms& conic, const LineRequests& requests) {
    std::vector<TitledPage> pages;
    if (requests.Line) {
        pages.push_back({"Posizione di una retta rispetto alla conica",
                         LinePositionPage(conic, *requests.Line)});
    }
    if (requests.TangentsFrom) {
        pages.push_back(
            {"Tangenti da un punto", TangentsFromPointPage(conic, (*requests.TangentsFrom)[0],
                                                           (*requests.TangentsFrom)[1])});
    }
    if (requests.TangentsParallel) {
        pages.push_back({"Tangenti parallele a una retta",
                         TangentsParallelPage(conic, *requests.TangentsParallel)});
    }
    return pages;
}

using JsonKeys = std::vector<std::pair<const char*, std::string>>;

std::string Array(const std::vector<std::string>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i ? ", " : "") + values[i];
    }
    return text + "]";
}

std::string Object(const JsonKeys& keys) {
    std::string text = "{";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        text += (i ? ", \"" : "\"") + std::string(keys[i].first) + "\": " + keys[i].second;
    }
    return text + "}";
}

std::string Optional(const std::optional<ExactReal>& value) {
    return value ? JsonNumber(value->Decimal) : "null";
}

std::string ExactOrNull(const std::optional<ExactReal>& value) {
    return value && value->Exact ? JsonString(ExactText(*value)) : "null";
}

std::string PointsOf(const std::vector<WorkingPoint>& points) {
    std::vector<std::string> values;
    for (const WorkingPoint& point : points) {
        values.push_back(JsonPoint(DecimalOf(point)));
    }
    return Array(values);
}

std::string ExactPointsOf(const std::vector<WorkingPoint>& points) {
    std::vector<std::string> values;
    for (const WorkingPoint& point : points) {
        values.push_back(point.X.Exact && point.Y.Exact ? JsonString(ExactPointText(point))
                                                        : "null");
    }
    return Array(values);
}

std::string LineKey(const ExactTerms& conic, const RationalLine& line) {
    const LineIntersection result = IntersectLine(conic, line);
    const char* variable = result.InY ? "y" : "x";
    const std::optional<ExactReal> discriminant =
        result.Discriminant ? std::optional<ExactReal>{ExactOf(*result.Discriminant)}
                            : std::nullopt;
    return Object({
        {"line", JsonLine(DecimalOf(ExactOf(line)))},
        {"resolvent", JsonString(PolynomialText(result.Resolvent, variable) + " = 0")},
        {"discriminant", Optional(discriminant)},
        {"position", std::string("\"") + PositionKey(result.Position) + "\""},
        {"points", PointsOf(result.Points)},
        {"chord", Optional(result.Chord)},
        {"segment_area", Optional(result.SegmentArea)},
        {"exact", Object({{"discriminant", ExactOrNull(discriminant)},
                          {"points", ExactPointsOf(result.Points)},
                          {"chord", ExactOrNull(result.Chord)},
                          {"segment_area", ExactOrNull(result.SegmentArea)}})},
    });
}

// The lines, the points of tangency and their exact texts.
JsonKeys TangentKeys(const std::vector<Tangent>& tangents) {
    std::vector<WorkingPoint> contacts;
    std::vector<std::string> lines, exactLines;
    for (const Tangent& tangent : tangents) {
        contacts.push_back(tangent.Contact);
        lines.push_back(JsonLine(DecimalOf(tangent.Line)));
        exactLines.push_back(JsonString(ExactLineText(tangent.Line)));
    }
    return {
        {"lines", Array(lines)},
        {"points", PointsOf(contacts)},
        {"exact", Object({{"lines", Array(exactLines)}, {"points", ExactPointsOf(contacts)}})},
    };
}

const char* PlaceKey(PointPlace place) {
    switch (place) {
    case PointPlace::On:
        return "\"on\"";
    case PointPlace::Outside:
        return "\"outside\"";
    case PointPlace::Inside:
        break;
    }
    return "\"inside\"";
}

std::string TangentsFromKey(const ExactTerms& conic, const std::array<Rational, 2>& point) {
    JsonKeys keys{{"point", JsonPoint({ToDouble(point[0]), ToDouble(point[1])})}};
    if (!HasTangents(conic)) {
        keys.push_back({"where", "null"});
        const auto none = TangentKeys({});
        keys.insert(keys.end(), none.begin(), none.end());
        return Object(keys);
    }
    const TangentsFromPoint result = TangentsThrough(conic, point[0], point[1]);
    keys.push_back({"where", PlaceKey(result.Place)});
    const auto tangents = TangentKeys(result.Tangents);
    keys.insert(keys.end(), tangents.begin(), tangents.end());
    return Object(keys);
}

std::string TangentsParallelKey(const ExactTerms& conic, const RationalLine& direction) {
    JsonKeys keys{
        {"direction", JsonLine(DecimalOf(ExactOf(RationalLine{direction.A, direction.B, 0})))}};
    const auto tangents =
        TangentKeys(HasTangents(conic) ? TangentsParallelTo(conic, direction).Tangents
                                       : std::vector<Tangent>{});
    keys.insert(keys.end(), tangents.begin(), tangents.end());
    return Object(keys);
}

} // namespace

std::string LineReportText(const ExactTerms& conic, const LineRequests& requests) {
    std::string text;
    for (const TitledPage& page : PagesOf(conic, requests)) {
        text += Page(page.Title, page.Page);
    }
    return text;
}

std::vector<LineFigure> LineFiguresOf(const ExactTerms& conic, const LineRequests& requests) {
    std::vector<LineFigure> figures;
    for (const TitledPage& page : PagesOf(conic, requests)) {
        figures.push_back(page.Page.Figure);
    }
    return figures;
}

std::string WithLineKeys(const std::string& json, const ExactTerms& conic,
                         const LineRequests& requests) {
    std::string keys;
    auto add = [&](const char* name, const std::string& value) {
        keys += std::string(",\n  \"") + name + "\": " + value;
    };
    if (requests.Line) {
        add("line", LineKey(conic, *requests.Line));
    }
    if (requests.TangentsFrom) {
        add("tangents_from", TangentsFromKey(conic, *requests.TangentsFrom));
    }
    if (requests.TangentsParallel) {
        add("tangents_parallel", TangentsParallelKey(conic, *requests.TangentsParallel));
    }
    // The object ends "\n}\n": the keys go after its last value.
    const std::size_t end = json.rfind("\n}");
    return json.substr(0, end) + keys + json.substr(end);
}
