/*
 * Checks how DOS paths and names are mapped onto host folders, and what FileSystem then finds,
 * reads, writes or refuses. The pure functions for paths, names and temporary files are tested
 * from tables; the rest runs on the Drives fixture, which builds new folders on the real disk for
 * each test. Most checks come in pairs: the outcome that is reported, and the host files seen
 * directly through FileText and Listing. Links that lead out of the drives are planted in C: so
 * that the tests can show they are never followed.
 */
#include "platform/FileSystem.h"

#include "support/Session.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

void Put(const fs::path& path, std::string_view text) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // FileSystem looks at it. An existing file is truncated.
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    // The recursive iterator lists a link to a folder but does not enter it by default, so "away"
    // appears in a listing without the contents of the outside folder.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().lexically_relative(folder).string());
    }
    std::ranges::sort(names);
    return names;
}

// C: holds Disegni.fil and SUB\a.txt, D: holds x.bin; a folder and a file outside both
// drives are reachable through links from C:.
struct Drives : testing::Test {
    // These must stay above Files: members are initialised in the order of declaration, and the
    // initialiser of Files uses the paths of C and D.
    TempDir C, D, Outside;
    // The second drive is given as a small d on purpose; the tests reach it as D:.
    FileSystem Files{{{'C', C}, {'d', D}}};

    void SetUp() override {
        Put(C / "Disegni.fil", "ELLISSEc.11\r\n");
        fs::create_directory(C / "Sub");
        Put(C / "Sub" / "a.txt", "a");
        Put(D / "x.bin", "x");
        Put(Outside / "secret", "s");
        fs::create_directory_symlink(Outside, C / "away");
        fs::create_symlink(Outside / "secret", C / "secret");
    }
};

TEST(DosPath, SplitsDriveFoldersAndName) {
    struct Case {
        std::string_view Text;
        DosPath Expected;
    };
    // Parsing only splits the text: what follows the last backslash is the name, C is the default
    // drive, and one leading backslash is dropped. Dots and empty parts are kept for the lookup to
    // judge, so a doubled backslash after the drive yields an empty folder name.
    const Case cases[] = {
        {"C:\\DISEGNI\\Xc.11", {'C', {"DISEGNI"}, "Xc.11"}},
        {"a:Xc.11", {'A', {}, "Xc.11"}},
        {"DISEGNI\\Xc.11", {'C', {"DISEGNI"}, "Xc.11"}},
        {"\\Xc.11", {'C', {}, "Xc.11"}},
        {"ABXc.11", {'C', {}, "ABXc.11"}},
        {"C:\\", {'C', {}, ""}},
        {"D:..\\..\\x", {'D', {"..", ".."}, "x"}},
        {"C:\\\\A\\", {'C', {"", "A"}, ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDosPath(c.Text), c.Expected) << c.Text;
    }
}

TEST(DosPath, NamesRefuseWhatDosRefuses) {
    // "\x8A" and "bc" are separate literals because a hex escape would swallow the b and c as
    // further digits.
    for (std::string_view good : {"Xc.11", "disegni.fil", "A B",
                                  "\x8A"
                                  "bc",
                                  "..."}) {
        EXPECT_TRUE(IsDosName(good)) << good;
    }
    for (std::string_view bad :
         {"", "a/b", "a*", "a?", "a\"", "a<", "a>", "a|", "a:b", "a\\b", "tab\t", "\x7f"}) {
        EXPECT_FALSE(IsDosName(bad)) << bad;
    }
    // The explicit length keeps the zero byte and the semicolon in the view; without it the text
    // would end after the x, which is a good name.
    EXPECT_FALSE(IsDosName(std::string_view("x\0;", 3)));
    EXPECT_TRUE(SameDosName("Disegni.FIL", "DISEGNI.fil"));
    EXPECT_FALSE(SameDosName("\x82", "\x90")); // only a-z fold
}

TEST_F(Drives, FindFirstAnswersAsDosDoes) {
    struct Case {
        std::string_view Path;
        std::uint8_t Mask;
        int Result;
    };
    // A missing folder on the way gives "path not found", a missing last name "file not found".
    // Going up with .. is fine as long as the path stays in the drive. SUB itself is found only
    // with the 0x10 bit in the mask. Links count as absent: AWAY is a missing folder, SECRET a
    // missing file.
    const Case cases[] = {
        {"DISEGNI.FIL", 0x20, FIND_FOUND},
        {"c:\\disegni.fil", 0x20, FIND_FOUND},
        {"C:\\SUB\\A.TXT", 0x20, FIND_FOUND},
        {"SUB\\..\\Disegni.fil", 0x20, FIND_FOUND},
        {"D:\\X.BIN", 0x20, FIND_FOUND},
        {"D:X.BIN", 0x20, FIND_FOUND},
        {"SUB", 0x20, FIND_FILE_NOT_FOUND},
        {"SUB", 0x30, FIND_FOUND},
        {"ELENCO.fil", 0x20, FIND_FILE_NOT_FOUND},
        {"*.fil", 0x20, FIND_FILE_NOT_FOUND},
        {"C:\\SUB\\", 0x20, FIND_FILE_NOT_FOUND},
        {"NOPE\\A.TXT", 0x20, FIND_PATH_NOT_FOUND},
        {"SUB\\A.TXT\\B", 0x20, FIND_PATH_NOT_FOUND},
        {"E:X.BIN", 0x20, FIND_PATH_NOT_FOUND},
        {"..\\X", 0x20, FIND_PATH_NOT_FOUND},
        {"D:\\..\\X.BIN", 0x20, FIND_PATH_NOT_FOUND},
        {"SUB\\..\\..\\X", 0x20, FIND_PATH_NOT_FOUND},
        {"C:\\\\SUB\\A.TXT", 0x20, FIND_PATH_NOT_FOUND},
        {"AWAY\\SECRET", 0x20, FIND_PATH_NOT_FOUND},
        {"SECRET", 0x20, FIND_FILE_NOT_FOUND},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Files.FindFirst(c.Path, c.Mask), c.Result) << c.Path;
    }
}

