#include "hosts/launcher/FrontEndModule.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool OthersMayWrite(const struct stat& entry) {
    return (entry.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

bool ReadAt(int fd, void* into, std::size_t size, off_t offset) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::pread(fd, bytes, size, offset);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
        offset += got;
    }
    return true;
}

// How far into the file its ELF headers reach: the headers, the segments that are mapped and
// the section table; nullopt when the file is no ELF object of this program's kind.
std::optional<std::uint64_t> ElfExtent(int fd) {
    ElfW(Ehdr) header{};
    if (!ReadAt(fd, &header, sizeof header, 0) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
        header.e_phentsize != sizeof(ElfW(Phdr))) {
        return std::nullopt;
    }
    std::uint64_t extent = std::max<std::uint64_t>(
        sizeof header, header.e_phoff + std::uint64_t{header.e_phnum} * header.e_phentsize);
    if (header.e_shnum > 0) {
        extent = std::max<std::uint64_t>(extent, header.e_shoff + std::uint64_t{header.e_shnum} *
                                                                      header.e_shentsize);
    }
    for (std::uint64_t n = 0; n < header.e_phnum; ++n) {
        ElfW(Phdr) segment{};
        // Program headers past the end: the extent already tells the file is short.
        if (!ReadAt(fd, &segment, sizeof segment,
                    static_cast<off_t>(header.e_phoff + n * sizeof segment))) {
            break;
        }
        extent = std::max<std::uint64_t>(extent, segment.p_offset + segment.p_filesz);
    }
    return extent;
}

// Why the bytes of a module cannot be loaded: a mapped file shorter than its headers say
// faults where the missing part is touched.
std::optional<std::string> BrokenModule(const fs::path& module) {
    const int fd = ::open(module.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::string("it cannot be read: ") + std::strerror(errno);
    }
    struct stat status {};
    std::optional<std::string> reason;
    const auto extent = ElfExtent(fd);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        reason = "it is not a regular file";
    } else if (!extent) {
        reason = "it is not a library for this machine";
    } else if (static_cast<std::uint64_t>(status.st_size) < *extent) {
        reason = "it is cut short, " + std::to_string(status.st_size) + " bytes of the " +
                 std::to_string(*extent) + " its headers give";
    }
    ::close(fd);
    return reason;
}

} // namespace

std::string FrontEndIdentity(std::string_view frontEnd) {
    return "travesi-" + std::string(frontEnd) + " " + TRAVESI_VERSION;
}

std::vector<fs::path> FrontEndModuleCandidates(const fs::path& programDir,
                                               const fs::path& moduleDir,
                                               std::string_view frontEnd) {
    const std::string file = "travesi-" + std::string(frontEnd) + ".so";
    std::vector<fs::path> candidates{(programDir / moduleDir / file).lexically_normal()};
    if (const fs::path beside = (programDir / file).lexically_normal(); beside != candidates[0]) {
        candidates.push_back(beside);
    }
    return candidates;
}

std::optional<std::string> DistrustOf(const fs::path& module) {
    const fs::path folder = module.parent_path();
    struct stat file {};
    struct stat held {};
    if (::lstat(module.c_str(), &file) != 0 || ::lstat(folder.c_str(), &held) != 0) {
        return std::string("it cannot be looked at: ") + std::strerror(errno);
    }
    if (!S_ISREG(file.st_mode)) {
        return "it is not a regular file";
    }
    if (file.st_uid != 0 && file.st_uid != ::geteuid() && file.st_uid != held.st_uid) {
        return "it belongs to another user";
    }
    if (OthersMayWrite(file)) {
        return "other users can write it";
    }
    if (OthersMayWrite(held)) {
        return "other users can write " + folder.string();
    }
    // Whoever can rename a folder on the way can put another in its place.
    for (fs::path above = folder.parent_path();; above = above.parent_path()) {
        struct stat entry {};
        if (::lstat(above.c_str(), &entry) != 0) {
            return "cannot look at " + above.string() + ": " + std::strerror(errno);
        }
        if (OthersMayWrite(entry) && (entry.st_mode & S_ISVTX) == 0) {
            return "other users can write " + above.string();
        }
        if (above == above.parent_path()) {
            return std::nullopt;
        }
    }
}

std::unique_ptr<Host> LoadFrontEnd(std::string_view frontEnd, const HostOptions& options) {
    const std::string name(frontEnd);
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        throw HostStartFailed("cannot find the program's folder, where the " + name +
                              " front end is: " + error.message());
    }
    const auto candidates =
        FrontEndModuleCandidates(program.parent_path(), TRAVESI_MODULE_DIR, frontEnd);
    for (const fs::path& candidate : candidates) {
        // A link counts as there, and the place it leads to is judged.
        if (!fs::exists(fs::symlink_status(candidate, error))) {
            continue;
        }
        const fs::path module = fs::weakly_canonical(candidate, error);
        const auto refused = [&](const std::string& why) {
            return ModuleRefused("the " + name + " front end is not loaded from " +
                                 module.string() + ": " + why);
        };
        if (error) {
            throw ModuleRefused("the " + name + " front end is not loaded from " +
                                candidate.string() + ": " + error.message());
        }
        if (auto why = DistrustOf(module)) {
            throw refused(*why);
        }
        if (auto why = BrokenModule(module)) {
            throw refused(*why);
        }
        // Never unloaded: the host's exceptions, and the code that handles them, come from the
        // module. Bound as called: binding at once would look up every function that SDL's and
        // Xlib's libraries call, milliseconds of the window's start, for the few it uses; the
        // identity below tells a module of another build.
        void* handle = dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
        if (handle == nullptr) {
            throw HostStartFailed("the " + name + " front end cannot be loaded: " + dlerror());
        }
        const auto* identity = static_cast<const char*>(dlsym(handle, FRONT_END_IDENTITY));
        const std::string expected = FrontEndIdentity(frontEnd);
        if (identity == nullptr) {
            throw refused("it is not a front end of travesi");
        }
        if (const std::string_view found(identity, strnlen(identity, expected.size() + 64));
            found != expected) {
            throw refused("it is " + std::string(found) + ", not " + expected);
        }
        void* entry = dlsym(handle, FRONT_END_ENTRY);
        if (entry == nullptr) {
            throw refused(std::string("it has no ") + FRONT_END_ENTRY);
        }
        Host* host = reinterpret_cast<decltype(&TravesiMakeFrontEnd)>(entry)(options);
        if (host == nullptr) {
            throw refused("it started no front end");
        }
        return std::unique_ptr<Host>(host);
    }
    throw HostStartFailed("the " + name + " front end is missing: there is no " +
                          candidates.front().string());
}
