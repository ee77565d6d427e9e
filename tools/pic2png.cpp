// Shows a saved picture as the indexed PNG the headless dump of its screen gives, or, with
// --display, as the monitor showed it.

#include "platform/MonitorPicture.h"
#include "platform/PictureDecoder.h"
#include "platform/Png.h"
#include "platform/WholeFile.h"
#include "storage/SaveDrawing.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A picture is one screen image, which fits in 65,535 bytes.
constexpr std::uintmax_t LARGEST_PICTURE = 65535;

constexpr std::string_view USAGE =
    "usage: travesi-pic2png PICTURE [OUT.png] [--adapter-mode=DM] [--display]\n"
    "  DM: adapter digit and mode digit, as after \"c.\" in the picture's name (10 is adapter "
    "1 or 10)\n"
    "  --display: as the monitor showed it, 4:3, each pixel a block (320x200 gives 1600x1200)";

// For a picture or output file that cannot be used: exit code 1. Mistakes on the command line go
// through Usage and give 2, so a calling script can tell them apart.
int Refuse(const std::string& reason) {
    std::cerr << "travesi-pic2png: " << reason << "\n";
    return 1;
}

int Usage(const std::string& reason) {
    std::cerr << "travesi-pic2png: " << reason << "\n" << USAGE << "\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    std::optional<std::string> digits;
    bool display = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help") {
            std::cout << USAGE << "\n";
            return 0;
        }
        if (arg == "--display") {
            display = true;
        } else if (arg.starts_with("--adapter-mode=")) {
            digits = arg.substr(std::string_view("--adapter-mode=").size());
            if (ModesOfDigits(*digits).empty()) {
                return Usage("--adapter-mode wants two digits, not \"" + *digits + "\"");
            }
        } else if (arg.starts_with("--")) {
            return Usage("unknown option " + std::string(arg));
        } else {
            files.emplace_back(arg);
        }
    }
    if (files.empty() || files.size() > 2) {
        return Usage(files.empty() ? "no picture given" : "too many files given");
    }
    const std::filesystem::path picture = files[0];
    const std::filesystem::path out = files.size() == 2 ? files[1] : picture.string() + ".png";

    std::error_code error;
    if (std::filesystem::equivalent(picture, out, error)) {
        return Usage(out.string() + ": is the picture itself");
    }
    if (!std::filesystem::is_regular_file(picture, error)) {
        return Refuse(picture.string() + (std::filesystem::exists(picture, error)
                                              ? ": not a file"
                                              : ": cannot be read"));
    }
    if (std::filesystem::file_size(picture, error) > LARGEST_PICTURE) {
        return Refuse(picture.string() + ": larger than any picture (65,535 bytes)");
    }
    std::vector<std::uint8_t> bytes;
    try {
        std::ifstream in(picture, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        if (!in.is_open() || in.bad()) {
            return Refuse(picture.string() + ": cannot be read");
        }
    } catch (const std::ios_base::failure&) {
        return Refuse(picture.string() + ": cannot be read");
    }
    if (!digits) {
        digits = ModeDigitsOfName(picture.filename().string(), PICTURE_TAG);
    }
    if (!digits) {
        return Refuse(picture.string() +
                      ": no adapter and mode digits after \"c.\" in its name; give "
                      "--adapter-mode=DM");
    }
    const auto decoded = PictureOfFile(bytes, *digits);
    if (auto* reason = std::get_if<std::string>(&decoded)) {
        return Refuse(picture.string() + ": " + *reason);
    }
    const auto& decodedPicture = std::get<ScreenPicture>(decoded);
    const ScreenPicture image = display ? AsOnTheMonitor(decodedPicture) : decodedPicture;
    // An old PNG of that name stays as it was unless the new one is written whole.
    const auto failure = WriteWholeFile(out, [&](std::FILE* file) -> std::optional<std::string> {
        errno = 0;
        if (!WriteIndexedPng(file, image.Width, image.Height, image.Pixels, image.Palette)) {
            return errno != 0 ? std::strerror(errno) : "the PNG could not be made";
        }
        return std::nullopt;
    });
    if (failure) {
        return Refuse(out.string() + ": cannot be written: " + *failure);
    }
    return 0;
}
