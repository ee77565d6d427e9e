/*
 * Makes a uniquely named folder on construction and removes it with its contents on destruction.
 */
#include "support/TempDir.h"

#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <system_error>

namespace {

std::filesystem::path MadeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "travesi-test-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so pattern then holds the real name.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    }
    return pattern;
}

} // namespace

TempDir::TempDir() : std::filesystem::path(MadeFolder()) {}

TempDir::TempDir(TempDir&& other) noexcept : std::filesystem::path(std::move(other)) {
    // An empty path tells the destructor that the folder now belongs to the new object.
    other.clear();
}

TempDir::~TempDir() {
    if (!empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(*this, ignored);
    }
}
