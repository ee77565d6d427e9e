#include "storage/SaveDrawing.h"

#include "SavePc.h"
#include "platform/PictureDecoder.h"
#include "plot/PlotFrame.h"
#include "support/Session.h"
#include "textui/TextLineHeight.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> FileBytes(const fs::path& path) {
    const std::string text = FileText(path);
    return {text.begin(), text.end()};
}

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& [name, contents] : FolderState(folder)) {
        names.insert(name);
    }
    return names;
}

TEST(SaveDrawing, ThePictureHoldsTheScreenInEveryModeThatIsSaved) {
    struct Case {
        int Adapter, Driver, Mode;
        std::string Digits;
        std::size_t Size;
        std::vector<std::uint8_t> Header;
    };
    const Case cases[] = {
        {9, 1, 1, "11", 16006, {0x3F, 0x01, 0xC7, 0x00}},
        {1, 1, 0, "10", 16006, {0x3F, 0x01, 0xC7, 0x00}},
        {1, 1, 4, "14", 16006, {0x7F, 0x02, 0xC7, 0x00}},
        {2, 2, 3, "23", 16006, {0x3F, 0x01, 0xC7, 0x00}},
        {2, 2, 5, "25", 38406, {0x7F, 0x02, 0xDF, 0x01}},
        {3, 3, 0, "30", 64006, {0x7F, 0x02, 0xC7, 0x00}},
        {4, 4, 0, "40", 64006, {0x7F, 0x02, 0xC7, 0x00}},
        {9, 9, 0, "90", 64006, {0x7F, 0x02, 0xC7, 0x00}},
        {7, 7, 0, "70", 31326, {0xCF, 0x02, 0x5B, 0x01}},
        {10, 10, 0, "10", 31506, {0xCF, 0x02, 0x5D, 0x01}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Digits + " on adapter " + std::to_string(c.Adapter));
        SavePc pc(c.Adapter);
        pc.StartDrawing(c.Driver, c.Mode);
        const auto picture = pc.ScreenWithoutCommands();
        pc.Host.Type("\rpic\r\r");
        SaveDrawing(pc.P, "c.");

        const fs::path file = pc.C / ("PICc." + c.Digits);
        const auto bytes = FileBytes(file);
        ASSERT_EQ(bytes.size(), c.Size);
        EXPECT_EQ(std::vector(bytes.begin(), bytes.begin() + 4), c.Header);
        auto chosen = ChooseFormat(bytes, ModesOfDigits(c.Digits));
        ASSERT_TRUE(std::holds_alternative<ChosenFormat>(chosen));
        const auto& [mode, format] = std::get<ChosenFormat>(chosen);
        EXPECT_EQ(mode, (PictureMode{c.Driver, c.Mode}));
        EXPECT_TRUE(DecodePicture(bytes, format) == picture);
        EXPECT_EQ(FileText(pc.C / "disegni.fil"), "PICc." + c.Digits + "\r\n");

        EXPECT_TRUE(pc.Screen() == picture);
        Graphics& g = pc.Pc.Gfx;
        EXPECT_EQ(g.GetView(), (ViewPort{0, 0, g.MaxX(), g.MaxY(), false}));
        EXPECT_TRUE(pc.Host.AllKeysRead());

        const fs::path png = pc.C / "pic.png";
        const std::string command = std::string(TRAVESI_TOOLS_DIR) + "/travesi-pic2png '" +
                                    file.string() + "' '" + png.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const IndexedImage image = ReadIndexedPng(png);
        EXPECT_EQ(image.Width, g.Width());
        EXPECT_EQ(image.Height, g.Height());
        EXPECT_TRUE(image.Pixels == picture);
        EXPECT_TRUE(std::ranges::equal(image.Palette, g.Palette()));
    }
}

