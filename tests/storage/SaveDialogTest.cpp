#include "storage/SaveDialog.h"

#include "SavePc.h"
#include "plot/PlotFrame.h"
#include "textui/GraphPrompts.h"
#include "textui/TextLineHeight.h"

#include <gtest/gtest.h>

namespace {

// Each question answered in turn, so that the remembered answers carry from row to row.
TEST(SaveDialog, AnswersGiveDirectoryAndFileNames) {
    struct Case {
        char Question; // D drive, P picture name, N names file
        int Driver, Mode;
        std::string Typed;
        std::string Result;
    };
    const Case cases[] = {
        {'D', 1, 1, "", ""},
        {'D', 1, 1, "a", "A:"},
        {'D', 1, 1, "", "A:"},
        {'D', 1, 1, "A:", "A:"},
        {'D', 1, 1, "C:\\DISEGNI", "C:\\DISEGNI\\"},
        {'D', 1, 1, "C:\\", "C:\\"},
        {'D', 1, 1, "DISEGNI", "DISEGNI\\"},
        {'D', 1, 1, "AB", "AB"},
        {'D', 1, 1, "", "AB"},
        {'P', 1, 1, "ellisse", "ELLISSEc.11"},
        {'P', 1, 1, "parabola12", "PARABOLAc.11"},
        {'P', 10, 0, "x", "Xc.10"},
        {'P', 2, 5, "Circ\x8A",
         "CIRC\x8A"
         "c.25"},
        {'N', 1, 1, "", "disegni.fil"},
        {'N', 1, 1, "elenco", "ELENCO.fil"},
        {'N', 1, 1, "", "ELENCO.fil"},
        {'N', 1, 1, "elencodisegni", "ELENCODISEGN"},
    };
    SavePc pc(9);
    pc.StartDrawing(1, 1);
    for (const auto& c : cases) {
        pc.P.Config.Driver = static_cast<std::int16_t>(c.Driver);
        pc.P.Config.Mode = static_cast<std::int16_t>(c.Mode);
        SaveRequest request;
        request.Tag = "c.";
        pc.Host.Type(c.Typed + "\r");
        if (c.Question == 'D') {
            AskDrive(pc.P, request);
            EXPECT_EQ(request.Directory, c.Result) << c.Typed;
        } else if (c.Question == 'P') {
            AskPictureName(pc.P, request);
            EXPECT_EQ(request.PictureFileName, c.Result) << c.Typed;
        } else {
            AskNamesFile(pc.P, request);
            EXPECT_EQ(request.NamesFileName, c.Result) << c.Typed;
        }
        EXPECT_TRUE(pc.Host.AllKeysRead());
    }
}

TEST(SaveDialog, EntryEndsAtEnterOrEscAndKeepsEightyCharacters) {
    struct Case {
        std::string Keys;
        std::string Text;
    };
    const Case cases[] = {
        {"abc\r", "ABC"},
        {"abc\x1b", "ABC"},
        {"\x08\x08"
         "a\x08\x08"
         "b\r",
         "B"},
        {std::string(85, 'z') + "\r", std::string(80, 'Z')},
        {std::string("x\0<\r", 4), std::string("X\0<", 3)},
        {"1+\xe9\r", "1+\xe9"},
    };
    SavePc pc(9);
    pc.StartDrawing(9, 0);
    for (const auto& c : cases) {
        pc.Host.Type(c.Keys);
        EXPECT_EQ(GraphReadLine(pc.P, 10, 100), c.Text);
        EXPECT_TRUE(pc.Host.AllKeysRead());
    }
}

TEST(SaveDialog, BackspaceErasesSoTheNextCharacterTakesItsPlace) {
    for (auto [adapter, driver, mode] : {std::tuple{9, 1, 1}, {9, 9, 2}}) {
        SavePc typed(adapter), corrected(adapter);
        // On the whole screen, as the save dialog has it.
        for (SavePc* pc : {&typed, &corrected}) {
            pc->StartDrawing(driver, mode);
            Graphics& g = pc->Pc.Gfx;
            g.SetView(0, 0, g.MaxX(), g.MaxY(), false);
        }
        const int y = 17 * TextLineHeight(typed.P);
        typed.Host.Type("AC\r");
        GraphReadLine(typed.P, 0, y);
        corrected.Host.Type("AB\bC\r");
        GraphReadLine(corrected.P, 0, y);
        EXPECT_EQ(corrected.Screen(), typed.Screen()) << driver << "/" << mode;
        EXPECT_EQ(corrected.Pc.Gfx.GetDrawColour(), typed.Pc.Gfx.GetDrawColour());
    }
}

TEST(SaveDialog, ClearBoxLeavesTheViewportAsItWas) {
    SavePc pc(9);
    pc.StartDrawing(9, 0);
    Graphics& g = pc.Pc.Gfx;
    g.SetView(5, 6, 300, 150, false);
    ClearBox(pc.P, 0, 0, g.MaxX(), 20);
    EXPECT_EQ(g.GetView(), (ViewPort{5, 6, 300, 150, false}));
    const auto screen = pc.Screen();
    for (int x = 0; x <= g.MaxX(); x += 7) {
        EXPECT_EQ(screen[static_cast<std::size_t>(20 * g.Width() + x)], 0) << x;
    }
}

} // namespace
