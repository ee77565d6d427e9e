#include "PtyProgram.h"
#include "support/PrintCommandProbe.h"
#include "support/Session.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

using namespace std::chrono_literals;

const std::string SMCUP = "\x1b[?1049h";
const std::string RMCUP = "\x1b[?1049l";
const std::string SHOW_CURSOR = "\x1b[?25h";

std::vector<std::string> Args(const std::string& keys, const std::string& graphics = "symbols") {
    return {"--frontend=terminal", "--terminal-graphics=" + graphics, "--keys=" + keys};
}

int ExitCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The terminal is back as it was: settings, main screen, cursor shown.
void ExpectRestored(PtyProgram& program, std::size_t from) {
    EXPECT_TRUE(SameMode(program.ModeBefore(), program.ModeNow()));
    const std::string after = program.Output().substr(std::min(from, program.Output().size()));
    EXPECT_NE(after.find(RMCUP), std::string::npos) << "back to the main screen";
    EXPECT_NE(after.find(SHOW_CURSOR), std::string::npos) << "cursor shown";
}

TEST(TerminalProgram, EndsNormallyWithTheTerminalAsBefore) {
    PtyProgram program(Args(TO_MENU));
    ASSERT_TRUE(program.WaitFor("OPZIONI"));
    program.Type("6");
    EXPECT_EQ(ExitCode(program.Wait()), 0);
    EXPECT_NE(program.Output().find(SMCUP), std::string::npos);
    ExpectRestored(program, program.Output().rfind(SMCUP));
}

TEST(TerminalProgram, WritesScriptDumpsAsTheHeadlessOneDoes) {
    const TempDir dir;
    PtyProgram program({"--frontend=terminal", "--terminal-graphics=symbols",
                        "--keys=<dump:credits>" + TO_MENU + "<dump:menu>6",
                        "--dump-dir=" + dir.string()});
    ASSERT_EQ(ExitCode(program.Wait()), 0);
    const Session headless = RunSession("<dump:credits>" + TO_MENU + "<dump:menu>6");
    for (const char* name : {"credits", "menu"}) {
        std::ifstream dump(dir / (std::string(name) + ".txt"));
        std::ostringstream text;
        text << dump.rdbuf();
        EXPECT_EQ(text.str(), headless.Text(name)) << name;
    }
}

TEST(TerminalProgram, SendsNothingRawFromTheScreen) {
    // A control character typed into a number field, and the credits' box drawing:
    // the terminal receives control bytes only as parts of ncurses' own sequences.
    PtyProgram program(Args("x"));
    ASSERT_TRUE(program.WaitFor("COEFFICIENTI"));
    program.ReadUntilQuiet();
    program.Type("\x07\x01\x0e\x7f\x1b");
    program.ReadUntilQuiet();
    program.Signal(SIGTERM);
    program.Wait();
    for (unsigned char byte : program.Output()) {
        const bool allowed = byte >= 0x20 || byte == 0x1b || byte == '\r' || byte == '\n' ||
                             byte == '\b' || byte == '\t';
        EXPECT_TRUE(allowed && byte != 0x7f) << "raw byte " << int(byte);
    }
}

struct SignalCase {
    int Signal;
    bool Fatal; // the process ends by the signal itself
    int ExitCode;
};

TEST(TerminalProgram, RestoresTheTerminalOnSignals) {
    const std::vector<SignalCase> cases{
        {SIGINT, false, 130}, {SIGTERM, false, 143}, {SIGSEGV, true, 0},   {SIGABRT, true, 0},
        {SIGXCPU, true, 0},   {SIGALRM, true, 0},    {SIGUSR1, true, 0},   {SIGUSR2, true, 0},
        {SIGPIPE, true, 0},   {SIGPROF, true, 0},    {SIGVTALRM, true, 0}, {SIGRTMIN, true, 0},
        {SIGRTMAX, true, 0}};
    for (const SignalCase& c : cases) {
        SCOPED_TRACE(strsignal(c.Signal));
        PtyProgram program(Args(TO_MENU));
        ASSERT_TRUE(program.WaitFor("OPZIONI"));
        program.ReadUntilQuiet(100ms);
        const std::size_t before = program.Output().size();
        program.Signal(c.Signal);
        const int status = program.Wait();
        if (c.Fatal) {
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), c.Signal);
        } else {
            EXPECT_EQ(ExitCode(status), c.ExitCode);
        }
        program.ReadUntilQuiet(100ms);
        ExpectRestored(program, before);
    }
}

TEST(TerminalProgram, EndsCleanlyWhenTheTerminalHangsUp) {
    PtyProgram program(Args(TO_MENU));
    ASSERT_TRUE(program.WaitFor("OPZIONI"));
    program.HangUp();
    EXPECT_EQ(ExitCode(program.Wait()), 0);
}

