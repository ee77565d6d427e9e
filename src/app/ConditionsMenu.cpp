#include "app/ConditionsMenu.h"

#include "analysis/FoundConicPage.h"
#include "app/PencilScreens.h"
#include "conic/ConicFromAsymptotes.h"
#include "conic/ConicFromDistances.h"
#include "conic/ConicFromPoints.h"
#include "platform/Cp437.h"
#include "state/Program.h"
#include "textui/KeyCodes.h"
#include "textui/NumberEntry.h"
#include "textui/TextScreen.h"
#include "textui/WrappedText.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view TITLE = "DETERMINARE LA CONICA";
constexpr int MENU_COLUMN = 5;
constexpr int NAME_COLUMN = 5;
constexpr int FIELD_COLUMN = 40;
constexpr int FIRST_DATA_ROW = 6;
constexpr int REASON_ROW = 19;
constexpr int RETRY_ROW = 23;

// One datum as the form asks it: its name, then a row for each of its numbers.
struct Datum {
    std::string_view Name;
    std::vector<std::string_view> Fields;
};

const std::vector<std::string_view> POINT = {"x = ", "y = "};
const std::vector<std::string_view> LINE = {"a = ", "b = ", "c = "};

using Values = std::vector<Rational>;

struct Condition {
    std::string_view Text; // as the menu lists it
    std::vector<Datum> Data;
    ConditionOutcome (*Solve)(const Values&);
};

ExactPoint PointAt(const Values& v, std::size_t at) {
    return {v[at], v[at + 1]};
}

ExactLine LineAt(const Values& v, std::size_t at) {
    return {v[at], v[at + 1], v[at + 2]};
}

template <std::size_t N> std::array<ExactPoint, N> PointsOf(const Values& v) {
    std::array<ExactPoint, N> points;
    for (std::size_t i = 0; i < N; ++i) {
        points[i] = PointAt(v, 2 * i);
    }
    return points;
}

std::vector<Datum> NumberedPoints(std::size_t count) {
    static constexpr std::string_view names[] = {"Punto P1", "Punto P2", "Punto P3", "Punto P4",
                                                 "Punto P5"};
    std::vector<Datum> points;
    for (std::size_t i = 0; i < count; ++i) {
        points.push_back({names[i], POINT});
    }
    return points;
}

// An entry without a solver opens the menu of the two foci.
struct MenuEntry {
    KeyCode Key;
    Condition Entry;
};

constexpr std::string_view FOCI_HEADING = "ellisse o iperbole dati i fuochi e:";
constexpr KeyCode FOCI_KEY = 8;
// "F": letters come after the digits.
constexpr KeyCode PENCIL_KEY = 10 + ('F' - 'A');

// A menu key as the user presses it: its digit or its letter.
std::string KeyLabel(KeyCode key) {
    return std::string(1, static_cast<char>(key < 10 ? '0' + key : 'A' + (key - 10)));
}

