#include "analysis/ElementsScreen.h"

#include "AnalysisTestSupport.h"
#include "analysis/Classification.h"
#include "conic/ElementTexts.h"
#include "support/TestPc.h"
#include "textui/TextScreen.h"

#include <gtest/gtest.h>

namespace {

// The titles start in different columns on the two screens, so leading blanks are dropped before
// comparing; an entirely blank row gives an empty string.
std::string Trimmed(const std::string& row) {
    const std::size_t first = row.find_first_not_of(' ');
    return first == std::string::npos ? "" : row.substr(first);
}

// Equation only labels a failure; the code under test gets Matrix.
struct TitledCase {
    const char* Equation;
    ConicMatrix Matrix;
};

// The kind on the elements screen is the title of the report the analysis showed.
TEST(ElementsScreen, NamesTheKindAsTheReportDid) {
    const TitledCase cases[] = {
        {"x^2 + 4y^2 - 4", Conic(1, 0, 4, 0, 0, -4)},
        {"x^2 + y^2 - 4", Conic(1, 0, 1, 0, 0, -4)},
        {"x^2 + y^2", Conic(1, 0, 1, 0, 0, 0)},
        {"x^2 + 1.0000001 y^2 - 1", Conic(1, 0, 1.0000001, 0, 0, -1)},
        {"y^2 - 4x", Conic(0, 0, 1, -4, 0, 0)},
        {"x^2 - 1", Conic(1, 0, 0, 0, 0, -1)},
        {"x^2", Conic(1, 0, 0, 0, 0, 0)},
        {"x^2 - y^2", Conic(1, 0, -1, 0, 0, 0)},
        {"x^2 + 2xy + 3x + 4y", Conic(1, 2, 0, 3, 4, 0)},
        {"x^2 + 2xy + 1.00000000005 y^2 + x", Conic(1, 2, 1.00000000005, 1, 0, 0)},
    };
    for (const TitledCase& c : cases) {
        TestPc report("x");
        report.P.FullEdition = true;
        report.P.Matrix = c.Matrix;
        AnalyseConic(report.P);

        // "e" leads from the report to the elements, and no key is left to close them: the
        // exception is the expected end.
        TestPc elements("e");
        elements.P.FullEdition = true;
        elements.P.Matrix = c.Matrix;
        EXPECT_THROW(AnalyseConic(elements.P), ScriptExhausted);
        EXPECT_EQ(elements.Row(1), std::string(31, ' ') + "ELEMENTI NOTEVOLI") << c.Equation;
        EXPECT_EQ(Trimmed(elements.Row(3)), Trimmed(report.Row(1))) << c.Equation;
    }
}

// Values far from 1 take the scientific form, with three exponent digits beyond 1e99:
// every text still ends within its row.
TEST(ElementsScreen, LongestNumbersStayOnTheirRows) {
    const TitledCase cases[] = {
        {"x^2 + 2y^2 - 1e300", Conic(1, 0, 2, 0, 0, -1e300)},
        {"5x^2 + 4xy + 5y^2 - 1e300", Conic(5, 4, 5, 0, 0, -1e300)},
        {"-3x^2 + 4xy + 5y^2 - 1e300", Conic(-3, 4, 5, 0, 0, -1e300)},
        {"x^2 + 2xy + y^2 + 1e-9 x + 1e100 y", Conic(1, 2, 1, 1e-9, 1e100, 0)},
        {"-x^2 + 1e-9 xy - y^2 + 1e150 x - 1e150 y", Conic(-1, 1e-9, -1, 1e150, -1e150, 0)},
        // The semi-axes leave the reals: "indefinito", not a crash.
        {"2e-5 x^2 + 1e-5 y^2 - 1e307", Conic(2e-5, 0, 1e-5, 0, 0, -1e307)},
    };
    for (const TitledCase& c : cases) {
        TestPc pc;
        pc.P.Matrix = c.Matrix;
        pc.P.Analysis = AnalyseMatrix(c.Matrix);
        EXPECT_THROW(ShowConicElements(pc.P), ScriptExhausted);
        const AnalysisResults& elements = pc.P.Analysis;
        const std::string kind = NamesOf(elements.Kind).Title;
        std::vector<Placed> texts{{32, 1, "ELEMENTI NOTEVOLI"},
                                  {CentreColumn(kind), 3, kind},
                                  {26, 24, "PER CONTINUARE, PREMI UN TASTO"}};
        const std::vector<ElementLine> lines = ElementLines(elements);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int row = 5 + static_cast<int>(i);
            texts.push_back({1, row, lines[i].Label});
            texts.push_back({35, row, lines[i].Value});
        }
        // Written whole, a value longer than its row would leave this layout.
        EXPECT_EQ(ScreenRows(pc), ScreenOf(texts)) << c.Equation;
        EXPECT_GT(lines.size(), 1u) << c.Equation;
    }
    TestPc overflow;
    overflow.P.Matrix = Conic(2e-5, 0, 1e-5, 0, 0, -1e307);
    overflow.P.Analysis = AnalyseMatrix(overflow.P.Matrix);
    EXPECT_THROW(ShowConicElements(overflow.P), ScriptExhausted);
    EXPECT_EQ(overflow.Row(6), "Semiasse maggiore a =             indefinito");
    EXPECT_EQ(overflow.Row(10), "Fuoco F1:                         (indefinito ; indefinito)");
}

} // namespace
