// Draws the program's icon into a hicolor icon folder: a PNG at each usual size and the SVG.
//   usage: travesi_draw_icons FOLDER NAME

#include "packaging/IconDrawing.h"
#include "platform/Png.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// Sizes up to this are drawn at their own size; larger ones enlarge it.
constexpr int LARGEST_DRAWN = 64;
constexpr std::array SIZES{16, 22, 24, 32, 48, 64, 128, 256};

bool WritePng(const std::filesystem::path& file, const IconPicture& picture) {
    std::filesystem::create_directories(file.parent_path());
    return WriteIndexedPng(file, picture.Size, picture.Size, picture.Pixels, picture.Palette);
}

bool WriteSvg(const std::filesystem::path& file, const IconPicture& picture) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << SvgOf(picture);
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: travesi_draw_icons FOLDER NAME\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string name = argv[2];
    const IconPicture largest = DrawIcon(LARGEST_DRAWN);
    for (int size : SIZES) {
        const IconPicture picture =
            size <= LARGEST_DRAWN ? DrawIcon(size) : Enlarged(largest, size / LARGEST_DRAWN);
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        if (!WritePng(folder / square / "apps" / (name + ".png"), picture)) {
            std::cerr << "travesi_draw_icons: cannot write the " << square << " icon\n";
            return 1;
        }
    }
    if (!WriteSvg(folder / "scalable" / "apps" / (name + ".svg"), largest)) {
        std::cerr << "travesi_draw_icons: cannot write the SVG icon\n";
        return 1;
    }
    return 0;
}