std::vector<MenuEntry> MainConditions() {
    return {
        {1,
         {"per cinque punti", NumberedPoints(5),
          [](const Values& v) { return ConicThroughFivePoints(PointsOf<5>(v)); }}},
        {2,
         {"circonferenza per tre punti", NumberedPoints(3),
          [](const Values& v) { return CircleThroughThreePoints(PointsOf<3>(v)); }}},
        {3,
         {"circonferenza dati il centro e il raggio",
          {{"Centro C", POINT}, {"Raggio", {"r = "}}},
          [](const Values& v) { return CircleFromCentreAndRadius(PointAt(v, 0), v[2]); }}},
        {4,
         {"parabola per tre punti, con asse verticale", NumberedPoints(3),
          [](const Values& v) {
              return ParabolaThroughThreePoints(PointsOf<3>(v), ParabolaAxis::Vertical);
          }}},
        {5,
         {"parabola per tre punti, con asse orizzontale", NumberedPoints(3),
          [](const Values& v) {
              return ParabolaThroughThreePoints(PointsOf<3>(v), ParabolaAxis::Horizontal);
          }}},
        {6,
         {"parabola dati il vertice e il fuoco",
          {{"Vertice V", POINT}, {"Fuoco F", POINT}},
          [](const Values& v) {
              return ParabolaFromVertexAndFocus(PointAt(v, 0), PointAt(v, 2));
          }}},
        {7,
         {"dati un fuoco, la direttrice e l'eccentricità",
          {{"Fuoco F", POINT}, {"Direttrice a·x + b·y + c = 0", LINE}, {"Eccentricità", {"e = "}}},
          [](const Values& v) {
              return ConicFromFocusAndDirectrix(PointAt(v, 0), LineAt(v, 2), v[5]);
          }}},
        {FOCI_KEY, {"ellisse o iperbole dati i fuochi e a, e o un punto", {}, nullptr}},
        {9,
         {"iperbole dati gli asintoti e un punto",
          {{"Primo asintoto a·x + b·y + c = 0", LINE},
           {"Secondo asintoto a·x + b·y + c = 0", LINE},
           {"Punto P", POINT}},
          [](const Values& v) {
              return HyperbolaFromAsymptotes(LineAt(v, 0), LineAt(v, 3), PointAt(v, 6));
          }}},
        {0,
         {"funzione omografica y = (a·x + b) / (c·x + d)",
          {{"y = (a·x + b) / (c·x + d)", {"a = ", "b = ", "c = ", "d = "}}},
          [](const Values& v) { return HomographicFunction(v[0], v[1], v[2], v[3]); }}},
        {PENCIL_KEY, {"fascio di coniche generato da due coniche", {}, nullptr}},
    };
}

template <CentralKind Kind> ConditionOutcome FromFociAndSemiAxis(const Values& v) {
    return CentralConicFromFoci(Kind, PointAt(v, 0), PointAt(v, 2), SemiAxisDatum{v[4]});
}

template <CentralKind Kind> ConditionOutcome FromFociAndEccentricity(const Values& v) {
    return CentralConicFromFoci(Kind, PointAt(v, 0), PointAt(v, 2), EccentricityDatum{v[4]});
}

template <CentralKind Kind> ConditionOutcome FromFociAndPoint(const Values& v) {
    return CentralConicFromFoci(Kind, PointAt(v, 0), PointAt(v, 2), PointAt(v, 4));
}

std::vector<MenuEntry> FociConditions() {
    const Datum first{"Fuoco F1", POINT}, second{"Fuoco F2", POINT};
    constexpr CentralKind ellipse = CentralKind::Ellipse, hyperbola = CentralKind::Hyperbola;
    return {
        {1,
         {"ellisse dati i fuochi e il semiasse maggiore a",
          {first, second, {"Semiasse maggiore", {"a = "}}},
          FromFociAndSemiAxis<ellipse>}},
        {2,
         {"ellisse dati i fuochi e l'eccentricità",
          {first, second, {"Eccentricità", {"e = "}}},
          FromFociAndEccentricity<ellipse>}},
        {3,
         {"ellisse dati i fuochi e un suo punto",
          {first, second, {"Punto P", POINT}},
          FromFociAndPoint<ellipse>}},
        {4,
         {"iperbole dati i fuochi e il semiasse trasverso a",
          {first, second, {"Semiasse trasverso", {"a = "}}},
          FromFociAndSemiAxis<hyperbola>}},
        {5,
         {"iperbole dati i fuochi e l'eccentricità",
          {first, second, {"Eccentricità", {"e = "}}},
          FromFociAndEccentricity<hyperbola>}},
        {6,
         {"iperbole dati i fuochi e un suo punto",
          {first, second, {"Punto P", POINT}},
          FromFociAndPoint<hyperbola>}},
    };
}

// Under the title, the heading (if any), the entries one a row, and two rows below them the
// way back.
void DrawMenu(Program& p, std::string_view heading, const std::vector<MenuEntry>& entries,
              std::string_view back) {
    p.Pc.Con.ClearScreen();
    WriteCentred(p, 3, TITLE);
    int row = 6;
    if (!heading.empty()) {
        WriteCentred(p, 5, Cp437(heading));
        row = 7;
    }
    for (const MenuEntry& entry : entries) {
        WriteAt(p, MENU_COLUMN, row++, KeyLabel(entry.Key) + "   " + Cp437(entry.Entry.Text));
    }
    WriteAt(p, MENU_COLUMN - 2, row + 2, "ESC   " + Cp437(back));
}

