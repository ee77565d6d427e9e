#include "app/PencilScreens.h"

#include "conic/PencilTexts.h"
#include "platform/Cp437.h"
#include "state/Program.h"
#include "textui/KeyCodes.h"
#include "textui/NumberEntry.h"
#include "textui/TextScreen.h"
#include "textui/WrappedText.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view TITLE = "FASCIO DI CONICHE";
constexpr int TEXT_COLUMN = 3;
constexpr std::size_t TEXT_WIDTH = 76;
constexpr int FIELD_COLUMN = 40;
constexpr int LAST_PAGE_ROW = 17;
constexpr int MESSAGE_ROW = 23;
constexpr std::size_t MOST_MEMBERS_LISTED = 9;

constexpr std::array<std::string_view, 6> COEFFICIENT_LABELS = {
    "Coefficiente di x²:", "Coefficiente di xy:", "Coefficiente di y²:",
    "Coefficiente di x:",  "Coefficiente di y:",  "Termine noto:"};

// Rows from `row` on, wrapped, none past `lastRow`.
void WriteWrapped(Program& p, int& row, std::string_view utf8, int lastRow) {
    for (const std::string& text : WrappedRows(Cp437(utf8), TEXT_WIDTH, 4)) {
        if (row <= lastRow) {
            WriteAt(p, TEXT_COLUMN, row, text);
        }
        ++row;
    }
}

// A generator on a coefficient screen of its own, asked again while every coefficient is 0.
ExactTerms ReadGenerator(Program& p, std::string_view title) {
    ExactTerms terms{};
    for (;;) {
        p.Pc.Con.ClearScreen();
        WriteCentred(p, 2, title);
        WriteCentred(p, 4, Cp437("a·x² + b·xy + c·y² + d·x + e·y + f = 0"));
        SetCursorVisible(p, true);
        for (std::size_t i = 0; i < terms.size(); ++i) {
            const int row = 7 + 2 * static_cast<int>(i);
            WriteAt(p, 5, row, Cp437(COEFFICIENT_LABELS[i]));
            p.Pc.Con.MoveCursor(FIELD_COLUMN, row);
            ReadRational(p, terms[i], terms[i]);
        }
        SetCursorVisible(p, false);
        if (terms != ExactTerms{}) {
            return terms;
        }
        WriteCentred(p, MESSAGE_ROW, Cp437("Una conica ha almeno un coefficiente diverso da 0."));
        PauseMessage(p, 24);
    }
}

// The condition's data on a form of their own: a point (x, y) or a line a x + b y + c = 0.
PencilCondition ReadCondition(Program& p, PencilCondition::Kind kind) {
    const bool point = kind == PencilCondition::Kind::Through;
    PencilCondition condition{kind, {}};
    for (;;) {
        p.Pc.Con.ClearScreen();
        WriteCentred(p, 2, TITLE);
        WriteCentred(p, 4, point ? "Il punto P(x ; y)" : Cp437("La retta a·x + b·y + c = 0"));
        SetCursorVisible(p, true);
        const std::array<std::string_view, 3> names =
            point ? std::array<std::string_view, 3>{"x = ", "y = ", ""}
                  : std::array<std::string_view, 3>{"a = ", "b = ", "c = "};
        for (std::size_t i = 0; i < (point ? 2u : 3u); ++i) {
            WriteAt(p, FIELD_COLUMN - 4, 7 + static_cast<int>(i), names[i]);
            ReadRational(p, condition.Data[i], condition.Data[i]);
        }
        SetCursorVisible(p, false);
        if (point || condition.Data[0] != 0 || condition.Data[1] != 0) {
            return condition;
        }
        WriteCentred(p, MESSAGE_ROW, "Con a = 0 e b = 0 non si ha una retta.");
        PauseMessage(p, 24);
    }
}

// The pencil's page and its menu: the condition chosen, or none for Esc.
std::optional<PencilCondition::Kind> ChooseCondition(Program& p, const Pencil& pencil) {
    p.Pc.Con.ClearScreen();
    WriteCentred(p, 1, TITLE);
    int row = 3;
    for (const std::string& line : PencilPage(pencil)) {
        WriteWrapped(p, row, line, LAST_PAGE_ROW);
    }
    WriteAt(p, 5, 19, "1   passante per un punto");
    WriteAt(p, 5, 20, "2   tangente a una retta");
    WriteAt(p, 5, 21, "3   con un vertice / centro su una retta");
    WriteAt(p, 3, 23, "ESC   tornare alle condizioni");
    for (;;) {
        switch (ReadKeyCode(p)) {
        case 1:
            return PencilCondition::Kind::Through;
        case 2:
            return PencilCondition::Kind::TangentTo;
        case 3:
            return PencilCondition::Kind::CentreOn;
        case KEY_ESC:
            return std::nullopt;
        default:
            break;
        }
    }
}

// The members that meet the condition, numbered; the one chosen to study, if any.
std::optional<PencilMember> ChooseMember(Program& p, const Pencil& pencil,
                                         const PencilCondition& condition) {
    const PencilMembers members = MembersMeeting(pencil, condition);
    p.Pc.Con.ClearScreen();
    WriteCentred(p, 1, TITLE);
    int row = 3;
    WriteWrapped(p, row, PencilConditionTitle(condition), 4);
    row = 6;
    if (members.Every) {
        WriteWrapped(p, row, "tutte le coniche del fascio", LAST_PAGE_ROW);
    } else if (members.Members.empty()) {
        WriteWrapped(p, row, "nessuna", LAST_PAGE_ROW);
    }
    const std::size_t listed = std::min(members.Members.size(), MOST_MEMBERS_LISTED);
    for (std::size_t i = 0; i < listed; ++i) {
        const PencilMember& m = members.Members[i];
        WriteWrapped(p, row,
                     std::to_string(i + 1) + "   " + MemberKText(m) + ":  " +
                         MemberEquationText(pencil, m),
                     20);
    }
    WriteCentredNoNewLine(
        p, 24,
        listed > 0 ? "Premi il numero della conica da studiare, un altro tasto per il fascio"
                   : "Premi un tasto per tornare al fascio");
    const KeyCode key = ReadKeyCode(p);
    if (key >= 1 && key <= listed) {
        return members.Members[key - 1];
    }
    return std::nullopt;
}

} // namespace

bool StudyPencil(Program& p) {
    const Pencil pencil{ReadGenerator(p, "PRIMA CONICA"), ReadGenerator(p, "SECONDA CONICA")};
    while (const std::optional<PencilCondition::Kind> kind = ChooseCondition(p, pencil)) {
        const PencilCondition condition = ReadCondition(p, *kind);
        if (const std::optional<PencilMember> member = ChooseMember(p, pencil, condition)) {
            p.Exact = ExactMemberTerms(pencil, *member);
            p.Matrix = p.Exact ? MatrixOf(*p.Exact) : MatrixOf(MemberTerms(pencil, *member));
            return true;
        }
    }
    return false;
}
