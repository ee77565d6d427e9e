#include "textui/NumberEntry.h"

#include "support/ScreenLayout.h"
#include "support/TestPc.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr int FIELD_COLUMN = 26;
constexpr int FIELD_ROW = 11;

std::string Blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

// A field at column 26 of row 11, as the coefficient screen has it.
void MoveToField(TestPc& pc) {
    pc.Pc.Con.MoveCursor(FIELD_COLUMN, FIELD_ROW);
}

TEST(LastValidLine, NamesTheValueAnEmptyEntryKeeps) {
    EXPECT_EQ(LastValidLine(5), "Ultimo valore valido inserito: 5");
    EXPECT_EQ(LastValidLine(-1e13), "Ultimo valore valido inserito: -100000000000");
    EXPECT_EQ(LastValidLine(1.0 / 3), "Ultimo valore valido inserito: 0.33333333333");
}

TEST(ReadReal, EmptyEntryStoresTheLastValueAndRewritesItInTheNumberFormat) {
    TestPc pc("<Enter>");
    MoveToField(pc);
    // A value other than the last valid one, so that the test sees out being overwritten.
    double out = 7;
    ReadReal(pc.P, out, 1.50);
    EXPECT_EQ(out, 1.5);
    EXPECT_EQ(pc.Row(FIELD_ROW), Blanks(FIELD_COLUMN - 1) + "1.5");
    EXPECT_EQ(pc.Row(25), "");
    EXPECT_EQ(pc.Pc.Con.CursorColumn(), 1);
    EXPECT_EQ(pc.Pc.Con.CursorRow(), 25);
}

TEST(ReadReal, ShowsTheLastValidValueOnRow25WhileReading) {
    TestPc pc("");
    MoveToField(pc);
    pc.Pc.Con.Write("old text");
    MoveToField(pc);
    double x = 5;
    // The empty script stops at the first key, after the field was cleared and the reminder
    // written. EditReal has one argument for both the last value and the result.
    EXPECT_THROW(EditReal(pc.P, x), ScriptExhausted);
    EXPECT_EQ(pc.Row(FIELD_ROW), "");
    EXPECT_EQ(pc.Row(25), Blanks(24) + "Ultimo valore valido inserito: 5");
    EXPECT_EQ(pc.Pc.Con.CursorColumn(), FIELD_COLUMN);
    EXPECT_EQ(pc.Pc.Con.CursorRow(), FIELD_ROW);
}

TEST(ReadReal, InvalidTextIsErasedAndAskedForAgain) {
    // The third text has 71 characters: 55 fit from column 26 to column 80, and 16 go to the next
    // row.
    for (const std::string& typed : {std::string("1,5"), std::string("3 "),
                                     std::string(70, '9') + "x", std::string(470, 'a')}) {
        TestPc pc(typed + "<Enter>");
        MoveToField(pc);
        double x = 5;
        // The exception shows that the entry was refused and another one begun; an accepted text
        // would have returned.
        EXPECT_THROW(EditReal(pc.P, x), ScriptExhausted) << typed;
        EXPECT_EQ(x, 5);
        // A long text wrapped onto row 12; it goes too, and a line longer than 80
        // characters is never echoed on towards row 25.
        EXPECT_EQ(ScreenRows(pc), ScreenOf({{25, 25, "Ultimo valore valido inserito: 5"}}))
            << typed;
        EXPECT_EQ(pc.Pc.Con.CursorColumn(), FIELD_COLUMN);
        EXPECT_EQ(pc.Pc.Con.CursorRow(), FIELD_ROW);
    }
}

struct EntryCase {
    const char* Keys;
    double Value;
    const char* Field;
};

TEST(ReadReal, StoresTheValueAndLeavesTheTextAsTyped) {
    const EntryCase cases[] = {
        {"+.25<Enter>", 0.25, "+.25"},
        {"1,5<Enter>2e1<Enter>", 20, "2e1"},
        {"abc<Bksp><Bksp><Bksp>-3.5<Enter>", -3.5, "-3.5"},
        {"0.00000000001<Enter>", 0, "0.00000000001"},
        {"-1e-12<Enter>", 0, "-1e-12"},
        {"1e-10<Enter>", 1e-10, "1e-10"},
    };
    // Between 1e-11, stored as 0, and 1e-10, stored as it is, lies the limit below which a value
    // becomes zero. The field keeps the typed text even then.
    for (const EntryCase& c : cases) {
        TestPc pc(c.Keys);
        MoveToField(pc);
        double x = 5;
        EditReal(pc.P, x);
        EXPECT_EQ(x, c.Value) << c.Keys;
        // -0.0 equals 0, so the comparison above would let it pass; "-1e-12" must give a zero
        // without a sign.
        EXPECT_FALSE(x == 0 && std::signbit(x)) << c.Keys;
        EXPECT_EQ(pc.Row(FIELD_ROW), Blanks(FIELD_COLUMN - 1) + c.Field) << c.Keys;
        EXPECT_EQ(pc.Row(25), "") << c.Keys;
    }
}

} // namespace

namespace {

TEST(ReadRational, KeepsTheExactValueOfTheTextTyped) {
    const struct {
        const char* Keys;
        bool FullEdition;
        const char* Exact;
    } cases[] = {
        {"0.1<Enter>", false, "1/10"},
        {"-2,5<Enter>", true, "-5/2"},
        // Below the tolerance of the coefficients, still itself.
        {"1e-12<Enter>", false, "1/1000000000000"},
        // The demo's syntax has no comma: the text is erased and the field read again.
        {"2,5<Enter>3<Enter>", false, "3"},
        {"<Enter>", true, "3/4"},
    };
    for (const auto& c : cases) {
        TestPc pc(c.Keys);
        pc.P.FullEdition = c.FullEdition;
        MoveToField(pc);
        Rational out = 0;
        ReadRational(pc.P, out, Rational(3, 4));
        EXPECT_EQ(RationalText(out), c.Exact) << c.Keys;
        EXPECT_EQ(pc.Row(25), "") << c.Keys;
    }
    TestPc pc("<Enter>");
    MoveToField(pc);
    Rational out = 0;
    ReadRational(pc.P, out, Rational(3, 4));
    EXPECT_EQ(pc.Row(FIELD_ROW), Blanks(FIELD_COLUMN - 1) + "0.75");
}

} // namespace
