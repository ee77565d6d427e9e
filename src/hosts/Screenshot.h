#pragma once

#include "hosts/ScreenImage.h"

#include <filesystem>
#include <optional>

// SCREEN-NNN.png with the first number not yet taken in dir.
std::filesystem::path NextScreenshotPath(const std::filesystem::path& dir);

// The shown screen at 4:3, enlarged as ScreenshotSize says, into the next free SCREEN-NNN.png;
// nullopt when it could not be written.
std::optional<std::filesystem::path> WriteScreenshot(const RgbImage& shown,
                                                     const std::filesystem::path& dir);
