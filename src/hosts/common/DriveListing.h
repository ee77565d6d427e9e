#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// A file as far as telling a change goes.
struct FileStamp {
    std::uintmax_t Bytes = 0;
    std::filesystem::file_time_type Written;
    bool operator==(const FileStamp&) const = default;
};

// The files under a drive's folder by their paths from it, '/' between folders.
using DriveListing = std::map<std::string, FileStamp>;

DriveListing ListDrive(const std::filesystem::path& root);

// One line per file of now, "PATH\tPNG\n", PNG the picture's PNG under picturesDir or empty for
// a file that is no picture: pictures are the files whose names end in pictureTag and two mode
// digits. The PNG of a picture that is new or changed since before is made.
std::string DriveListingText(const DriveListing& now, const DriveListing& before,
                             const std::filesystem::path& root,
                             const std::filesystem::path& picturesDir, std::string_view pictureTag);