TEST(SaveDrawing, ModesThatCannotBeSavedShowTheNoticeAndWriteNothing) {
    struct Case {
        int Adapter, Driver, Mode;
        std::string ModeName;
    };
    const Case cases[] = {
        {9, 9, 2, "640 x 480 VGA"},
        {9, 9, 1, "640 x 350 EGA"},
        {3, 3, 1, "640 x 350 EGA"},
        {5, 5, 3, "640 X 350 EGA MONO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ModeName);
        SavePc pc(c.Adapter);
        pc.StartDrawing(c.Driver, c.Mode);
        const auto withoutCommands = pc.ScreenWithoutCommands();
        pc.Host.Type("x");
        SaveDrawing(pc.P, "c.");
        ASSERT_EQ(pc.Host.Screens.size(), 1u);
        EXPECT_TRUE(pc.Screen() == withoutCommands);
        EXPECT_TRUE(FolderState(pc.C).empty());

        const auto shown = pc.NoticeBand(pc.Host.Screens[0]);
        EXPECT_TRUE(shown ==
                    pc.NoticeBandOf({"La procedura di salvataggio su disco",
                                     "non e` implementata per la risoluzione " + c.ModeName,
                                     "Scegli l'emulazione CGA oppure McgaHi !", "PREMI UN TASTO"}));
    }
}

// A save that fails shows its box; a picture saved whose names file cannot take its line
// is told as saved, in a notice that says why the line is missing.
TEST(SaveDrawing, AFailureShowsItsBoxAndLeavesEveryEarlierFile) {
    enum Shown { DRIVE_BOX, WRITE_BOX, NAMES_REFUSED, NAMES_FAILED };
    struct Case {
        std::string Name;
        std::function<void(const fs::path& c)> Prepare;
        std::string Keys;
        Shown Told;
        std::set<std::string> NewEntries;
    };
    const auto nothing = [](const fs::path&) {};
    const TempDir outside;
    std::ofstream(outside / "elsewhere", std::ios::binary) << "kept";
    const Case cases[] = {
        {"missing folder", nothing, "C:\\NOPE\rx\r\rk", DRIVE_BOX, {}},
        {"unmounted drive", nothing, "q\rx\r\rk", DRIVE_BOX, {}},
        {"above the root", nothing, "..\\\rx\r\rk", DRIVE_BOX, {}},
        {"file as folder", nothing, "OLDc.11\rx\r\rk", DRIVE_BOX, {}},
        {"picture name is a folder",
         [](const fs::path& c) { fs::create_directory(c / "xC.11"); },
         "\rx\r\rk",
         WRITE_BOX,
         {"xC.11"}},
        {"names file is a folder",
         [](const fs::path& c) { fs::create_directory(c / "ELENCO.FIL"); },
         "\rx\relenco\rk",
         NAMES_REFUSED,
         {"ELENCO.FIL", "Xc.11"}},
        {"names file is a link",
         [&](const fs::path& c) { fs::create_symlink(outside / "elsewhere", c / "ELENCO.fil"); },
         "\rx\relenco\rk",
         NAMES_REFUSED,
         {"ELENCO.fil", "Xc.11"}},
        {"names file is read-only",
         [](const fs::path& c) {
             std::ofstream(c / "ELENCO.fil") << "";
             fs::permissions(c / "ELENCO.fil", fs::perms::owner_read);
         },
         "\rx\relenco\rk",
         NAMES_REFUSED,
         {"ELENCO.fil", "Xc.11"}},
        {"wildcard in the name", nothing, "\ra*b\r\rk", WRITE_BOX, {}},
        {"extended key in the name", nothing, std::string("\r\0;\r\rk", 6), WRITE_BOX, {}},
        {"slash in the names file", nothing, "\rx\ra/b\rk", NAMES_FAILED, {"Xc.11"}},
        {"counter cannot be written",
         [](const fs::path& c) { fs::create_directory(c / "Default.NM"); },
         "\r\r\rk",
         WRITE_BOX,
         {"Default.NM"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SavePc pc(9);
        std::ofstream(pc.C / "OLDc.11", std::ios::binary) << "old picture";
        std::ofstream(pc.C / "disegni.fil", std::ios::binary) << "OLDc.11\r\n";
        c.Prepare(pc.C);
        pc.StartDrawing(1, 1);
        const auto withoutCommands = pc.ScreenWithoutCommands();
        pc.Host.Type(c.Keys);
        SaveDrawing(pc.P, "c.");
        EXPECT_TRUE(pc.Host.AllKeysRead());
        EXPECT_TRUE(pc.Screen() == withoutCommands);

        auto expectedNames = c.NewEntries;
        expectedNames.insert({"OLDc.11", "disegni.fil"});
        EXPECT_EQ(Names(pc.C), expectedNames);
        EXPECT_EQ(FileText(pc.C / "OLDc.11"), "old picture");
        EXPECT_EQ(FileText(pc.C / "disegni.fil"), "OLDc.11\r\n");
        EXPECT_EQ(FileText(outside / "elsewhere"), "kept");
        if (c.NewEntries.contains("Xc.11")) {
            EXPECT_EQ(fs::file_size(pc.C / "Xc.11"), 16006u);
        }

        const int th = TextLineHeight(pc.P);
        if (c.Told == NAMES_REFUSED || c.Told == NAMES_FAILED) {
            const std::string namesFile = c.Told == NAMES_FAILED ? "A/B.fil" : "ELENCO.fil";
            const std::string why = c.Told == NAMES_FAILED ? "non si riesce ad aggiornarlo."
                                                           : "non si ha il permesso di scrivere.";
            const std::string where =
                c.Told == NAMES_FAILED ? "ma il file dei nomi " : "ma nel file dei nomi ";
            EXPECT_TRUE(pc.NoticeBand(pc.Host.Screens.back()) ==
                        pc.NoticeBandOf({"Disegno salvato come Xc.11,", where + namesFile, why,
                                         "PREMI UN TASTO"}));
            continue;
        }
        const auto lines =
            c.Told == DRIVE_BOX
                ? std::vector<std::string>{"Errore nell'indicazione del drive",
                                           "e/o della directory.", "Premi un tasto per riprovare."}
                : std::vector<std::string>{"Errore nella scrittura del file.",
                                           "Per favore, segnala le circostanze all'autore.",
                                           "Premi un tasto per riprovare."};
        const auto box = pc.TextsOnBlankScreen(
            {{0, 10 * th, lines[0]}, {0, 11 * th, lines[1]}, {0, 12 * th, lines[2]}});
        EXPECT_TRUE(pc.Host.Screens.back() == box);
    }
}

TEST(SaveDrawing, SavesKeepTheirAnswersAndNamesAcrossTheRun) {
    const TempDir d;
    SavePc pc(9, {}, {{'D', d}});
    pc.StartDrawing(1, 1);
    const auto first = pc.ScreenWithoutCommands();
    pc.Host.Type("d\r\r\r");
    SaveDrawing(pc.P, "c.");
    pc.Pc.Gfx.PlotPixel(3, 3, 2);
    const auto second = pc.ScreenWithoutCommands();
    pc.Host.Type("\r\relenco\r");
    SaveDrawing(pc.P, "c.");
    pc.Host.Type("\rellisse\r\r");
    SaveDrawing(pc.P, "c.");
    pc.Host.Type("\rellisse\r\r");
    SaveDrawing(pc.P, "c.");

    const PictureFormat cga = *PictureFormatOf({1, 1});
    EXPECT_TRUE(DecodePicture(FileBytes(d / "0c.11"), cga) == first);
    EXPECT_TRUE(DecodePicture(FileBytes(d / "1c.11"), cga) == second);
    EXPECT_TRUE(DecodePicture(FileBytes(d / "ELLISSEc.11"), cga) == second);
    EXPECT_EQ(FileText(d / "disegni.fil"), "0c.11\r\n");
    EXPECT_EQ(FileText(d / "ELENCO.fil"), "1c.11\r\nELLISSEc.11\r\nELLISSEc.11\r\n");
    EXPECT_EQ(FileText(pc.C / "Default.NM"), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(Names(d), (std::set<std::string>{"0c.11", "1c.11", "ELLISSEc.11", "disegni.fil",
                                               "ELENCO.fil"}));
    EXPECT_EQ(Names(pc.C), (std::set<std::string>{"Default.NM"}));
}

TEST(SaveDrawing, OnlyTheEgaVgaModesOfMoreLinesAreRefusedByRule) {
    for (int driver : {3, 4, 5, 9}) {
        EXPECT_FALSE(RefusedByRule(driver, 0));
        EXPECT_TRUE(RefusedByRule(driver, 1));
        EXPECT_TRUE(RefusedByRule(driver, 2));
    }
    for (int driver : {1, 2, 7, 10}) {
        EXPECT_FALSE(RefusedByRule(driver, 1));
        EXPECT_FALSE(RefusedByRule(driver, 2));
    }
}

} // namespace
