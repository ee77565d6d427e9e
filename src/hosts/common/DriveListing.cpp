#include "hosts/common/DriveListing.h"

#include "platform/MonitorPicture.h"
#include "platform/PictureDecoder.h"
#include "platform/Png.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace {

// A picture is one screen image, which fits in 65,535 bytes.
constexpr std::uintmax_t LARGEST_PICTURE = 65535;

bool MakePicturePng(const std::filesystem::path& file, const std::string& digits,
                    const std::filesystem::path& png) {
    std::error_code error;
    if (std::filesystem::file_size(file, error) > LARGEST_PICTURE || error) {
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (!in.is_open() || in.bad()) {
        return false;
    }
    const auto decoded = PictureOfFile(bytes, digits);
    const auto* picture = std::get_if<ScreenPicture>(&decoded);
    if (!picture) {
        return false;
    }
    std::filesystem::create_directories(png.parent_path(), error);
    const ScreenPicture shown = AsOnTheMonitor(*picture);
    return WriteIndexedPng(png, shown.Width, shown.Height, shown.Pixels, shown.Palette);
}

} // namespace

DriveListing ListDrive(const std::filesystem::path& root) {
    DriveListing listing;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) {
            continue;
        }
        const FileStamp stamp{it->file_size(fileError), it->last_write_time(fileError)};
        if (!fileError) {
            listing[it->path().lexically_relative(root).generic_string()] = stamp;
        }
    }
    return listing;
}

std::string DriveListingText(const DriveListing& now, const DriveListing& before,
                             const std::filesystem::path& root,
                             const std::filesystem::path& picturesDir,
                             std::string_view pictureTag) {
    std::string text;
    for (const auto& [name, stamp] : now) {
        const std::filesystem::path png = picturesDir / (name + ".png");
        const auto digits =
            ModeDigitsOfName(std::filesystem::path(name).filename().string(), pictureTag);
        const auto old = before.find(name);
        std::error_code error;
        if (digits && (old == before.end() || old->second != stamp) &&
            !MakePicturePng(root / name, *digits, png)) {
            std::filesystem::remove(png, error);
        }
        const bool hasPng = digits && std::filesystem::exists(png, error);
        text += name + '\t' + (hasPng ? png.string() : std::string()) + '\n';
    }
    return text;
}
