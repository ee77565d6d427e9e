#include "platform/FileSystem.h"
#include "support/FaultyFileCalls.h"
#include "support/Session.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

const Fault ERRORS[] = {Fault::NoSpace, Fault::InputOutput, Fault::AccessDenied};

// Each call of each operation fails in turn: the operation reports the failure and leaves
// the old file as it was, or the failure did no harm and the operation is complete.
TEST(FileSystemFaults, AFailingCallIsReportedAndLeavesTheOldFile) {
    const std::string OLD = "ELLISSEc.11\r\n";
    const std::string LONG(5000, 'x');
    struct Case {
        std::string Name;
        std::function<WriteOutcome(const FileSystem&)> Operation;
        std::string Completed; // what Disegni.fil then holds
        // The bytes are on the disk once fsync has said so: the close after it loses none.
        bool CloseAfterFsync;
    };
    const Case cases[] = {
        {"replace",
         [&](const FileSystem& files) { return files.ReplaceFile("DISEGNI.FIL", Bytes(LONG)); },
         LONG, true},
        {"append",
         [&](const FileSystem& files) { return files.AppendToFile("disegni.fil", Bytes(LONG)); },
         OLD + LONG, true},
        {"update",
         [&](const FileSystem& files) {
             return files.UpdateFile("Disegni.FIL", 64, [](const std::vector<std::uint8_t>& old) {
                 return std::optional(Bytes("ab" + std::string(old.begin(), old.begin() + 2)));
             });
         },
         "abEL", true},
    };
    for (const auto& c : cases) {
        for (Fault fault : ERRORS) {
            for (int n = 1;; ++n) {
                SCOPED_TRACE(c.Name + ", " + NameOf(fault) + " at call " + std::to_string(n));
                const TempDir folder;
                std::ofstream(folder / "Disegni.fil", std::ios::binary) << OLD;
                auto calls = std::make_shared<FaultyFileCalls>();
                const FileSystem files({{'C', folder}}, calls);
                calls->FailCall(n, fault);
                const WriteOutcome outcome = c.Operation(files);
                EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"Disegni.fil"});
                if (calls->Count() < n) {
                    EXPECT_EQ(outcome, WriteOutcome::Written);
                    EXPECT_EQ(FileText(folder / "Disegni.fil"), c.Completed);
                    break;
                }
                if (c.CloseAfterFsync && calls->Struck() == "close") {
                    EXPECT_EQ(outcome, WriteOutcome::Written);
                    EXPECT_EQ(FileText(folder / "Disegni.fil"), c.Completed);
                    continue;
                }
                // A file that denies access is refused; any other fault fails.
                EXPECT_TRUE(outcome == WriteOutcome::Failed ||
                            (fault == Fault::AccessDenied && outcome == WriteOutcome::Refused))
                    << calls->Struck();
                EXPECT_EQ(FileText(folder / "Disegni.fil"), OLD);
            }
        }
        SCOPED_TRACE(c.Name + ", short writes");
        for (int n = 1; n < 20; ++n) {
            const TempDir folder;
            std::ofstream(folder / "Disegni.fil", std::ios::binary) << OLD;
            auto calls = std::make_shared<FaultyFileCalls>();
            const FileSystem files({{'C', folder}}, calls);
            calls->FailCall(n, Fault::ShortWrite);
            EXPECT_EQ(c.Operation(files), WriteOutcome::Written);
            EXPECT_EQ(FileText(folder / "Disegni.fil"), c.Completed);
        }
    }
}

TEST(FileSystemFaults, AFolderThatCannotBeReadIsNotTakenForEmpty) {
    const TempDir folder;
    fs::create_directory(folder / "Sub");
    std::ofstream(folder / "Sub" / "Disegni.fil", std::ios::binary) << "old";
    auto calls = std::make_shared<FaultyFileCalls>();
    const FileSystem files({{'C', folder}}, calls);
    for (int n : {1, 2}) {
        SCOPED_TRACE(n == 1 ? "the folder on the way" : "the folder of the file");
        calls->FailCall(n, Fault::InputOutput);
        EXPECT_EQ(files.FindFirst("SUB\\DISEGNI.FIL", ATTRIBUTE_ARCHIVE), FIND_READ_FAILED);
        calls->FailCall(n, Fault::InputOutput);
        EXPECT_EQ(files.ReadFile("SUB\\DISEGNI.FIL", 10), std::nullopt);
        calls->FailCall(n, Fault::InputOutput);
        EXPECT_EQ(files.ReplaceFile("SUB\\DISEGNI.FIL", Bytes("new")), WriteOutcome::Failed);
        calls->FailCall(n, Fault::InputOutput);
        EXPECT_EQ(files.AppendToFile("SUB\\DISEGNI.FIL", Bytes("new")), WriteOutcome::Failed);
    }
    EXPECT_EQ(NamesIn(folder / "Sub"), std::vector<std::string>{"Disegni.fil"});
    EXPECT_EQ(FileText(folder / "Sub" / "Disegni.fil"), "old");
}

TEST(FileSystemFaults, AFailedReadGivesNothingButAFailedCloseAfterItLosesNothing) {
    const TempDir folder;
    std::ofstream(folder / "Default.NM", std::ios::binary) << "abcd";
    auto calls = std::make_shared<FaultyFileCalls>();
    const FileSystem files({{'C', folder}}, calls);
    // Calls: open the drive, read folder, open, fstat, read, read (the end), close.
    for (int n : {1, 2, 3, 4, 5, 6}) {
        calls->FailCall(n, Fault::InputOutput);
        EXPECT_EQ(files.ReadFile("DEFAULT.NM", 10), std::nullopt) << calls->Struck();
    }
    calls->FailCall(7, Fault::InputOutput);
    // By the time of the close the end of the file has been seen, so its failure cannot change the
    // data.
    EXPECT_EQ(files.ReadFile("DEFAULT.NM", 10), Bytes("abcd"));
    EXPECT_EQ(calls->Struck(), "close");
}

} // namespace
