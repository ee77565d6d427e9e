#include "support/Session.h"

#include "app/ProgramFlow.h"
#include "hosts/launcher/Launcher.h"
#include "state/Program.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <png.h>
#include <sstream>
#include <stdexcept>

namespace {

// Throws when the file cannot be opened, so a dump that was never written is not mistaken for an
// empty one; FileText gives an empty string instead.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("no such dump: " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string Session::Text(std::string_view dumpName) const {
    return ReadFile(DumpDir / (std::string(dumpName) + ".txt"));
}

std::vector<std::string> Session::Rows(std::string_view dumpName) const {
    std::vector<std::string> rows;
    std::istringstream lines(Text(dumpName));
    for (std::string line; std::getline(lines, line);) {
        rows.push_back(line);
    }
    return rows;
}

std::string Session::Json(std::string_view dumpName) const {
    return ReadFile(DumpDir / (std::string(dumpName) + ".json"));
}

std::filesystem::path Session::Png(std::string_view dumpName) const {
    return DumpDir / (std::string(dumpName) + ".png");
}

Session RunSession(std::string_view keys, std::vector<std::string> extraArgs) {
    Session session;
    std::vector<std::string> args{"--frontend=headless", "--keys=" + std::string(keys),
                                  "--dump-dir=" + session.DumpDir.string(),
                                  "--drive=C:" + session.DumpDir.string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    auto parsed = ParseLaunchOptions(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        throw std::invalid_argument(*error);
    }
    const LaunchOptions& options = std::get<LaunchOptions>(parsed);
    session.ExitCode = Launch(options, [&options](Machine& pc) {
        Program program(pc);
        program.FullEdition = options.FullEdition;
        RunProgram(program);
    });
    return session;
}

std::vector<std::string> Screen(std::vector<std::string> rows) {
    // Missing rows become empty strings; rows beyond the 25th are dropped.
    rows.resize(25);
    return rows;
}

IndexedImage ReadIndexedPng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        throw std::runtime_error("cannot read " + path.string());
    }
    IndexedImage result;
    result.Width = static_cast<int>(image.width);
    result.Height = static_cast<int>(image.height);
    // The format must be set before the buffers are sized, because both size macros below depend
    // on it: one byte per pixel for the index, three per colour map entry.
    image.format = PNG_FORMAT_RGB_COLORMAP;
    result.Pixels.resize(PNG_IMAGE_SIZE(image));
    std::vector<std::uint8_t> colourMap(PNG_IMAGE_COLORMAP_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, result.Pixels.data(), 0, colourMap.data())) {
        throw std::runtime_error("cannot decode " + path.string());
    }
    for (std::size_t i = 0; i + 2 < colourMap.size(); i += 3) {
        result.Palette.push_back(Rgb{colourMap[i], colourMap[i + 1], colourMap[i + 2]});
    }
    // Decoding sets colormap_entries to the number of entries in use, which can be fewer than the
    // buffer had room for; the rest are cut off.
    result.Palette.resize(image.colormap_entries);
    return result;
}

// The bottom row is exclusive: with top 10 and bottom 12, only rows 10 and 11 may be lit. An
// entirely dark screen gives 0, not -1.
int LitPixelsWithinRows(const IndexedImage& screen, int top, int bottom) {
    int lit = 0;
    for (int y = 0; y < screen.Height; ++y) {
        for (int x = 0; x < screen.Width; ++x) {
            if (screen.At(x, y) != 0) {
                if (y < top || y >= bottom) {
                    return -1;
                }
                ++lit;
            }
        }
    }
    return lit;
}
