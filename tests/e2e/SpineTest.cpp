#include "app/AuthorAddress.h"
#include "hosts/launcher/LaunchOptions.h"
#include "support/ScreenLayout.h"
#include "support/Session.h"
#include "textui/TextScreen.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Builds the expected screen from texts placed by column and row, both counted from 1. The frame
// fills columns 1 to 80 and rows 1 to 24; the texts lie inside it.
std::vector<std::string> CreditsScreen() {
    const std::string horizontal = [] {
        std::string line;
        // The line character takes several bytes in UTF-8, so it is appended as a string 78 times;
        // with two corners that makes 80 columns.
        for (int i = 0; i < 78; ++i) {
            line += "═";
        }
        return line;
    }();
    const std::string top = "╔" + horizontal + "╗";
    const std::string bottom = "╚" + horizontal + "╝";
    std::vector<Placed> texts{{1, 1, top}, {1, 24, bottom}};
    for (int row = 2; row <= 23; ++row) {
        texts.push_back({1, row, "║"});
        texts.push_back({80, row, "║"});
    }
    texts.push_back({37, 10, "TRAVESI"});
    texts.push_back({25, 11, "vers. \"demo\" (1996) by Quillfen"});
    texts.push_back({30, 14, "Indirizzo dell'autore:"});
    // The address starts in row 15, one row a line, each centred by its own length. More than
    // seven lines would run into the prompt in row 22.
    for (std::size_t line = 0; line < AUTHOR_ADDRESS.size(); ++line) {
        texts.push_back({CentreColumn(AUTHOR_ADDRESS[line]), 15 + static_cast<int>(line),
                         AUTHOR_ADDRESS[line]});
    }
    texts.push_back({27, 22, "Premi un tasto per iniziare"});
    return ScreenOf(texts);
}

// Columns and rows count from 1. The text in row 13 continues option 3, so it starts in column 9,
// under the words and not under the digit.
std::vector<std::string> MenuScreen() {
    return ScreenOf({
        {37, 3, "OPZIONI"},
        {5, 6, "0   classificare la conica e vedere la matrice"},
        {5, 8, "1   vedere i coefficienti dell'equazione"},
        {5, 10, "2   disegnare il grafico nell'intorno di un punto"},
        {5, 12, "3   disegnare il grafico in una regione scelta"},
        {9, 13, "con scale diverse per i due assi coordinati"},
        {5, 15, "4   opzioni grafiche"},
        {5, 17, "5   studiare un'altra conica"},
        {5, 19, "6   tornare al menu principale"},
    });
}

TEST(Spine, CreditsAndOptionsMenuScreens) {
    Session session = RunSession("<dump:credits>" + TO_MENU + "<dump:menu>6");
    EXPECT_EQ(session.ExitCode, 0);
    EXPECT_EQ(session.Rows("credits"), CreditsScreen());
    // The whole file is compared, so a new or reordered field fails here. maxx and maxy are the
    // last pixel positions, one less than 640 x 480.
    EXPECT_EQ(session.Json("credits"),
              "{\"display\":\"text\",\"cursor\":{\"col\":1,\"row\":23,\"visible\":false},"
              "\"adapter\":9,\"driver\":9,\"mode\":2,\"maxx\":639,\"maxy\":479}\n");
    EXPECT_EQ(session.Rows("menu"), MenuScreen());
    // The key 6 ends the program normally, and only a script that runs out leaves a final dump.
    EXPECT_FALSE(std::filesystem::exists(session.DumpDir / "final.txt"));
}

TEST(Spine, EscLeavesAndUnlistedKeysAreIgnored) {
    // 7, 8 and 9 lie just beyond the menu's last digit. The dump before Esc shows that the menu
    // stood unchanged until then.
    Session session = RunSession(TO_MENU + "789az<F1><Space>+<dump:still><Esc>");
    EXPECT_EQ(session.ExitCode, 0);
    EXPECT_EQ(session.Rows("still"), MenuScreen());
}

// Neither script leaves the program, so code 3 is the expected end. Comparing two sessions avoids
// spelling out the next screen, and the last check rules out that both keys were merely ignored.
TEST(Spine, EnterActsAsTwo) {
    Session enter = RunSession(TO_MENU + "<Enter><dump:after>");
    Session two = RunSession(TO_MENU + "2<dump:after>");
    EXPECT_EQ(enter.ExitCode, 3);
    EXPECT_EQ(enter.Rows("after"), two.Rows("after"));
    EXPECT_NE(enter.Rows("after"), MenuScreen());
}

TEST(Spine, ScriptThatStopsEarlyEndsWithCodeThreeAndFinalDumps) {
    // With no key after the dump, the credits still stand when the script runs out, so the final
    // dump must equal the first.
    Session session = RunSession("<dump:credits>");
    EXPECT_EQ(session.ExitCode, 3);
    EXPECT_EQ(session.Rows("final"), CreditsScreen());
    EXPECT_EQ(session.Rows("credits"), CreditsScreen());
}

