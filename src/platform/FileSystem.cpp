#include "platform/FileSystem.h"

#include "platform/Cp437.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Codes above 127 pass through unchanged, so accented CP437 letters do not fold.
char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The host name in a folder that a DOS name means: an exact match first, else the first in
// name order whose name differs only in the case of a-z. Host names with no DOS spelling
// are not seen.
std::optional<std::string> EntryNamed(const std::vector<std::string>& hostNames,
                                      std::string_view name) {
    std::optional<std::string> match;
    for (const auto& hostName : hostNames) {
        auto dosName = Utf8ToCp437(hostName);
        if (!dosName || !IsDosName(*dosName) || !SameDosName(*dosName, name)) {
            continue;
        }
        if (*dosName == name) {
            return hostName;
        }
        // Taking the smallest name makes the choice independent of the order in which the host
        // lists entries: of "Save.dat" and "save.dat", the name SAVE.DAT picks "Save.dat".
        if (!match || hostName < *match) {
            match = hostName;
        }
    }
    return match;
}

// The effective group is tested by itself because getgroups need not include it. A failed
// getgroups counts as an empty list, so the answer is then false.
bool InGroup(gid_t group) {
    if (group == ::getegid()) {
        return true;
    }
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    const int count = ::getgroups(static_cast<int>(groups.size()), groups.data());
    return std::find(groups.begin(), groups.begin() + std::max(count, 0), group) !=
           groups.begin() + std::max(count, 0);
}

// A write may take only part of the bytes, so the rest is offered again until none is left. A
// result of zero counts as failure, or the loop could spin forever. After false some bytes may
// already be in the file, and the caller has to undo them.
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

