#include "storage/DefaultName.h"

#include "SavePc.h"
#include "storage/FileNames.h"
#include "support/FaultyFileCalls.h"
#include "support/Session.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(DefaultName, CounterFollowsTheFileOrStartsAtZero) {
    struct Case {
        std::optional<Bytes> Contents;
        std::int32_t Next;
        std::string Name;
    };
    const Case cases[] = {
        {std::nullopt, 0, "0"},
        {Bytes{}, 0, "0"},
        {Bytes{7, 0, 0}, 0, "0"},
        {Bytes{0, 0, 0, 0}, 1, "1"},
        {Bytes{9, 0, 0, 0, 0xAA}, 10, "10"},
        {Bytes{0x14, 0xCD, 0x5B, 0x07}, 123456789, "12345678"},
        {Bytes{0xFF, 0xFF, 0xFF, 0x7F}, INT32_MIN, "-2147483"},
        {Bytes{0xFA, 0xFF, 0xFF, 0xFF}, -5, "-5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CounterAfter(c.Contents), c.Next);
        EXPECT_EQ(DefaultNameOf(c.Next), c.Name);
    }
    EXPECT_EQ(CounterBytes(123456789), (std::array<std::uint8_t, 4>{0x15, 0xCD, 0x5B, 0x07}));
}

TEST(DefaultName, NamesFollowOneAnotherAcrossRuns) {
    const TempDir c;
    {
        SavePc first(9, c);
        EXPECT_EQ(NextDefaultName(first.P, "", "c."), "0");
        EXPECT_EQ(FileText(c / "Default.NM"), std::string(4, '\0'));
        EXPECT_EQ(NextDefaultName(first.P, "", "c."), "1");
    }
    SavePc second(9, c);
    EXPECT_EQ(NextDefaultName(second.P, "", "c."), "2");
    EXPECT_EQ(FileText(c / "Default.NM"), std::string("\x02\0\0\0", 4));
}

TEST(DefaultName, AShortOrForeignCounterIsRewrittenWhole) {
    SavePc pc(9);
    std::ofstream(pc.C / "DEFAULT.NM", std::ios::binary) << "\x05\x01";
    EXPECT_EQ(NextDefaultName(pc.P, "", "c."), "0");
    EXPECT_EQ(FileText(pc.C / "DEFAULT.NM"), std::string(4, '\0'));
    EXPECT_FALSE(fs::exists(pc.C / "Default.NM"));
    EXPECT_EQ(NextDefaultName(pc.P, "", "c."), "1");
}

TEST(DefaultName, ACounterThatCannotBeWrittenGivesNoName) {
    SavePc pc(9);
    fs::create_directory(pc.C / "Default.NM");
    EXPECT_EQ(NextDefaultName(pc.P, "", "c."), std::nullopt);
    EXPECT_TRUE(fs::is_directory(pc.C / "Default.NM"));
}

// Starting again at 0 would hand out names whose pictures are on the disk.
TEST(DefaultName, ACounterThatCannotBeReadGivesNoNameAndStaysAsItWas) {
    auto calls = std::make_shared<FaultyFileCalls>();
    SavePc pc(9, {}, {}, calls);
    std::ofstream(pc.C / "Default.NM", std::ios::binary) << std::string("\x05\0\0\0", 4);
    // Opening the drive, listing it, opening the counter, locking it, and so on to the read.
    for (int n : {1, 2, 3, 4, 5, 6}) {
        calls->FailCall(n, Fault::InputOutput);
        EXPECT_EQ(NextDefaultName(pc.P, "", "c."), std::nullopt) << calls->Struck();
        EXPECT_EQ(FileText(pc.C / "Default.NM"), std::string("\x05\0\0\0", 4));
    }
    calls->Disarm();
    EXPECT_EQ(NextDefaultName(pc.P, "", "c."), "6");
}

