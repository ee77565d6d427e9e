#include "GraphicsTestSupport.h"
#include "platform/TextFont.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// The text style the drawing screen uses: 8x8 in 200-row modes, else the stroked font
// scaled by a tenth of the screen's size over 96 and 60.
void FrameTextStyle(Graphics& g) {
    if (g.MaxY() <= 200) {
        g.SelectFont(0, 0, 1);
    } else {
        g.SelectFont(1, 0, 1);
        g.ScaleFont(static_cast<int>(std::lround((g.MaxX() + 1) / 10.0)), 96,
                    static_cast<int>(std::lround((g.MaxY() + 1) / 10.0)), 60);
    }
}

struct Extent {
    int Left = 1 << 30, Right = -1, Top = 1 << 30, Bottom = -1;
};

Extent InkExtent(const Graphics& g) {
    Extent e;
    for (int y = 0; y <= g.MaxY(); ++y) {
        for (int x = 0; x <= g.MaxX(); ++x) {
            if (PixelAt(g, x, y) != 0) {
                e = {std::min(e.Left, x), std::max(e.Right, x), std::min(e.Top, y),
                     std::max(e.Bottom, y)};
            }
        }
    }
    return e;
}

TEST(GraphicsText, BitmapFontIsEightPixelsACharacterTimesTheSize) {
    Graphics g = StartedDevice(1, 1);
    EXPECT_EQ(g.TextHeightOf("A"), 8);
    EXPECT_EQ(g.TextWidthOf("abc"), 24);
    g.SelectFont(0, 0, 2);
    EXPECT_EQ(g.TextHeightOf("A"), 16);
    EXPECT_EQ(g.TextWidthOf("abc"), 48);
    g.DrawText(10, 20, "H");
    const Extent e = InkExtent(g);
    EXPECT_GE(e.Left, 10);
    EXPECT_LE(e.Right, 25);
    EXPECT_GE(e.Top, 20);
    EXPECT_LE(e.Bottom, 35);
}

TEST(GraphicsText, StrokedTextScalesItsCapitalHeightAndWidth) {
    Graphics g = StartedDevice(9, 2);
    g.SelectFont(1, 0, 1);
    const int height = g.TextHeightOf("A");
    const int width = g.TextWidthOf("ASSI");
    EXPECT_EQ(height, 21) << "one font unit a pixel at size 1";
    g.ScaleFont(2, 1, 3, 1);
    EXPECT_EQ(g.TextHeightOf("A"), 3 * height);
    EXPECT_EQ(g.TextWidthOf("ASSI"), 2 * width);
    g.ScaleFont(64, 96, 48, 60);
    EXPECT_EQ(g.TextHeightOf("A"), 17); // 21 * 0.8 rounded
    g.DrawText(100, 200, "HEH");
    const Extent e = InkExtent(g);
    EXPECT_EQ(e.Top, 200) << "capitals hang from the given point";
    EXPECT_EQ(e.Bottom, 200 + g.TextHeightOf("A"));
    EXPECT_GE(e.Left, 100);
    EXPECT_LE(e.Right, 100 + g.TextWidthOf("HEH"));
}

TEST(GraphicsText, StrokedFontNeedsInstallingAndOnlyWritesAcross) {
    Graphics g(9);
    g.InstallDriver(LinkedDriver::EgaVga);
    int driver = 9, mode = 2;
    g.InitGraph(driver, mode);
    g.SelectFont(1, 0, 1);
    EXPECT_EQ(g.LastGraphError(), GR_FONT_NOT_LINKED);
    EXPECT_EQ(g.TextHeightOf("A"), 8);
    g.InstallFont(LinkedFont::Trip);
    g.SelectFont(1, 1, 1);
    EXPECT_EQ(g.LastGraphError(), GR_ERROR);
    g.ScaleFont(1, 0, 1, 1);
    EXPECT_EQ(g.LastGraphError(), GR_ERROR);
}