// Writes from the start of the file wherever the descriptor stands, which matters after ReadUpTo
// has moved it. The descriptor must not be opened with O_APPEND, since Linux then appends whatever
// the offset says.
bool WriteAllAt(FileCalls& calls, int fd, std::span<const std::uint8_t> bytes) {
    off_t offset = 0;
    while (!bytes.empty()) {
        ssize_t written = calls.WriteAt(fd, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

// Up to most bytes from where fd stands; nullopt when a read fails.
std::optional<std::vector<std::uint8_t>> ReadUpTo(FileCalls& calls, int fd, std::size_t most) {
    // The whole limit is allocated before reading, so most also sets the memory used; the buffer
    // shrinks to the real length at the end.
    std::vector<std::uint8_t> bytes(most);
    std::size_t count = 0;
    while (count < most) {
        ssize_t got = calls.Read(fd, bytes.data() + count, most - count);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        count += static_cast<std::size_t>(got);
    }
    bytes.resize(count);
    return bytes;
}

enum class LockTaken { Held, Busy, Unsupported, Failed };

// What a file system answers that takes no lock of that kind at all.
bool LocksRefused(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

// flock, else a record lock of the open file, else none (Unsupported). An exclusive lock
// needs the file open for writing where it is a record lock.
LockTaken LockFile(FileCalls& calls, int fd, bool exclusive, bool wait) {
    if (calls.Flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | (wait ? 0 : LOCK_NB)) == 0) {
        return LockTaken::Held;
    }
    if (!LocksRefused(errno)) {
        return !wait && errno == EWOULDBLOCK ? LockTaken::Busy : LockTaken::Failed;
    }
    if (calls.RecordLock(fd, exclusive ? F_WRLCK : F_RDLCK, wait) == 0) {
        return LockTaken::Held;
    }
    if (!LocksRefused(errno)) {
        return !wait && (errno == EAGAIN || errno == EACCES) ? LockTaken::Busy : LockTaken::Failed;
    }
    return LockTaken::Unsupported;
}

// TemporaryOwner must be able to read this form back: process 412 with n 0 gives ".~412-0.tmp",
// from which it returns 412.
std::string TemporaryName(int n) {
    return ".~" + std::to_string(::getpid()) + "-" + std::to_string(n) + ".tmp";
}

// A fresh file in folder, opened for writing; -1 when none can be made.
int CreateTemporary(FileCalls& calls, int folder, std::string& temporary) {
    constexpr int ATTEMPTS = 100;
    for (int n = 0; n < ATTEMPTS; ++n) {
        temporary = TemporaryName(n);
        int fd = calls.OpenAt(folder, temporary.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // O_EXCL makes a name already taken fail with EEXIST, and only then is the next number
        // worth trying. Another error, such as a folder without write permission, would meet each
        // name alike.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// A program killed in a save cannot remove its temporary file; nobody else would. The PID in
// a name tells nothing of a program on another machine that shares the folder, so a file is
// taken for left behind only when no program holds its lock (each holds its own until the
// file has its name) and it has not changed for an hour by the clock of the folder's disk,
// which gave ours, just made, its time. The hour covers locks that a network file system
// keeps to each machine.
void RemoveLeftovers(FileCalls& calls, int folder, const std::vector<std::string>& names,
                     const struct stat& ours) {
    constexpr time_t UNTOUCHED_FOR = 3600;
    for (const auto& name : names) {
        if (!IsTemporaryName(name)) {
            continue;
        }
        HeldFile file(calls, calls.OpenAt(folder, name.c_str(),
                                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
        struct stat found {};
        struct stat named {};
        // Still the file found: another program may have removed it and made a new one.
        if (file.Fd() >= 0 && calls.Fstat(file.Fd(), &found) == 0 && S_ISREG(found.st_mode) &&
            found.st_mtime + UNTOUCHED_FOR <= ours.st_mtime &&
            LockFile(calls, file.Fd(), false, false) == LockTaken::Held &&
            calls.StatAt(folder, name.c_str(), &named) == 0 && named.st_dev == found.st_dev &&
            named.st_ino == found.st_ino) {
            calls.UnlinkAt(folder, name.c_str());
        }
    }
}

} // namespace

// For example, "c:\GAMES\..\A.DAT" gives drive C, folders "GAMES" and "..", and name "A.DAT". Just
// one leading backslash is dropped, so a doubled one leaves an empty folder name, which Locate
// reports as a missing path.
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
        // Without the cast, codes 128-255 would be negative where char is signed and would be
        // taken for control characters.
        auto code = static_cast<unsigned char>(c);
        return code < 32 || code == 127 || FORBIDDEN.find(c) != std::string_view::npos;
    });
}

bool SameDosName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return UpperCase(x) == UpperCase(y); });
}

bool IsReadOnly(const struct stat& entry) {
    if (entry.st_uid == ::geteuid()) {
        return (entry.st_mode & S_IWUSR) == 0;
    }
    return (entry.st_mode & (InGroup(entry.st_gid) ? S_IWGRP : S_IWOTH)) == 0;
}

bool IsTemporaryName(std::string_view name) {
    constexpr std::string_view PREFIX = ".~";
    constexpr std::string_view SUFFIX = ".tmp";
    if (name.size() < PREFIX.size() + SUFFIX.size() || !name.starts_with(PREFIX) ||
        !name.ends_with(SUFFIX)) {
        return false;
    }
    name = name.substr(PREFIX.size(), name.size() - PREFIX.size() - SUFFIX.size());
    const auto dash = name.find('-');
    const auto digits = [](std::string_view part) {
        return !part.empty() &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dash != std::string_view::npos && digits(name.substr(0, dash)) &&
           digits(name.substr(dash + 1));
}

FileSystem::FileSystem(std::map<char, fs::path> drives, std::shared_ptr<FileCalls> calls)
    : calls_(calls ? std::move(calls) : std::make_shared<PosixFileCalls>()) {
    for (auto& [letter, folder] : drives) {
        // Letters are folded as ParseDosPath folds them, or the lookup in Locate would miss. If
        // both "c" and "C" are given, "c" comes later in the map and wins.
        drives_[UpperCase(letter)] = std::move(folder);
    }
}

namespace {

// A name that is not there, or is no folder (a link among them), is a missing path; any
// other failure to open a folder is a failed read.
bool Missing(int error) {
    // O_NOFOLLOW reports a link as ELOOP, or as ENOTDIR on Linux when O_DIRECTORY is set too.
    return error == ENOENT || error == ENOTDIR || error == ELOOP;
}

} // namespace

FileSystem::Location FileSystem::Locate(const DosPath& path) const {
    auto drive = drives_.find(path.Drive);
    if (drive == drives_.end()) {
        return {Reach::PathMissing, {}, {}, {}};
    }
    // The mounted folder itself is opened without O_NOFOLLOW, so its host path may lead through
    // links; the names below it may not.
    const int root = calls_->Open(drive->second.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (root < 0) {
        return {Missing(errno) ? Reach::PathMissing : Reach::ReadFailed, {}, {}, {}};
    }
    // The open folders form a stack with the drive's root at the bottom. For "A\..\B" it grows to
    // root and A, falls back to root, then holds root and B; A must exist even though the path
    // leaves it again.
    std::vector<HeldFolder> folders;
    folders.emplace_back(root);
    for (const auto& name : path.Folders) {
        if (name == ".") {
            continue;
        }
        if (name == "..") {
            // Going above the drive's root is refused here. Since ".." pops a held descriptor and
            // is never passed to the host, a folder moved meanwhile cannot lead the walk
            // elsewhere.
            if (folders.size() == 1) {
                return {Reach::PathMissing, {}, {}, {}};
            }
            folders.pop_back();
            continue;
        }
        if (!IsDosName(name)) {
            return {Reach::PathMissing, {}, {}, {}};
        }
        auto names = calls_->ReadFolder(folders.back().Fd());
        if (!names) {
            return {Reach::ReadFailed, {}, {}, {}};
        }
        auto entry = EntryNamed(*names, name);
        if (!entry) {
            return {Reach::PathMissing, {}, {}, {}};
        }
        const int folder = calls_->OpenAt(folders.back().Fd(), entry->c_str(),
                                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0);
        if (folder < 0) {
            return {Missing(errno) ? Reach::PathMissing : Reach::ReadFailed, {}, {}, {}};
        }
        folders.emplace_back(folder);
    }
    // The last folder moves into the result and stays open with it; the others close on return.
    Location location{Reach::Reached, std::move(folders.back()), {}, {}};
    // With an unusable name the location still counts as reached but has no entry: searches and
    // reads then find nothing, and writers are stopped by Unwritable.
    if (IsDosName(path.Name)) {
        auto names = calls_->ReadFolder(location.Folder->Fd());
        if (!names) {
            return {Reach::ReadFailed, {}, {}, {}};
        }
        location.Entry = EntryNamed(*names, path.Name);
        location.Names = std::move(*names);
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
    // StatAt describes a link itself, which is neither a regular file nor a folder, so links end
    // as not found. So does an entry whose status cannot be read. Of the mask, only the directory
    // bit has an effect.
    struct stat entry {};
    if (location.Entry &&
        calls_->StatAt(location.Folder->Fd(), location.Entry->c_str(), &entry) == 0 &&
        (S_ISREG(entry.st_mode) ||
         ((attributes & ATTRIBUTE_DIRECTORY) != 0 && S_ISDIR(entry.st_mode)))) {
        return FIND_FOUND;
    }
    return FIND_FILE_NOT_FOUND;
}

std::optional<std::vector<std::string>> FileSystem::NamesBeside(std::string_view path) const {
    DosPath folderPath = ParseDosPath(path);
    folderPath.Name.clear();
    auto location = Locate(folderPath);
    if (location.How == Reach::PathMissing) {
        return std::vector<std::string>{};
    }
    auto hostNames =
        location.How == Reach::Reached ? calls_->ReadFolder(location.Folder->Fd()) : std::nullopt;
    if (!hostNames) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const auto& hostName : *hostNames) {
        if (auto dosName = Utf8ToCp437(hostName); dosName && IsDosName(*dosName)) {
            names.push_back(std::move(*dosName));
        }
    }
    return names;
}

std::optional<std::vector<std::uint8_t>> FileSystem::ReadFile(std::string_view path,
                                                              std::size_t most) const {
    auto location = Locate(ParseDosPath(path));
    if (location.How != Reach::Reached || !location.Entry) {
        return std::nullopt;
    }
    // Without blocking, so that a FIFO of that name cannot stop the program.
    HeldFile file(*calls_, calls_->OpenAt(location.Folder->Fd(), location.Entry->c_str(),
                                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
    struct stat status {};
    // The type is checked on the open descriptor, so it belongs to the very file that is read,
    // even if the name has since been given to another.
    if (file.Fd() < 0 || calls_->Fstat(file.Fd(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    // The bytes are in hand once read; closing a file that was only read cannot lose any.
    return ReadUpTo(*calls_, file.Fd(), most);
}

std::optional<WriteOutcome> FileSystem::Unwritable(const Location& location, const DosPath& path) {
    if (location.How == Reach::PathMissing) {
        return WriteOutcome::FolderMissing;
    }
    // A folder that cannot be listed may hold the name in another case; "." and ".." name
    // no entry of their own.
    if (location.How == Reach::ReadFailed || !IsDosName(path.Name) || path.Name == "." ||
        path.Name == "..") {
        return WriteOutcome::Failed;
    }
    return std::nullopt;
}

WriteOutcome FileSystem::ReplaceFile(std::string_view dosPath,
                                     std::span<const std::uint8_t> bytes) const {
    DosPath path = ParseDosPath(dosPath);
    auto location = Locate(path);
    if (auto refusal = Unwritable(location, path)) {
        return *refusal;
    }
    const int folder = location.Folder->Fd();
    // An existing file keeps the spelling of its name, as DOS keeps the directory entry.
    const std::string target = location.Entry.value_or(Cp437ToUtf8(path.Name));
    struct stat old {};
    const bool exists = calls_->StatAt(folder, target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        return WriteOutcome::Failed;
    }
    if (exists && (S_ISDIR(old.st_mode) || (S_ISREG(old.st_mode) && IsReadOnly(old)))) {
        return WriteOutcome::Refused;
    }
    std::string temporary;
    HeldFile file(*calls_, CreateTemporary(*calls_, folder, temporary));
    if (file.Fd() < 0) {
        return WriteOutcome::Failed;
    }
    // Locked until it has its name, so that no other program takes it for one left behind.
    struct stat made {};
    bool written = LockFile(*calls_, file.Fd(), true, true) != LockTaken::Failed &&
                   calls_->Fstat(file.Fd(), &made) == 0;
    if (written) {
        RemoveLeftovers(*calls_, folder, location.Names, made);
    }
    written = written && WriteAll(*calls_, file.Fd(), bytes) && calls_->Fsync(file.Fd()) == 0;
    if (exists && S_ISREG(old.st_mode)) {
        written = written && calls_->Fchmod(file.Fd(), old.st_mode & 07777) == 0;
    }
    if (!written || calls_->RenameAt(folder, temporary.c_str(), target.c_str()) != 0) {
        calls_->UnlinkAt(folder, temporary.c_str());
        return WriteOutcome::Failed;
    }
    // What fsync reported written is on the disk; the close that follows loses nothing.
    return WriteOutcome::Written;
}

// An open file with its lock, which lasts as long as File is open, and what an undo needs:
// HostName and Created to remove a new file, and Status, taken under the lock, for the length
// before writing.
struct FileSystem::LockedFile {
    HeldFile File;
    std::string HostName;
    bool Created = false;
    struct stat Status {};
};

namespace {

// An entry that is there but is not to be written: a link (not followed), a folder, a FIFO
// without a reader, or one the user may not write.
bool RefusedOpen(int error) {
    return error == ELOOP || error == EISDIR || error == ENXIO || error == EACCES ||
           error == EPERM || error == EROFS || error == ETXTBSY;
}

} // namespace

std::variant<FileSystem::LockedFile, WriteOutcome>
FileSystem::OpenLocked(Location& location, std::string_view name, int flags, bool create) const {
    const int folder = location.Folder->Fd();
    // Another program may create the file, or remove the one it had just created, between
    // the listing and the open; a few more tries see it settled.
    constexpr int ATTEMPTS = 5;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        if (attempt > 0) {
            auto names = calls_->ReadFolder(folder);
            if (!names) {
                return WriteOutcome::Failed;
            }
            location.Entry = EntryNamed(*names, name);
        }
        if (!location.Entry && !create) {
            return WriteOutcome::Failed;
        }
        const bool creating = !location.Entry;
        const std::string hostName = location.Entry.value_or(Cp437ToUtf8(name));
        const int openFlags =
            flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (creating ? O_CREAT | O_EXCL : 0);
        LockedFile locked{
            HeldFile(*calls_, calls_->OpenAt(folder, hostName.c_str(), openFlags, 0666)), hostName,
            creating};
        if (locked.File.Fd() < 0) {
            if ((creating && errno == EEXIST) || (!creating && errno == ENOENT)) {
                continue;
            }
            return !creating && RefusedOpen(errno) ? WriteOutcome::Refused : WriteOutcome::Failed;
        }
        std::optional<WriteOutcome> failure;
        if (LockFile(*calls_, locked.File.Fd(), true, true) == LockTaken::Failed ||
            calls_->Fstat(locked.File.Fd(), &locked.Status) != 0) {
            failure = WriteOutcome::Failed;
        } else if (!S_ISREG(locked.Status.st_mode) || IsReadOnly(locked.Status)) {
            failure = WriteOutcome::Refused;
        }
        if (failure) {
            if (creating) {
                calls_->UnlinkAt(folder, hostName.c_str());
            }
            return *failure;
        }
        // Removed by its creator after a failed write while we waited for the lock.
        if (locked.Status.st_nlink == 0) {
            continue;
        }
        return locked;
    }
    return WriteOutcome::Failed;
}

WriteOutcome FileSystem::AppendToFile(std::string_view dosPath, std::span<const std::uint8_t> bytes,
                                      MissingFile missing) const {
    DosPath path = ParseDosPath(dosPath);
    auto location = Locate(path);
    if (auto refusal = Unwritable(location, path)) {
        return *refusal;
    }
    auto opened =
        OpenLocked(location, path.Name, O_WRONLY | O_APPEND, missing == MissingFile::Create);
    auto* locked = std::get_if<LockedFile>(&opened);
    if (!locked) {
        return std::get<WriteOutcome>(opened);
    }
    const int fd = locked->File.Fd();
    if (WriteAll(*calls_, fd, bytes) && calls_->Fsync(fd) == 0) {
        // What fsync reported written is on the disk; the close that follows loses nothing.
        return WriteOutcome::Written;
    }
    if (locked->Created) {
        calls_->UnlinkAt(location.Folder->Fd(), locked->HostName.c_str());
    } else {
        calls_->Ftruncate(fd, locked->Status.st_size);
    }
    return WriteOutcome::Failed;
}

WriteOutcome FileSystem::UpdateFile(std::string_view dosPath, std::size_t most,
                                    const Change& change) const {
    DosPath path = ParseDosPath(dosPath);
    auto location = Locate(path);
    if (auto refusal = Unwritable(location, path)) {
        return *refusal;
    }
    auto opened = OpenLocked(location, path.Name, O_RDWR, true);
    auto* locked = std::get_if<LockedFile>(&opened);
    if (!locked) {
        return std::get<WriteOutcome>(opened);
    }
    const int fd = locked->File.Fd();
    auto contents = ReadUpTo(*calls_, fd, most);
    auto changed = contents ? change(*contents) : std::nullopt;
    const auto size = static_cast<off_t>(changed ? changed->size() : 0);
    if (changed && WriteAllAt(*calls_, fd, *changed) &&
        (locked->Status.st_size <= size || calls_->Ftruncate(fd, size) == 0) &&
        calls_->Fsync(fd) == 0) {
        return WriteOutcome::Written;
    }
    if (locked->Created) {
        calls_->UnlinkAt(location.Folder->Fd(), locked->HostName.c_str());
    } else if (changed && contents) {
        WriteAllAt(*calls_, fd, *contents);
    }
    return WriteOutcome::Failed;
}
