#include "hosts/common/Screenshot.h"

#include "hosts/common/Scaling.h"
#include "platform/NumberedFile.h"
#include "platform/Png.h"

#include <cstdio>

std::optional<std::filesystem::path> WriteScreenshot(const RgbImage& shown,
                                                     const std::filesystem::path& dir) {
    constexpr long LARGEST_NUMBER = 999999999;
    auto created = CreateNumberedFile(dir, 1, LARGEST_NUMBER, [](long number) {
        char name[32];
        std::snprintf(name, sizeof name, "SCREEN-%03ld.png", number);
        return std::string(name);
    });
    auto* file = std::get_if<NumberedFile>(&created);
    if (!file) {
        return std::nullopt;
    }
    const RgbImage image = ScaleCrisp(shown, ScreenshotSize({shown.Width, shown.Height}));
    if (!WriteRgbPng(file->File.get(), image.Width, image.Height, image.Pixels) ||
        std::fclose(file->File.release()) != 0) {
        std::error_code ignored;
        std::filesystem::remove(file->Path, ignored);
        return std::nullopt;
    }
    return file->Path;
}
