/*
 * Checks the resolution chooser, reached with 41, on different adapters: which entries it offers,
 * which driver and mode a choice selects, and which ASPECT value follows. Chooser builds the
 * expected screen, while Device cuts the graphics state out of a dump for comparison with
 * DeviceState. A choice leads back to the options menu, so the scripts type 41 again to see its
 * effect on the header, or 43 to read ASPECT.
 */
#include "support/Session.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

std::string At(int column, std::string_view text) {
    return std::string(static_cast<std::size_t>(column - 1), ' ') + std::string(text);
}

// The adapter, driver, mode and size part of a dump's state.
std::string Device(const Session& session, std::string_view dump) {
    const std::string json = session.Json(dump);
    // Keeps the tail up to the end of the dump, closing brace and newline included, which is why
    // DeviceState ends with them. Without an "adapter" field substr throws and the test fails.
    return json.substr(json.find("\"adapter\""));
}

// The adapter is the card given to the session and the driver is the one in use; they differ under
// emulation, as in 9 and 1 for CGA on VGA. The last two are highest coordinates, so a 640 x 480
// mode has 639 and 479.
std::string DeviceState(int adapter, int driver, int mode, int maxX, int maxY) {
    return "\"adapter\":" + std::to_string(adapter) + ",\"driver\":" + std::to_string(driver) +
           ",\"mode\":" + std::to_string(mode) + ",\"maxx\":" + std::to_string(maxX) +
           ",\"maxy\":" + std::to_string(maxY) + "}\n";
}

// The header column is passed in because the text length does not settle it: "320 x 200 CGA C1" on
// CGA starts at 19, but the equally long "320 x 200 Cga C1" on VGA starts at 20. An entry's
// position is the digit that selects it, and entry 0 stands in rows[6].
std::vector<std::string> Chooser(int headerColumn, std::string_view current,
                                 const std::vector<std::string>& entries) {
    std::vector<std::string> rows(25);
    rows[0] = At(headerColumn, "La risoluzione attuale è " + std::string(current));
    rows[4] = At(38, "SCEGLI");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        rows[6 + i] = At(25, std::to_string(i) + "   " + entries[i]);
    }
    return rows;
}

// Order matters: the index is the key to press, so 2 selects MCGA and 5 the VGA mode.
const std::vector<std::string> VGA_ENTRIES{"320 x 200 CGA C1",  "640 x 200 CGA Hi",
                                           "640 x 480 MCGA Hi", "640 x 200 EGA",
                                           "640 x 350 EGA",     "640 x 480 VGA"};

TEST(ResolutionChooser, VgaOffersSixEntries) {
    const Session s = RunSession(FromMenu("41<dump:chooser><Esc>6"));
    EXPECT_EQ(s.Rows("chooser"), Chooser(22, "640 x 480 VGA", VGA_ENTRIES));
    EXPECT_EQ(Device(s, "chooser"), DeviceState(9, 9, 2, 639, 479));
    EXPECT_EQ(s.ExitCode, 0);
}

TEST(ResolutionChooser, CgaOffersTheFiveDeviceModes) {
    // On a real CGA the entry number is also the mode number; on VGA entry 0 gives CGA mode 1
    // instead.
    const Session s = RunSession(FromMenu("41<dump:chooser><Esc>6"), {"--adapter=cga"});
    EXPECT_EQ(s.Rows("chooser"),
              Chooser(19, "320 x 200 CGA C1",
                      {"320 x 200 CGA C0", "320 x 200 CGA C1", "320 x 200 CGA C2",
                       "320 x 200 CGA C3", "640 x 200 CGA"}));
    EXPECT_EQ(Device(s, "chooser"), DeviceState(1, 1, 1, 319, 199));
}

TEST(ResolutionChooser, EgaMonoOffersEmulationAndItsOwnMode) {
    // Entry 3 is the mode already in use, so both dumps must show the same screen.
    const Session s = RunSession(FromMenu("41<dump:chooser>3"
                                          "41<dump:again><Esc>6"),
                                 {"--adapter=egamono"});
    const std::vector<std::string> screen = Chooser(
        19, "640 X 350 EGA MONO",
        {"320 x 200 CGA C1", "640 x 200 CGA Hi", "640 x 480 MCGA Hi", "640 X 350 EGA MONO"});
    EXPECT_EQ(s.Rows("chooser"), screen);
    EXPECT_EQ(s.Rows("again"), screen);
    EXPECT_EQ(Device(s, "again"), DeviceState(5, 5, 3, 639, 349));
}

TEST(ResolutionChooser, HerculesHasOnlyItsMessage) {
    // No list appears here: one key closes the message and the next, 6, already goes to the
    // options menu.
    const Session s = RunSession(FromMenu("41<dump:message>x<dump:menu>6"), {"--adapter=herc"});
    std::vector<std::string> screen(25);
    screen[9] = "La scheda grafica monocromatica Hercules ammette solo un tipo di risoluzione";
    screen[10] = "(peraltro molto buona: 720x348).";
    screen[22] = At(26, "PER CONTINUARE, PREMI UN TASTO");
    EXPECT_EQ(s.Rows("message"), screen);
    EXPECT_EQ(Device(s, "menu"), DeviceState(7, 7, 0, 719, 347));
    EXPECT_EQ(s.ExitCode, 0);
}