// The real binary: options and script errors are refused before the program starts.
struct BinaryRun {
    int ExitCode;
    std::string Output;
};

// shell: commands for the shell before the program starts, each ended by ";".
BinaryRun RunBinary(const std::string& args, const std::string& environment = "",
                    const std::string& shell = "") {
    // The shell part comes first: a limit set there is inherited by the program, while a prefix
    // without ";" such as timeout 20 takes env as its command. env accepts both NAME=value and -u
    // NAME. The arguments are read by the shell, so key scripts with < and > need quotes, and "<
    // /dev/null" works as a redirection.
    const std::string command =
        shell + " env " + environment + " " + std::string(TRAVESI_BINARY) + " " + args + " 2>&1";
    BinaryRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        run.Output += buffer;
    }
    run.ExitCode = WEXITSTATUS(pclose(pipe));
    return run;
}

TEST(Launcher, BadOptionsAndScripts) {
    BinaryRun badOption = RunBinary("--colour=red");
    EXPECT_EQ(badOption.ExitCode, 2);
    // Only the first line is compared in full, because the usage text follows it.
    EXPECT_EQ(badOption.Output.substr(0, badOption.Output.find('\n')),
              "travesi: unknown option: --colour=red");
    EXPECT_NE(badOption.Output.find("usage: travesi"), std::string::npos);
    BinaryRun badEdition = RunBinary("--frontend=headless --edition=completa");
    EXPECT_EQ(badEdition.ExitCode, 2);
    EXPECT_EQ(badEdition.Output.substr(0, badEdition.Output.find('\n')),
              "travesi: --edition must be demo or full: completa");

    const TempDir dir;
    BinaryRun badScript =
        RunBinary("--frontend=headless --dump-dir=" + dir.string() + " --keys='ab<Nope>'");
    EXPECT_EQ(badScript.ExitCode, 2);
    // Positions count from 1: a and b are 1 and 2, so the bad token starts at 3.
    EXPECT_EQ(badScript.Output, "travesi: key script, position 3: unknown token \"<Nope>\"\n");
    // The script is checked as a whole before it is played; otherwise a and b would already have
    // been pressed.
    EXPECT_TRUE(std::filesystem::is_empty(dir));

    BinaryRun dumps = RunBinary("--frontend=headless --dump-dir=" + dir.string() +
                                " --keys='<dump:credits>x<Enter><Enter>s <dump:menu>6'");
    EXPECT_EQ(dumps.ExitCode, 0);
    EXPECT_TRUE(dumps.Output.empty()) << dumps.Output;
    for (const char* file : {"credits.txt", "credits.json", "menu.txt", "menu.json"}) {
        EXPECT_TRUE(std::filesystem::exists(dir / file)) << file;
    }
    EXPECT_EQ(RunBinary("--version").ExitCode, 0);

    // Options the launcher can only judge on the machine: one reason and the usage.
    const std::filesystem::path notAFolder = dir / "credits.txt";
    // In turn: a folder as key file, a missing key file, a drive on a missing folder, and a dump
    // folder that cannot be made.
    for (const std::string& option :
         {"--keys-file=" + dir.string(), "--keys-file=" + (dir / "none").string(),
          "--drive=D:" + (dir / "none").string(), "--dump-dir=" + (notAFolder / "x").string()}) {
        BinaryRun bad = RunBinary("--frontend=headless " + option);
        EXPECT_EQ(bad.ExitCode, 2) << option;
        EXPECT_EQ(bad.Output.find("travesi: "), 0u) << option;
        EXPECT_NE(bad.Output.find("\nusage: travesi"), std::string::npos) << option;
    }
    // A key file's last line end is no key.
    const std::filesystem::path keys = dir / "keys";
    // The unnamed stream closes at the end of the statement, so the program finds the file
    // complete.
    std::ofstream(keys) << TO_MENU << "6\n";
    EXPECT_EQ(RunBinary("--frontend=headless --dump-dir=" + dir.string() +
                        " --keys-file=" + keys.string())
                  .ExitCode,
              0);
    // A display that is named but gone leaves the choice to the terminal.
    BinaryRun goneDisplay = RunBinary("--keys=6 < /dev/null", "DISPLAY=:97 WAYLAND_DISPLAY=");
    EXPECT_EQ(goneDisplay.ExitCode, 1);
    EXPECT_NE(goneDisplay.Output.find("terminal"), std::string::npos) << goneDisplay.Output;
    // With neither, the one line says how to run it all the same.
    BinaryRun nothing = RunBinary("< /dev/null", "-u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(nothing.ExitCode, 1);
    EXPECT_EQ(std::ranges::count(nothing.Output, '\n'), 1) << nothing.Output;
    EXPECT_NE(nothing.Output.find("run it headless: travesi --frontend=headless --keys=SCRIPT"),
              std::string::npos)
        << nothing.Output;
    BinaryRun help = RunBinary("--help");
    EXPECT_EQ(help.ExitCode, 0);
    // Compared byte for byte with the text the launcher code supplies, so changing the help needs
    // no change here.
    EXPECT_EQ(help.Output, HelpText());

    BinaryRun noAdapter =
        RunBinary("--frontend=headless --adapter=none --dump-dir=" + dir.string());
    EXPECT_EQ(noAdapter.ExitCode, 1);
    EXPECT_EQ(noAdapter.Output,
              "travesi: Non è stata trovata una scheda grafica adatta: il programma termina.\n");
}

// A FIFO or a device given as the key file would block the start or never end: it is
// refused at once, as a folder is.
TEST(Launcher, AKeyFileThatIsNoRegularFileIsRefusedAtOnce) {
    const TempDir dir;
    // Nothing ever opens the other end, so a plain open for reading would wait forever; /dev/zero
    // below opens but has no end.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    for (const std::string& file : {(dir / "fifo").string(), std::string("/dev/zero")}) {
        // Should the program hang, timeout stops it after 20 seconds and returns 124, so the test
        // fails instead of blocking the whole run.
        const BinaryRun run =
            RunBinary("--frontend=headless --dump-dir=" + dir.string() + " --keys-file=" + file, "",
                      "timeout 20");
        EXPECT_EQ(run.ExitCode, 2) << file;
        EXPECT_EQ(run.Output.substr(0, run.Output.find('\n')),
                  "travesi: cannot read the key script " + file);
    }
}

