/*
 * Opens the named file, emptying one that exists, and passes it to the overload that writes to an
 * open file.
 */
#include "platform/NumberedFile.h"
#include "platform/Png.h"

// The same in both builds, whichever encoder writes the open file.
bool WriteIndexedPng(const std::filesystem::path& path, int width, int height,
                     std::span<const std::uint8_t> pixels, std::span<const Rgb> palette) {
    const FileHandle file(std::fopen(path.c_str(), "wb"));
    // When the open failed, the handle is null: nothing is encoded and FileCloser is not called.
    return file && WriteIndexedPng(file.get(), width, height, pixels, palette);
}

bool WriteRgbPng(const std::filesystem::path& path, int width, int height,
                 std::span<const Rgb> pixels) {
    const FileHandle file(std::fopen(path.c_str(), "wb"));
    return file && WriteRgbPng(file.get(), width, height, pixels);
}
