#pragma once

#include <filesystem>

// A fresh empty folder under the system's temporary directory (or under another folder), used
// as its path. The folder and everything in it go with the object, also when a test fails or
// throws midway.
class TempDir : public std::filesystem::path {
public:
    TempDir();
    explicit TempDir(const std::filesystem::path& parent);
    TempDir(TempDir&& other) noexcept;
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    TempDir& operator=(TempDir&&) = delete;
    ~TempDir();
};