// A start-up that runs out of memory says so in one line naming what failed. (A sanitizer's
// shadow memory cannot live under an address-space limit.)
TEST(Launcher, AKeyScriptBeyondTheMemoryIsRefusedInOneLine) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "an address-space limit and a sanitizer do not go together";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "an address-space limit and a sanitizer do not go together";
#endif
#endif
    const TempDir dir;
    // As large as a key file may be, in a space that holds the program and not the script.
    std::ofstream(dir / "keys", std::ios::binary) << std::string(16 * 1024 * 1024, 'x');
    const BinaryRun run = RunBinary("--frontend=headless --dump-dir=" + dir.string() +
                                        " --keys-file=" + (dir / "keys").string(),
                                    "", "ulimit -v 30000;");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Output, "travesi: not enough memory for the key script\n");
}

// No session's keys come near 16 MB: a larger key file (here 2 GB that take no disk) is
// refused at once in one line, before its bytes take the memory.
TEST(Launcher, AKeyFileLargerThan16MegabytesIsRefusedInOneLine) {
    const TempDir dir;
    const std::filesystem::path keys = dir / "keys";
    std::ofstream(keys) << TO_MENU;
    std::filesystem::resize_file(keys, std::uintmax_t{2} << 30);
    const BinaryRun run = RunBinary("--frontend=headless --dump-dir=" + dir.string() +
                                        " --keys-file=" + keys.string(),
                                    "", "timeout 20");
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Output, "travesi: the key script " + keys.string() + " is larger than 16 MB\n");
}

// Past a file-size limit the save fails as on a full disk: the write-error box, no
// temporary file left, and the program goes on to its normal end.
TEST(Launcher, AFileSizeLimitFailsTheSaveAndTheProgramGoesOn) {
    const TempDir dir;
    // One folder serves as drive C: and as dump folder. Even with blocks of 1024 bytes, 12 blocks
    // are 12,288 bytes, less than the 16,006 of a picture, while the dumps must stay below the
    // limit.
    const BinaryRun run =
        RunBinary("--frontend=headless --dump-dir=" + dir.string() + " --drive=C:" + dir.string() +
                      " --keys='" + TO_MENU + "410" + DRAWING +
                      "2<Enter><Enter><Enter><dump:box>x<dump:after>16'",
                  "", "ulimit -f 12;");
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        left.push_back(entry.path().filename().string());
    }
    // A folder is listed in no fixed order. Sorting is by byte value, so Default.NM comes before
    // the lower-case names.
    std::ranges::sort(left);
    // The exact list shows that neither the picture nor disegni.fil came into being. Default.NM is
    // there because the default number is taken before the picture is written.
    EXPECT_EQ(left, (std::vector<std::string>{"Default.NM", "after.json", "after.png", "box.json",
                                              "box.png"}));
    // An error box stands alone on a cleared screen, its three lines from 10 lines down.
    EXPECT_GT(LitPixelsWithinRows(ReadIndexedPng(dir / "box.png"), 80, 104), 0);
}

} // namespace
