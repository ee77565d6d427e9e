/*
 * Decides which conic a symmetric 3 x 3 matrix stands for and reports it on the text screen.
 * ComputeInvariants and ClassifyConic are pure functions of the matrix; AnalyseConic stores their
 * results in p.Analysis, chooses a family of reports by the sign of DetA33 and then reads one key.
 * The stored values must be in place before the reports and the matrix screen, which shows the
 * determinants from there without computing them again.
 */
#include "analysis/Classification.h"

#include "analysis/ElementsScreen.h"
#include "analysis/Ellipses.h"
#include "analysis/EmptySet.h"
#include "analysis/Hyperbolas.h"
#include "analysis/Parabolas.h"
#include "state/Program.h"
#include "textui/NumberEntry.h"
#include "textui/TextScreen.h"

#include <cmath>

namespace {

// NaN and the infinities pass through unchanged, so ClassifyConic can still see an overflow.
double ZeroedBelowTolerance(double v) {
    return std::fabs(v) < EPS_ZERO ? 0.0 : v;
}

// Products of three entries can leave the range of the reals; nothing can be said then.
void ReportUnclassifiable(Program& p) {
    // Neither flag may stay set from a conic analysed earlier.
    p.Analysis.HasAxes = false;
    p.Analysis.HasAsymptotes = false;
    WriteCentred(p, 10, "OVERFLOW !");
    WriteCentred(p, 12, "Per favore, riprova con altri dati!");
}

} // namespace

Invariants ComputeInvariants(const ConicMatrix& m) {
    // Evaluated in this order on purpose: the rounding decides what EPS_ZERO zeroes.
    const double detA33 = m.a11 * m.a22 - m.a12 * m.a21;
    const double matrixDet =
        (((((m.a11 * m.a22) * m.a33 + (m.a12 * m.a23) * m.a31) + (m.a13 * m.a21) * m.a32) -
          (m.a13 * m.a22) * m.a31) -
         (m.a11 * m.a23) * m.a32) -
        (m.a12 * m.a21) * m.a33;
    // The order is that of the fields in Invariants: DetA33 first.
    return {ZeroedBelowTolerance(detA33), ZeroedBelowTolerance(matrixDet)};
}

// Cramer's rule, with a12 also standing in for a21, so the matrix must be symmetric. For x^2 + y^2
// - 2x = 0, a13 is -1 and the centre comes out as (1, 0).
PlanePoint ComputeCentre(const ConicMatrix& m, double detA33) {
    return {(m.a12 * m.a23 - m.a13 * m.a22) / detA33, (m.a12 * m.a13 - m.a11 * m.a23) / detA33};
}

ConicKind ClassifyConic(const ConicMatrix& m, const Invariants& invariants) {
    const double detA33 = invariants.DetA33;
    const double matrixDet = invariants.MatrixDet;
    // This has to come first: NaN fails every comparison below and would end up among the
    // hyperbolic kinds.
    if (!std::isfinite(detA33) || !std::isfinite(matrixDet)) {
        return ConicKind::Unclassifiable;
    }
    if (detA33 == 0) {
        if (m.a11 == 0 && m.a22 == 0) {
            const LineCoeffs line = FirstDegreeLine(m);
            if (line.a != 0 || line.b != 0) {
                return ConicKind::FirstDegreeLine;
            }
            // With a and b both 0 the equation is just c = 0, which holds either nowhere or
            // everywhere.
            return line.c != 0 ? ConicKind::NoSolution : ConicKind::WholePlane;
        }
        if (matrixDet != 0) {
            return ConicKind::Parabola;
        }
        // The sign works the other way round from a usual discriminant: positive means no real
        // points, negative two separate lines.
        const double radicand = SplitDegenerateParabola(m).Radicand;
        if (radicand > 0) {
            return ConicKind::EmptySet;
        }
        return radicand == 0 ? ConicKind::DoubleLine : ConicKind::ParallelLines;
    }
    if (detA33 > 0) {
        // A positive DetA33 means a11 is not 0. Changing the sign of the whole equation flips both
        // factors, so the product keeps its sign: x^2 + y^2 + 1 = 0 gives 1 and is empty, x^2 +
        // y^2 - 1 = 0 gives -1 and goes on.
        if (m.a11 * matrixDet > 0) {
            return ConicKind::EmptySet;
        }
        if (matrixDet == 0) {
            return ConicKind::Point;
        }
        // Compared exactly, with no tolerance: the slightest difference between a11 and a22 makes
        // an ellipse.
        return m.a11 == m.a22 && m.a12 == 0 ? ConicKind::Circle : ConicKind::Ellipse;
    }
    return matrixDet == 0 ? ConicKind::IntersectingLines : ConicKind::Hyperbola;
}

void AnalyseConic(Program& p) {
    AnalysisResults& results = p.Analysis;
    p.Pc.Con.ClearScreen();
    const Invariants invariants = ComputeInvariants(p.Matrix);
    results.DetA33 = invariants.DetA33;
    results.MatrixDet = invariants.MatrixDet;
    const ConicKind kind = ClassifyConic(p.Matrix, invariants);
    // Tested before DetA33, which can be 0 even when the other determinant has overflowed.
    if (kind == ConicKind::Unclassifiable) {
        ReportUnclassifiable(p);
    } else if (results.DetA33 == 0) {
        ReportParabolic(p, kind);
    } else {
        // Only here is the divisor known not to be 0; for the parabolic kinds this function leaves
        // the stored centre as it was.
        const PlanePoint centre = ComputeCentre(p.Matrix, results.DetA33);
        results.CentreX = centre.X;
        results.CentreY = centre.Y;
        if (results.DetA33 > 0) {
            ReportElliptic(p, kind);
        } else {
            ReportHyperbolic(p, kind);
        }
    }
    if (p.FullEdition) {
        WriteAt(p, 1, 25,
                "Premi \"M\" per la matrice, \"E\" per gli elementi notevoli, un altro tasto: "
                "avanti");
    } else {
        WriteAt(p, 9, 25, "Premi \"M\" per vedere la matrice, un altro tasto per continuare");
    }
    // Without the full edition, E counts as any other key and simply returns.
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
    // Needed by both kinds: for intersecting lines the asymptotes are the conic itself.
    ComputeAsymptotes(p);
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