// The entry of the key pressed, or none for ESC.
const MenuEntry* ReadEntry(Program& p, const std::vector<MenuEntry>& entries) {
    for (;;) {
        const KeyCode key = ReadKeyCode(p);
        if (key == KEY_ESC) {
            return nullptr;
        }
        for (const MenuEntry& entry : entries) {
            if (entry.Key == key) {
                return &entry;
            }
        }
    }
}

// The rows of the data, each read in place; an empty entry keeps the value of the last try.
void ReadData(Program& p, const Condition& condition, Values& values) {
    p.Pc.Con.ClearScreen();
    WriteCentred(p, 2, TITLE);
    WriteCentred(p, 4, Cp437(condition.Text));
    SetCursorVisible(p, true);
    int row = FIRST_DATA_ROW;
    std::size_t at = 0;
    for (const Datum& datum : condition.Data) {
        WriteAt(p, NAME_COLUMN, row, Cp437(datum.Name));
        for (std::string_view field : datum.Fields) {
            WriteAt(p, FIELD_COLUMN, row++, field);
            ReadRational(p, values[at], values[at]);
            ++at;
        }
    }
    SetCursorVisible(p, false);
}

std::size_t FieldCount(const Condition& condition) {
    std::size_t count = 0;
    for (const Datum& datum : condition.Data) {
        count += datum.Fields.size();
    }
    return count;
}

// The data asked until they determine a conic; none when the user gives up after a refusal.
std::optional<FoundConic> FindConic(Program& p, const Condition& condition) {
    Values values(FieldCount(condition), 0);
    for (;;) {
        ReadData(p, condition, values);
        const ConditionOutcome outcome = condition.Solve(values);
        if (const FoundConic* found = std::get_if<FoundConic>(&outcome)) {
            return *found;
        }
        int row = REASON_ROW;
        for (const std::string& text : WrappedRows(
                 Cp437("Dati non accettati: " + std::get<Refusal>(outcome).Reason), 76, 2)) {
            WriteAt(p, 3, row++, text);
        }
        WriteCentredNoNewLine(p, RETRY_ROW,
                              "ESC per tornare al menu, un altro tasto per correggere i dati");
        if (ReadKeyCode(p) == KEY_ESC) {
            return std::nullopt;
        }
    }
}

// The condition chosen (the pencil's entry as it is), or none for ESC; ESC in the foci's menu
// goes back to the first.
std::optional<MenuEntry> ChooseCondition(Program& p) {
    const std::vector<MenuEntry> main = MainConditions();
    const std::vector<MenuEntry> foci = FociConditions();
    for (;;) {
        DrawMenu(p, "", main, "tornare al menu delle opzioni");
        const MenuEntry* chosen = ReadEntry(p, main);
        if (!chosen || chosen->Key != FOCI_KEY) {
            return chosen ? std::optional<MenuEntry>(*chosen) : std::nullopt;
        }
        DrawMenu(p, FOCI_HEADING, foci, "tornare alle condizioni");
        if (const MenuEntry* withFoci = ReadEntry(p, foci)) {
            return *withFoci;
        }
    }
}

} // namespace

bool DetermineConic(Program& p) {
    for (;;) {
        const std::optional<MenuEntry> chosen = ChooseCondition(p);
        if (!chosen) {
            return false;
        }
        if (chosen->Key == PENCIL_KEY && !chosen->Entry.Solve) {
            if (StudyPencil(p)) {
                return true;
            }
            continue;
        }
        const Condition& condition = chosen->Entry;
        const std::optional<FoundConic> found = FindConic(p, condition);
        if (found && FoundConicPage(p, condition.Text, *found)) {
            p.Exact = found->Terms;
            p.Matrix = MatrixOf(found->Terms);
            return true;
        }
    }
}