TEST(TerminalProgram, AsksToEnlargeASmallTerminalAndCarriesOn) {
    PtyProgram program(Args(""), 70, 20);
    ASSERT_TRUE(program.WaitFor("Allarga il terminale ad almeno 80x25 caratteri (ora 70x20)"));
    const std::size_t before = program.Output().size();
    program.Resize(80, 25);
    EXPECT_TRUE(program.WaitFor("TRAVESI", before));
    program.Type("x");
    EXPECT_TRUE(program.WaitFor("COEFFICIENTI", before));
}

TEST(TerminalProgram, KeepsKeysTypedIntoTheAttributesReply) {
    // Asked whether it draws sixel images, the terminal answers while the user
    // types: the 6 (quit, at the options menu) must not be lost.
    PtyProgram program(Args(TO_MENU, "auto"));
    ASSERT_TRUE(program.WaitFor("\x1b[c"));
    program.Type("6\x1b[?62;4;22c");
    EXPECT_EQ(ExitCode(program.Wait()), 0);
}

TEST(TerminalProgram, IgnoresAnAttributesReplyThatComesTooLate) {
    PtyProgram program(Args(TO_MENU, "auto"));
    ASSERT_TRUE(program.WaitFor("OPZIONI"));
    program.ReadUntilQuiet();
    // Its Esc would leave the options menu if it were taken for a key.
    program.Type("\x1b[?62;4;22c");
    program.ReadUntilQuiet();
    EXPECT_TRUE(program.Running());
    program.Type("6");
    EXPECT_EQ(ExitCode(program.Wait()), 0);
}

TEST(TerminalProgram, DeliversEscAloneAndCursorKeys) {
    // At the options menu Esc quits; a cursor key (Esc O A or Esc [ A), Alt+X, F1 and
    // Ctrl+Left must not.
    PtyProgram program(Args(TO_MENU));
    ASSERT_TRUE(program.WaitFor("OPZIONI"));
    program.ReadUntilQuiet();
    for (const char* key : {"\x1bOA", "\x1b[A", "\x1bx", "\x1bOP", "\x1b[1;5D"}) {
        program.Type(key);
        program.ReadUntilQuiet(100ms);
        EXPECT_TRUE(program.Running()) << testing::PrintToString(key);
    }
    program.Type("\x1b");
    EXPECT_EQ(ExitCode(program.Wait()), 0);
}

// After Ctrl-Z and fg the terminal was the shell's: the whole screen comes back at once, a
// sixel image, which is no part of the screen ncurses keeps, as much as the text.
TEST(TerminalProgram, DrawsEverythingAgainAfterAStop) {
    for (const std::string graphics : {"sixel", "symbols"}) {
        SCOPED_TRACE(graphics);
        PtyProgram program(Args(TO_MENU + DRAWING, graphics));
        const std::string drawn = graphics == "sixel" ? "\x1bP" : "5=ASINTOTI";
        ASSERT_TRUE(program.WaitFor(drawn));
        program.ReadUntilQuiet();
        program.Signal(SIGTSTP);
        program.ReadUntilQuiet();
        const std::size_t stopped = program.Output().size();
        program.Signal(SIGCONT);
        EXPECT_TRUE(program.WaitFor(drawn, stopped, 2s)) << "drawn again after fg";
        program.Signal(SIGTERM);
        EXPECT_EQ(ExitCode(program.Wait()), 143);
    }
}

TEST(TerminalProgram, KeyPressInANumberFieldCostsFewBytes) {
    PtyProgram program(Args("x"));
    ASSERT_TRUE(program.WaitFor("COEFFICIENTI"));
    program.ReadUntilQuiet();
    const std::size_t before = program.Output().size();
    program.Type("5");
    ASSERT_TRUE(program.WaitFor("5", before));
    program.ReadUntilQuiet();
    const std::size_t bytes = program.Output().size() - before;
    RecordProperty("bytes_per_key_press", static_cast<int>(bytes));
    std::cout << "bytes written for one key press in a number field: " << bytes << '\n';
    EXPECT_GT(bytes, 0u);
    EXPECT_LT(bytes, 200u);
}

} // namespace

struct GraphicsCase {
    std::string Option;
    std::string Reply; // to the device-attributes query, when it is asked
    bool Sixel;
};