// A default name exists to give a new picture: whatever the counter holds, the number is
// past the highest whose picture is in the chosen folder, and the counter keeps the number
// given.
TEST(DefaultName, ANumberWhosePictureIsThereIsPassedOver) {
    struct Case {
        std::string Name;
        std::optional<std::string> Counter; // nullopt: no Default.NM
        std::string Directory;
        std::vector<std::string> Pictures; // names already saved in that directory
        std::string Given;
    };
    const Case cases[] = {
        {"no counter", std::nullopt, "", {"0", "1"}, "2"},
        {"an empty counter", "", "", {"0", "1", "3"}, "4"},
        {"a short counter", std::string("\x01\x00", 2), "", {"0"}, "1"},
        {"a counter behind its pictures", std::string("\x04\0\0\0", 4), "", {"5", "6"}, "7"},
        {"pictures in a folder", std::nullopt, "SUB\\", {"0"}, "1"},
        {"pictures in another folder only", std::nullopt, "", {}, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SavePc pc(9);
        fs::create_directory(pc.C / "SUB");
        if (c.Counter) {
            std::ofstream(pc.C / "Default.NM", std::ios::binary) << *c.Counter;
        }
        const fs::path folder = c.Directory.empty() ? pc.C : pc.C / "SUB";
        const fs::path elsewhere = c.Directory.empty() ? pc.C / "SUB" : pc.C;
        auto pictureOf = [&](const std::string& name) {
            return PictureFileNameOf(name, "c.", pc.P.Config.Driver, pc.P.Config.Mode);
        };
        for (const auto& name : c.Pictures) {
            std::ofstream(folder / pictureOf(name)) << "kept";
        }
        std::ofstream(elsewhere / pictureOf("0")) << "kept";
        EXPECT_EQ(NextDefaultName(pc.P, c.Directory, "c."), c.Given);
        const auto given = static_cast<std::uint8_t>(std::stoi(c.Given));
        EXPECT_EQ(FileText(pc.C / "Default.NM"), std::string({char(given), 0, 0, 0}));
        for (const auto& name : c.Pictures) {
            EXPECT_EQ(FileText(folder / pictureOf(name)), "kept");
        }
    }
}

// The host's calls, noting whether a folder is listed while the counter is locked.
class ListingsUnderLock : public PosixFileCalls {
public:
    int Flock(int fd, int operation) override {
        const int result = PosixFileCalls::Flock(fd, operation);
        if (result == 0) {
            locked_ = fd;
        }
        return result;
    }
    int Close(int fd) override {
        if (fd == locked_) {
            locked_ = -1;
        }
        return PosixFileCalls::Close(fd);
    }
    std::optional<std::vector<std::string>> ReadFolder(int folder) override {
        Seen = Seen || locked_ >= 0;
        return PosixFileCalls::ReadFolder(folder);
    }
    bool Seen = false;

private:
    int locked_ = -1;
};

// A thousand pictures of default names and no counter (it was deleted): the next name follows
// the highest, a new counter is made, and the folder is listed before the counter is locked,
// so that another program's save does not wait for the listing.
TEST(DefaultName, ManyPicturesWithoutACounterGiveTheNumberAfterTheHighest) {
    auto calls = std::make_shared<ListingsUnderLock>();
    SavePc pc(9, {}, {}, calls);
    const auto pictureOf = [&](int number) {
        return PictureFileNameOf(std::to_string(number), "c.", pc.P.Config.Driver,
                                 pc.P.Config.Mode);
    };
    for (int number = 0; number < 1000; ++number) {
        std::ofstream(pc.C / pictureOf(number)) << "kept";
    }
    EXPECT_EQ(NextDefaultName(pc.P, "", "c."), "1000");
    EXPECT_EQ(FileText(pc.C / "Default.NM"), std::string("\xE8\x03\0\0", 4));
    std::ofstream(pc.C / pictureOf(1000)) << "kept";
    EXPECT_EQ(NextDefaultName(pc.P, "", "c."), "1001");
    EXPECT_FALSE(calls->Seen);
    EXPECT_EQ(FileText(pc.C / pictureOf(999)), "kept");
}

TEST(DefaultName, TheNextNumberPassesEveryNameTaken) {
    struct Case {
        std::string Name;
        std::int32_t Counter;
        std::vector<std::string> Names;
        std::string Prefix;
        std::int32_t Next;
    };
    const Case cases[] = {
        {"an empty folder", 0, {}, "", 0},
        {"the counter ahead", 7, {"0c.11", "3c.11"}, "", 7},
        {"the highest ahead", 2, {"0c.11", "9C.11"}, "", 10},
        {"other modes and names", 0, {"5c.14", "5c.1", "x5c.11", "ELLISSEc.11", "c.11"}, "", 0},
        {"a prefix before the name", 0, {"AB4c.11", "5c.11"}, "AB", 5},
        {"nine digits cut to eight", 123456789, {"12345678c.11", "12345679c.11"}, "", 123456800},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextFreeNumber(c.Counter, c.Names, c.Prefix, "c.11"), c.Next) << c.Name;
    }
}

// A counter that is a link is neither followed nor taken for a missing one.
TEST(DefaultName, ACounterThatIsALinkGivesNoName) {
    SavePc pc(9);
    const TempDir outside;
    std::ofstream(outside / "counter", std::ios::binary) << std::string("\x07\0\0\0", 4);
    fs::create_symlink(outside / "counter", pc.C / "Default.NM");
    EXPECT_EQ(NextDefaultName(pc.P, "", "c."), std::nullopt);
    EXPECT_EQ(FileText(outside / "counter"), std::string("\x07\0\0\0", 4));
    EXPECT_TRUE(fs::is_symlink(pc.C / "Default.NM"));
}

} // namespace