TEST_F(Drives, ReplaceCreatesUnderTheGivenNameOrKeepsTheOldSpelling) {
    EXPECT_EQ(Files.ReplaceFile("C:\\SUB\\NEWc.11", Bytes("new")), WriteOutcome::Written);
    EXPECT_EQ(FileText(C / "Sub" / "NEWc.11"), "new");
    // The name matches Disegni.fil apart from case, so that file is rewritten and no second
    // spelling appears in the listing below.
    EXPECT_EQ(Files.ReplaceFile("disegni.FIL", Bytes("again")), WriteOutcome::Written);
    EXPECT_EQ(FileText(C / "Disegni.fil"), "again");
    EXPECT_EQ(Files.ReplaceFile("\x8A.fil", Bytes("e")), WriteOutcome::Written);
    EXPECT_EQ(FileText(C / "è.fil"), "e");
    EXPECT_EQ(Files.ReadFile("\x8A.FIL", 10), Bytes("e"));
    // The file holds "again" by now, and a limit of 3 cuts it to its first three bytes.
    EXPECT_EQ(Files.ReadFile("DISEGNI.fil", 3), Bytes("aga")); // no more than asked for
    EXPECT_EQ(Listing(C), (std::vector<std::string>{"Disegni.fil", "Sub", "Sub/NEWc.11",
                                                    "Sub/a.txt", "away", "secret", "è.fil"}));
}

