#include "SavePc.h"
#include "plot/PlotFrame.h"
#include "storage/SaveDialog.h"
#include "storage/SaveDrawing.h"
#include "support/FaultyFileCalls.h"
#include "support/Session.h"
#include "textui/TextLineHeight.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using FolderContents = std::map<std::string, std::string>;

const Fault FAULTS[] = {Fault::NoSpace, Fault::InputOutput, Fault::AccessDenied, Fault::ShortWrite};

// One save, typed in full; every file it touches lies in Folder.
struct Scenario {
    std::string Name;
    std::string Keys;
    std::string NamesFile; // as FolderState names it
    bool ReadsCounter;     // a default name reads Default.NM
    SaveRequest Request;   // the names the save gives
};

SaveRequest Names(std::string picture, std::string namesFile) {
    SaveRequest request;
    request.PictureFileName = std::move(picture);
    request.NamesFileName = std::move(namesFile);
    return request;
}

const Scenario SCENARIOS[] = {
    {"default name, names file appended", "C:\\\r\r\r", "disegni.fil", true,
     Names("2c.11", "disegni.fil")},
    {"typed name in a folder, names file created", "SUB\rnuovo\relenco\r", "SUB/ELENCO.fil", false,
     Names("NUOVOc.11", "ELENCO.fil")},
    {"typed name replacing a picture", "C:\\\r0\r\r", "disegni.fil", false,
     Names("0c.11", "disegni.fil")},
};

// The drawing of the saves made before the fault, then a different one.
void DrawEarlier(SavePc& pc) {
    pc.StartDrawing(1, 1);
}

void DrawLater(SavePc& pc) {
    DrawEarlier(pc);
    for (int x = 0; x < 50; ++x) {
        pc.Pc.Gfx.PlotPixel(x, x, 3);
    }
}

// C: after two successful saves: 0c.11 and disegni.fil at the root, 1c.11 and
// disegni.fil in SUB, Default.NM at 1.
TempDir EarlierSaves() {
    TempDir c;
    SavePc pc(9, c);
    fs::create_directory(pc.C / "SUB");
    DrawEarlier(pc);
    pc.Host.Type("\r\r\r");
    SaveDrawing(pc.P, "c.");
    pc.Host.Type("SUB\r\r\r");
    SaveDrawing(pc.P, "c.");
    return c;
}

TempDir CopyOf(const fs::path& folder) {
    TempDir copy;
    fs::copy(folder, copy, fs::copy_options::recursive);
    return copy;
}

std::vector<std::uint8_t> WriteErrorBoxScreen() {
    SavePc pc;
    DrawEarlier(pc);
    const int th = TextLineHeight(pc.P);
    return pc.TextsOnBlankScreen({{0, 10 * th, "Errore nella scrittura del file."},
                                  {0, 11 * th, "Per favore, segnala le circostanze all'autore."},
                                  {0, 12 * th, "Premi un tasto per riprovare."}});
}

// Whether the save's new picture is in place, as the save that went through left it.
bool NewPictureSaved(const FolderContents& now, const FolderContents& before,
                     const FolderContents& after) {
    return std::ranges::any_of(after, [&](const auto& entry) {
        const auto& [name, contents] = entry;
        return name.ends_with("c.11") && (!before.contains(name) || before.at(name) != contents) &&
               now.contains(name) && now.at(name) == contents;
    });
}

// The band of the notice for a names file that did not take the picture's line, drawn on a
// screen of its own.
std::vector<std::uint8_t> NamesFileNoticeBand(const SaveRequest& request, WriteOutcome why) {
    SavePc pc;
    DrawEarlier(pc);
    const auto notice = NamesFileNotice(request, why);
    return pc.NoticeBandOf({notice[0], notice[1], notice[2], "PREMI UN TASTO"});
}

// The names whose entries differ, so that a failure does not print whole pictures.
std::vector<std::string> Differences(const FolderContents& a, const FolderContents& b) {
    std::vector<std::string> names;
    for (const auto& [name, contents] : a) {
        if (!b.contains(name) || b.at(name) != contents) {
            names.push_back(name);
        }
    }
    for (const auto& [name, contents] : b) {
        if (!a.contains(name)) {
            names.push_back(name);
        }
    }
    return names;
}

std::string Lines(const FolderContents& state, const std::string& namesFile) {
    auto file = state.find(namesFile);
    return file == state.end() ? "" : file->second;
}

// After a save that failed: every entry is as it was before or as the save would have
// left it, nothing else is there, and the names file has not gained the line.
void ExpectKeptOrCompleted(const FolderContents& now, const FolderContents& before,
                           const FolderContents& after, const std::string& namesFile) {
    for (const auto& [name, contents] : before) {
        EXPECT_TRUE(now.contains(name)) << name << " is gone";
    }
    for (const auto& [name, contents] : now) {
        const bool asBefore = before.contains(name) && before.at(name) == contents;
        const bool asAfter = after.contains(name) && after.at(name) == contents;
        EXPECT_TRUE(asBefore || asAfter) << name << " holds neither its old nor its new bytes";
    }
    EXPECT_EQ(Lines(now, namesFile), Lines(before, namesFile));
}

