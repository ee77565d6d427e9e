#include "analysis/Classification.h"

#include "analysis/ElementsScreen.h"
#include "analysis/Ellipses.h"
#include "analysis/EmptySet.h"
#include "analysis/Hyperbolas.h"
#include "analysis/Parabolas.h"
#include "state/Program.h"
#include "textui/NumberEntry.h"
#include "textui/TextScreen.h"

namespace {

// Products of three entries can leave the range of the reals; nothing can be said then.
void ReportUnclassifiable(Program& p) {
    WriteCentred(p, 10, "OVERFLOW !");
    WriteCentred(p, 12, "Per favore, riprova con altri dati!");
}

} // namespace

void AnalyseConic(Program& p) {
    p.Pc.Con.ClearScreen();
    p.Analysis = p.Exact ? AnalyseMatrix(*p.Exact) : AnalyseMatrix(p.Matrix);
    const AnalysisResults& results = p.Analysis;
    const ConicKind kind = results.Kind;
    if (kind == ConicKind::Unclassifiable) {
        ReportUnclassifiable(p);
    } else if (results.DetA33 == 0) {
        ReportParabolic(p, kind);
    } else if (results.DetA33 > 0) {
        ReportElliptic(p, kind);
    } else {
        ReportHyperbolic(p, kind);
    }
    if (p.FullEdition) {
        WriteAt(p, 1, 25,
                "Premi \"M\" per la matrice, \"E\" per gli elementi notevoli, un altro tasto: "
                "avanti");
    } else {
        WriteAt(p, 9, 25, "Premi \"M\" per vedere la matrice, un altro tasto per continuare");
    }
    const std::uint8_t key = p.Pc.Kbd.ReadChar();
    if (key == 'M' || key == 'm') {
        ShowConicMatrix(p);
    } else if (p.FullEdition && (key == 'E' || key == 'e')) {
        ShowConicElements(p);
    }
}

void ReportParabolic(Program& p, ConicKind kind) {
    if (kind == ConicKind::FirstDegreeLine || kind == ConicKind::NoSolution ||
        kind == ConicKind::WholePlane) {
        ReportFirstDegree(p);
    } else if (kind == ConicKind::Parabola) {
        ReportParabola(p);
    } else {
        // Takes the double line, the parallel lines and also the empty set, which at DetA33 = 0
        // comes from a parabola that has split.
        ReportDegenerateParabola(p);
    }
}

void ReportElliptic(Program& p, ConicKind kind) {
    if (kind == ConicKind::EmptySet) {
        ReportEmptySet(p);
    } else if (kind == ConicKind::Point) {
        ReportPoint(p);
    } else if (kind == ConicKind::Circle) {
        ReportCircle(p);
    } else {
        ReportEllipse(p);
    }
}

void ReportHyperbolic(Program& p, ConicKind kind) {
    if (kind == ConicKind::IntersectingLines) {
        ReportDegenerateHyperbola(p);
    } else {
        ReportHyperbola(p);
    }
}

void ShowConicMatrix(Program& p) {
    const ConicMatrix& m = p.Matrix;
    p.Pc.Con.ClearScreen();
    WriteAt(p, 30, 1, "MATRICE DELLA CONICA");
    const double rows[3][3] = {{m.a11, m.a12, m.a13}, {m.a21, m.a22, m.a23}, {m.a31, m.a32, m.a33}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The entries start at columns 22, 37 and 52 of rows 6, 9 and 12.
            p.Pc.Con.MoveCursor(22 + 15 * column, 6 + 3 * row);
            WriteReal(p, rows[row][column]);
        }
    }
    WriteAt(p, 7, 16, "determinante = ");
    // Already zeroed below the tolerance, so a 0 here may stand for a tiny determinant.
    WriteReal(p, p.Analysis.MatrixDet);
    WriteAt(p, 50, 16, "det A    = ");
    WriteReal(p, p.Analysis.DetA33);
    // The subscript of A: "det A" fills columns 50 to 54 of the row above.
    WriteAt(p, 55, 17, "3,3");
    PauseMessage(p, 23);
}