TEST(GraphicsText, EveryGraphicsScreenTextFitsEveryModeThatDrawsIt) {
    // Drawn from x = 0, or centred as x = (MaxX - width) div 2.
    const std::string atLeft[] = {"Errore nella scrittura del file.",
                                  "Per favore, segnala le circostanze all'autore.",
                                  "Premi un tasto per riprovare.",
                                  "Errore nell'indicazione del drive",
                                  "e/o della directory.",
                                  "Su quale drive? ",
                                  "Con che nome? ",
                                  "(Max 8 caratteri, senza estensione)",
                                  "Nome del FILE dei nomi?",
                                  "Nome del FILE dei nomi?WWWWWWWWWWWW",
                                  "1=CANCELLA",
                                  "5=ASINTOTI",
                                  "<ESC>=STOP",
                                  "ux =-1.2345678E+0012"};
    const std::string centredStart[] = {"La procedura di salvataggio su disco",
                                        "Scegli l'emulazione CGA oppure McgaHi !",
                                        "PREMI UN TASTO",
                                        "Disegno salvato come WWWWWWWWc.11,",
                                        "ma il file dei nomi WWWWWWWWWWWW",
                                        "ma nel file dei nomi WWWWWWWWWWWW",
                                        "non si riesce ad aggiornarlo.",
                                        "non si ha il permesso di scrivere.",
                                        "non e` implementata per la risoluzione "};
    for (const DriverMode m : ALL_MODES) {
        Graphics g = StartedDevice(m.Driver, m.Mode);
        if (g.MaxY() <= 200) {
            continue;
        }
        SCOPED_TRACE(g.ModeName(m.Mode));
        FrameTextStyle(g);
        g.SetView(0, 0, g.MaxX(), g.MaxY(), false);
        std::vector<std::string> centred(std::begin(centredStart), std::end(centredStart));
        centred.back() += g.ModeName(m.Mode);
        auto fits = [&](const std::string& text, int x) {
            g.ClearScreen();
            g.DrawText(x, 100, text);
            const Extent e = InkExtent(g);
            EXPECT_GE(x, 0) << text;
            EXPECT_LE(x + g.TextWidthOf(text), g.MaxX() + 1) << text;
            EXPECT_GE(e.Left, x) << text;
            EXPECT_LE(e.Right, x + g.TextWidthOf(text)) << text;
        };
        for (const std::string& text : atLeft) {
            fits(text, 0);
        }
        for (const std::string& text : centred) {
            fits(text, (g.MaxX() - g.TextWidthOf(text)) / 2);
        }
    }
}

// The prepared scaling rounds as the division does, halves away from zero, on both sides of
// its tables' ends, once a glyph far along a line has grown the table across.
TEST(GraphicsText, PreparedScalingRoundsAsDividing) {
    const TextStyle styles[] = {{1, 1, 64, 96, 48, 60}, {1, 1, 1, 1, 1, 1}, {1, 3, 7, 5, 2, 3},
                                {1, 1, 0, 7, 0, 9},     {1, 2, 1, 4, 1, 2}, {1, 1, 72, 96, 35, 60}};
    for (const TextStyle& style : styles) {
        ScaledFont font(style);
        std::int64_t origin = 0;
        font.Prepared('W', 4000, origin);
        for (std::int64_t units = -5000; units <= 5000; ++units) {
            ASSERT_EQ(font.X(units), ScaleRounded(units, style.Size * style.Mx, style.Dx))
                << style.Mx << "/" << style.Dx << " of " << units;
            ASSERT_EQ(font.Y(units), ScaleRounded(units, style.Size * style.My, style.Dy))
                << style.My << "/" << style.Dy << " of " << units;
        }
    }
}

// Glyphs drawn from their prepared pixels land exactly where walking their strokes puts them:
// the same scale given with a divisor too large to prepare for is walked stroke by stroke.
TEST(GraphicsText, PreparedGlyphsDrawAsTheirStrokes) {
    struct Case {
        int Mx, Dx, My, Dy, X, Y;
        const char* Text;
    };
    const Case cases[] = {
        {64, 96, 48, 60, 20, 100, "Asse delle ascisse: x = -1.5 <ESC>=STOP"},
        {64, 96, 48, 60, -7, -3, "jJ()[]{}/\\|_"},    // overhangs left of the start, cut
        {72, 96, 35, 60, 500, 460, "W0123456789%&@"}, // cut at the right and bottom
        {1, 3, 1, 2, 10, 10, "1 Torna al menu 2 Salva 3 Stampa"},
        {5, 2, 3, 1, 100, 200, "Ay"},
        {101, 96, 77, 60, 0, 300, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"}, // one glyph, 30 fractions
    };
    constexpr int WALKED = 11; // times the divisor: beyond what glyphs are prepared for
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Graphics prepared = StartedDevice(9, 2);
        Graphics walked = StartedDevice(9, 2);
        prepared.SelectFont(1, 0, 1);
        walked.SelectFont(1, 0, 1);
        prepared.ScaleFont(c.Mx, c.Dx, c.My, c.Dy);
        walked.ScaleFont(c.Mx * WALKED, c.Dx * WALKED, c.My, c.Dy);
        for (int pass = 0; pass < 2; ++pass) { // drawn again from what was prepared
            prepared.DrawText(c.X, c.Y, c.Text);
            walked.DrawText(c.X, c.Y, c.Text);
            prepared.SetXorMode(true);
            walked.SetXorMode(true);
            ASSERT_EQ(ScreenPixels(prepared), ScreenPixels(walked)) << "pass " << pass;
        }
    }
}

