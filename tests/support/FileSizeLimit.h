#pragma once

#include <cstdint>
#include <sys/resource.h>

// While it lives, the process and the programs it starts may write files of at most that
// many bytes, as if the disk were full past them.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
};