// After the save that followed (beforeIt: the folder just before it): the earlier pictures
// as they were (but for one the save replaced by name), one more line in the names file,
// naming a complete new picture.
void ExpectLaterSave(const FolderContents& now, const FolderContents& beforeIt,
                     const FolderContents& before, const FolderContents& after,
                     const Scenario& scenario) {
    const std::string oldLines = Lines(beforeIt, scenario.NamesFile);
    const std::string lines = Lines(now, scenario.NamesFile);
    ASSERT_TRUE(lines.starts_with(oldLines)) << lines;
    const std::string line = lines.substr(oldLines.size());
    ASSERT_TRUE(line.ends_with("\r\n")) << line;
    const fs::path folder = fs::path(scenario.NamesFile).parent_path();
    const std::string picture = (folder / line.substr(0, line.size() - 2)).string();
    const std::string newPicture = [&] {
        for (const auto& [name, contents] : after) {
            if (!before.contains(name) || before.at(name) != contents) {
                if (name.ends_with("c.11")) {
                    return contents;
                }
            }
        }
        return std::string();
    }();
    ASSERT_TRUE(now.contains(picture)) << picture;
    EXPECT_TRUE(now.at(picture) == newPicture) << picture << " is not the new picture";
    for (const auto& [name, contents] : before) {
        if (name != picture && name != scenario.NamesFile && name != "Default.NM") {
            EXPECT_TRUE(now.contains(name) && now.at(name) == contents) << name << " changed";
        }
    }
    for (const auto& [name, contents] : now) {
        EXPECT_FALSE(fs::path(name).filename().string().starts_with(".~")) << name;
    }
    EXPECT_EQ(now.at("Default.NM").size(), 4u);
}

// Each file call of a save fails in turn, in each way: the failure shows the write-error
// box, or, once the picture is saved, the notice that its names-file line is missing; it
// loses nothing, and the next save works.
TEST(SaveFaults, EveryFailingCallShowsTheBoxAndLosesNothing) {
    const TempDir earlier = EarlierSaves();
    const auto box = WriteErrorBoxScreen();
    for (const auto& scenario : SCENARIOS) {
        SCOPED_TRACE(scenario.Name);
        const TempDir reference = CopyOf(earlier);
        const FolderContents before = FolderState(reference);
        {
            SavePc pc(9, reference);
            DrawLater(pc);
            pc.Host.Type(scenario.Keys);
            SaveDrawing(pc.P, "c.");
        }
        const FolderContents after = FolderState(reference);

        for (Fault fault : FAULTS) {
            int calls = 0;
            int unseen = 0;
            for (int n = 1;; ++n) {
                SCOPED_TRACE(NameOf(fault) + " at call " + std::to_string(n));
                auto faulty = std::make_shared<FaultyFileCalls>();
                const TempDir copy = CopyOf(earlier);
                SavePc pc(9, copy, {}, faulty);
                DrawLater(pc);
                const auto drawing = pc.ScreenWithoutCommands();
                faulty->FailCall(n, fault);
                pc.Host.Type(scenario.Keys + "k");
                SaveDrawing(pc.P, "c.");
                calls = faulty->Count();
                if (calls < n) {
                    break;
                }
                const bool boxShown = pc.Host.AllKeysRead();
                const FolderContents now = FolderState(pc.C);
                if (boxShown && NewPictureSaved(now, before, after)) {
                    // A file that denies access refuses the line; any other fault fails it.
                    const auto shown = pc.NoticeBand(pc.Host.Screens.back());
                    EXPECT_TRUE(
                        shown == NamesFileNoticeBand(scenario.Request, WriteOutcome::Failed) ||
                        (fault == Fault::AccessDenied &&
                         shown == NamesFileNoticeBand(scenario.Request, WriteOutcome::Refused)))
                        << faulty->Struck();
                    ExpectKeptOrCompleted(now, before, after, scenario.NamesFile);
                } else if (boxShown) {
                    EXPECT_NE(fault, Fault::ShortWrite);
                    EXPECT_TRUE(pc.Host.Screens.back() == box);
                    ExpectKeptOrCompleted(now, before, after, scenario.NamesFile);
                } else {
                    EXPECT_EQ(Differences(now, after), std::vector<std::string>{});
                    // A short write is no failure: the rest follows.
                    if (fault != Fault::ShortWrite) {
                        EXPECT_EQ(faulty->Struck(), "close");
                        ++unseen;
                    }
                }
                EXPECT_TRUE(pc.Screen() == drawing);

                faulty->Disarm();
                pc.Host.Type(scenario.Keys);
                SaveDrawing(pc.P, "c.");
                ExpectLaterSave(FolderState(pc.C), now, before, after, scenario);
            }
            EXPECT_GT(calls, 10) << NameOf(fault);
            // Closing the picture, Default.NM or the names file after fsync has put their
            // bytes on the disk loses nothing; no other failure passes.
            EXPECT_EQ(unseen, fault == Fault::ShortWrite ? 0
                              : scenario.ReadsCounter    ? 3
                                                         : 2)
                << NameOf(fault);
        }
    }
}

} // namespace