TEST_F(Drives, NothingIsWrittenOutsideTheDrivesOrUnderAForbiddenName) {
    struct Case {
        std::string_view Path;
        WriteOutcome Outcome;
    };
    const Case cases[] = {
        {"..\\escape", WriteOutcome::FolderMissing},
        {"SUB\\..\\..\\escape", WriteOutcome::FolderMissing},
        {"AWAY\\escape", WriteOutcome::FolderMissing},
        {"E:\\x", WriteOutcome::FolderMissing},
        {"NOPE\\x", WriteOutcome::FolderMissing},
        {"a/b", WriteOutcome::Failed},
        {"..", WriteOutcome::Failed},
        {"x?", WriteOutcome::Failed},
        {"x<y>", WriteOutcome::Failed},
        {"x\x01", WriteOutcome::Failed},
        {"SUB", WriteOutcome::Failed},
        {"C:\\", WriteOutcome::Failed},
    };
    // Taken after SetUp, so the planted links are part of both listings; any file that slips
    // through a refused path would make them differ.
    auto before = Listing(C);
    auto outsideBefore = Listing(Outside);
    for (const auto& c : cases) {
        EXPECT_EQ(Files.ReplaceFile(c.Path, Bytes("x")), c.Outcome) << c.Path;
        EXPECT_EQ(Files.AppendToFile(c.Path, Bytes("x")),
                  c.Outcome == WriteOutcome::FolderMissing ? c.Outcome : WriteOutcome::Failed)
            << c.Path;
    }
    EXPECT_EQ(Files.ReplaceFile(std::string_view("x\0;", 3), Bytes("x")), WriteOutcome::Failed);
    // Replacing swaps the directory entry itself: the link becomes an ordinary file, and the file
    // it pointed to keeps its "s". The listing of C: stays equal because it holds names only.
    EXPECT_EQ(Files.ReplaceFile("secret", Bytes("link replaced")), WriteOutcome::Written);
    EXPECT_EQ(Listing(C), before);
    EXPECT_EQ(Listing(Outside), outsideBefore);
    EXPECT_EQ(FileText(Outside / "secret"), "s");
    EXPECT_EQ(FileText(C / "secret"), "link replaced");
    EXPECT_FALSE(fs::is_symlink(C / "secret"));
}

TEST_F(Drives, AppendAddsToAnExistingFileOnly) {
    EXPECT_EQ(Files.AppendToFile("DISEGNI.FIL", Bytes("0c.11\r\n")), WriteOutcome::Written);
    EXPECT_EQ(FileText(C / "Disegni.fil"), "ELLISSEc.11\r\n0c.11\r\n");
    // Without MissingFile::Create an append to a missing file fails and must not leave an empty
    // file behind.
    EXPECT_EQ(Files.AppendToFile("ELENCO.FIL", Bytes("x")), WriteOutcome::Failed);
    EXPECT_FALSE(fs::exists(C / "ELENCO.FIL"));
    EXPECT_EQ(Files.ReadFile("nope", 4), std::nullopt);
    EXPECT_EQ(Files.ReadFile("SUB", 4), std::nullopt);
}

// DOS refuses to replace or extend a read-only file; the write bit of the user's class
// decides, for the superuser too.
TEST_F(Drives, AReadOnlyFileIsLeftAsItIs) {
    struct Case {
        fs::perms Permissions;
        WriteOutcome Outcome;
    };
    // The second case lets group and others write but not the owner, and is still refused. The
    // last one has no read bit, so saving must not depend on being able to read the old file.
    const Case cases[] = {
        {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
         WriteOutcome::Failed},
        {fs::perms::owner_read | fs::perms::group_write | fs::perms::others_write,
         WriteOutcome::Failed},
        {fs::perms::owner_read | fs::perms::owner_write, WriteOutcome::Written},
        {fs::perms::owner_write, WriteOutcome::Written},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Permissions));
        Put(C / "Disegni.fil", "old");
        fs::permissions(C / "Disegni.fil", c.Permissions);
        // The append comes first, so a permitted round passes through "old+" before the replace
        // makes it "new"; a refused round must still hold "old" after both.
        EXPECT_EQ(Files.AppendToFile("DISEGNI.FIL", Bytes("+")), c.Outcome);
        EXPECT_EQ(Files.ReplaceFile("DISEGNI.FIL", Bytes("new")), c.Outcome);
        // Full rights come back before the check so that FileText can read the file, and so that
        // Put can overwrite it in the next round.
        fs::permissions(C / "Disegni.fil", fs::perms::owner_all);
        EXPECT_EQ(FileText(C / "Disegni.fil"), c.Outcome == WriteOutcome::Written ? "new" : "old");
    }
}