TEST(ResolutionChooser, OtherKeysWaitAndEnterOrEscLeaveEverything) {
    for (const char* leave : {"<Enter>", "<Esc>"}) {
        // The keys tried include the nearest misses: 6 follows the last entry, and / and : are the
        // characters just before 0 and just after 9. None of them may alter the screen.
        const Session s =
            RunSession(FromMenu(std::string("41<dump:chooser>69 a<Right>:/<dump:still>") + leave +
                                "<dump:menu>43<dump:aspect><Enter>6"));
        EXPECT_EQ(s.Rows("still"), s.Rows("chooser")) << leave;
        EXPECT_EQ(s.Rows("menu")[2], At(37, "OPZIONI")) << leave;
        EXPECT_EQ(Device(s, "menu"), DeviceState(9, 9, 2, 639, 479)) << leave;
        EXPECT_EQ(s.Rows("aspect")[19], "Valore attuale di \"ASPECT\" : 1") << leave;
        EXPECT_EQ(s.ExitCode, 0) << leave;
    }
}

TEST(ResolutionChooser, CgaEmulationOnVgaAndBack) {
    // The adapter stays 9 while the driver goes from 1 to 2 and back to 9. An emulated mode is
    // spelled Cga or Mcga in the header but CGA or MCGA in the list, so the two cannot share a
    // string.
    const Session s = RunSession(FromMenu("410"
                                          "41<dump:cga><Esc>"
                                          "412"
                                          "41<dump:mcga><Esc>"
                                          "415<dump:menu>"
                                          "41<dump:vga><Esc>6"));
    EXPECT_EQ(s.Rows("cga"), Chooser(20, "320 x 200 Cga C1", VGA_ENTRIES));
    EXPECT_EQ(Device(s, "cga"), DeviceState(9, 1, 1, 319, 199));
    EXPECT_EQ(s.Rows("mcga"), Chooser(20, "640 x 480 Mcga Hi", VGA_ENTRIES));
    EXPECT_EQ(Device(s, "mcga"), DeviceState(9, 2, 5, 639, 479));
    EXPECT_EQ(s.Rows("vga"), Chooser(22, "640 x 480 VGA", VGA_ENTRIES));
    EXPECT_EQ(Device(s, "vga"), DeviceState(9, 9, 2, 639, 479));
    // Taken straight after a choice: the new mode is only recorded, and the display is still text
    // with the cursor hidden.
    EXPECT_NE(s.Json("menu").find(R"("display":"text")"), std::string::npos);
    EXPECT_NE(s.Json("menu").find(R"("visible":false)"), std::string::npos);
}

// ASPECT after each resolution choice: fixed values only for the emulation on EGA
// and EGA mono monitors, the device's ratio everywhere else.
TEST(ResolutionChooser, EachChoiceSetsTheModesAspect) {
    // Entry is the key typed in the chooser, and Device is a fragment looked for in the dump.
    struct Case {
        const char* Adapter;
        char Entry;
        const char* Aspect;
        const char* Device;
    };
    // The device ratios agree with height / width * 4 / 3 to four decimals: 350 / 640 * 4 / 3 =
    // 0.7292. The fixed values do not follow this: driver 1 in mode 1 gives 0.8333 on ega64, but 1
    // on ega and 0.96 on egamono.
    const std::vector<Case> cases{
        {"ega", '0', "1", "\"driver\":1,\"mode\":1"},
        {"ega", '1', "0.5", "\"driver\":1,\"mode\":4"},
        {"ega", '2', "1", "\"driver\":2,\"mode\":5"},
        {"ega", '4', "0.7292", "\"driver\":3,\"mode\":1"},
        {"ega64", '0', "0.8333", "\"driver\":1,\"mode\":1"},
        {"ega64", '3', "0.4167", "\"driver\":4,\"mode\":0"},
        {"egamono", '0', "0.96", "\"driver\":1,\"mode\":1"},
        {"egamono", '1', "0.48", "\"driver\":1,\"mode\":4"},
        {"egamono", '2', "1.12", "\"driver\":2,\"mode\":5"},
        {"vga", '1', "0.4167", "\"driver\":1,\"mode\":4"},
        {"vga", '4', "0.7292", "\"driver\":9,\"mode\":1"},
        {"pc3270", '3', "0.6481", "\"driver\":10,\"mode\":0"},
        {"cga", '0', "0.8333", "\"driver\":1,\"mode\":0"},
        {"cga", '4', "0.4167", "\"driver\":1,\"mode\":4"},
        {"mcga", '5', "1", "\"driver\":2,\"mode\":5"},
    };
    for (const Case& c : cases) {
        const Session s =
            RunSession(FromMenu(std::string("41") + c.Entry + "43<dump:aspect><Enter>6"),
                       {std::string("--adapter=") + c.Adapter});
        EXPECT_EQ(s.Rows("aspect")[19], std::string("Valore attuale di \"ASPECT\" : ") + c.Aspect)
            << c.Adapter << " " << c.Entry;
        EXPECT_NE(s.Json("aspect").find(c.Device), std::string::npos)
            << c.Adapter << " " << c.Entry << ": " << s.Json("aspect");
    }
}

TEST(ResolutionChooser, EgaMonoLeavesTheEmulationForItsOwnMode) {
    // Entry 2 brings driver 2 and the fixed 1.12; entry 3 must undo both, giving driver 5 and
    // 0.7292 again.
    const Session s = RunSession(FromMenu("412"
                                          "413"
                                          "41<dump:mono><Esc>43<dump:aspect><Enter>6"),
                                 {"--adapter=egamono"});
    EXPECT_EQ(Device(s, "mono"), DeviceState(5, 5, 3, 639, 349));
    EXPECT_EQ(s.Rows("mono")[0], At(19, "La risoluzione attuale è 640 X 350 EGA MONO"));
    EXPECT_EQ(s.Rows("aspect")[19], "Valore attuale di \"ASPECT\" : 0.7292");
}

} // namespace
