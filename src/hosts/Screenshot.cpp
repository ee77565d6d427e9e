#include "hosts/Screenshot.h"

#include "hosts/Scaling.h"
#include "platform/Png.h"

#include <cstdio>

std::filesystem::path NextScreenshotPath(const std::filesystem::path& dir) {
    for (int number = 1;; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "SCREEN-%03d.png", number);
        std::error_code error;
        if (!std::filesystem::exists(dir / name, error)) {
            return dir / name;
        }
    }
}

std::optional<std::filesystem::path> WriteScreenshot(const RgbImage& shown,
                                                     const std::filesystem::path& dir) {
    const RgbImage image = ScaleCrisp(shown, ScreenshotSize({shown.Width, shown.Height}));
    std::filesystem::path path = NextScreenshotPath(dir);
    if (!WriteRgbPng(path, image.Width, image.Height, image.Pixels)) {
        return std::nullopt;
    }
    return path;
}
