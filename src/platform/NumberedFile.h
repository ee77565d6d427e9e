#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// A file just made, open for writing.
struct NumberedFile {
    FileHandle File;
    std::filesystem::path Path;
};

enum class NumberingFailure { NoneFree, NotCreated };

// The first name from nameOf(first) to nameOf(last) that folder does not hold, made there
// exclusively: never over another program's file of that name, never through a link.
std::variant<NumberedFile, NumberingFailure>
CreateNumberedFile(const std::filesystem::path& folder, long first, long last,
                   const std::function<std::string(long)>& nameOf);