TEST(TemporaryOwner, ReadsThePidOfOurOwnPatternOnly) {
    struct Case {
        std::string_view Name;
        std::optional<int> Owner;
    };
    // The pattern is .~pid-number.tmp with digits in both places. A pid of 0 is refused, and so is
    // 99999999999, which does not fit an int.
    const Case cases[] = {
        {".~123-0.tmp", 123},         {".~7-42.tmp", 7},
        {".~123.tmp", std::nullopt},  {"~123-0.tmp", std::nullopt},
        {".~-0.tmp", std::nullopt},   {".~12a-0.tmp", std::nullopt},
        {".~123-.tmp", std::nullopt}, {".~123-0.tmpx", std::nullopt},
        {".~0-0.tmp", std::nullopt},  {".~99999999999-0.tmp", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TemporaryOwner(c.Name), c.Owner) << c.Name;
    }
}

// A program killed during a save leaves its temporary file; the next save into that
// folder removes it, and only the files of programs that are no longer running.
TEST_F(Drives, ASaveRemovesTheTemporaryFilesOfProgramsThatAreGone) {
    const pid_t gone = fork();
    if (gone == 0) {
        // _exit ends the child at once, without running the exit handlers and buffered output it
        // inherited from the test program.
        _exit(0);
    }
    // Reaping the child is what makes its pid free; until then it stays a zombie and would still
    // count as an existing process.
    waitpid(gone, nullptr, 0);
    const std::string dead = ".~" + std::to_string(gone) + "-0.tmp";
    // The parent of the test process serves as a program that is still running.
    const std::string alive = ".~" + std::to_string(getppid()) + "-3.tmp";
    for (const auto& name : {dead, alive, std::string(".~x-0.tmp"), std::string("y.tmp")}) {
        Put(C / "Sub" / name, "left");
    }
    // Same dead owner, but in the root of C:, while the save goes to SUB: only the folder being
    // saved into is tidied.
    Put(C / dead, "another folder");
    EXPECT_EQ(Files.ReplaceFile("SUB\\NEWc.11", Bytes("new")), WriteOutcome::Written);
    EXPECT_EQ(Listing(C / "Sub"),
              (std::vector<std::string>{alive, ".~x-0.tmp", "NEWc.11", "a.txt", "y.tmp"}));
    EXPECT_EQ(FileText(C / dead), "another folder");
}

// A file-size limit makes the host refuse the write half-way, as a full disk would.
TEST_F(Drives, AFailedWriteLeavesTheOldFileAsItWas) {
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Exceeding the limit raises SIGXFSZ, which kills the process by default. Ignored, it lets the
    // write fail with an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, because an ordinary process cannot raise its hard limit
    // again.
    small.rlim_cur = 20;
    setrlimit(RLIMIT_FSIZE, &small);
    auto replaced = Files.ReplaceFile("DISEGNI.FIL", Bytes(std::string(100, 'x')));
    // The old 13 bytes plus these 18 make 31, over the limit of 20: up to 7 bytes can reach the
    // file before the refusal, and the append has to take them back.
    auto appended = Files.AppendToFile("DISEGNI.FIL", Bytes("0123456789ABCDEF\r\n"));
    // The limit is lifted before the signal gets its old handler back and before the checks run,
    // so neither they nor the test output meet it.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(replaced, WriteOutcome::Failed);
    EXPECT_EQ(appended, WriteOutcome::Failed);
    EXPECT_EQ(FileText(C / "Disegni.fil"), "ELLISSEc.11\r\n");
    EXPECT_EQ(Listing(C),
              (std::vector<std::string>{"Disegni.fil", "Sub", "Sub/a.txt", "away", "secret"}));
}

} // namespace
