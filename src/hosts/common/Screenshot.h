#pragma once

#include "hosts/common/ScreenImage.h"

#include <filesystem>
#include <optional>

// The shown screen at 4:3, enlarged as ScreenshotSize says, into a new SCREEN-NNN.png with
// the first number not yet taken in dir, never over another file nor through a link;
// nullopt when it could not be written.
std::optional<std::filesystem::path> WriteScreenshot(const RgbImage& shown,
                                                     const std::filesystem::path& dir);
