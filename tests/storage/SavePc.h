#pragma once

#include "state/Program.h"
#include "support/TempDir.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Raw PC characters in, the graphics screen recorded at every read.
class RecordingHost : public Host {
public:
    std::uint8_t ReadChar(const Display& display) override;
    bool KeyWaiting(const Display&) override { return false; }

    void Type(std::string keys) {
        keys_ = std::move(keys);
        next_ = 0;
        Screens.clear();
    }
    bool AllKeysRead() const { return next_ == keys_.size(); }

    std::vector<std::vector<std::uint8_t>> Screens;

private:
    std::string keys_;
    std::size_t next_ = 0;
};

// A Program on an emulated PC whose C: is a fresh folder (or the one given), with a
// drawing on the graphics screen in the mode asked for; its files go through the calls
// given, if any.
struct SavePc {
    explicit SavePc(int adapter = VGA, std::filesystem::path c = {},
                    std::map<char, std::filesystem::path> moreDrives = {},
                    std::shared_ptr<FileCalls> calls = nullptr);

    // The plot frame of the default region in that driver's mode, a pattern of every
    // colour in the drawing area, and the command list, as the drawing screen shows it.
    void StartDrawing(int driver, int mode);
    std::vector<std::uint8_t> Screen() const;
    // The screen without the command list: what a saved picture holds.
    std::vector<std::uint8_t> ScreenWithoutCommands() const;
    // The screen after clearing it and drawing the texts at their places, for comparing
    // with a recorded one; the device keeps its text style and colour.
    struct Text {
        int X, Y;
        std::string Line;
    };
    std::vector<std::uint8_t> TextsOnBlankScreen(const std::vector<Text>& texts);
    // The band of a screen from 12 to 16 lines down, where the save command's notices are.
    std::vector<std::uint8_t> NoticeBand(const std::vector<std::uint8_t>& screen) const;
    // That band with the lines of a notice centred in it, one a line from row 12.
    std::vector<std::uint8_t> NoticeBandOf(const std::vector<std::string>& lines);

    std::optional<TempDir> Fresh; // C: unless one was given
    std::filesystem::path C;
    RecordingHost Host;
    Machine Pc;
    Program P;
};

// Every entry under folder, with its contents for files, so that a test can tell that
// nothing changed.
std::map<std::string, std::string> FolderState(const std::filesystem::path& folder);
