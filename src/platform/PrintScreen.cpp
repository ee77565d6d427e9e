/*
 * Saves the displayed screen as a numbered PNG on drive C: and hands its path on. The folder is
 * scanned for the highest print number, a new file is made from the next one on, and the picture
 * is taken and encoded into it. The file is closed before the print command or AfterPrint hears of
 * it, so both find it complete.
 */
#include "platform/PrintScreen.h"

#include "platform/Console.h"
#include "platform/NumberedFile.h"
#include "platform/Png.h"
#include "platform/PrintCommand.h"
#include "platform/System.h"
#include "platform/TextScreenPicture.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <ostream>
#include <string_view>
#include <system_error>

namespace {

// Numbers beyond this are no prints of ours.
constexpr long LARGEST_PRINT_NUMBER = 999999999;

// The number NNN of a name STAMPA-NNN.png in any case; 0 for any other name.
long PrintNumberOf(std::string_view name) {
    // Both are in lower case because sameLetters lowers only the name's side.
    constexpr std::string_view PREFIX = "stampa-";
    constexpr std::string_view SUFFIX = ".png";
    // Leaves at least one character for the number and keeps the lengths below from wrapping:
    // STAMPA-042.png has 14 characters, 14 - 7 - 4 = 3 of them digits.
    if (name.size() <= PREFIX.size() + SUFFIX.size()) {
        return 0;
    }
    auto sameLetters = [](std::string_view a, std::string_view b) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) {
                return false;
            }
        }
        return true;
    };
    const std::string_view digits =
        name.substr(PREFIX.size(), name.size() - PREFIX.size() - SUFFIX.size());
    if (!sameLetters(name.substr(0, PREFIX.size()), PREFIX) ||
        !sameLetters(name.substr(name.size() - SUFFIX.size()), SUFFIX)) {
        return 0;
    }
    long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number must fill the whole middle part: "12a" stops at the a and counts as 0, as does a
    // number too large for long.
    const bool whole = error == std::errc{} && end == digits.data() + digits.size();
    return whole && number <= LARGEST_PRINT_NUMBER ? number : 0;
}

} // namespace

ScreenPicture PictureOfDisplay(const Display& monitor) {
    if (!monitor.Gfx.GraphicsShown()) {
        // The false leaves the cursor out of the print.
        return TextScreenPicture(monitor.Text, TextGlyph, false);
    }
    const auto pixels = monitor.Gfx.Framebuffer();
    const auto palette = monitor.Gfx.Palette();
    return {monitor.Gfx.Width(),
            monitor.Gfx.Height(),
            {pixels.begin(), pixels.end()},
            {palette.begin(), palette.end()}};
}

long FirstPrintNumber(const std::filesystem::path& folder) {
    long highest = 0;
    std::error_code error;
    // A folder that cannot be opened yields no entries, so the result is 1. Gaps are not filled:
    // prints 1 and 7 lead to 8.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        highest = std::max(highest, PrintNumberOf(entry.path().filename().string()));
    }
    return highest + 1;
}

void PrintDisplayedScreen(const Display& monitor, const MachineSettings& settings,
                          PrintJobs& jobs) {
    const auto drive = settings.Drives.find('C');
    if (drive == settings.Drives.end()) {
        jobs.Tell("travesi: no drive C: to print the screen to");
        return;
    }
    const auto& folder = drive->second;
    auto created =
        CreateNumberedFile(folder, FirstPrintNumber(folder), LARGEST_PRINT_NUMBER, [](long number) {
            char name[32];
            // Three digits are the least, not the most: 7 gives STAMPA-007.png and 1000 gives
            // STAMPA-1000.png.
            std::snprintf(name, sizeof name, "STAMPA-%03ld.png", number);
            return std::string(name);
        });
    if (const auto* failure = std::get_if<NumberingFailure>(&created)) {
        jobs.Tell((*failure == NumberingFailure::NoneFree
                       ? "travesi: no free number for the printed screen in "
                       : "travesi: cannot write the printed screen in ") +
                  folder.string());
        return;
    }
    auto& [file, path] = std::get<NumberedFile>(created);
    const ScreenPicture picture = PictureOfDisplay(monitor);
    // Closing is part of the test, since buffered data can still fail to reach the disk then.
    // release() gives up ownership, so the handle does not close the file a second time.
    const bool written = WriteIndexedPng(file.get(), picture.Width, picture.Height, picture.Pixels,
                                         picture.Palette) &&
                         std::fclose(file.release()) == 0;
    if (!written) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        jobs.Tell("travesi: cannot write the printed screen to " + path.string());
        return;
    }
    // Run does not wait, so AfterPrint may be called while the command is still reading the file.
    if (!settings.PrintCommand.empty()) {
        jobs.Run(settings.PrintCommand, path);
    }
    if (settings.AfterPrint) {
        settings.AfterPrint(path);
    }
}
