#include "platform/FileSystem.h"

#include "platform/Cp437.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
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

// What a folder holds under a DOS name; Read is false when the folder could not be listed.
struct Lookup {
    bool Read = true;
    std::optional<fs::path> Entry;
};

// The entry of folder that a DOS name means: an exact match first, else the first in name
// order whose name differs only in the case of a-z. Host names with no DOS spelling, and
// links that lead out of the drive, are not seen.
Lookup EntryNamed(FileCalls& calls, const fs::path& root, const fs::path& folder,
                  std::string_view name) {
    auto hostNames = calls.ReadFolder(folder.c_str());
    if (!hostNames) {
        return {false, std::nullopt};
    }
    std::error_code error;
    std::vector<fs::path> matches;
    for (const auto& hostName : *hostNames) {
        auto dosName = Utf8ToCp437(hostName);
        if (!dosName || !IsDosName(*dosName) || !SameDosName(*dosName, name)) {
            continue;
        }
        fs::path entry = folder / hostName;
        fs::path real = fs::canonical(entry, error);
        if (error || !IsInside(root, real)) {
            error.clear();
            continue;
        }
        if (*dosName == name) {
            return {true, entry};
        }
        matches.push_back(entry);
    }
    if (matches.empty()) {
        return {};
    }
    return {true, *std::min_element(matches.begin(), matches.end())};
}

bool WriteAll(FileCalls& calls, int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t written = calls.Write(fd, bytes.data(), bytes.size());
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
int CreateTemporaryBeside(FileCalls& calls, const fs::path& target, fs::path& temporary) {
    constexpr int ATTEMPTS = 100;
    for (int n = 0; n < ATTEMPTS; ++n) {
        temporary = target.parent_path() /
                    (".~" + std::to_string(::getpid()) + "-" + std::to_string(n) + ".tmp");
        int fd = calls.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
    return !name.empty() && std::none_of(name.begin(), name.end(), [&](char c) {
        auto code = static_cast<unsigned char>(c);
        return code < 32 || code == 127 || FORBIDDEN.find(c) != std::string_view::npos;
    });
}

bool SameDosName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return UpperCase(x) == UpperCase(y); });
}

FileSystem::FileSystem(std::map<char, fs::path> drives, std::shared_ptr<FileCalls> calls)
    : calls_(calls ? std::move(calls) : std::make_shared<PosixFileCalls>()) {
    for (auto& [letter, folder] : drives) {
        drives_[UpperCase(letter)] = std::move(folder);
    }
}

FileSystem::Location FileSystem::Locate(const DosPath& path) const {
    auto drive = drives_.find(path.Drive);
    if (drive == drives_.end()) {
        return {Reach::PathMissing, {}, {}};
    }
    std::error_code error;
    fs::path root = fs::canonical(drive->second, error);
    if (error || !fs::is_directory(root, error)) {
        return {Reach::PathMissing, {}, {}};
    }
    std::vector<fs::path> folders{root};
    for (const auto& name : path.Folders) {
        if (name == ".") {
            continue;
        }
        if (name == "..") {
            if (folders.size() == 1) {
                return {Reach::PathMissing, {}, {}};
            }
            folders.pop_back();
            continue;
        }
        if (!IsDosName(name)) {
            return {Reach::PathMissing, {}, {}};
        }
        auto [read, entry] = EntryNamed(*calls_, root, folders.back(), name);
        if (!read) {
            return {Reach::ReadFailed, {}, {}};
        }
        if (!entry || !fs::is_directory(*entry, error)) {
            return {Reach::PathMissing, {}, {}};
        }
        folders.push_back(*entry);
    }
    Location location{Reach::Reached, folders.back(), std::nullopt};
    if (IsDosName(path.Name)) {
        auto [read, entry] = EntryNamed(*calls_, root, location.Folder, path.Name);
        location.How = read ? Reach::Reached : Reach::ReadFailed;
        location.Entry = entry;
    }
    return location;
}

