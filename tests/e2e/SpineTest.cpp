#include "app/AuthorAddress.h"
#include "platform/Cp437.h"
#include "support/Session.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

class ExpectedScreen {
public:
    ExpectedScreen() { rows_.fill(std::u32string(80, U' ')); }
    ExpectedScreen& Put(int column, int row, std::u32string_view text) {
        rows_[row - 1].replace(column - 1, text.size(), text);
        return *this;
    }
    ExpectedScreen& Centred(int row, std::u32string_view text) {
        return Put((82 - static_cast<int>(text.size())) / 2, row, text);
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (std::u32string row : rows_) {
            row.erase(row.find_last_not_of(U' ') + 1);
            std::string utf8;
            for (char32_t c : row) {
                utf8 += EncodeUtf8(c);
            }
            rows.push_back(utf8);
        }
        return rows;
    }

private:
    std::array<std::u32string, 25> rows_;
};

std::u32string Wide(std::string_view ascii) {
    return std::u32string(ascii.begin(), ascii.end());
}

std::vector<std::string> CreditsScreen() {
    ExpectedScreen screen;
    screen.Put(1, 1, U"╔" + std::u32string(78, U'═') + U"╗");
    for (int row = 2; row <= 23; ++row) {
        screen.Put(1, row, U"║").Put(80, row, U"║");
    }
    screen.Put(1, 24, U"╚" + std::u32string(78, U'═') + U"╝");
    screen.Put(37, 10, U"TRAVESI");
    screen.Put(25, 11, U"vers. \"demo\" (1996) by Quillfen");
    screen.Put(30, 14, U"Indirizzo dell'autore:");
    for (int line = 0; line < 3; ++line) {
        screen.Centred(15 + line, Wide(AUTHOR_ADDRESS[static_cast<std::size_t>(line)]));
    }
    screen.Centred(22, U"Premi un tasto per iniziare");
    return screen.Rows();
}

std::vector<std::string> MenuScreen() {
    ExpectedScreen screen;
    screen.Put(37, 3, U"OPZIONI");
    screen.Put(5, 6, U"0   classificare la conica e vedere la matrice");
    screen.Put(5, 8, U"1   vedere i coefficienti dell'equazione");
    screen.Put(5, 10, U"2   disegnare il grafico nell'intorno di un punto");
    screen.Put(5, 12, U"3   disegnare il grafico in una regione scelta");
    screen.Put(9, 13, U"con scale diverse per i due assi coordinati");
    screen.Put(5, 15, U"4   opzioni grafiche");
    screen.Put(5, 17, U"5   studiare un'altra conica");
    screen.Put(5, 19, U"6   tornare al menu principale");
    return screen.Rows();
}

TEST(Spine, CreditsAndOptionsMenuScreens) {
    Session session = RunSession("<dump:credits>" + TO_MENU + "<dump:menu>6");
    EXPECT_EQ(session.ExitCode, 0);
    EXPECT_EQ(session.Rows("credits"), CreditsScreen());
    EXPECT_EQ(session.Json("credits"),
              "{\"display\":\"text\",\"cursor\":{\"col\":1,\"row\":23,\"visible\":false},"
              "\"adapter\":9,\"driver\":9,\"mode\":2,\"maxx\":639,\"maxy\":479}\n");
    EXPECT_EQ(session.Rows("menu"), MenuScreen());
    EXPECT_FALSE(std::filesystem::exists(session.DumpDir / "final.txt"));
}

TEST(Spine, EscLeavesAndUnlistedKeysAreIgnored) {
    Session session = RunSession(TO_MENU + "789az<F1><Space>+<dump:still><Esc>");
    EXPECT_EQ(session.ExitCode, 0);
    EXPECT_EQ(session.Rows("still"), MenuScreen());
}

TEST(Spine, EnterActsAsTwo) {
    Session enter = RunSession(TO_MENU + "<Enter><dump:after>");
    Session two = RunSession(TO_MENU + "2<dump:after>");
    EXPECT_EQ(enter.ExitCode, 3);
    EXPECT_EQ(enter.Rows("after"), two.Rows("after"));
    EXPECT_NE(enter.Rows("after"), MenuScreen());
}

TEST(Spine, ScriptThatStopsEarlyEndsWithCodeThreeAndFinalDumps) {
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

BinaryRun RunBinary(const std::string& args) {
    const std::string command = std::string(TRAVESI_BINARY) + " " + args + " 2>&1";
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
    EXPECT_EQ(badOption.Output.substr(0, badOption.Output.find('\n')),
              "travesi: unknown option: --colour=red");
    EXPECT_NE(badOption.Output.find("usage: travesi"), std::string::npos);

    const std::filesystem::path dir = FreshTempDir();
    BinaryRun badScript =
        RunBinary("--frontend=headless --dump-dir=" + dir.string() + " --keys='ab<Nope>'");
    EXPECT_EQ(badScript.ExitCode, 2);
    EXPECT_EQ(badScript.Output, "travesi: key script, position 3: unknown token \"<Nope>\"\n");
    EXPECT_TRUE(std::filesystem::is_empty(dir));

    BinaryRun dumps = RunBinary("--frontend=headless --dump-dir=" + dir.string() +
                                " --keys='<dump:credits>x<Enter><Enter>s <dump:menu>6'");
    EXPECT_EQ(dumps.ExitCode, 0);
    EXPECT_TRUE(dumps.Output.empty()) << dumps.Output;
    for (const char* file : {"credits.txt", "credits.json", "menu.txt", "menu.json"}) {
        EXPECT_TRUE(std::filesystem::exists(dir / file)) << file;
    }
    EXPECT_EQ(RunBinary("--version").ExitCode, 0);

    BinaryRun noAdapter =
        RunBinary("--frontend=headless --adapter=none --dump-dir=" + dir.string());
    EXPECT_EQ(noAdapter.ExitCode, 1);
    EXPECT_EQ(noAdapter.Output,
              "travesi: Non è stata trovata una scheda grafica adatta: il programma termina.\n");
}

} // namespace
