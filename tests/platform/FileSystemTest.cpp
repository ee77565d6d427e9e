#include "platform/FileSystem.h"

#include "support/FileSizeLimit.h"
#include "support/Session.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sys/file.h>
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
        {"SUB", WriteOutcome::Refused},
        {"C:\\", WriteOutcome::Failed},
    };
    auto before = Listing(C);
    auto outsideBefore = Listing(Outside);
    for (const auto& c : cases) {
        EXPECT_EQ(Files.ReplaceFile(c.Path, Bytes("x")), c.Outcome) << c.Path;
        EXPECT_EQ(Files.AppendToFile(c.Path, Bytes("x")),
                  c.Outcome == WriteOutcome::Written ? WriteOutcome::Failed : c.Outcome)
            << c.Path;
    }
    EXPECT_EQ(Files.ReplaceFile(std::string_view("x\0;", 3), Bytes("x")), WriteOutcome::Failed);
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
    const Case cases[] = {
        {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
         WriteOutcome::Refused},
        {fs::perms::owner_read | fs::perms::group_write | fs::perms::others_write,
         WriteOutcome::Refused},
        {fs::perms::owner_read | fs::perms::owner_write, WriteOutcome::Written},
        {fs::perms::owner_write, WriteOutcome::Written},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Permissions));
        Put(C / "Disegni.fil", "old");
        fs::permissions(C / "Disegni.fil", c.Permissions);
        EXPECT_EQ(Files.AppendToFile("DISEGNI.FIL", Bytes("+")), c.Outcome);
        EXPECT_EQ(Files.ReplaceFile("DISEGNI.FIL", Bytes("new")), c.Outcome);
        fs::permissions(C / "Disegni.fil", fs::perms::owner_all);
        EXPECT_EQ(FileText(C / "Disegni.fil"), c.Outcome == WriteOutcome::Written ? "new" : "old");
    }
}

TEST(TemporaryName, IsOurOwnPatternOnly) {
    struct Case {
        std::string_view Name;
        bool Temporary;
    };
    const Case cases[] = {
        {".~123-0.tmp", true}, {".~7-42.tmp", true},    {".~123.tmp", false},
        {"~123-0.tmp", false}, {".~-0.tmp", false},     {".~12a-0.tmp", false},
        {".~123-.tmp", false}, {".~123-0.tmpx", false}, {".~.tmp", false},
        {".~tmp", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsTemporaryName(c.Name), c.Temporary) << c.Name;
    }
}

// A program killed during a save leaves its temporary file; a later save into that folder
// removes it once no program holds its lock and an hour has passed on the folder's clock.
// Whose PID the name carries does not count: on a shared folder it may be another machine's.
TEST_F(Drives, ASaveRemovesOnlyTheTemporaryFilesThatNoProgramHolds) {
    const auto hoursAgo = [](int hours) {
        return fs::file_time_type::clock::now() - std::chrono::hours(hours);
    };
    struct Leftover {
        std::string Name;
        int HoursOld;
        bool Locked; // by a program still saving
        bool Removed;
    };
    const std::string ours = ".~" + std::to_string(getpid());
    const Leftover leftovers[] = {
        {".~1-0.tmp", 2, false, true},
        {ours + "-7.tmp", 2, false, true},
        {".~99999999-3.tmp", 30, false, true},
        {".~2-0.tmp", 2, true, false},
        {".~3-0.tmp", 0, false, false},
        {".~x-0.tmp", 2, false, false},
        {"y.tmp", 2, false, false},
    };
    std::vector<std::unique_ptr<std::FILE, int (*)(std::FILE*)>> holders;
    std::vector<std::string> kept{"NEWc.11", "a.txt"};
    for (const auto& leftover : leftovers) {
        const fs::path file = C / "Sub" / leftover.Name;
        Put(file, "left");
        fs::last_write_time(file, hoursAgo(leftover.HoursOld));
        if (leftover.Locked) {
            holders.emplace_back(std::fopen(file.c_str(), "r"), std::fclose);
            ASSERT_EQ(flock(fileno(holders.back().get()), LOCK_EX), 0);
        }
        if (!leftover.Removed) {
            kept.push_back(leftover.Name);
        }
    }
    Put(C / ".~1-0.tmp", "another folder");
    fs::last_write_time(C / ".~1-0.tmp", hoursAgo(2));
    EXPECT_EQ(Files.ReplaceFile("SUB\\NEWc.11", Bytes("new")), WriteOutcome::Written);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(C / "Sub")) {
        names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    std::ranges::sort(kept);
    EXPECT_EQ(names, kept);
    EXPECT_EQ(FileText(C / ".~1-0.tmp"), "another folder");
}

