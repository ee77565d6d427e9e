/*
 * Starts the program once for each adapter and checks the graphics state found on the title
 * screen, then the ASPECT value the options show for it. A session without an adapter has to end
 * before its first dump.
 */
#include "support/Session.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The graphics device is started by detection before the credits screen, in the
// adapter's highest mode, except on CGA, which starts in mode 1.
TEST(GraphicsStartUp, EveryAdapterStartsInItsMode) {
    struct Case {
        const char* Adapter;
        const char* State;
        const char* Aspect;
    };
    // State runs to the closing brace, so maxy is compared in full. ASPECT follows from the size:
    // 348 / 720 * 4 / 3 = 0.6444 for herc.
    const std::vector<Case> cases{
        {"vga", R"("adapter":9,"driver":9,"mode":2,"maxx":639,"maxy":479})", "1"},
        {"cga", R"("adapter":1,"driver":1,"mode":1,"maxx":319,"maxy":199})", "0.8333"},
        {"mcga", R"("adapter":2,"driver":2,"mode":5,"maxx":639,"maxy":479})", "1"},
        {"ega", R"("adapter":3,"driver":3,"mode":1,"maxx":639,"maxy":349})", "0.7292"},
        {"ega64", R"("adapter":4,"driver":4,"mode":1,"maxx":639,"maxy":349})", "0.7292"},
        {"egamono", R"("adapter":5,"driver":5,"mode":3,"maxx":639,"maxy":349})", "0.7292"},
        {"herc", R"("adapter":7,"driver":7,"mode":0,"maxx":719,"maxy":347})", "0.6444"},
        {"pc3270", R"("adapter":10,"driver":10,"mode":0,"maxx":719,"maxy":349})", "0.6481"},
    };
    for (const Case& c : cases) {
        // The keys before 43 are written out because the title dump must come before the first
        // key; the two empty lines keep the default coefficients.
        const Session s = RunSession("<dump:title>x<Enter><Enter>s 43<dump:aspect><Enter>6",
                                     {std::string("--adapter=") + c.Adapter});
        const std::string title = s.Json("title");
        EXPECT_NE(title.find(R"({"display":"text")"), std::string::npos) << c.Adapter << title;
        EXPECT_NE(title.find(R"("visible":false)"), std::string::npos) << c.Adapter << title;
        EXPECT_NE(title.find(c.State), std::string::npos) << c.Adapter << title;
        EXPECT_EQ(s.Rows("aspect")[19], std::string("Valore attuale di \"ASPECT\" : ") + c.Aspect)
            << c.Adapter;
        EXPECT_EQ(s.ExitCode, 0) << c.Adapter;
    }
}

TEST(GraphicsStartUp, NoAdapterStopsWithExitCodeOne) {
    const Session s = RunSession("<dump:never>x", {"--adapter=none"});
    EXPECT_EQ(s.ExitCode, 1);
    // The missing file shows that the run stopped before the script reached its dump.
    EXPECT_FALSE(std::filesystem::exists(s.DumpDir / "never.txt"));
}

} // namespace
