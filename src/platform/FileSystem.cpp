#include "platform/FileSystem.h"

#include "platform/Cp437.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsInside(const fs::path& root, const fs::path& path) {
    auto [rootEnd, pathPart] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

// The entry of folder that a DOS name means: an exact match first, else the first in name
// order whose name differs only in the case of a-z. Host names with no DOS spelling, and
// links that lead out of the drive, are not seen.
std::optional<fs::path> EntryNamed(const fs::path& root, const fs::path& folder,
                                   std::string_view name) {
    std::error_code error;
    std::vector<fs::path> matches;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        auto dosName = Utf8ToCp437(it->path().filename().string());
        if (!dosName || !IsDosName(*dosName) || !SameDosName(*dosName, name)) {
            continue;
        }
        fs::path real = fs::canonical(it->path(), error);
        if (error || !IsInside(root, real)) {
            error.clear();
            continue;
        }
        if (*dosName == name) {
            return it->path();
        }
        matches.push_back(it->path());
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    return *std::ranges::min_element(matches);
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// A fresh file beside target, opened for writing; -1 when none can be made.
int CreateTemporaryBeside(const fs::path& target, fs::path& temporary) {
    constexpr int ATTEMPTS = 100;
    for (int n = 0; n < ATTEMPTS; ++n) {
        temporary = target.parent_path() /
                    (".~" + std::to_string(::getpid()) + "-" + std::to_string(n) + ".tmp");
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

} // namespace

DosPath ParseDosPath(std::string_view text) {
    DosPath path;
    if (text.size() >= 2 && text[1] == ':') {
        path.Drive = UpperCase(text[0]);
        text.remove_prefix(2);
    }
    if (text.starts_with('\\')) {
        text.remove_prefix(1);
    }
    for (auto separator = text.find('\\'); separator != std::string_view::npos;
         separator = text.find('\\')) {
        path.Folders.emplace_back(text.substr(0, separator));
        text.remove_prefix(separator + 1);
    }
    path.Name = text;
    return path;
}

bool IsDosName(std::string_view name) {
    constexpr std::string_view FORBIDDEN = "/*?\"<>|:\\";
    return !name.empty() && std::ranges::none_of(name, [&](char c) {
        auto code = static_cast<unsigned char>(c);
        return code < 32 || code == 127 || FORBIDDEN.find(c) != std::string_view::npos;
    });
}

bool SameDosName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return UpperCase(x) == UpperCase(y); });
}

FileSystem::FileSystem(std::map<char, fs::path> drives) {
    for (auto& [letter, folder] : drives) {
        drives_[UpperCase(letter)] = std::move(folder);
    }
}

std::optional<FileSystem::Location> FileSystem::Locate(const DosPath& path) const {
    auto drive = drives_.find(path.Drive);
    if (drive == drives_.end()) {
        return std::nullopt;
    }
    std::error_code error;
    fs::path root = fs::canonical(drive->second, error);
    if (error || !fs::is_directory(root, error)) {
        return std::nullopt;
    }
    std::vector<fs::path> folders{root};
    for (const auto& name : path.Folders) {
        if (name == ".") {
            continue;
        }
        if (name == "..") {
            if (folders.size() == 1) {
                return std::nullopt;
            }
            folders.pop_back();
            continue;
        }
        auto entry = IsDosName(name) ? EntryNamed(root, folders.back(), name) : std::nullopt;
        if (!entry || !fs::is_directory(*entry, error)) {
            return std::nullopt;
        }
        folders.push_back(*entry);
    }
    Location location{folders.back(), std::nullopt};
    if (IsDosName(path.Name)) {
        location.Entry = EntryNamed(root, location.Folder, path.Name);
    }
    return location;
}

int FileSystem::FindFirst(std::string_view path, std::uint8_t attributes) const {
    auto location = Locate(ParseDosPath(path));
    if (!location) {
        return FIND_PATH_NOT_FOUND;
    }
    std::error_code error;
    if (location->Entry &&
        (fs::is_regular_file(*location->Entry, error) ||
         ((attributes & ATTRIBUTE_DIRECTORY) != 0 && fs::is_directory(*location->Entry, error)))) {
        return FIND_FOUND;
    }
    return FIND_FILE_NOT_FOUND;
}

std::optional<std::vector<std::uint8_t>> FileSystem::ReadFile(std::string_view path,
                                                              std::size_t most) const {
    auto location = Locate(ParseDosPath(path));
    std::error_code error;
    if (!location || !location->Entry || !fs::is_regular_file(*location->Entry, error)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(most);
    try {
        std::ifstream in(*location->Entry, std::ios::binary);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(most));
        if (!in.is_open() || in.bad()) {
            return std::nullopt;
        }
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
    return bytes;
}

WriteOutcome FileSystem::ReplaceFile(std::string_view dosPath,
                                     std::span<const std::uint8_t> bytes) const {
    DosPath path = ParseDosPath(dosPath);
    auto location = Locate(path);
    if (!location) {
        return WriteOutcome::FolderMissing;
    }
    if (!IsDosName(path.Name)) {
        return WriteOutcome::Failed;
    }
    // An existing file keeps the spelling of its name, as DOS keeps the directory entry.
    fs::path target = location->Entry.value_or(location->Folder / Cp437ToUtf8(path.Name));
    std::error_code error;
    auto old = fs::status(target, error);
    if (fs::is_directory(old)) {
        return WriteOutcome::Failed;
    }
    fs::path temporary;
    int fd = CreateTemporaryBeside(target, temporary);
    if (fd < 0) {
        return WriteOutcome::Failed;
    }
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (fs::is_regular_file(old)) {
        written = written && ::fchmod(fd, static_cast<mode_t>(old.permissions())) == 0;
    }
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        fs::remove(temporary, error);
        return WriteOutcome::Failed;
    }
    return WriteOutcome::Written;
}

WriteOutcome FileSystem::AppendToFile(std::string_view path,
                                      std::span<const std::uint8_t> bytes) const {
    auto location = Locate(ParseDosPath(path));
    if (!location) {
        return WriteOutcome::FolderMissing;
    }
    std::error_code error;
    if (!location->Entry || !fs::is_regular_file(*location->Entry, error)) {
        return WriteOutcome::Failed;
    }
    int fd = ::open(location->Entry->c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        return WriteOutcome::Failed;
    }
    struct stat before {};
    bool known = ::fstat(fd, &before) == 0;
    bool written = known && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written && known) {
        fs::resize_file(*location->Entry, static_cast<std::uintmax_t>(before.st_size), error);
    }
    return written ? WriteOutcome::Written : WriteOutcome::Failed;
}
