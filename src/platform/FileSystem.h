#pragma once

#include "platform/FileCalls.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Result codes of the find-first service.
inline constexpr int FIND_FOUND = 0;
inline constexpr int FIND_FILE_NOT_FOUND = 2;
inline constexpr int FIND_PATH_NOT_FOUND = 3;
inline constexpr int FIND_NO_MORE_FILES = 18;
// The folder could not be read: DOS answers so when a disk error is failed.
inline constexpr int FIND_READ_FAILED = 83;

// Attribute bits of a directory entry, as the search mask uses them.
inline constexpr std::uint8_t ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr std::uint8_t ATTRIBUTE_ARCHIVE = 0x20;

// A DOS path taken apart (CP437 text). The current directory is always the root of C:,
// so a path without a drive is on C: and a relative path starts from its root.
struct DosPath {
    char Drive = 'C';
    std::vector<std::string> Folders; // may hold "." and "..", resolved on the disk
    std::string Name;                 // empty when the path ends in a backslash
    bool operator==(const DosPath&) const = default;
};

DosPath ParseDosPath(std::string_view path);
// Not empty, no control character, none of / * ? " < > | : (the backslash separates).
bool IsDosName(std::string_view name);
// DOS compares names with the letters a-z folded to capitals.
bool SameDosName(std::string_view a, std::string_view b);

// DOS's read-only attribute binds everyone: the write bit of the user's class decides,
// even for the superuser.
bool IsReadOnly(const struct stat& entry);

// Whether a host name is one that a replace gives its temporary files: ".~PID-N.tmp".
bool IsTemporaryName(std::string_view hostName);

// Refused: the entry of that name is one the program does not write: a read-only file, a
// folder, a link, a device.
enum class WriteOutcome { Written, FolderMissing, Refused, Failed };
// What appending does when the file is not there.
enum class MissingFile { Refuse, Create };

// The files of the emulated PC: drive letters mounted on host folders. Nothing outside
// a mounted folder is ever read or written, whatever the DOS path says: a path is walked
// from the drive's root through held folder descriptors and no link is ever followed, so
// a folder swapped for a link while a save runs can only make the save fail. Links are
// not seen at all. Several programs, on several machines, may share a drive: appends and
// updates take a lock, flock or else a record lock; on a file system that takes neither,
// as some network file systems, they go on without one.
class FileSystem {
public:
    // Without calls of its own, the host's are used.
    explicit FileSystem(std::map<char, std::filesystem::path> drives,
                        std::shared_ptr<FileCalls> calls = nullptr);

    // FIND_FOUND, FIND_FILE_NOT_FOUND, FIND_PATH_NOT_FOUND for an unmounted drive or a
    // missing folder, or FIND_READ_FAILED. Folders are found only with ATTRIBUTE_DIRECTORY
    // in the mask.
    int FindFirst(std::string_view path, std::uint8_t attributes) const;
    // The names of the entries in the folder that path leads to (its last part, the file's
    // name, is not looked at), in DOS's spelling; none when that folder is missing, nullopt
    // when it cannot be read.
    std::optional<std::vector<std::string>> NamesBeside(std::string_view path) const;
    // At most the first `most` bytes of a file; nullopt when it is missing or cannot be read.
    std::optional<std::vector<std::uint8_t>> ReadFile(std::string_view path,
                                                      std::size_t most) const;
    // Creates or replaces the file. The bytes go to a temporary file in the same folder
    // that is renamed into place, so a failed write leaves any old file as it was. A file
    // that is read-only for the user, or a folder, is refused, as DOS refuses it. Temporary
    // files that a program killed in a save left there are removed.
    WriteOutcome ReplaceFile(std::string_view path, std::span<const std::uint8_t> bytes) const;
    // Appends all of the bytes or, after a failure, none, under a lock, so that programs
    // appending at once neither mix nor lose their bytes; a missing file is created or
    // refused as asked (Failed). Only a regular file that is not read-only is written: a link
    // of that name is not followed, and refused.
    WriteOutcome AppendToFile(std::string_view path, std::span<const std::uint8_t> bytes,
                              MissingFile missing = MissingFile::Refuse) const;
    // Reads, changes and writes back a small file in place, holding a lock from the read
    // to the write, so that programs updating it at once each see the others' changes.
    // change gets what the file holds (nothing when it is new) and gives its new bytes,
    // or nullopt to leave it as it was (Failed). A file that cannot be written is refused as
    // by an append.
    using Change = std::function<std::optional<std::vector<std::uint8_t>>(
        const std::vector<std::uint8_t>& contents)>;
    WriteOutcome UpdateFile(std::string_view path, std::size_t most, const Change& change) const;

private:
    enum class Reach { Reached, PathMissing, ReadFailed };
    struct Location {
        Reach How = Reach::Reached;
        std::optional<HeldFolder> Folder;
        std::vector<std::string> Names;   // the folder's entries, when a name was asked for
        std::optional<std::string> Entry; // the host name of the entry of that name
    };
    // PathMissing when the drive is not mounted or a folder on the way does not exist;
    // ReadFailed when a folder on the way, or the last one, could not be opened or listed.
    Location Locate(const DosPath& path) const;
    // FolderMissing or Failed when nothing can be written at the located path.
    static std::optional<WriteOutcome> Unwritable(const Location& location, const DosPath& path);
    // The file of that DOS name in the located folder, opened with flags (created when
    // missing and create is true) and locked where locks work, or why not.
    struct LockedFile;
    std::variant<LockedFile, WriteOutcome> OpenLocked(Location& location, std::string_view name,
                                                      int flags, bool create) const;

    std::map<char, std::filesystem::path> drives_;
    std::shared_ptr<FileCalls> calls_;
};
