#pragma once

#include <cstddef>
#include <cstdint>

// The Adler-32 checksum of a zlib stream, the same as zlib's adler32 gives, taken in one pass
// that steps over runs of zero bytes whole: the rows of a filtered screen picture are mostly
// zeros, and zlib's own checksum goes through them a byte at a time.
class Adler32 {
public:
    void Add(const std::uint8_t* bytes, std::size_t count);
    std::uint32_t Value();

private:
    void TakeZeros();

    std::uint64_t sum_ = 1, sumOfSums_ = 0;
    std::uint64_t zerosPending_ = 0;
};
