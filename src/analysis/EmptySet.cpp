#include "analysis/EmptySet.h"

#include "platform/Cp437.h"
#include "state/Program.h"
#include "textui/TextScreen.h"

void ReportEmptySet(Program& p) {
    Console& con = p.Pc.Con;
    WriteAt(p, 3, 5,
            Cp437("  Questa equazione rappresenta L'INSIEME VUOTO perché non ha soluzioni"));
    con.NewLine();
    con.Write("(nel campo reale).");
    con.NewLine();
    WriteAt(p, 1, 8,
            "Per certe caratteristiche dell'equazione, si dice talvolta che essa rappresenta");
    if (p.Analysis.DetA33 != 0) {
        WriteAt(p, 22, 9, "una \"ellisse totalmente immaginaria\".");
    } else {
        WriteAt(p, 20, 9, "una \"coppia di rette immaginarie parallele\".");
    }
}