// Strokes cross and touch, yet XOR must flip each pixel once: on a blank screen it lights
// exactly the pixels that copy mode sets, also where the screen's edges cut the text.
TEST(GraphicsText, XorTextFlipsExactlyThePixelsThatCopyTextSets) {
    struct Case {
        int Font, Size, Mx, Dx, My, Dy, X, Y;
    };
    const Case cases[] = {
        {1, 1, 64, 96, 48, 60, 20, 100},  // the drawing screen's style on VGA
        {1, 1, 1, 1, 1, 1, 300, 200},     // one font unit a pixel
        {1, 3, 7, 5, 2, 3, -40, -10},     // enlarged, cut at the left and top
        {1, 1, 64, 96, 48, 60, 600, 470}, // cut at the right and bottom
        {1, 1, 0, 1, 0, 1, 100, 100},     // collapsed to one point
        {1, 1, 1, 1, 1, 1, 100, -10'000}, // wholly above the screen
        {0, 2, 1, 1, 1, 1, -5, 476},      // bitmap glyphs, cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "font " << c.Font << " at " << c.X << "," << c.Y);
        Graphics copied = StartedDevice(9, 2);
        Graphics flipped = StartedDevice(9, 2);
        for (Graphics* g : {&copied, &flipped}) {
            g->SetView(0, 0, g->MaxX(), g->MaxY(), true);
            g->SelectFont(c.Font, 0, c.Size);
            g->ScaleFont(c.Mx, c.Dx, c.My, c.Dy);
            g->SetDrawColour(9);
        }
        flipped.SetXorMode(true);
        for (Graphics* g : {&copied, &flipped}) {
            g->DrawText(c.X, c.Y, "AXES <ESC>=STOP #@%&8");
        }
        EXPECT_EQ(ScreenPixels(flipped), ScreenPixels(copied));
    }
}

TEST(GraphicsText, BitmapTextWiderThanTheScreenIsCutAtTheRightEdge) {
    Graphics g = StartedDevice(1, 1);
    g.SetView(0, 0, g.MaxX(), g.MaxY(), false);
    const std::string line = "Per favore, segnala le circostanze all'autore.";
    EXPECT_EQ(g.TextWidthOf(line), 368);
    g.DrawText(0, 88, line);
    EXPECT_LE(InkExtent(g).Right, 319);
    g.ClearScreen();
    g.DrawText(0, 88, std::string(line.size(), '\xDB')); // full blocks
    const Extent e = InkExtent(g);
    EXPECT_EQ(e.Right, 319);
    EXPECT_EQ(e.Top, 88);
    EXPECT_EQ(e.Bottom, 95);
    EXPECT_EQ(LitPixels(g), 320 * 8);
}

TEST(GraphicsText, TextModeFontHasAGlyphForEveryCharacter) {
    auto blank = [](std::uint8_t code) {
        for (const std::uint8_t row : TextGlyph(code)) {
            if (row != 0) {
                return false;
            }
        }
        return true;
    };
    for (int code = 0; code < 256; ++code) {
        const bool space = code == 0 || code == 32 || code == 255;
        EXPECT_EQ(blank(static_cast<std::uint8_t>(code)), space) << code;
    }
    for (const std::uint8_t row : TextGlyph(219)) {
        EXPECT_EQ(row, 0xFF) << "full block";
    }
    // Every character looks like itself: no look-alike stands in (double box lines drawn
    // as single ones, say).
    auto glyph = [](int code) {
        const auto rows = TextGlyph(static_cast<std::uint8_t>(code));
        return std::vector<std::uint8_t>(rows.begin(), rows.end());
    };
    for (int code = 1; code < 255; ++code) {
        for (int other = code + 1; other < 255; ++other) {
            if (code != 32 && other != 32) {
                EXPECT_NE(glyph(code), glyph(other)) << code << " and " << other;
            }
        }
    }
}

} // namespace
