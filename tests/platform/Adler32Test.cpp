#include "platform/Adler32.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>
#include <zlib.h>

namespace {

// Runs of zeros of every length around the 8-byte steps, at every alignment, between bytes of
// every value, fed whole and in pieces of awkward sizes: always zlib's own checksum.
TEST(Adler32, IsZlibsChecksumWhateverTheRunsAndPieces) {
    std::mt19937 random(12);
    const struct {
        std::size_t Size;
        int ZerosInHundred;
    } cases[] = {{0, 0},      {1, 0},       {7, 50},     {8, 100},   {9, 100},
                 {17, 90},    {64, 99},     {1000, 0},   {1000, 97}, {6000, 100},
                 {70000, 99}, {321000, 98}, {100000, 50}};
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes(c.Size);
        for (auto& byte : bytes) {
            byte = static_cast<int>(random() % 100) < c.ZerosInHundred
                       ? 0
                       : static_cast<std::uint8_t>(random() % 255 + 1);
        }
        const uLong expected =
            adler32(adler32(0, nullptr, 0), bytes.data(), static_cast<uInt>(bytes.size()));
        for (const std::size_t piece :
             {std::size_t{1}, std::size_t{3}, std::size_t{321}, bytes.size() + 1}) {
            Adler32 checksum;
            for (std::size_t at = 0; at < bytes.size(); at += piece) {
                checksum.Add(bytes.data() + at, std::min(piece, bytes.size() - at));
            }
            EXPECT_EQ(checksum.Value(), expected) << c.Size << " bytes in pieces of " << piece;
        }
    }
}

// Sums that wrap the modulus many times over inside one long run of zeros and of 0xff.
TEST(Adler32, LongRunsWrapTheModulusAsZlibDoes) {
    for (const std::uint8_t value : {std::uint8_t{0}, std::uint8_t{0xff}}) {
        std::vector<std::uint8_t> bytes(5'000'000, value);
        bytes[0] = 0xff; // a sum other than 1 for the zeros to add up
        Adler32 checksum;
        checksum.Add(bytes.data(), bytes.size());
        EXPECT_EQ(checksum.Value(),
                  adler32(adler32(0, nullptr, 0), bytes.data(), static_cast<uInt>(bytes.size())))
            << int{value};
    }
}

} // namespace