TEST(TerminalProgram, DrawsGraphicsAsTheTerminalAllows) {
    const std::string drawing = TO_MENU + DRAWING;
    const std::vector<GraphicsCase> cases{
        {"symbols", "", false},
        {"sixel", "", true},
        {"auto", "\x1b[?62;4;22c", true},
        {"auto", "\x1b[?1;2c", false},
    };
    for (const GraphicsCase& c : cases) {
        SCOPED_TRACE(c.Option + " " + testing::PrintToString(c.Reply));
        PtyProgram program(Args(drawing, c.Option));
        if (c.Option == "auto") {
            ASSERT_TRUE(program.WaitFor("\x1b[c"));
            program.Type(c.Reply);
        }
        // Symbols come with the screen's texts as characters; a sixel image holds both.
        const std::string braille = "\u28B8";
        const std::string legend = "ascisse";
        ASSERT_TRUE(program.WaitFor(c.Sixel ? "\x1bP" : legend));
        program.ReadUntilQuiet();
        EXPECT_EQ(program.Output().find(c.Sixel ? braille : "\x1bP"), std::string::npos);
        if (c.Sixel) {
            EXPECT_EQ(program.Output().find(legend), std::string::npos);
        }

        // A resize draws the whole picture again, and only that.
        const std::size_t before = program.Output().size();
        program.Resize(81, 25);
        EXPECT_TRUE(program.WaitFor(c.Sixel ? "\x1bP" : legend, before));
        program.ReadUntilQuiet();
        const std::string redraw = program.Output().substr(before);
        const std::string name = c.Sixel ? "sixel" : "symbols";
        RecordProperty("bytes_per_redraw_" + name, static_cast<int>(redraw.size()));
        std::cout << "bytes written for one full graphics redraw in " << name << ": "
                  << redraw.size() << '\n';
        program.Signal(SIGTERM);
        EXPECT_EQ(ExitCode(program.Wait()), 143);
    }
}

namespace {

// A print command that writes on the terminal itself leaves its marks on the screen: once
// it has ended, the whole screen is drawn again.
TEST(TerminalProgram, DrawsTheWholeScreenAgainAfterAPrintCommand) {
    const TempDir folder;
    const auto command = folder / "scribble";
    std::ofstream(command) << "#!/bin/sh\nprintf 'SCRIBBLED' > /dev/tty\n";
    chmod(command.c_str(), 0755);
    std::vector<std::string> args = Args(TO_MENU + DRAWING);
    args.push_back("--print-command=" + command.string());
    args.push_back("--drive=C:" + folder.string());
    PtyProgram program(args);
    const std::string drawn = "5=ASINTOTI";
    ASSERT_TRUE(program.WaitFor(drawn));
    program.ReadUntilQuiet();
    program.Type("3");
    ASSERT_TRUE(program.WaitFor("SCRIBBLED"));
    const std::size_t scribbled = program.Output().find("SCRIBBLED");
    EXPECT_TRUE(program.WaitFor(drawn, scribbled));
    program.Type("16");
    EXPECT_EQ(ExitCode(program.Wait()), 0);
}

// The print command gets neither the terminal nor the program's held errors but as its error
// output, and the signals as a fresh program has them, whatever curses set.
TEST(TerminalProgram, GivesThePrintCommandNoTerminalToReadAndPlainSignals) {
    const TempDir drive;
    const TempDir commandFolder;
    const PrintCommandProbe probe(commandFolder);
    std::vector<std::string> args = Args(TO_MENU + DRAWING);
    args.push_back("--print-command=" + probe.Command().string());
    args.push_back("--drive=C:" + drive.string());
    PtyProgram program(args);
    ASSERT_TRUE(program.WaitFor("5=ASINTOTI"));
    program.Type("3");
    const auto inherited = probe.Take(drive);
    ASSERT_TRUE(inherited);
    ASSERT_EQ(inherited->Descriptors.size(), 3u) << testing::PrintToString(inherited->Descriptors);
    EXPECT_EQ(inherited->Descriptors[0], "0 -> /dev/null");
    EXPECT_EQ(inherited->Descriptors[1], "1 -> /dev/null");
    EXPECT_EQ(inherited->Descriptors[2].find("/dev/pts"), std::string::npos);
    EXPECT_EQ(inherited->Ignored, 0u);
    EXPECT_EQ(inherited->Blocked, 0u);
    program.Type("16");
    EXPECT_EQ(ExitCode(program.Wait()), 0);
}

// What goes to stderr while the screen is the program's is written after the terminal is
// restored, never over the screen.
TEST(TerminalProgram, HoldsErrorLinesUntilTheTerminalIsRestored) {
    std::vector<std::string> args = Args(TO_MENU + DRAWING + "3");
    args.push_back("--print-command=/bin/false");
    const TempDir drive;
    args.push_back("--drive=C:" + drive.string());
    PtyProgram program(args);
    // The command ends beside the program, which is still running when its failure is told.
    program.ReadUntilQuiet(500ms);
    program.Type("16");
    EXPECT_EQ(ExitCode(program.Wait()), 0);
    const std::string& output = program.Output();
    const std::size_t message = output.find("travesi: the print command /bin/false failed");
    ASSERT_NE(message, std::string::npos);
    EXPECT_GT(message, output.rfind(RMCUP));
}

} // namespace
