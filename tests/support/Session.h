#pragma once

#include "platform/Graphics.h"
#include "support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Keys that pass the credits screen, keep the start-up conic and leave its analysis.
inline const std::string TO_MENU = "x<Enter><Enter>s ";
// From the options menu: the neighbourhood of the last region, confirmed, then drawn.
inline const std::string DRAWING = "2<Enter><Enter><Enter>s";

// Keys from the options menu of the first conic on.
inline std::string FromMenu(std::string_view keys) {
    return TO_MENU + std::string(keys);
}

// One run of the real program through the headless host, in a fresh temporary
// folder that serves as dump directory and as drive C:.
struct Session {
    int ExitCode = 0;
    TempDir DumpDir;

    std::string Text(std::string_view dumpName) const;
    std::vector<std::string> Rows(std::string_view dumpName) const; // the 25 rows
    std::string Json(std::string_view dumpName) const;
    std::filesystem::path Png(std::string_view dumpName) const;
};

// As `travesi --frontend=headless --keys=KEYS --dump-dir=<temp> --drive=C:<temp> ARGS...`;
// later arguments override earlier ones.
Session RunSession(std::string_view keys, std::vector<std::string> extraArgs = {});

// A screen given as rows, padded to 25 rows as a text dump has them.
std::vector<std::string> Screen(std::vector<std::string> rows);

struct IndexedImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
    std::vector<Rgb> Palette;
    std::uint8_t At(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
};

IndexedImage ReadIndexedPng(const std::filesystem::path& path);

// How many pixels are not 0; -1 when one of them lies outside the rows top to bottom - 1.
int LitPixelsWithinRows(const IndexedImage& screen, int top, int bottom);

// A file's bytes; empty when it cannot be read.
std::string FileText(const std::filesystem::path& path);

// The names of the entries of a folder, sorted.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);
