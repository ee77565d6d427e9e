#include "platform/FileSystem.h"
#include "support/Session.h"

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// While a helper thread swaps the folder SUB of C: with a link to a folder outside the drive,
// as fast as it can, saves into SUB go on: each may fail, none may land outside.
TEST(FileSystemRace, AFolderSwappedForALinkNeverLeadsOutOfTheDrive) {
    constexpr int ATTEMPTS = 2000;
    const TempDir top;
    const fs::path c = top / "c", outside = top / "out";
    fs::create_directories(c / "SUB");
    fs::create_directory(outside);
    fs::create_directory_symlink("../out", c / "swap");
    const FileSystem files({{'C', c}});
    const FileSystem::Change count = [](const std::vector<std::uint8_t>& old) {
        return std::optional(std::vector<std::uint8_t>{static_cast<std::uint8_t>(old.size())});
    };
    const std::function<WriteOutcome(int)> operations[] = {
        [&](int n) { return files.ReplaceFile("SUB\\P" + std::to_string(n), Bytes("picture")); },
        [&](int n) {
            return files.AppendToFile("SUB\\ELENCO.FIL", Bytes("P" + std::to_string(n) + "\r\n"),
                                      MissingFile::Create);
        },
        [&](int) { return files.UpdateFile("SUB\\Default.NM", 4, count); },
    };

    std::atomic<bool> stop = false;
    std::atomic<long> swaps = 0;
    std::thread swapper([&] {
        while (!stop) {
            if (renameat2(AT_FDCWD, (c / "SUB").c_str(), AT_FDCWD, (c / "swap").c_str(),
                          RENAME_EXCHANGE) == 0) {
                ++swaps;
            }
        }
    });
    int written = 0;
    std::vector<std::string> pictures; // the replaces that were written
    for (int n = 0; n < ATTEMPTS; ++n) {
        for (const auto& operation : operations) {
            if (operation(n) == WriteOutcome::Written) {
                ++written;
                if (&operation == &operations[0]) {
                    pictures.push_back("P" + std::to_string(n));
                }
            }
        }
    }
    stop = true;
    swapper.join();

    EXPECT_GT(swaps, 0);
    EXPECT_TRUE(fs::is_empty(outside)) << fs::begin(fs::directory_iterator(outside))->path();
    // What was written is in the drive's own folder, wherever the swaps left it.
    const fs::path folder = fs::is_symlink(c / "SUB") ? c / "swap" : c / "SUB";
    for (const auto& picture : pictures) {
        EXPECT_EQ(FileText(folder / picture), "picture") << picture;
    }
    std::printf("%d attempts while the folder was swapped %ld times: %d written, 0 outside\n",
                ATTEMPTS * 3, swaps.load(), written);
}

} // namespace