// A file-size limit makes the host refuse the write half-way, as a full disk would.
TEST_F(Drives, AFailedWriteLeavesTheOldFileAsItWas) {
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    const auto [replaced, appended] = [&] {
        const FileSizeLimit limit(20);
        return std::pair{Files.ReplaceFile("DISEGNI.FIL", Bytes(std::string(100, 'x'))),
                         Files.AppendToFile("DISEGNI.FIL", Bytes("0123456789ABCDEF\r\n"))};
    }();
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(replaced, WriteOutcome::Failed);
    EXPECT_EQ(appended, WriteOutcome::Failed);
    EXPECT_EQ(FileText(C / "Disegni.fil"), "ELLISSEc.11\r\n");
    EXPECT_EQ(Listing(C),
              (std::vector<std::string>{"Disegni.fil", "Sub", "Sub/a.txt", "away", "secret"}));
}

// The host's calls on a file system that refuses flock, as network file systems often do,
// and record locks too where none is taken.
class RefusingLocks : public PosixFileCalls {
public:
    explicit RefusingLocks(bool recordLocks) : recordLocks_(recordLocks) {}
    int Flock(int, int) override {
        errno = ENOLCK;
        return -1;
    }
    int RecordLock(int fd, short type, bool wait) override {
        RecordLockTried = true;
        if (!recordLocks_) {
            errno = ENOLCK;
            return -1;
        }
        return PosixFileCalls::RecordLock(fd, type, wait);
    }
    bool RecordLockTried = false;

private:
    bool recordLocks_;
};

// Without flock, a record lock does its work; without either, every write still goes through,
// but a temporary file left behind can no longer be told from one in use, and stays.
TEST(FileSystemLocks, AFolderWithoutFlockTakesRecordLocksOrGoesOnWithoutAny) {
    for (const bool recordLocks : {true, false}) {
        SCOPED_TRACE(recordLocks ? "record locks" : "no locks");
        const TempDir c;
        Put(c / "Disegni.fil", "A\r\n");
        const std::string leftBehind = ".~1-0.tmp", inUse = ".~2-0.tmp";
        for (const auto& name : {leftBehind, inUse}) {
            Put(c / name, "left");
            fs::last_write_time(c / name, fs::file_time_type::clock::now() - std::chrono::hours(2));
        }
        // Held as another program's record lock would be.
        const int holder = open((c / inUse).c_str(), O_RDWR | O_CLOEXEC);
        struct flock whole {};
        whole.l_type = F_WRLCK;
        ASSERT_EQ(fcntl(holder, F_OFD_SETLK, &whole), 0);

        auto calls = std::make_shared<RefusingLocks>(recordLocks);
        const FileSystem files({{'C', c}}, calls);
        EXPECT_EQ(files.AppendToFile("DISEGNI.FIL", Bytes("B\r\n")), WriteOutcome::Written);
        EXPECT_EQ(files.UpdateFile("Default.NM", 4,
                                   [](const std::vector<std::uint8_t>&) {
                                       return std::optional(Bytes("1234"));
                                   }),
                  WriteOutcome::Written);
        EXPECT_EQ(files.ReplaceFile("Xc.11", Bytes("picture")), WriteOutcome::Written);
        close(holder);

        EXPECT_TRUE(calls->RecordLockTried);
        EXPECT_EQ(FileText(c / "Disegni.fil"), "A\r\nB\r\n");
        EXPECT_EQ(FileText(c / "Default.NM"), "1234");
        EXPECT_EQ(FileText(c / "Xc.11"), "picture");
        EXPECT_EQ(fs::exists(c / leftBehind), !recordLocks);
        EXPECT_TRUE(fs::exists(c / inUse));
    }
}

} // namespace