int FileSystem::FindFirst(std::string_view path, std::uint8_t attributes) const {
    auto location = Locate(ParseDosPath(path));
    if (location.How == Reach::PathMissing) {
        return FIND_PATH_NOT_FOUND;
    }
    if (location.How == Reach::ReadFailed) {
        return FIND_READ_FAILED;
    }
    std::error_code error;
    if (location.Entry &&
        (fs::is_regular_file(*location.Entry, error) ||
         ((attributes & ATTRIBUTE_DIRECTORY) != 0 && fs::is_directory(*location.Entry, error)))) {
        return FIND_FOUND;
    }
    return FIND_FILE_NOT_FOUND;
}

std::optional<std::vector<std::uint8_t>> FileSystem::ReadFile(std::string_view path,
                                                              std::size_t most) const {
    auto location = Locate(ParseDosPath(path));
    std::error_code error;
    if (location.How != Reach::Reached || !location.Entry ||
        !fs::is_regular_file(*location.Entry, error)) {
        return std::nullopt;
    }
    int fd = calls_->Open(location.Entry->c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(most);
    std::size_t count = 0;
    bool read = true;
    while (read && count < most) {
        ssize_t got = calls_->Read(fd, bytes.data() + count, most - count);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            read = got == 0;
            break;
        }
        count += static_cast<std::size_t>(got);
    }
    // The bytes are in hand; closing a file that was only read cannot lose any.
    calls_->Close(fd);
    if (!read) {
        return std::nullopt;
    }
    bytes.resize(count);
    return bytes;
}

WriteOutcome FileSystem::ReplaceFile(std::string_view dosPath,
                                     std::span<const std::uint8_t> bytes) const {
    DosPath path = ParseDosPath(dosPath);
    auto location = Locate(path);
    if (location.How == Reach::PathMissing) {
        return WriteOutcome::FolderMissing;
    }
    // A folder that cannot be listed may hold the name in another case.
    if (location.How == Reach::ReadFailed || !IsDosName(path.Name)) {
        return WriteOutcome::Failed;
    }
    // An existing file keeps the spelling of its name, as DOS keeps the directory entry.
    fs::path target = location.Entry.value_or(location.Folder / Cp437ToUtf8(path.Name));
    std::error_code error;
    auto old = fs::status(target, error);
    if (fs::is_directory(old)) {
        return WriteOutcome::Failed;
    }
    fs::path temporary;
    int fd = CreateTemporaryBeside(*calls_, target, temporary);
    if (fd < 0) {
        return WriteOutcome::Failed;
    }
    bool written = WriteAll(*calls_, fd, bytes) && calls_->Fsync(fd) == 0;
    if (fs::is_regular_file(old)) {
        written = written && calls_->Fchmod(fd, static_cast<mode_t>(old.permissions())) == 0;
    }
    written = calls_->Close(fd) == 0 && written;
    if (!written || calls_->Rename(temporary.c_str(), target.c_str()) != 0) {
        calls_->Unlink(temporary.c_str());
        return WriteOutcome::Failed;
    }
    return WriteOutcome::Written;
}

WriteOutcome FileSystem::AppendToFile(std::string_view path,
                                      std::span<const std::uint8_t> bytes) const {
    auto location = Locate(ParseDosPath(path));
    if (location.How == Reach::PathMissing) {
        return WriteOutcome::FolderMissing;
    }
    std::error_code error;
    if (location.How == Reach::ReadFailed || !location.Entry ||
        !fs::is_regular_file(*location.Entry, error)) {
        return WriteOutcome::Failed;
    }
    const char* file = location.Entry->c_str();
    int fd = calls_->Open(file, O_WRONLY | O_APPEND | O_CLOEXEC, 0);
    if (fd < 0) {
        return WriteOutcome::Failed;
    }
    struct stat before {};
    bool known = calls_->Fstat(fd, &before) == 0;
    bool written = known && WriteAll(*calls_, fd, bytes) && calls_->Fsync(fd) == 0;
    written = calls_->Close(fd) == 0 && written;
    if (!written && known) {
        calls_->Truncate(file, before.st_size);
    }
    return written ? WriteOutcome::Written : WriteOutcome::Failed;
}
