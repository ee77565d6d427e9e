#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Writes into an open file; the reason it failed, if it did.
using FileWriter = std::function<std::optional<std::string>(std::FILE* file)>;

// A file that a tool is told to write, written whole or not at all: into a temporary file
// beside it, flushed to the disk and renamed into its place, with the old file's mode if
// there was one. A link is followed to the file it names. A FIFO or a character device is
// written into instead, as a shell's redirection would; a file that is read-only for the
// user is refused, as the program refuses it, and so is anything else that is not a file.
// Past a file-size limit the write fails rather than end the process. The reason of a
// failure, if any.
std::optional<std::string> WriteWholeFile(const std::filesystem::path& path,
                                          const FileWriter& write);
