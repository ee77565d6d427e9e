#include "support/TempDir.h"

#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <system_error>

namespace {

std::filesystem::path MadeFolder(const std::filesystem::path& parent) {
    std::string pattern = (parent / "travesi-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    }
    return pattern;
}

} // namespace

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path()) {}

TempDir::TempDir(const std::filesystem::path& parent) : std::filesystem::path(MadeFolder(parent)) {}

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
