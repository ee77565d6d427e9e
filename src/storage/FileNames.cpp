/*
 * Turns the answers of the save dialog into a directory prefix and file names, each cut to its
 * greatest length.
 */
#include "storage/FileNames.h"

#include <algorithm>

namespace {

constexpr std::size_t MAX_DIRECTORY = 80;
constexpr std::size_t MAX_FILE_NAME = 12;
constexpr std::size_t MAX_PICTURE_NAME = 8;

std::string Cut(std::string text, std::size_t limit) {
    text.resize(std::min(text.size(), limit));
    return text;
}

} // namespace

std::string DirectoryOf(std::string_view answer) {
    std::string directory(answer);
    if (directory.size() == 1) {
        directory += ':';
    }
    // A lone letter has two characters by now and gets no backslash: C gives C: but C:\PIC gives
    // C:\PIC\. An empty answer stays empty.
    if (directory.size() > 2 && directory.back() != '\\') {
        directory += '\\';
    }
    return Cut(std::move(directory), MAX_DIRECTORY);
}

std::string PictureFileNameOf(std::string_view name, std::string_view tag, int driver, int mode) {
    std::string fileName(name.substr(0, MAX_PICTURE_NAME));
    fileName += tag;
    // Mode 12 leaves just a 1. Eight characters of name, a tag of two and these two digits make
    // the 12 allowed.
    fileName += std::to_string(driver).front();
    fileName += std::to_string(mode).front();
    return Cut(std::move(fileName), MAX_FILE_NAME);
}

std::string NamesFileNameOf(std::string_view answer) {
    return Cut(std::string(answer) + ".fil", MAX_FILE_NAME);
}
