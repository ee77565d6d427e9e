#include "analysis/LineAndConicScreens.h"

#include "platform/Console.h"
#include "platform/Cp437.h"
#include "state/Program.h"
#include "textui/NumberEntry.h"
#include "textui/TextScreen.h"

#include <array>
#include <string_view>

namespace {

constexpr int LABEL_COLUMN = 5;
constexpr int FIRST_ENTRY_ROW = 4;
constexpr int LAST_TEXT_ROW = 23;
constexpr int PROMPT_ROW = 25;
constexpr std::string_view PROMPT = "D = disegno      Esc = menu delle opzioni      un altro "
                                    "tasto = RETTA E CONICA";

// The coefficients as typed, until the full edition keeps them exactly; then those.
ExactTerms ConicTerms(const Program& p) {
    return p.Exact ? *p.Exact : ExactTermsOf(p.Matrix);
}

void StartPage(Program& p, std::string_view title, std::string_view form) {
    p.Pc.Con.ClearScreen();
    WriteCentred(p, 1, title);
    WriteAt(p, LABEL_COLUMN, 2, Cp437(form));
}

// One number per row below the form, each from an empty field.
template <std::size_t N>
std::array<Rational, N> ReadRows(Program& p, const std::array<std::string_view, N>& labels) {
    SetCursorVisible(p, true);
    std::array<Rational, N> values;
    for (std::size_t i = 0; i < N; ++i) {
        WriteAt(p, LABEL_COLUMN, FIRST_ENTRY_ROW + static_cast<int>(i), labels[i]);
        double value = 0;
        ReadReal(p, value, 0);
        values[i] = ShownRational(value);
    }
    SetCursorVisible(p, false);
    return values;
}

// a·x + b·y + c = 0, asked again while a and b are both 0.
RationalLine ReadLine(Program& p, std::string_view title) {
    static constexpr std::array<std::string_view, 3> labels{
        "coefficiente di x : ", "coefficiente di y : ", "termine noto      : "};
    for (;;) {
        StartPage(p, title, "retta a·x + b·y + c = 0");
        const std::array<Rational, 3> abc = ReadRows(p, labels);
        if (abc[0] != 0 || abc[1] != 0) {
            return {abc[0], abc[1], abc[2]};
        }
        WriteCentred(p, FIRST_ENTRY_ROW + 4,
                     Cp437("a e b non possono essere entrambi nulli: non è una retta"));
        PauseMessage(p, FIRST_ENTRY_ROW + 6);
    }
}

// The working from `row` on, each line cut to the screen, then the prompt.
LineFigure ShowPage(Program& p, const LinePage& page, int row) {
    for (const std::string& line : page.Text) {
        if (row > LAST_TEXT_ROW) {
            break;
        }
        WriteAt(p, 1, row++, Cp437(line).substr(0, Console::COLUMNS));
    }
    WriteCentredNoNewLine(p, PROMPT_ROW, PROMPT);
    return page.Figure;
}

} // namespace

LineFigure LinePositionScreen(Program& p) {
    constexpr std::string_view title = "POSIZIONE DI UNA RETTA RISPETTO ALLA CONICA";
    const RationalLine line = ReadLine(p, title);
    return ShowPage(p, LinePositionPage(ConicTerms(p), line), FIRST_ENTRY_ROW + 4);
}

LineFigure TangentsFromPointScreen(Program& p) {
    static constexpr std::array<std::string_view, 2> labels{"x0 : ", "y0 : "};
    StartPage(p, "TANGENTI DA UN PUNTO", "punto P(x0 ; y0)");
    const std::array<Rational, 2> point = ReadRows(p, labels);
    return ShowPage(p, TangentsFromPointPage(ConicTerms(p), point[0], point[1]),
                    FIRST_ENTRY_ROW + 3);
}

LineFigure TangentsParallelScreen(Program& p) {
    const RationalLine direction = ReadLine(p, "TANGENTI PARALLELE A UNA RETTA");
    return ShowPage(p, TangentsParallelPage(ConicTerms(p), direction), FIRST_ENTRY_ROW + 4);
}
