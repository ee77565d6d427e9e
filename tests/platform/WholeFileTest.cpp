#include "platform/WholeFile.h"

#include "support/FileSizeLimit.h"
#include "support/Session.h"

#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

FileWriter Text(std::string text) {
    return [text](std::FILE* file) -> std::optional<std::string> {
        if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
            return "short write";
        }
        return std::nullopt;
    };
}

fs::perms PermissionsOf(const fs::path& path) {
    return fs::status(path).permissions();
}

// What a tool's output file becomes, by what was there before.
TEST(WholeFile, ReplacesAFileWholeKeepingItsModeAndRefusesWhatItMustNot) {
    const auto old = fs::perms::owner_read | fs::perms::owner_write;
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read;
    struct Case {
        std::string Name;
        std::optional<fs::perms> Existing; // a file "old" of that mode; nullopt: none
        FileWriter Write;
        std::optional<std::string> Failure;
        std::string Holds;
        fs::perms Mode;
    };
    const mode_t mask = umask(022);
    const Case cases[] = {
        {"a new file", std::nullopt, Text("new"), std::nullopt, "new",
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
             fs::perms::others_read},
        {"a file of its own mode", old, Text("new"), std::nullopt, "new", old},
        {"a read-only file", readOnly, Text("new"), "it is read-only", "old", readOnly},
        {"a writer that fails", old, [](std::FILE*) { return std::optional<std::string>("no"); },
         "no", "old", old},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TempDir folder;
        const fs::path file = folder / "figure.svg";
        if (c.Existing) {
            std::ofstream(file) << "old";
            fs::permissions(file, *c.Existing);
        }
        EXPECT_EQ(WriteWholeFile(file, c.Write), c.Failure);
        EXPECT_EQ(FileText(file), c.Holds);
        EXPECT_EQ(PermissionsOf(file), c.Mode);
        EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"figure.svg"});
    }
    umask(mask);
}

TEST(WholeFile, FollowsALinkAndWritesIntoAFifoOrADevice) {
    const TempDir folder;
    std::ofstream(folder / "target.svg") << "old";
    fs::create_symlink("target.svg", folder / "link.svg");
    EXPECT_EQ(WriteWholeFile(folder / "link.svg", Text("through the link")), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(folder / "link.svg"));
    EXPECT_EQ(FileText(folder / "target.svg"), "through the link");

    const fs::path fifo = folder / "fifo.svg";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto read = std::async(std::launch::async, [&] { return FileText(fifo); });
    EXPECT_EQ(WriteWholeFile(fifo, Text("into the pipe")), std::nullopt);
    EXPECT_EQ(read.get(), "into the pipe");
    EXPECT_TRUE(fs::is_fifo(fifo));

    EXPECT_EQ(WriteWholeFile("/dev/null", Text("gone")), std::nullopt);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(WriteWholeFile(folder, Text("x")), "it is a folder");
    EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{"fifo.svg", "link.svg", "target.svg"}));
}

// Past the limit, the write fails as on a full disk; the process is not ended by SIGXFSZ.
TEST(WholeFile, AFileSizeLimitFailsTheWriteAndKeepsTheOldFile) {
    const TempDir folder;
    const fs::path file = folder / "figure.png";
    std::ofstream(file) << "old";
    const auto failure = [&] {
        const FileSizeLimit limit(100);
        return WriteWholeFile(file, Text(std::string(100000, 'x')));
    }();
    EXPECT_TRUE(failure.has_value());
    EXPECT_EQ(FileText(file), "old");
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"figure.png"});
}

} // namespace
